#pragma once

#include "framework/AssetHandles/AAsyncHandle.h"
#include "framework/AssetHandles/InstantiationData.h"

namespace Velmor::AssetHandles {

/// Makes one instance of a template, which goes when the handle is released. A template without a `TComponent` still
/// succeeds, with an empty one.
template <class TComponent> class AsyncComponentHandle final : public AAsyncHandleOf<TComponent> {
public:
    using Parent = Engine::Ref<Engine::Entity>;

    explicit AsyncComponentHandle(Engine::AssetReference reference)
        : AAsyncHandleOf<TComponent>(std::move(reference)) {}

    Engine::Ref<Engine::Entity> MainAsset() const { return this->LoadedObject().template As<Engine::Entity>(); }
    Engine::Ref<TComponent> SubAsset() const {
        return MainAsset() ? MainAsset()->template GetComponent<TComponent>() : nullptr;
    }
    /// Whether it stands for that template and is not disposed.
    bool Match(const Engine::AssetReference& reference) const {
        return this->IsValid() && reference == this->Reference();
    }

    /// An instance that it already has goes first.
    void InstantiateAsync(const InstantiationData& data, Parent parent) {
        if (!this->IsValid()) return;
        this->Release();
        _instantiationData = data;
        this->Begin(data.Request(this->Reference().Key(), parent));
    }
    void InstantiateAsyncWorld(Parent parent, Engine::Vec3 position = {}, Engine::Quat rotation = {1, 0, 0, 0}) {
        InstantiateAsync({.IsWorldSpace = true, .Position = position, .Rotation = rotation}, parent);
    }
    void InstantiateAsyncLocal(Parent parent, Engine::Vec3 position = {}, Engine::Quat rotation = {1, 0, 0, 0}) {
        InstantiateAsync({.Position = position, .Rotation = rotation}, parent);
    }

private:
    void HandleAssetLoaded(bool isSuccess) override {
        if (MainAsset()) _instantiationData.PostInstantiationSetup(MainAsset()->GetTransform());
        this->Announce(isSuccess, SubAsset());
    }

    InstantiationData _instantiationData;
};

}
