/*
 * Shows and hides in two ways: by running bound calls and raising the event at once, or by a
 * linear scale tween that raises it at the end.
 */
#include "framework/AssetHandles/VisibilityHandlers.h"

namespace Velmor::AssetHandles {

using namespace Engine;

ENGINE_TYPE(AAsyncVisibilityHandler, Component);
ENGINE_TYPE(AsyncEventVisibilityHandler, AAsyncVisibilityHandler);
ENGINE_TYPE(AsyncScaleVisibilityHandler, AAsyncVisibilityHandler);

void AAsyncVisibilityHandler::Describe(TypeBuilder<AAsyncVisibilityHandler>& type) {
    type.Field("showTime", &AAsyncVisibilityHandler::showTime)
        .Field("hideTime", &AAsyncVisibilityHandler::hideTime)
        .Field("startInvisible", &AAsyncVisibilityHandler::startInvisible);
}

void AAsyncVisibilityHandler::OnCreate() {
    if (startInvisible) Hide(true);
}

void AsyncEventVisibilityHandler::Describe(TypeBuilder<AsyncEventVisibilityHandler>& type) {
    type.Field("onShow", &AsyncEventVisibilityHandler::onShow).Field("onHide", &AsyncEventVisibilityHandler::onHide);
}

void AsyncEventVisibilityHandler::Show(bool) {
    onShow();
    OnBecomeVisible();
}

void AsyncEventVisibilityHandler::Hide(bool) {
    onHide();
    OnBecomeInvisible();
}

void AsyncScaleVisibilityHandler::Scale(bool isShown, bool instant) {
    Transform& transform = GetTransform();
    // Taken on the first call, before this handler has changed the scale; later it could be zero
    // or half-way.
    if (!_initialScale) _initialScale = transform.LocalScale();
    const Vec3 end = isShown ? *_initialScale : Vec3(0);
    _scaling.Kill();
    if (instant || !GetEntity().IsActive()) return transform.SetLocalScale(end);

    const float seconds = isShown ? showTime : hideTime;
    // Starts from the opposite end, even if the last change was cut short: with a first size of 2,
    // showing runs from 2 - 2 = 0 to 2, and hiding from 2 - 0 = 2 to 0.
    transform.SetLocalScale(*_initialScale - end);
    _scaling = Tween::ScaleTo(transform, end, seconds).Ease(EEase::Linear).OnComplete(this, [this, isShown] {
        (isShown ? OnBecomeVisible : OnBecomeInvisible)();
    });
    if (seconds <= 0) _scaling.Complete();
}

}
