/*
 * Writes a record's fields out as JSON with the engine's writer.
 */
#include "framework/RemoteConfig/AConfigData.h"

namespace Velmor::RemoteConfig {

using namespace Engine;

ENGINE_TYPE(AConfigData, Object);

std::string AConfigData::ToJson() const {
    return Writer().WriteFields(*this).ToString();
}

}
