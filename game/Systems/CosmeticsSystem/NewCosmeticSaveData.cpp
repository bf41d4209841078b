/*
 * Registers the record's two fields under fixed names, which stay the same if a member is renamed.
 */
#include "game/Systems/CosmeticsSystem/NewCosmeticSaveData.h"

namespace Ostrand::Core {

using namespace Engine;

void NewCosmeticSaveData::Describe(TypeBuilder<NewCosmeticSaveData>& type) {
    type.Field("saveKey", &NewCosmeticSaveData::saveKey).Field("isUnlocked", &NewCosmeticSaveData::isUnlocked);
}

}
