/*
 * Gives values their text and type name by visiting the variant, and checks them against a wanted
 * type. Both visitors must handle every alternative that the variant can hold, or the visit does
 * not compile.
 */
#include "zelkor/signals/ZelValue.h"

#include <stdexcept>

#include "platform/Numbers.h"

namespace {

struct TextOf {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(double value) const { return platform::toText(value); }
    std::string operator()(std::string_view text) const { return std::string(text); }
    std::string operator()(const ZelPoint& point) const { return point.toString(); }
    std::string operator()(const ZelObject* object) const { return object->toString(); }
    std::string operator()(const ZelType* type) const { return "[class " + type->name + "]"; }
};

struct TypeNameOf {
    std::string operator()(std::monostate) const { return "null"; }
    // Dereferenced so that typeid gives the object's run-time class rather than ZelObject.
    std::string operator()(ZelObject* object) const { return className(typeid(*object)); }
    std::string operator()(const ZelType*) const { return "Class"; }
    // Takes the plain alternatives left over, such as bool and int; a text comes out as "string".
    template <class T>
    std::string operator()(T) const {
        return typeOf<T>().name;
    }
};

}  // namespace

const ZelType* ZelValue::type() const {
    const auto* held = std::get_if<const ZelType*>(&_held);
    return held ? *held : nullptr;
}

void ZelValue::expect(const ZelType& wanted) const {
    // An empty value passes for every type. An int passes where a double is wanted, but a double
    // fails where an int is wanted.
    if (!isEmpty() && !wanted.accepts(*this)) refuse(wanted);
}

void ZelValue::refuse(const ZelType& wanted) const {
    throw std::invalid_argument("Value object <" + toString() + "> is not an instance of <" +
                                ZelValue(wanted).toString() + ">.");
}

std::string ZelValue::toString() const {
    return std::visit(TextOf{}, _held);
}

std::string ZelValue::typeName() const {
    return std::visit(TypeNameOf{}, _held);
}
