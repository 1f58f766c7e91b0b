#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <variant>

#include "zelkor/ZelObject.h"
#include "zelkor/ZelPoint.h"

class ZelValue;

/// A type as a value; `typeOf` gives them.
struct ZelType {
    std::string name;
    bool (*accepts)(const ZelValue&);
};

template <class T>
const ZelType& typeOf();

/// Any argument of a signal or the log, for the length of the call: it owns neither texts nor objects.
class ZelValue {
public:
    ZelValue() = default;
    ZelValue(std::nullptr_t) {}
    ZelValue(bool value) : _held(value) {}
    ZelValue(int value) : _held(value) {}
    ZelValue(double value) : _held(value) {}
    ZelValue(const char* text) : _held(std::string_view(text)) {}
    ZelValue(std::string_view text) : _held(text) {}
    ZelValue(const std::string& text) : _held(std::string_view(text)) {}
    ZelValue(ZelPoint point) : _held(point) {}
    ZelValue(const ZelType& type) : _held(&type) {}
    ZelValue(ZelObject& object) : _held(&object) {}
    ZelValue(ZelObject* object) {
        if (object) _held = object;
    }

    bool isEmpty() const { return std::holds_alternative<std::monostate>(_held); }

    /// An `int` is a `double` too, and an object is of every class that it derives from.
    template <class T>
    bool is() const {
        if constexpr (std::derived_from<T, ZelObject>) {
            return object<T>() != nullptr;
        } else if constexpr (std::same_as<T, double>) {
            return std::holds_alternative<double>(_held) || is<int>();
        } else {
            return std::holds_alternative<Stored<T>>(_held);
        }
    }

    /// Null unless it holds an object of that class.
    template <class T>
    T* object() const {
        const auto* held = std::get_if<ZelObject*>(&_held);
        return held ? dynamic_cast<T*>(*held) : nullptr;
    }

    /// The value as a parameter of type `P`. An empty one gives that type's zero, unless `P` refers to an
    /// object; any other mismatch throws.
    template <class P>
    decltype(auto) as() const {
        using T = std::remove_cv_t<std::remove_pointer_t<std::remove_reference_t<P>>>;
        if constexpr (!std::derived_from<T, ZelObject>) {
            expect(typeOf<T>());
            if constexpr (std::same_as<T, double>) {
                if (is<int>()) return T(std::get<int>(_held));
            }
            return isEmpty() ? T{} : T(std::get<Stored<T>>(_held));
        } else if constexpr (std::is_pointer_v<P>) {
            expect(typeOf<T>());
            return object<T>();
        } else {
            T* held = object<T>();
            if (!held) refuse(typeOf<T>());
            return *held;
        }
    }

    /// Null unless it holds a type.
    const ZelType* type() const;
    /// Throws unless it is empty or of that type.
    void expect(const ZelType& wanted) const;
    /// "null" when it is empty.
    std::string toString() const;
    std::string typeName() const;

private:
    template <class T>
    using Stored = std::conditional_t<std::same_as<T, std::string>, std::string_view, T>;

    [[noreturn]] void refuse(const ZelType& wanted) const;

    std::variant<std::monostate, bool, int, double, std::string_view, ZelPoint, ZelObject*, const ZelType*>
        _held;
};

template <class T>
const ZelType& typeOf() {
    constexpr bool IS_TEXT = std::convertible_to<T, std::string_view>;
    static const ZelType type{IS_TEXT ? "string" : className(typeid(T)),
                              [](const ZelValue& value) { return value.is<T>(); }};
    return type;
}
