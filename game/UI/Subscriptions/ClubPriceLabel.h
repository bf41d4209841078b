#pragma once

#include "engine/Localization/LocalizedString.h"
#include "engine/Scene/Component.h"

namespace Ostrand::Subscriptions {

/// Writes the club's price, as the store gives it, into the label beside it each time it shows.
class ClubPriceLabel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ClubPriceLabel>& type);

private:
    void OnEnable() override;

    /// With "{price}" where the price goes.
    Engine::LocalizedString key;
};

}
