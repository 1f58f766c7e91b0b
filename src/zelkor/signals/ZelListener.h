/*
 * Hides functions, methods and lambdas of different signatures behind one call that takes run-time
 * values. A constructor given a target wraps it in a Typed, which fixes the parameter types at
 * compile time and converts each value with ZelValue::as() on the way in. Copies of a listener
 * share one Callable and so compare equal at once. Without a target there is no Callable: the
 * listener tests false, and callers must test it before calling it or asking for its parameter
 * count.
 */
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <span>

#include "zelkor/signals/ZelValue.h"

using ZelValues = std::span<const ZelValue>;

/// A function that is called with run-time values and can be recognised again. The same method of the same
/// receiver is the same listener, as is the same plain function; a lambda is the same only as its copies.
class ZelListener {
public:
    ZelListener() = default;
    ZelListener(std::nullptr_t) {}

    /// The receiver is not owned.
    template <class Receiver, class Class, class Result, class... Params>
    ZelListener(Receiver* receiver, Result (Class::*method)(Params...)) {
        using Target = Method<Class, Result (Class::*)(Params...)>;
        // The receiver is stored as a pointer to the class that the method pointer names, so an
        // inherited method gives equal listeners through a base or a derived pointer.
        _callable = std::make_shared<Typed<Target, Params...>>(Target{receiver, method});
    }

    template <class Result, class... Params>
    ZelListener(Result (*function)(Params...)) {
        if (function) _callable = std::make_shared<Typed<decltype(function), Params...>>(function);
    }

    /// A lambda that takes one `ZelValues` gets all the values, and counts as taking any number.
    template <class Lambda>
    requires requires {
        &Lambda::operator();
    } &&(!std::same_as<Lambda, ZelListener>)ZelListener(Lambda lambda)
        : _callable(wrap(std::move(lambda), static_cast<decltype(std::function(lambda))*>(nullptr))) {
    }

    explicit operator bool() const { return _callable != nullptr; }
    int parameterCount() const { return _callable->parameterCount(); }

    /// Parameters beyond the values get empty ones.
    void operator()(ZelValues values = {}) const {
        // The copy keeps the callable alive if the call clears or replaces this listener.
        const auto held = _callable;
        held->call(values);
    }

    bool operator==(const ZelListener& other) const {
        return _callable == other._callable ||
               (_callable && other._callable && _callable->equals(*other._callable));
    }

private:
    struct Callable {
        virtual ~Callable() = default;
        virtual void call(ZelValues values) = 0;
        virtual int parameterCount() const = 0;
        virtual bool equals(const Callable& other) const = 0;
    };

    template <class Class, class Pointer>
    struct Method {
        Class* receiver;
        Pointer method;

        template <class... Args>
        void operator()(Args&&... args) const {
            (receiver->*method)(std::forward<Args>(args)...);
        }
        bool operator==(const Method&) const = default;
    };

    template <class Target, class... Params>
    struct Typed final : Callable {
        // Only a single parameter of exactly this type counts; with a second parameter the values
        // are spread as usual.
        static constexpr bool TAKES_ALL = sizeof...(Params) == 1 && (std::same_as<Params, ZelValues> && ...);

        explicit Typed(Target function) : target(std::move(function)) {}

        void call(ZelValues values) override {
            if constexpr (TAKES_ALL) {
                target(values);
            } else {
                spread(values, std::index_sequence_for<Params...>{});
            }
        }

        template <std::size_t... I>
        void spread([[maybe_unused]] ZelValues values, std::index_sequence<I...>) {
            // Surplus values are ignored. With one value for two parameters, the second is
            // converted from an empty value: an int becomes 0, but a reference to an object
            // throws.
            target((I < values.size() ? values[I] : ZelValue()).template as<Params>()...);
        }

        int parameterCount() const override {
            return TAKES_ALL ? std::numeric_limits<int>::max() : sizeof...(Params);
        }

        bool equals(const Callable& other) const override {
            // A target type without == can match only by sharing the Callable, which the
            // listener's own operator== tests first. A target of another type fails the cast and
            // is unequal.
            if constexpr (std::equality_comparable<Target>) {
                const auto* same = dynamic_cast<const Typed*>(&other);
                return same && same->target == target;
            }
            return false;
        }

        Target target;
    };

    // The second argument is null and never read; its type serves to deduce the lambda's
    // parameters.
    template <class Lambda, class Result, class... Params>
    static std::shared_ptr<Callable> wrap(Lambda lambda, std::function<Result(Params...)>* /*signature*/) {
        return std::make_shared<Typed<Lambda, Params...>>(std::move(lambda));
    }

    std::shared_ptr<Callable> _callable;
};
