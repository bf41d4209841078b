#pragma once

#include "engine/Core/Objects/Object.h"

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

namespace Engine {

/// Thrown by going through an empty `Ref`.
struct EmptyRefError : std::logic_error {
    using std::logic_error::logic_error;
};

namespace Detail {

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointer);
[[noreturn]] void ThrowNotAnObject(const std::type_info& type);

}

/// The `Object` behind `value`, which may be seen through an interface.
template <class T> const Object& AsObject(const T& value) {
    if constexpr (std::derived_from<T, Object>) {
        return value;
    } else {
        const auto* object = dynamic_cast<const Object*>(&value);
        if (!object) Detail::ThrowNotAnObject(typeid(value));
        return *object;
    }
}

/// A weak handle that tests false once its target is destroyed. `T` is an `Object`, or an interface of one.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _handle(target ? AsObject(*target).GetHandle() : Handle()) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _handle(other.GetHandle()) {}

    /// The target, or null. Do not keep the pointer.
    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
    Handle GetHandle() const { return _handle; }
    explicit operator bool() const { return _handle.IsAlive(); }

    T* operator->() const {
        if (!_handle.IsAlive()) Detail::ThrowEmptyRef(typeid(T*));
        return _target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as a `U`; empty when it is not one.
    template <class U> Ref<U> As() const { return dynamic_cast<U*>(_handle.Get()); }

    /// All empty references are equal.
    template <class U> bool operator==(const Ref<U>& other) const { return _handle.Get() == other.GetHandle().Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Handle _handle;
};

}
