/*
 * Follows one asset operation through its states and lists the handles by id. A handle with a
 * valid key registers itself as Unloaded; Begin makes it Loading, and OnOperationDone makes it
 * Loaded. Release returns it to Unloaded, while Dispose also takes it off the list for good.
 */
#include "framework/AssetHandles/AAsyncHandle.h"

#include "engine/Core/Log.h"
#include "engine/Core/Objects/TypeName.h"

namespace Velmor::AssetHandles {

using namespace Engine;

namespace {

struct InvalidRuntimeKeyException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct HandleRegistry {
    int lastId = 0;
    std::map<int, Ref<AAsyncHandle>> handles;
};

Global<HandleRegistry> handleRegistry;

}

AAsyncHandle::AAsyncHandle(AssetReference reference, const std::type_info& type)
    : _reference(std::move(reference)), _type(type), _id(++handleRegistry->lastId) {
    if (!IsValidHandle()) {
        LogInvalidKey();
        return;
    }
    _state = EAsyncHandleState::Unloaded;
    handleRegistry->handles[_id] = this;
}

AAsyncHandle::~AAsyncHandle() {
    if (IsValid()) Dispose();
}

std::string AAsyncHandle::ToString() const {
    return fmt::format("Handle #{} ({})", _id, ShortTypeName(_type));
}

void AAsyncHandle::Begin(Operation operation) {
    // Set before WhenDone, so that a callback made at once would not have its Loaded overwritten.
    _state = EAsyncHandleState::Loading;
    _operation = operation;
    operation.WhenDone(this, &AAsyncHandle::OnOperationDone);
}

void AAsyncHandle::OnOperationDone() {
    // Loaded means only that the operation has ended; whether it succeeded goes to
    // HandleAssetLoaded.
    _state = EAsyncHandleState::Loaded;
    if (!_operation.HasSucceeded()) Log::Error("{} - Failed to load asset ({})", ToString(), _operation.DebugName());
    HandleAssetLoaded(_operation.HasSucceeded());
}

Ref<Object> AAsyncHandle::LoadedObject() const {
    return OperationOf<Object>(_operation).Result();
}

void AAsyncHandle::Release() {
    if (!IsValid()) return;
    _state = EAsyncHandleState::Unloaded;
    std::exchange(_operation, {}).Release();
}

void AAsyncHandle::Dispose() {
    if (!IsValidHandle()) LogInvalidKey();
    Release();
    // Has to follow Release, which sets Unloaded.
    _state = EAsyncHandleState::Disposed;
    // Does not create the registry just to erase from it. An id that was never registered is
    // simply not found.
    if (HandleRegistry* registry = handleRegistry.IfMade()) registry->handles.erase(_id);
}

void AAsyncHandle::LogInvalidKey() const {
    // The exception is logged, not thrown, so the constructor and Dispose carry on.
    Log::Exception(std::make_exception_ptr(
        InvalidRuntimeKeyException(fmt::format("{} - RuntimeKey for not valid. (GUID={})", ToString(), GUID()))));
}

EAsyncHandleState AsyncHandleReferencer::GetState(int id) {
    const auto found = handleRegistry->handles.find(id);
    // An id that was never registered also reads as Disposed.
    return found != handleRegistry->handles.end() ? found->second->State() : EAsyncHandleState::Disposed;
}

int AsyncHandleReferencer::Count() {
    return static_cast<int>(handleRegistry->handles.size());
}

}
