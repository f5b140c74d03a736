#pragma once

#include <utility>

// Sets a value for the length of a scope, and puts the old one back however
// the scope is left.
template <class T>
class Scoped {
public:
    Scoped(T& ref, T value) : ref_(ref), old_(std::exchange(ref, value)) {}
    ~Scoped() { ref_ = old_; }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

private:
    T& ref_;
    T old_;
};
