#pragma once

#include "engine/Content/AssetReference.h"
#include "engine/Content/Catalogue/Operation.h"

namespace Velmor::AssetHandles {

/// `Loaded` means that the load has ended, well or not.
enum class EAsyncHandleState { Unloaded, Loading, Loaded, Disposed };

/// How a handle's load ended.
template <class T> struct Result {
    Engine::Ref<T> Instance;
    bool IsSuccess;
    int Id;
};

/// Holds one request of the catalogue until it is released, disposed or destroyed. With an empty reference it logs an
/// exception and counts as disposed from the start.
class AAsyncHandle : public Engine::Object {
public:
    AAsyncHandle(const AAsyncHandle&) = delete;
    ~AAsyncHandle() override;

    Engine::Event<> OnLoadFailed;

    /// From 1, and never used again.
    int Id() const { return _id; }
    /// The reference's key, or "INVALID".
    std::string GUID() const { return IsValidHandle() ? _reference.Key() : "INVALID"; }
    EAsyncHandleState State() const { return _state; }
    bool IsValidHandle() const { return !_reference.IsEmpty(); }
    bool IsValid() const { return _state != EAsyncHandleState::Disposed; }
    /// Whether it holds what it loaded.
    bool IsComplete() const { return static_cast<bool>(LoadedObject()); }
    std::string ToString() const;

    /// Gives back what it loaded, or calls off the load without telling any listener. It may then load again.
    void Release();
    /// Releases it for good.
    void Dispose();

protected:
    AAsyncHandle(Engine::AssetReference reference, const std::type_info& type);

    const Engine::AssetReference& Reference() const { return _reference; }
    void Begin(Engine::Operation operation);
    Engine::Ref<Engine::Object> LoadedObject() const;

private:
    virtual void HandleAssetLoaded(bool isSuccess) = 0;

    void OnOperationDone();
    void LogInvalidKey() const;

    Engine::AssetReference _reference;
    const std::type_info& _type;
    int _id;
    EAsyncHandleState _state = EAsyncHandleState::Disposed;
    Engine::Operation _operation;
};

/// A handle that tells its listeners of a `T`.
template <class T> class AAsyncHandleOf : public AAsyncHandle {
public:
    Engine::Event<Engine::Ref<T>> OnLoadSuccessful;
    /// After `OnLoadSuccessful` or `OnLoadFailed`.
    Engine::Event<const Result<T>&> OnComplete;

protected:
    explicit AAsyncHandleOf(Engine::AssetReference reference) : AAsyncHandle(std::move(reference), typeid(T)) {}

    void Announce(bool isSuccess, Engine::Ref<T> instance) {
        // A listener may destroy this handle.
        const Engine::Ref<AAsyncHandleOf> self = this;
        isSuccess ? OnLoadSuccessful.Notify(instance) : OnLoadFailed.Notify();
        if (self) OnComplete.Notify({instance, isSuccess, Id()});
    }
};

/// The handles that are not disposed, for code that knows only an id.
class AsyncHandleReferencer {
public:
    /// `Disposed` for an id that no handle has.
    static EAsyncHandleState GetState(int id);
    static int Count();
};

}
