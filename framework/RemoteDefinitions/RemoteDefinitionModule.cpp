/*
 * Replaces the data of remote definitions at start-up, and again when remote values arrive. Both
 * sources share one loop: take a record from the source, apply it, then save it. If the manager is
 * already initialized, the remote values are used at once; otherwise the cached ones stand in
 * until the fetch event.
 */
#include "framework/RemoteDefinitions/RemoteDefinitionModule.h"

#include "framework/Core/Definitions/DefinitionModule.h"
#include "framework/Core/Definitions/DefinitionResolver.h"
#include "framework/RemoteDefinitions/IRemoteDefinition.h"
#include "platform/IRemoteConfig.h"
#include "platform/Services.h"
#include "sdk/AppServices/VelmorFirebaseManager.h"
#include "sdk/VelmorSDKBehaviour.h"

namespace Velmor::RemoteDefinitions {

using namespace Engine;

ENGINE_TYPE(RemoteDefinitionModule, Core::AModule);

namespace {

void OverrideEach(ConfigData (*recordOf)(const IRemoteDefinition&)) {
    for (const Ref<IRemoteDefinition>& definition : Core::DefinitionResolver::All<IRemoteDefinition>()) {
        // An empty key names no value, so such a definition keeps its authored data.
        if (definition->RemoteConfigKey().empty()) continue;
        // Null means that the source has nothing usable. The definition then keeps its current
        // data, and its cache is not overwritten.
        if (const ConfigData record = recordOf(*definition)) {
            definition->OverrideData(record);
            definition->SaveRemoteData();
        }
    }
}

void ApplySavedData() {
    OverrideEach([](const IRemoteDefinition& definition) { return definition.TryLoadRemoteData(); });
}

void ApplyRemoteData() {
    OverrideEach([](const IRemoteDefinition& definition) {
        // Looked up inside the call, so the service is not asked for until a definition with a key
        // needs it.
        const auto& values = Platform::Services::Get<Platform::IRemoteConfig>();
        return definition.TryDeserializeRemoteData(values.TextOf(definition.RemoteConfigKey()));
    });
}

}

void RemoteDefinitionModule::Describe(TypeBuilder<RemoteDefinitionModule>& type) {
    type.Attribute(Core::ModuleDependency<Core::DefinitionModule>());
}

Task<bool> RemoteDefinitionModule::ActivateModule() {
    const Ref<VelmorFirebaseManager> manager = VelmorFirebaseManager::Instance();
    if (manager && manager->IsInitialized()) {
        ApplyRemoteData();
    } else {
        ApplySavedData();
        VelmorSDKBehaviour::OnFirebaseRemoteConfigFetched.Subscribe(this, [] { ApplyRemoteData(); });
    }
    co_return true;
}

}
