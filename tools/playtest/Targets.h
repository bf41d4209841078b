#pragma once

#include "engine/Ui/UiQuery.h"
#include "tools/playtest/Playthrough.h"

/// A target is what a script calls a part of a screen: an entity's name, the end of its path, or its text in any case.
namespace Playtest {

/// The visible elements that are `target`, the foremost first.
std::vector<Engine::VisibleElement> FindTargets(std::string_view target);
/// Taps the middle of the foremost one that nothing covers. Fails when there is none.
void TapTarget(Playthrough& game, std::string_view target);
/// Taps as `TapTarget` does, and answers false, tapping nothing, when there is no such one.
bool TryTapTarget(Playthrough& game, std::string_view target);
/// The visible controls that a tap on their middle would reach.
std::vector<Engine::VisibleElement> ReachableControls();
/// The texts that the screen shows, for the message of a failure.
std::string DescribeScreen();

}
