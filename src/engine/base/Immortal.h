#pragma once

#include <utility>

namespace lk {

// A static object that is never destroyed, for state that threads and other static objects may still use while the
// process exits.
template <class T>
class Immortal {
public:
    template <class... Args>
    explicit Immortal(Args&&... args)
        : m_Value(std::forward<Args>(args)...)
    {
    }
    ~Immortal() {}

    T& operator*() { return m_Value; }
    T* operator->() { return &m_Value; }

private:
    union {
        T m_Value;
    };
};

} // namespace lk
