/*
 * Offers buttons that raise the ornament event itself, so its listeners respond without a pickup
 * in a level.
 */
#include "game/Cheats/ChristmasCheatExtension.h"

#include "game/Systems/ChristmasSystem/ChristmasController.h"

namespace Ostrand::Cheats {

using namespace Engine;
using Velmor::UI::DebugOptionList;

void ChristmasCheatExtension::ListOptions(DebugOptionList& list) {
    list.Button("CollectOrnament", [] { CollectOrnaments(1); }).Button("CollectFiveOrnaments", [] {
        CollectOrnaments(5);
    });
}

void ChristmasCheatExtension::CollectOrnaments(int count) {
    const Ref<Christmas::ChristmasController> controller = Christmas::ChristmasController::Instance();
    if (!controller) return Log::Warning("There is no Christmas event to collect ornaments for.");
    // One event for each ornament, with the booster read anew each time: if it ends after the
    // second of five, the other three count as unboosted.
    for (int i = 0; i < count; ++i)
        Christmas::ChristmasEvents::OnOrnamentCollect(controller->IsOrnamentBoosterActive());
}

}
