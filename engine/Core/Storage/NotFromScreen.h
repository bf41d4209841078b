#pragma once

#include <string_view>

namespace Engine {

namespace ScreenGuard {

/// The game's screens: they show and report presses, and the feature's system grants, spends and saves.
inline constexpr std::string_view ScreenFolder = "game/UI/";

consteval bool IsScreen(std::string_view file) {
    return file.starts_with(ScreenFolder);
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
