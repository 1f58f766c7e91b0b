#pragma once

#include <memory>
#include <string>
#include <typeinfo>

/// Whatever can travel in a signal, be written to the log or be tracked.
class ZelObject : public std::enable_shared_from_this<ZelObject> {
public:
    virtual ~ZelObject() = default;

    /// "[object ClassName]".
    virtual std::string toString() const;
    /// Where an event that bubbles goes next.
    virtual ZelObject* bubbleParent() const { return nullptr; }

    /// Keeps the object in memory while the result lives; empty for one that no `shared_ptr` owns.
    std::shared_ptr<ZelObject> hold() { return weak_from_this().lock(); }
};

/// An owning pointer to an object that a `shared_ptr` already owns, so not from inside its constructor.
template <class T>
std::shared_ptr<T> share(T& object) {
    return {object.shared_from_this(), &object};
}

/// Whether the object is of that class, or of one derived from it.
template <class T>
bool isA(const ZelObject& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

/// The name of a class as the source spells it.
std::string className(const std::type_info& type);
