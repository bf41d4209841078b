#pragma once

#include "framework/Systems/ASystemCreator.h"
#include "game/Systems/BlackFridaySystem/BlackFridayOfferItemData.h"

namespace Ostrand::BlackFriday {

struct BlackFridaySystemConfig final : Velmor::Systems::ASystemConfig {
    static void Describe(Engine::TypeBuilder<BlackFridaySystemConfig>& type);

    std::vector<Engine::Ref<BlackFridayOfferItemData>> iapProducts; ///< The sale's offers, in the order of its rows.
};

/// What each of the sale's offers gives: its cats and, with some, the adverts' end. Each is granted whole from the
/// store's receipt, also one that an earlier run did not see through; the sale's controller and rows only sell.
class BlackFridaySystem final : public Engine::Object, public Velmor::Systems::ISystem {
public:
    explicit BlackFridaySystem(const BlackFridaySystemConfig& config) : _config(&config) {}

    const std::vector<Engine::Ref<BlackFridayOfferItemData>>& Offers() const { return _config->iapProducts; }

    void Setup() override;

private:
    /// All that a purchase gives: the purchase service saves it with its note of the receipt.
    void Grant(const BlackFridayOfferItemData& offer);

    Engine::Ref<const BlackFridaySystemConfig> _config;
};

}
