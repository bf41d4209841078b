/*
 * Runs the teaser panel for challenges that are still out of reach. The unlock button only raises
 * OnEarlyAccessRequested and leaves the panel open, while the other two buttons close it through
 * CloseNow.
 */
#include "game/UI/ChallengeLevels/ClUIGroupForeshadow.h"

#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelEvents.h"

namespace Ostrand::ChallengeLevels {

using namespace Engine;

ENGINE_TYPE(ClUIGroupForeshadow, UI::UIGroup);

void ClUIGroupForeshadow::Describe(TypeBuilder<ClUIGroupForeshadow>& type) {
    type.Base<UIGroup>()
        .Field("levelTextLocalizeEvent", &ClUIGroupForeshadow::levelTextLocalizeEvent)
        .Field("unlockButton", &ClUIGroupForeshadow::unlockButton)
        .Field("notNowButton", &ClUIGroupForeshadow::notNowButton)
        .Field("backgroundCloseButton", &ClUIGroupForeshadow::backgroundCloseButton)
        .Field("levelText", &ClUIGroupForeshadow::levelText);
}

void ClUIGroupForeshadow::OnCreate() {
    // The base class does its own set-up in OnCreate, so the override has to call it.
    UIGroup::OnCreate();
    unlockButton->OnClick.Subscribe(this, [] { ChallengeLevelEvents::OnEarlyAccessRequested(); });
    notNowButton->OnClick.Subscribe(this, &ClUIGroupForeshadow::CloseNow);
    backgroundCloseButton->OnClick.Subscribe(this, &ClUIGroupForeshadow::CloseNow);
}

void ClUIGroupForeshadow::SetLevelText(int level) {
    // The key must match the variable name inside the localized text, underscores included.
    levelTextLocalizeEvent->SetKey(levelText, {{"_LVL_", Json(level)}});
}

}
