#pragma once

#include <utility>

namespace Engine {

/// What every holder of process-wide state shares: once used, it is cleared at shutdown.
class GlobalBase {
public:
    GlobalBase(const GlobalBase&) = delete;
    GlobalBase& operator=(const GlobalBase&) = delete;

    /// Clears every holder that was used, the latest first, so that the process can boot again.
    static void ClearAll();

protected:
    constexpr GlobalBase() = default;
    ~GlobalBase() = default;

    void ClearAtShutdown();

private:
    virtual void ClearGlobal() = 0;

    GlobalBase* _earlier = nullptr;
    bool _isListed = false;
};

/// Process-wide state: a `T` that is made at its first use and destroyed at shutdown.
template <class T> class Global final : GlobalBase {
public:
    constexpr Global() = default;

    T& operator*() {
        if (!_value) {
            _value = new T();
            ClearAtShutdown();
        }
        return *_value;
    }
    T* operator->() { return &**this; }

    /// The value, or null before its first use: for those who must not bring it about, such as destructors.
    T* IfMade() const { return _value; }

private:
    void ClearGlobal() override { delete std::exchange(_value, nullptr); }

    T* _value = nullptr;
};

}
