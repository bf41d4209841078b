#pragma once

#include "framework/Core/Modules/AModule.h"
#include "framework/Tracking/TrackingSystem.h"

namespace Velmor::Tracking {

/// Starts tracking, with a table and the adapters that events go to.
class TrackingModule final : public Core::AModule {
public:
    static void Describe(Engine::TypeBuilder<TrackingModule>& type);

    void OnFieldsChanged() override;

private:
    Engine::Task<bool> ActivateModule() override;

    Engine::Ref<TrackingConfig> config;
    AdapterCreators adapterCreators;
};

}
