/*
 * Registers the view and the fields behind its accessors with the engine's type system; the
 * component has no other behaviour of its own.
 */
#include "game/UI/ChallengeLevels/ChallengeLevelsView.h"

namespace Ostrand::ChallengeLevels {

using namespace Engine;

ENGINE_TYPE(ChallengeLevelsView, Component);

void ChallengeLevelsView::Describe(TypeBuilder<ChallengeLevelsView>& type) {
    // The accessors in the header dereference these fields without a check, so a reference left
    // unset shows up only when its screen is first asked for.
    type.Field("uiGroup_Library", &ChallengeLevelsView::uiGroup_Library)
        .Field("uiGroupLevelSuccessPanel", &ChallengeLevelsView::uiGroupLevelSuccessPanel)
        .Field("uiGroupFailPanel", &ChallengeLevelsView::uiGroupFailPanel)
        .Field("uiGroup_Foreshadow", &ChallengeLevelsView::uiGroup_Foreshadow)
        .Field("uiGroup_PlayChallengeLevel", &ChallengeLevelsView::uiGroup_PlayChallengeLevel)
        .Field("uiGroup_RewardUnlocked", &ChallengeLevelsView::uiGroup_RewardUnlocked)
        .Field("quitPopUp", &ChallengeLevelsView::quitPopUp);
}

}
