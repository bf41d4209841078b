/*
 * Forwards log entries of level error and above to the app services as exceptions, through a
 * component on an entity in the persistent scene.
 */
#include "game/Systems/Logging/CrashlyticsLogger.h"

#include "engine/Scene/Scene.h"
#include "platform/IAppServices.h"
#include "platform/Services.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(CrashlyticsLogger, Velmor::Core::SingletonBehaviour<CrashlyticsLogger>);

void CrashlyticsLogger::InitLogger() {
    Scenes::Persistent().CreateEntity("CrashlyticsLogger").AddComponent<CrashlyticsLogger>();
}

void CrashlyticsLogger::OnCreate() {
    SingletonBehaviour::OnCreate();
    // Only the accepted singleton subscribes; a second subscriber would report the same entry
    // twice.
    if (IsInstance()) Log::OnEntry.Subscribe(this, &CrashlyticsLogger::HandleLog);
}

void CrashlyticsLogger::HandleLog(const LogEntry& entry) {
    if (entry.level < ELogLevel::Error) return;
    // A level above `Error` goes out as "Exception".
    const char* type = entry.level == ELogLevel::Error ? "Error" : "Exception";
    Platform::Services::Get<Platform::IAppServices>().ReportException(
        fmt::format("{}: {}\n{}", type, entry.message, entry.origin));
}

}
