#pragma once

#include "game/UI/Shop/ShopView.h"

namespace Ostrand::UI {

/// A block of the shop that shows while the store subscription is on sale and not yet bought. Its button opens the
/// subscription's offer.
class SubscriptionShopDisplayView final : public AShopDisplayView {
public:
    static void Describe(Engine::TypeBuilder<SubscriptionShopDisplayView>& type);

    void Initialize() override;

private:
    void HandleOpen();

    Engine::Ref<Engine::Button> openButton;
};

}
