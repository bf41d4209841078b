#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Subscriptions {

/// A card of the club that shows for members or for the others, and opens the club's panel.
class VIPClubIAPCard : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<VIPClubIAPCard>& type);

protected:
    void OnCreate() override;
    void OpenPanel() const;
    virtual bool IsShownWhileSubscribed() const = 0;

private:
    void SetActiveBasedOnSubscriptionStatus(bool isSubscribed);

    Engine::Ref<Engine::Entity> vipPanel;
};

/// For members: what they have, and the way to the panel.
class VIPClubIAPCardSubscriptionClaimed final : public VIPClubIAPCard {
public:
    static void Describe(Engine::TypeBuilder<VIPClubIAPCardSubscriptionClaimed>& type);

    void OnMoreDetailsClicked() { OpenPanel(); }

private:
    bool IsShownWhileSubscribed() const override { return true; }
};

/// For the others: the invitation to join.
class VIPClubIAPCardSubscriptionNotClaimed final : public VIPClubIAPCard {
public:
    static void Describe(Engine::TypeBuilder<VIPClubIAPCardSubscriptionNotClaimed>& type);

    void OnJoinClicked() { OpenPanel(); }

private:
    bool IsShownWhileSubscribed() const override { return false; }
};

}
