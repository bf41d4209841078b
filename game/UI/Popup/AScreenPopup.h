#pragma once

#include "engine/Animation/Tween.h"
#include "engine/Ui/CanvasGroup.h"
#include "framework/Core/Providers/SingletonBehaviour.h"

namespace Ostrand::UI {

/// The base of what a pop-up is shown with.
struct DefaultScreenData {
    static constexpr bool OpenInstant = false;
    static constexpr bool CloseInstant = false;
};

/// The base of what a pop-up answers.
struct DefaultCallback {
    bool IsCancel() const { return !IsSuccess; }

    bool IsSuccess = false;
};

/// A pop-up that fades in with a record, and answers with another when it has faded out. It starts hidden.
template <class TScreen, class TScreenData, class TCallbackData>
class AScreenPopup : public Velmor::Core::SingletonBehaviour<TScreen> {
public:
    static void Describe(Engine::TypeBuilder<AScreenPopup>& type) {
        type.template Base<Velmor::Core::SingletonBehaviour<TScreen>>().Field("canvas", &AScreenPopup::canvas);
    }

    Engine::Event<const TCallbackData&> OnClose;

    /// Calls off a fade-out that is under way, which then does not answer.
    TScreen& Show(TScreenData data) {
        _data = std::move(data);
        HandleDataApplied();
        SetShown(true);
        Fade(1, _data.OpenInstant, &AScreenPopup::HandleScreenShowFinish);
        return static_cast<TScreen&>(*this);
    }
    void Hide() { Fade(0, _data.CloseInstant, &AScreenPopup::FinishHiding); }

protected:
    void OnCreate() override {
        Velmor::Core::SingletonBehaviour<TScreen>::OnCreate();
        Fade(0, true, &AScreenPopup::FinishHiding);
    }
    const TScreenData& Data() const { return _data; }
    virtual void HandleDataApplied() {}
    virtual void HandleScreenShowFinish() {}
    virtual void HandleScreenHideFinish() {}

    TCallbackData CallbackData;

private:
    static constexpr float FadeTime = 0.15f;

    void Fade(float alpha, bool instant, void (AScreenPopup::*then)()) {
        _fadeTween.Kill();
        _fadeTween =
            Engine::Tween::To(*canvas, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, alpha, FadeTime)
                .OnComplete(this, then);
        if (instant) _fadeTween.Complete();
    }
    void FinishHiding() {
        HandleScreenHideFinish();
        SetShown(false);
        OnClose(CallbackData);
    }
    void SetShown(bool isShown) {
        this->GetEntity().SetActive(isShown);
        canvas->SetInteractable(isShown);
        canvas->SetBlocksTaps(isShown);
    }

    Engine::Ref<Engine::CanvasGroup> canvas;
    Engine::Tween _fadeTween;
    TScreenData _data;
};

}
