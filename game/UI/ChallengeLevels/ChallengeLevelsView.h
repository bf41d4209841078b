/*
 * Gathers the challenge screens in one component, so that a controller needs a reference to this
 * view alone and not to each panel. The accessors hand out references to the panels and keep no
 * state about which one is showing.
 */
#pragma once

#include "game/UI/ChallengeLevels/CL_UIGroup_Library.h"
#include "game/UI/ChallengeLevels/CL_UIGroup_RewardUnlocked.h"
#include "game/UI/ChallengeLevels/ChallengeLevelFailPanel.h"
#include "game/UI/ChallengeLevels/ChallengeLevelSuccessPanel.h"
#include "game/UI/ChallengeLevels/ChallengeLevelsQuitPopUp.h"
#include "game/UI/ChallengeLevels/ClUIGroupForeshadow.h"
#include "game/UI/ChallengeLevels/ClUIGroupPlayChallengeLevel.h"

namespace Ostrand::ChallengeLevels {

/// The challenge screens of the base scene, for the challenge controller.
class ChallengeLevelsView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ChallengeLevelsView>& type);

    // This and the accessors below are const but return mutable references, because constness
    // covers the Ref and not the panel it points to. Each one requires its field to be set, as
    // none of them tests for null.
    CL_UIGroup_Library& Library() const { return *uiGroup_Library; }
    ChallengeLevelSuccessPanel& SuccessPanel() const { return *uiGroupLevelSuccessPanel; }
    ChallengeLevelFailPanel& FailPanel() const { return *uiGroupFailPanel; }
    ClUIGroupForeshadow& Foreshadow() const { return *uiGroup_Foreshadow; }
    ClUIGroupPlayChallengeLevel& PlayChallengeLevel() const { return *uiGroup_PlayChallengeLevel; }
    CL_UIGroup_RewardUnlocked& RewardUnlocked() const { return *uiGroup_RewardUnlocked; }
    ChallengeLevelsQuitPopUp& QuitPopUp() const { return *quitPopUp; }

private:
    Engine::Ref<CL_UIGroup_Library> uiGroup_Library;
    Engine::Ref<ChallengeLevelSuccessPanel> uiGroupLevelSuccessPanel;
    Engine::Ref<ChallengeLevelFailPanel> uiGroupFailPanel;
    Engine::Ref<ClUIGroupForeshadow> uiGroup_Foreshadow;
    Engine::Ref<ClUIGroupPlayChallengeLevel> uiGroup_PlayChallengeLevel;
    Engine::Ref<CL_UIGroup_RewardUnlocked> uiGroup_RewardUnlocked;
    Engine::Ref<ChallengeLevelsQuitPopUp> quitPopUp;
};

}
