#pragma once

#include "engine/Localization/LocalizedString.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "engine/Ui/UiRect.h"

namespace Ostrand::ChallengeLevels {

/// The way to the challenges on the home screen: a locked face that names the level after which they open, an open
/// face, and a mark that asks for attention.
class CLMenuButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CLMenuButton>& type);

    void EnableLockedButton();
    void EnableUnLockedButton();
    /// Hides both faces and leaves the container as it is.
    void DisableButtons();
    void EnableUnExclamationMark();
    void DisableUnExclamationMark();

    Engine::Button& LockedButton() const { return *lockedButton; }
    Engine::Button& UnLockedButton() const { return *unLockedButton; }

private:
    Engine::Ref<Engine::Entity> exclamationMark;
    Engine::Ref<Engine::UiRect> buttonParent;
    Engine::Ref<Engine::Button> lockedButton;
    Engine::Ref<Engine::Button> unLockedButton;
    Engine::Ref<Engine::Label> lockedText;
    Engine::LocalizedString lockedTextLocalized; ///< With the variable "level".
};

/// Stands in for the nav bar's challenge tab on the home screen while the bar is switched off: locked until the first
/// zone opens (a tap then shows the teaser, where early access is offered), open after, with the mark while an open
/// zone has a level never played.
class ChallengeHomeScreenButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ChallengeHomeScreenButton>& type);

    void Refresh();

private:
    void OnCreate() override;
    void OnFirstFrame() override { Refresh(); }
    void OpenLibrary();
    void ShowTeaser();

    Engine::Ref<CLMenuButton> menuButton;
};

}
