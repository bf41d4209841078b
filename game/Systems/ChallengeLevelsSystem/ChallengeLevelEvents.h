#pragma once

#include "engine/Core/Objects/Event.h"

namespace Ostrand::ChallengeLevels {

class CLBridgeTile;
class CLRoom;

/// What the challenge screens, the rooms of a challenge level and the challenge controller tell each other.
struct ChallengeLevelEvents {
    // Within a level.
    static inline Engine::GlobalEvent<const std::vector<Engine::Ref<CLRoom>>&> OnSceneLoaded;
    static inline Engine::GlobalEvent<CLRoom&> OnCatEnteredRoom;
    static inline Engine::GlobalEvent<> OnCatStateReset;

    // What the player chooses on the HUD and at a level's end.
    static inline Engine::GlobalEvent<> OnBackButtonClick;
    static inline Engine::GlobalEvent<> OnReviveButtonClicked;
    static inline Engine::GlobalEvent<> OnRetryButtonClicked;
    static inline Engine::GlobalEvent<> OnQuitButtonClicked;
    static inline Engine::GlobalEvent<> OnLevelSuccsess;
    static inline Engine::GlobalEvent<> OnLevelFail;

    // The library and its pop-ups.
    static inline Engine::GlobalEvent<int /*zoneIndex*/, int /*levelIndex*/> OnLevelLoadRequested;
    static inline Engine::GlobalEvent<const std::string&, const std::string&> OnLevelUnlockRVFail;
    static inline Engine::GlobalEvent<> OnEarlyAccessRequested;
    static inline Engine::GlobalEvent<int /*zoneIndex*/> OnZoneUnlockedWithRV;
    static inline Engine::GlobalEvent<> OnShowLibrary;
    /// The locked challenge button's teaser of the library.
    static inline Engine::GlobalEvent<> OnShowForeshadow;
    static inline Engine::GlobalEvent<> OnNewZoneUnlockedPopupDismissed;
    static inline Engine::GlobalEvent<int /*zoneIndex*/> OnZoneRated;
};

/// What the cat does with the tiles of a bridge.
struct ChallengeLevelPlayerEvents {
    static inline Engine::GlobalEvent<CLBridgeTile&> OnBridgeTileCollected;
    static inline Engine::GlobalEvent<CLBridgeTile&> OnBridgeTilePlaced;
    static inline Engine::GlobalEvent<bool> OnPlayerVisibilityChange;
};

}
