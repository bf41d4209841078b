/*
 * Turns the purchase state of a list of offers into a condition, with all, any or none as the
 * test. The base class holds the list and the flag, and calls a subclass's IsMet whenever the flag
 * has to be worked out. A subclass's extension base decides which remote record can replace the
 * list. One further condition stands apart: it follows whether offers are running, not whether
 * they are bought.
 */
#pragma once

#include "framework/DynamicOffers/Conditions/OfferConditionEvaluator.h"

namespace Velmor::DynamicOffers {

// Remote lists name offers by their assets' names.
struct RequiredOffersData {
    static void Describe(Engine::TypeBuilder<RequiredOffersData>& type);
    std::vector<std::string> requiredOffers;
};

struct ForbiddenOffersData {
    static void Describe(Engine::TypeBuilder<ForbiddenOffersData>& type);
    std::vector<std::string> forbiddenOffers;
};

/// A condition on which of some offers have been bought. It looks again after every purchase.
class APurchaseHistoryCondition : public IOfferCondition {
public:
    const Core::IObservable<bool>& IsConditionMet() const override { return _isConditionMet; }
    void Initialize() override;
    void Dispose() override;

protected:
    // Follows each definition's own answer: an in-game offer, a consumable or a subscription
    // reports false even after it has been paid for.
    static bool IsBought(Offer offer) { return offer->IsAlreadyPurchased(); }
    /// A name that is no offer's is logged and dropped.
    void SetOffers(const std::vector<std::string>& names);

    // Holds required or forbidden offers, depending on the subclass, which also picks the key that
    // content stores them under.
    std::vector<Offer> offers;

private:
    virtual bool IsMet() const = 0;
    void Update() { _isConditionMet.Set(IsMet()); }

    Core::Observable<bool> _isConditionMet;
};

class ARequiredOffersCondition : public APurchaseHistoryCondition, public IOfferRemoteExtensionOf<RequiredOffersData> {
public:
    static void Describe(Engine::TypeBuilder<ARequiredOffersCondition>& type);

private:
    void ApplyRemoteData(const RequiredOffersData& data) override { SetOffers(data.requiredOffers); }
};

class AllOfferBoughtCondition final : public ARequiredOffersCondition {
    // One owned offer and one that is not give false. An empty list gives true, and a name that
    // SetOffers dropped is no longer required.
    bool IsMet() const override { return std::ranges::all_of(offers, IsBought); }
};

class AnyOfferBoughtCondition final : public ARequiredOffersCondition {
    // One owned offer is enough; an empty list gives false.
    bool IsMet() const override { return std::ranges::any_of(offers, IsBought); }
};

class NoOfferBoughtCondition final : public APurchaseHistoryCondition,
                                     public IOfferRemoteExtensionOf<ForbiddenOffersData> {
public:
    static void Describe(Engine::TypeBuilder<NoOfferBoughtCondition>& type);

private:
    // A single owned offer makes this false; an empty list gives true.
    bool IsMet() const override { return std::ranges::none_of(offers, IsBought); }
    void ApplyRemoteData(const ForbiddenOffersData& data) override { SetOffers(data.forbiddenOffers); }
};

/// Not an extension: it goes wherever content wants a condition.
class AnyOfferRunningCondition final : public Engine::Object, public Core::ICondition {
public:
    explicit AnyOfferRunningCondition(std::vector<Offer> watched = {}) : offers(std::move(watched)) {}

    static void Describe(Engine::TypeBuilder<AnyOfferRunningCondition>& type);

    const Core::IObservable<bool>& IsConditionMet() const override { return _isConditionMet; }
    void Initialize() override;
    void Dispose() override;

private:
    void Update();

    std::vector<Offer> offers;
    Core::Observable<bool> _isConditionMet;
    // Filled by Initialize with one entry per watched offer, and emptied by Dispose.
    std::vector<Engine::Ref<const Core::IObservable<bool>>> _offersConditionMet;
};

}
