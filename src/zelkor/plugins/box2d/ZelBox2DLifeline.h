#pragma once

#include <memory>

/// A member that hands out weak pointers to its object, whether or not a `shared_ptr` owns that yet. Locking
/// one does not keep the object in memory.
template <class T>
class ZelBox2DLifeline {
public:
    std::weak_ptr<T> watch(T& object) {
        // It aliases a token: a pointer to the object itself would take over its `shared_from_this`.
        if (!_line) _line = {std::make_shared<bool>(), &object};
        return _line;
    }

    /// Expires those handed out so far.
    void cut() { _line.reset(); }

private:
    std::shared_ptr<T> _line;
};
