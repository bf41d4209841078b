/*
 * Forwards calls to the request behind a handle, and gives neutral answers once that request is
 * gone, so a copy kept after release can still be asked. `Get` checks nothing itself, so its
 * callers test `IsValid` first.
 */
#include "engine/Content/Catalogue/Operation.h"

#include "engine/Content/Catalogue/Request.h"

namespace Engine {

Operation::Operation(Request& request) : _request(request.GetHandle()) {}

EOperationStatus Operation::Status() const {
    return IsValid() ? Get()->Status() : EOperationStatus::None;
}

std::exception_ptr Operation::Error() const {
    return IsValid() ? Get()->Error() : nullptr;
}

bool Operation::HasInvalidKey() const {
    return IsValid() && Get()->HasInvalidKey();
}

std::string Operation::DebugName() const {
    return IsValid() ? Get()->DebugName() : "no operation";
}

std::vector<Ref<Object>> Operation::Objects() const {
    return IsValid() ? Get()->Objects() : Request::ObjectList();
}

void Operation::Unsubscribe(const Object* listener) const {
    if (IsValid()) Get()->OnDone.Unsubscribe(listener);
}

void Operation::Finish() const {
    if (IsValid()) Get()->Finish();
}

void Operation::Release() const {
    if (IsValid()) Get()->Release();
}

// Needs no test of its own: `await_ready` lets a coroutine suspend only while the request is alive
// and running.
void Operation::await_suspend(Waker waker) const {
    Get()->Done().await_suspend(waker);
}

Request* Operation::Get() const {
    return static_cast<Request*>(_request.Get());
}

// Null makes `WhenDone` use its local event.
Event<Operation>* Operation::PendingEvent() const {
    return IsValid() && Status() == EOperationStatus::None ? &Get()->OnDone : nullptr;
}

}
