#pragma once

#include "engine/Core/Objects/Object.h"
#include "framework/Core/Definitions/ADefinition.h"
#include "framework/Systems/ASystemCreator.h"

namespace Ostrand::Customization {

/// The kitten's clothes and the pet room's furniture, in the order that the wardrobe lists them.
class CustomizationDatabase final : public Velmor::Core::ADefinition {
public:
    static void Describe(Engine::TypeBuilder<CustomizationDatabase>& type);

    /// Item definitions; the wardrobe brings the first of them.
    std::vector<Engine::Ref<Velmor::Core::ADefinition>> Items;
};

struct CustomizationSystemConfig final : Velmor::Systems::ASystemConfig {
    static void Describe(Engine::TypeBuilder<CustomizationSystemConfig>& type);

    Engine::Ref<CustomizationDatabase> database;
};

/// What the kitten wears and what stands in its room. Until the wardrobe's items exist it owns nothing, so taking
/// clothes off and putting them back change nothing, and a name grants no item.
class CustomizationSystem final : public Engine::Object, public Velmor::Systems::ISystem {
public:
    /// The item that naming the kitten grants.
    static constexpr int NamingRewardItemId = 1723810523;

    explicit CustomizationSystem(const CustomizationSystemConfig& config);

    const CustomizationDatabase* Database() const { return _config->database.Get(); }
    bool HasItems() const { return Database() && !Database()->Items.empty(); }

    /// Takes the hat, collar, jacket and boots off, as brushing needs.
    void UnequipCurrentCustomization();
    /// Puts back what the file says is worn.
    void ReequipCurrentCustomization();

private:
    void HandleKittyNameSet(const std::string& name);

    Engine::Ref<const CustomizationSystemConfig> _config;
};

}
