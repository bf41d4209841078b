#pragma once

#include "engine/Core/Async/Task.h"
#include "engine/Core/Objects/Event.h"

#include <string>

namespace Engine {

class Request;

/// The catalogue has nothing under a key or label.
struct InvalidKeyError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class EOperationStatus {
    None, ///< Still running, or not valid.
    Succeeded,
    Failed,
};

/// A handle to one request of the catalogue. Copies name the same request, and dropping one releases nothing.
class Operation {
public:
    Operation() = default;
    explicit Operation(Request& request);

    /// True until it is released, or its instance or scene is destroyed in some other way.
    bool IsValid() const { return _request.IsAlive(); }
    EOperationStatus Status() const;
    bool HasSucceeded() const { return Status() == EOperationStatus::Succeeded; }
    /// Why it failed.
    std::exception_ptr Error() const;
    bool HasInvalidKey() const;
    std::string DebugName() const;
    /// All that it brought: one object, or those of a label.
    std::vector<Ref<Object>> Objects() const;

    /// Calls a method of `listener` or a lambda, with the operation or nothing, once it has succeeded or failed: at
    /// once if it has, and never if it is released first.
    void WhenDone(auto* listener, auto handler) const {
        Event<Operation> now;
        Event<Operation>* later = PendingEvent();
        (later ? *later : now).Subscribe(listener, std::move(handler));
        if (IsValid()) now(*this);
    }
    void Unsubscribe(const Object* listener) const;

    /// Does the work now rather than in the next frame, and so fails if a pack is still missing. Not for a scene.
    void Finish() const;
    /// Destroys its instance or unloads its scene; one that is still running never makes it. Assets stay cached.
    void Release() const;

    bool operator==(const Operation&) const = default;

    /// Awaiting does not throw: ask for the status afterwards. Releasing the operation cancels whoever awaits it.
    bool await_ready() const { return !PendingEvent(); }
    void await_suspend(Waker waker) const;
    void await_resume() const {}

private:
    Request* Get() const;
    /// Null unless it is running.
    Event<Operation>* PendingEvent() const;

    Handle _request;
};

/// An operation that brings a `T`: an asset, an entity or a scene.
template <class T> class OperationOf : public Operation {
public:
    OperationOf() = default;
    OperationOf(Operation operation) : Operation(operation) {}

    /// Empty until it has succeeded.
    Ref<T> Result() const {
        const std::vector<Ref<T>> results = Results();
        return results.empty() ? nullptr : results.front();
    }
    std::vector<Ref<T>> Results() const {
        std::vector<Ref<T>> results;
        for (const Ref<Object>& object : Objects()) results.push_back(object.As<T>());
        return results;
    }

    Ref<T> await_resume() const { return Result(); }
};

}
