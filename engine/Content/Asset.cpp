/*
 * Describes an asset's name, but not its path, as a field.
 */
#include "engine/Content/Asset.h"

namespace Engine {

ENGINE_TYPE(Asset, Object);

void Asset::Describe(TypeBuilder<Asset>& type) {
    type.Field("name", &Asset::name);
}

}
