#pragma once

#include "engine/Animation/Tween.h"
#include "engine/Content/Bindings.h"
#include "engine/Scene/Component.h"

namespace Velmor::AssetHandles {

/// Hides something while what it shows is loading.
class AAsyncVisibilityHandler : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AAsyncVisibilityHandler>& type);

    Engine::Event<> OnBecomeVisible;
    Engine::Event<> OnBecomeInvisible;

    virtual void Show(bool instant) = 0;
    virtual void Hide(bool instant) = 0;

protected:
    float showTime = 0.25f;
    float hideTime = 0.25f;

private:
    void OnCreate() override;

    bool startInvisible = true;
};

/// Leaves the showing and hiding to calls that content binds.
class AsyncEventVisibilityHandler final : public AAsyncVisibilityHandler {
public:
    static void Describe(Engine::TypeBuilder<AsyncEventVisibilityHandler>& type);

    void Show(bool instant) override;
    void Hide(bool instant) override;

private:
    Engine::Bindings onShow;
    Engine::Bindings onHide;
};

/// Scales its entity between nothing and the size that it had at first. Only an animated change raises its event.
class AsyncScaleVisibilityHandler final : public AAsyncVisibilityHandler {
public:
    void Show(bool instant) override { Scale(true, instant); }
    void Hide(bool instant) override { Scale(false, instant); }

private:
    void Scale(bool isShown, bool instant);

    std::optional<Engine::Vec3> _initialScale;
    Engine::Tween _scaling;
};

}
