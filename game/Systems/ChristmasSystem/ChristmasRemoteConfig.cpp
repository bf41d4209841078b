/*
 * Registers the remote Christmas record and its handler, which builds the window anew from the
 * current record whenever it is asked.
 */
#include "game/Systems/ChristmasSystem/ChristmasRemoteConfig.h"

#include "engine/Core/Time/DateTime.h"

namespace Ostrand::Christmas {

using namespace Engine;

REMOTE_PARAMETER(ChristmasRemoteConfigParameter);
ENGINE_TYPE(ChristmasRemoteConfigHandler, Core::ARemoteEventWindowHandler);

void ChristmasConfigData::Describe(TypeBuilder<ChristmasConfigData>& type) {
    type.Base<ALiveEventConfigData>();
}

ChristmasConfigData ChristmasRemoteConfigParameter::Defaults() const {
    ChristmasConfigData data;
    // The four fields share one text; the rest of the record keeps the values it was constructed
    // with.
    data.EarlyAccessTime = data.StartTime = data.FinishTime = data.LateAccessTime = DateTime::Min().ToString();
    return data;
}

Core::RemoteEventWindow ChristmasRemoteConfigHandler::Window() const {
    return Core::RemoteEventWindow(ChristmasRemoteConfigParameter::Current());
}

}
