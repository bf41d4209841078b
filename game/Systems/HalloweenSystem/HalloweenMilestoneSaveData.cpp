/*
 * Describes the milestone record to the type system by binding its two members to their field
 * names.
 */
#include "game/Systems/HalloweenSystem/HalloweenMilestoneSaveData.h"

namespace Ostrand::Halloween {

using namespace Engine;

void HalloweenMilestoneSaveData::Describe(TypeBuilder<HalloweenMilestoneSaveData>& type) {
    type.Field("ID", &HalloweenMilestoneSaveData::ID).Field("State", &HalloweenMilestoneSaveData::State);
}

}
