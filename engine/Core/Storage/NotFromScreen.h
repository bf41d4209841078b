#pragma once

#include <string_view>

namespace Engine {

namespace ScreenGuard {

/// The game's screens: they show and report presses, and the feature's system grants, spends and saves.
inline constexpr std::string_view ScreenFolder = "game/UI/";

/// Screens that still grant or save while their grants move into their systems. Each leaves the list with its move,
/// and `tools/check-screens` fails while the list holds any: it compiles them as if the list were empty.
consteval bool IsPending([[maybe_unused]] std::string_view file) {
#ifndef ENGINE_NO_PENDING_SCREENS
    for (std::string_view pending : {
             "game/UI/LevelEnd/InstantReviveOverlay.cpp",
             "game/UI/LevelEnd/LevelFailPanel.cpp",
             "game/UI/LevelEnd/LevelSuccessPanel.cpp",
             "game/UI/LevelEnd/SimpleLevelSuccessPanel.cpp",
         })
        if (file == pending) return true;
#endif
    return false;
}

consteval bool IsScreen(std::string_view file) {
    return file.starts_with(ScreenFolder) && !IsPending(file);
}

/// Named for the compiler's note at a screen's call of a writer; never defined.
void AScreenShowsAndReportsPresses_AskTheFeaturesSystemToGrantSpendOrSave();

}

/// The last parameter of each call that writes what the player keeps: the save, the wallet and the stored settings. It
/// is given by default, and takes the file of the call, which the build names from the root of the project. A call from
/// a file under `game/UI/` does not compile, and the compiler's note names the fix: a screen reads through the const
/// accessors, and tells the feature's system what was pressed.
class NotFromScreen {
public:
    consteval NotFromScreen(const char* caller = __builtin_FILE()) {
        if (ScreenGuard::IsScreen(caller))
            ScreenGuard::AScreenShowsAndReportsPresses_AskTheFeaturesSystemToGrantSpendOrSave();
    }
};

}
