/*
 * Implements weak handles as a slot number plus a generation. An object takes a slot when
 * constructed; releasing it raises the slot's generation, so all earlier copies of the handle stop
 * matching at once, and the slot joins a free list for reuse. Expiring an object then ends the
 * dependents linked to it.
 */
#include "engine/Core/Objects/Object.h"

#include "engine/Core/Objects/Global.h"
#include "engine/Core/Objects/Ref.h"
#include "engine/Core/Objects/TypeName.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

// The slot table outlives every object, static ones too, so it is plain memory that is never given back.
uint32_t slotCapacity = 1;
// Slot 0 counts as used from the start, which lets 0 also mean the end of the free list.
uint32_t slotsInUse = 1;
uint32_t firstFreeSlot = 0;

Global<Object> untilShutdown;

}

constinit Handle::Slot Handle::unusedSlot{.generation = 1};
constinit Handle::Slot* Handle::slots = &unusedSlot;

Handle Handle::Acquire(Object& object) {
    if (firstFreeSlot == 0 && slotsInUse == slotCapacity) {
        slotCapacity = std::max(1024u, slotCapacity * 2);
        Slot* old = std::exchange(slots, new Slot[slotCapacity]{});
        std::copy_n(old, slotsInUse, slots);
        if (old != &unusedSlot) delete[] old;
    }

    Handle handle;
    handle._slot = firstFreeSlot != 0 ? std::exchange(firstFreeSlot, slots[firstFreeSlot].nextFree) : slotsInUse++;
    handle._generation = slots[handle._slot].generation;
    slots[handle._slot].object = &object;
    return handle;
}

void Handle::Release() {
    // `Expire` may run early and again in the destructor; this test keeps the slot from being
    // listed as free twice.
    if (!IsAlive()) return;
    slots[_slot] = {.generation = _generation + 1, .nextFree = std::exchange(firstFreeSlot, _slot)};
}

Object::~Object() {
    Expire();
}

std::string Object::DebugName() const {
    return ShortTypeName(typeid(*this));
}

void Object::Expire() {
    _handle.Release();
    // Detaching first moves the head on, so the loop ends, and the dependent is already unlinked
    // if its callback destroys it.
    while (Dependent* dependent = _firstDependent) {
        dependent->Detach();
        dependent->OnObjectGone();
    }
}

void Dependent::DependOn(const Object& object) {
    Detach();
    // `_link` addresses whichever pointer leads here, the object's head or a neighbour's `_next`,
    // so `Detach` needs no walk.
    _link = &object._firstDependent;
    _next = std::exchange(*_link, this);
    if (_next) _next->_link = &_next;
}

void Dependent::Detach() {
    if (!_link) return;
    *_link = _next;
    if (_next) _next->_link = _link;
    _link = nullptr;
    _next = nullptr;
}

Object* UntilShutdown() {
    return &*untilShutdown;
}

void Detail::ThrowEmptyRef(const std::type_info& pointer) {
    std::string name = ShortTypeName(pointer);
    // The type passed in is a pointer, so this drops the trailing `*`: "Entity*" becomes "Entity".
    name.pop_back();
    throw EmptyRefError("Ref<" + name + "> is empty: it was never set, or its target has been destroyed.");
}

void Detail::ThrowNotAnObject(const std::type_info& type) {
    throw std::logic_error(ShortTypeName(type) + " must derive from Engine::Object to be kept in a Ref.");
}

}
