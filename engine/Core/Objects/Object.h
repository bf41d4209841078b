#pragma once

#include <cstdint>
#include <string>

namespace Engine {

class Dependent;
class Object;
class Type;

/// The untyped core of `Ref`: names an object for as long as it lives, and nothing afterwards.
class Handle {
public:
    Handle() = default;

    bool IsAlive() const { return slots[_slot].generation == _generation; }
    Object* Get() const { return IsAlive() ? slots[_slot].object : nullptr; }
    bool operator==(const Handle&) const = default;

private:
    friend class Object;

    struct Slot {
        Object* object;
        uint32_t generation;
        uint32_t nextFree;
    };

    static Handle Acquire(Object& object);
    void Release();

    static Slot unusedSlot; ///< Slot 0, which is never given out: the default handle is never alive.
    static Slot* slots;

    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

/// The base of everything that subscribes, awaits or is kept by another. An object has one owner; everyone else keeps
/// a `Ref`. Objects belong to the main thread.
class Object {
public:
    Object() : _handle(Handle::Acquire(*this)) {}
    Object(const Object&) : Object() {} ///< A copy is a new object, which nothing refers to yet.
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    Handle GetHandle() const { return _handle; }
    /// The description of the most derived class, which must have an `ENGINE_TYPE` line.
    const Type& GetType() const;
    /// What the log calls this object.
    virtual std::string DebugName() const;
    /// Called after described fields were written from outside: by content, JSON, cloning or an animation.
    virtual void OnFieldsChanged() {}

protected:
    /// Empties every `Ref` to this object and ends what depends on it, ahead of the destructor.
    void Expire();

private:
    friend class Dependent;

    Handle _handle;
    mutable Dependent* _firstDependent = nullptr;
};

/// Something that must end the moment an object does, such as a coroutine.
class Dependent {
public:
    Dependent() = default;
    Dependent(const Dependent&) = delete;
    Dependent& operator=(const Dependent&) = delete;

protected:
    ~Dependent() { Detach(); }

    void DependOn(const Object& object);
    void Detach();

private:
    friend class Object;

    virtual void OnObjectGone() = 0;

    Dependent* _next = nullptr;
    Dependent** _link = nullptr; ///< The pointer that points at this one.
};

/// An object that lives until shutdown: the owner of what static code subscribes and awaits.
Object* UntilShutdown();

}
