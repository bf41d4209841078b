#include "game/Systems/CustomizationSystem/CustomizationSystem.h"

#include "engine/Core/Log.h"
#include "game/Systems/PetCareSystem/PetCareEvents.h"

namespace Ostrand::Customization {

using namespace Engine;

ENGINE_TYPE(CustomizationDatabase, Velmor::Core::ADefinition);
ENGINE_TYPE(CustomizationSystemConfig, Velmor::Systems::ASystemConfig);
SYSTEM_CREATOR(CustomizationSystemCreator, CustomizationSystem, CustomizationSystemConfig);

void CustomizationDatabase::Describe(TypeBuilder<CustomizationDatabase>& type) {
    type.Field("Items", &CustomizationDatabase::Items);
}

void CustomizationSystemConfig::Describe(TypeBuilder<CustomizationSystemConfig>& type) {
    type.Field("database", &CustomizationSystemConfig::database);
}

CustomizationSystem::CustomizationSystem(const CustomizationSystemConfig& config) : _config(config) {
    PetCare::PetCareEvents::OnKittyNameSet.Subscribe(this, &CustomizationSystem::HandleKittyNameSet);
}

void CustomizationSystem::UnequipCurrentCustomization() {
    // Nothing is worn while the database is empty.
}

void CustomizationSystem::ReequipCurrentCustomization() {
    // Nothing was taken off while the database is empty.
}

void CustomizationSystem::HandleKittyNameSet(const std::string& name) {
    Log::Info("[customizationManager] Kitty name set to: {}", name);
    if (!HasItems()) Log::Info("The naming reward waits for the wardrobe's items.");
}

}
