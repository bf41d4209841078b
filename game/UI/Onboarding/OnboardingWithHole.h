#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "engine/Ui/UiRect.h"
#include "game/Core/Onboarding/IOnboardingView.h"
#include "game/UI/Base/UIGroup.h"

namespace Ostrand::UI {

class UI_OnboardingMessage final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UI_OnboardingMessage>& type);

    void Show(const Core::OnboardingMessageInfo& info);

private:
    Engine::Ref<Engine::Label> _message;
};

/// Darkens the screen but for a hole over what the player should press. Positions are in pixels, sizes in canvas units.
class OnboardingWithHole final : public UIGroup {
public:
    static void Describe(Engine::TypeBuilder<OnboardingWithHole>& type);

    void ShowOnboarding(Engine::Vec3 holePos, Engine::Vec2 holeSize, bool isFingerActive,
                        std::optional<Core::OnboardingMessageInfo> messageInfo = {},
                        std::optional<Core::OnboardingArrowInfo> arrowInfo = {},
                        std::function<void()> btnOkCallback = {});
    void HideOnboarding();
    /// Moves the finger away from the middle of the hole.
    void PlaceFinger(Engine::Vec3 position) { finger->GetTransform().SetPosition(position); }

private:
    Engine::Ref<Engine::UiRect> hole;
    Engine::Ref<UI_OnboardingMessage> message;
    Engine::Ref<Engine::Entity> finger;
    Engine::Ref<Engine::Entity> arrow;
    Engine::Ref<Engine::Button> btnOk;
};

}
