#pragma once

#include <memory>

template <class T>
class ZelBox2DLifeline;

/// A pointer that never keeps its object: it reads null once the object's lifeline is cut. It gives a plain
/// pointer and nothing to lock, so read it at each use and do not keep what it gives.
template <class T>
class ZelBox2DUnowned {
public:
    ZelBox2DUnowned() = default;

    /// The object, or null once it has gone or when there was none.
    T* get() const { return _line.expired() ? nullptr : _object; }
    /// Points at nothing from now on.
    void reset() { *this = {}; }

private:
    friend class ZelBox2DLifeline<T>;
    ZelBox2DUnowned(std::weak_ptr<const void> line, T* object) : _line(std::move(line)), _object(object) {}

    std::weak_ptr<const void> _line;
    T* _object = nullptr;
};

/// A member that hands out unowned pointers to its object, whether or not a `shared_ptr` owns that yet.
template <class T>
class ZelBox2DLifeline {
public:
    /// A pointer to the object, which must be the one that holds this lifeline.
    ZelBox2DUnowned<T> watch(T& object) {
        if (!_line) _line = std::make_shared<bool>();
        return {_line, &object};
    }

    /// Those handed out so far read null from now on.
    void cut() { _line.reset(); }

private:
    std::shared_ptr<const bool> _line;
};
