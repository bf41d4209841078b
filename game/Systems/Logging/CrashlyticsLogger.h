#pragma once

#include "framework/Core/Providers/SingletonBehaviour.h"

namespace Ostrand::Core {

/// Hands every error and exception of the log to the crash reporter.
class CrashlyticsLogger final : public Velmor::Core::SingletonBehaviour<CrashlyticsLogger> {
public:
    /// For start-up, after the services are installed and before the first scene.
    static void InitLogger();

private:
    void OnCreate() override;
    void HandleLog(const Engine::LogEntry& entry);
};

}
