/*
 * Swaps an image's picture through one asset handle at a time. A load hides the visibility
 * handler, replaces the handle and shows the handler again on success. An unload drops the handle
 * at once or leaves that to the handler's invisible event.
 */
#include "framework/AssetHandles/AsyncImage.h"

namespace Velmor::AssetHandles {

using namespace Engine;

ENGINE_TYPE(AsyncImage, Component);

void AsyncImage::Describe(TypeBuilder<AsyncImage>& type) {
    type.Field("image", &AsyncImage::image)
        .Field("visibilityHandler", &AsyncImage::visibilityHandler)
        .Field("defaultIcon", &AsyncImage::defaultIcon);
}

void AsyncImage::OnCreate() {
    // A sprite that was asked for while the entity was still inactive stays.
    if (visibilityHandler && !_assetHandle) visibilityHandler->Hide(true);
    if (visibilityHandler) visibilityHandler->OnBecomeInvisible.Subscribe(this, &AsyncImage::DisposeHandle);
    if (!_assetHandle) LoadImageAsync(defaultIcon);
    DrawOnlyAPicture();
}

void AsyncImage::LoadImageAsync(const AssetReference& sprite, std::function<void()> onLoadSuccessful,
                                std::function<void()> onLoadFailed) {
    // A handle matches whatever its state, so a sprite that failed to load is not tried again
    // until the handle has been dropped.
    if (sprite.IsEmpty() || (_assetHandle && _assetHandle->Match(sprite))) return;
    if (visibilityHandler) visibilityHandler->Hide(true);
    DisposeHandle();

    _assetHandle.emplace(sprite).OnComplete.Subscribe(this, [=, this](const Result<Sprite>& result) {
        Target().SetSprite(result.Instance);
        DrawOnlyAPicture();
        if (result.IsSuccess && visibilityHandler) visibilityHandler->Show(false);
        if (const auto& callback = result.IsSuccess ? onLoadSuccessful : onLoadFailed) callback();
    });
    _assetHandle->LoadAsync();
}

void AsyncImage::UnloadImage(bool instant) {
    if (visibilityHandler) visibilityHandler->Hide(instant);
    // A scale handler raises its event only after an animated change, so an instant hide or an
    // inactive entity has to drop the handle here.
    if (!visibilityHandler || instant || !GetEntity().IsActive()) DisposeHandle();
}

void AsyncImage::DisposeHandle() {
    _assetHandle.reset();
    Target().SetSprite(nullptr);
    DrawOnlyAPicture();
}

void AsyncImage::DrawOnlyAPicture() const {
    Image& target = Target();
    target.SetEnabled(target.GetSprite() || target.GetTexture());
}

}
