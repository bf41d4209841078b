#pragma once

#include "engine/Content/Catalogue/Catalogue.h"
#include "framework/AssetHandles/AAsyncHandle.h"

namespace Velmor::AssetHandles {

/// Loads one asset by its reference.
template <class TAsset> class AsyncAssetHandle final : public AAsyncHandleOf<TAsset> {
public:
    explicit AsyncAssetHandle(Engine::AssetReference reference) : AAsyncHandleOf<TAsset>(std::move(reference)) {}

    Engine::Ref<TAsset> MainAsset() const { return this->LoadedObject().template As<TAsset>(); }
    /// Whether it was made for that reference, whatever its state.
    bool Match(const Engine::AssetReference& reference) const { return reference == this->Reference(); }

    /// Does nothing unless it is unloaded, which after a failure takes a `Release`.
    void LoadAsync() {
        if (this->State() == EAsyncHandleState::Unloaded)
            this->Begin(Engine::Catalogue::Load<TAsset>(this->Reference().Key()));
    }

private:
    void HandleAssetLoaded(bool isSuccess) override { this->Announce(isSuccess, MainAsset()); }
};

}
