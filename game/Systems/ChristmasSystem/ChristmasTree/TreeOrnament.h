#pragma once

#include "engine/Ui/Text/Label.h"
#include "framework/AssetHandles/AsyncComponentHandle.h"

namespace Ostrand::Christmas {

/// What stands in a slot of the tree: a bauble, lit or not, with its number.
class TreeOrnamentVisual final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TreeOrnamentVisual>& type);

    void Initialize(const std::string& text, bool isUnlock);

private:
    Engine::Ref<Engine::Label> label;
    Engine::Ref<Engine::Entity> unlockEffect;
};

using OrnamentHandle = Velmor::AssetHandles::AsyncComponentHandle<TreeOrnamentVisual>;

/// Hands out the visuals of the slots and takes them back.
class ITreeOrnamentProvider {
public:
    virtual ~ITreeOrnamentProvider() = default;
    virtual Engine::Ref<OrnamentHandle> GetOrnamentHandle(bool active) = 0;
    virtual void ReturnOrnamentHandle(Engine::Ref<OrnamentHandle> handle) = 0;
};

/// One ornament slot of the tree, numbered over the whole tree from 0. Its visual goes back when it is destroyed.
class TreeOrnamentVisualParent final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TreeOrnamentVisualParent>&) {}

    int Index = 0;

    void Initialize(Engine::Ref<ITreeOrnamentProvider> provider, int index, bool isComplete);
    /// Loads the lit or the unlit visual when that changes.
    void SetComplete(bool isComplete);
    std::optional<bool> IsOrnamentComplete() const { return _isOrnamentComplete; }
    void Dispose() { UnloadVisuals(); }

private:
    void OnDestroy() override { UnloadVisuals(); }
    void ReloadVisuals();
    void UnloadVisuals();
    void OnVisualLoaded(Engine::Ref<TreeOrnamentVisual> visual);

    Engine::Ref<OrnamentHandle> _visualHandle;
    Engine::Ref<ITreeOrnamentProvider> _ornamentProvider;
    std::optional<bool> _isOrnamentComplete;
    bool _isUnlock = false;
};

}
