#pragma once

#include "engine/Ui/Graphics/Image.h"
#include "framework/AssetHandles/AsyncAssetHandle.h"
#include "framework/AssetHandles/VisibilityHandlers.h"

namespace Velmor::AssetHandles {

/// Shows a sprite that it loads by reference, and gives it back when it is unloaded or destroyed. Its image draws only
/// while it has a picture: never its plain colour, as a blank square, while the sprite loads or when there is none.
class AsyncImage final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AsyncImage>& type);

    /// Does nothing, and calls neither callback, for an empty reference or the one that it has already.
    void LoadImageAsync(const Engine::AssetReference& sprite, std::function<void()> onLoadSuccessful = {},
                        std::function<void()> onLoadFailed = {});
    /// With a visibility handler, once that has hidden it.
    void UnloadImage(bool instant);

private:
    void OnCreate() override;
    Engine::Image& Target() const { return image ? *image : *GetComponent<Engine::Image>(); }
    void DisposeHandle();
    void DrawOnlyAPicture() const;

    Engine::Ref<Engine::Image> image; ///< By default the one on this entity.
    Engine::Ref<AAsyncVisibilityHandler> visibilityHandler;
    Engine::AssetReferenceOf<Engine::Sprite> defaultIcon;
    std::optional<AsyncAssetHandle<Engine::Sprite>> _assetHandle;
};

}
