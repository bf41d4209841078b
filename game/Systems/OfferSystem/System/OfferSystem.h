/*
 * Holds the game's configured offers and answers two kinds of question about them. The GetAll
 * methods list offers by type or extension, whatever their state; the GetFirstAvailable methods go
 * through Select, which also leaves out offers that are bought or whose condition does not hold.
 * The offers are resolved anew at each call, and nothing is cached.
 */
#pragma once

#include "framework/DynamicOffers/Conditions/OfferConditionSystem.h"
#include "framework/Systems/ASystemCreator.h"

namespace Ostrand::Offers {

using Velmor::DynamicOffers::AOfferDefinition;
using Velmor::DynamicOffers::Offer;

struct OfferSystemConfig final : Velmor::Systems::ASystemConfig {
    static void Describe(Engine::TypeBuilder<OfferSystemConfig>& type);

    std::vector<Offer> offers; ///< In the order in which they are picked.
};

/// The offers that the game itself puts forward, and the choice of the first that may be shown.
class OfferSystem final : public Engine::Object, public Velmor::Systems::ISystem {
public:
    // Keeps a reference to the config's list, not a copy, so a temporary config must not be
    // passed.
    explicit OfferSystem(const OfferSystemConfig& config) : _offerRefs(config.offers) {}

    std::vector<Engine::Ref<AOfferDefinition>> GetAllOffers() const;
    template <class T> std::vector<Engine::Ref<T>> GetAllOffersOfType() const {
        std::vector<Engine::Ref<T>> found;
        for (const Engine::Ref<AOfferDefinition>& offer : GetAllOffers())
            if (const Engine::Ref<T> match = offer.As<T>()) found.push_back(match);
        return found;
    }
    // Conditions and purchases are not looked at, so a caller that wants to show one of these has
    // to check for itself, as the first-time offer does with IsConditionMet.
    template <class TExtension> std::vector<Engine::Ref<AOfferDefinition>> GetAllOffersWithExtension() const {
        std::vector<Engine::Ref<AOfferDefinition>> found;
        for (const Engine::Ref<AOfferDefinition>& offer : GetAllOffers())
            if (offer && offer->TryGetExtension<TExtension>()) found.push_back(offer);
        return found;
    }

    /// Null when none is running.
    Engine::Ref<AOfferDefinition> GetFirstAvailableOffer() const { return Select(GetAllOffers(), {}); }
    template <class TExtension> Engine::Ref<AOfferDefinition> GetFirstAvailableOfferIncludingExtension() const {
        return Select(GetAllOffers(), HasExtension<TExtension>);
    }
    template <class TExtension> Engine::Ref<AOfferDefinition> GetFirstAvailableOfferExcludingExtension() const {
        // Only the extension test is turned round; a bought or inactive offer is still passed
        // over.
        return Select(GetAllOffers(), [](const AOfferDefinition& offer) { return !HasExtension<TExtension>(offer); });
    }
    /// The same choice among the given offers, in their order.
    template <class TExtension, class T>
    Engine::Ref<T> GetFirstAvailableOfferIncludingExtension(const std::vector<Engine::Ref<T>>& offers) const {
        // Select works on the base type, so the list is copied into base references and the pick
        // is cast back. The cast fits, since the pick came from a list of T.
        const std::vector<Engine::Ref<AOfferDefinition>> all(offers.begin(), offers.end());
        return Select(all, HasExtension<TExtension>).template As<T>();
    }

    /// False for an offer that the condition system does not hold.
    static bool IsConditionMet(const AOfferDefinition& offer);

private:
    // Static, so that it can be handed to Select as a plain function without an object.
    template <class TExtension> static bool HasExtension(const AOfferDefinition& offer) {
        return static_cast<bool>(offer.TryGetExtension<TExtension>());
    }
    static Engine::Ref<AOfferDefinition> Select(const std::vector<Engine::Ref<AOfferDefinition>>& offers,
                                                const std::function<bool(const AOfferDefinition&)>& filter);

    // The config has to outlive this system, and a change to its list shows in the next call.
    const std::vector<Offer>& _offerRefs;
};

}
