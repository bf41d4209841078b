/*
 * Checks the configured adapter creators, then on activation makes the tracking system and binds
 * it for lookup as ITrackingSystem.
 */
#include "framework/Tracking/TrackingModule.h"

#include "framework/Systems/SystemProvider.h"

namespace Velmor::Tracking {

using namespace Engine;

ENGINE_TYPE(TrackingModule, Core::AModule);

void TrackingModule::Describe(TypeBuilder<TrackingModule>& type) {
    type.Field("config", &TrackingModule::config).Field("adapterCreators", &TrackingModule::adapterCreators);
}

// TrackingSystem dereferences each creator unchecked, so empty entries are refused here. An empty
// list passes.
void TrackingModule::OnFieldsChanged() {
    if (std::ranges::any_of(adapterCreators, std::logical_not())) throw DataError("An adapter creator is empty.");
}

Task<bool> TrackingModule::ActivateModule() {
    // Comes first so that the id format is set before adapters are made and Track can reach the
    // system.
    EventId::InitializeType(config->EventIdFormat());
    Systems::SystemProvider::Bind<ITrackingSystem>(std::make_unique<TrackingSystem>(adapterCreators, *config),
                                                   "TrackingModule::ActivateModule()");
    co_return true;
}

}
