#pragma once

#include "engine/Animation/Tween.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "framework/AssetHandles/AsyncComponentHandle.h"
#include "framework/AssetHandles/AsyncImage.h"
#include "framework/DynamicOffers/AOfferDefinition.h"
#include "framework/Tracking/Events/EventText.h"
#include "game/UI/Offers/UITimer.h"

namespace Ostrand::UI {

enum class ESideHUDLocations { HUD_Right = 1, HUD_Left = 2, Shelter_Right = 4, Shelter_Left = 8 };
ENGINE_ENUM(ESideHUDLocations, HUD_Right, HUD_Left, Shelter_Right, Shelter_Left);

struct SideHUDRemoteData {
    static void Describe(Engine::TypeBuilder<SideHUDRemoteData>& type);

    std::vector<ESideHUDLocations> locations; ///< None takes the offer off every column.
    int priority = 0;
    int minLevelIndex = 0;
};

/// Gives an offer a button in the side columns that it names, lower priorities higher up.
class SideHUDOfferExtension final : public Velmor::DynamicOffers::IOfferExtension,
                                    public Velmor::DynamicOffers::IOfferRemoteExtensionOf<SideHUDRemoteData> {
public:
    static void Describe(Engine::TypeBuilder<SideHUDOfferExtension>& type);

    bool IsAt(ESideHUDLocations location) const { return std::ranges::count(locations, location) > 0; }
    int PriorityIndex() const { return priorityIndex; }
    int MinLevelIndex() const { return minLevelIndex; }
    const Engine::AssetReferenceOf<Engine::Entity>& ButtonTemplate() const { return buttonTemplate; }

private:
    void ApplyRemoteData(const SideHUDRemoteData& data) override;

    std::vector<ESideHUDLocations> locations;
    int priorityIndex = 0;
    int minLevelIndex = 0;
    Engine::AssetReferenceOf<Engine::Entity> buttonTemplate;
};

/// A button of a side column, named below by its offer's title, whose round face scales in and out; the column makes
/// room for it at once.
class SideHUDOfferButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SideHUDOfferButton>& type);

    void Initialize(const Velmor::DynamicOffers::AOfferDefinition& offer, Velmor::Tracking::EventLocation location);
    /// Grows in, or shrinks away and then calls `onComplete`.
    void PlayShow(float seconds);
    void PlayHide(float seconds, std::function<void()> onComplete);

private:
    void OnCreate() override;

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Velmor::AssetHandles::AsyncImage> icon;
    Engine::Ref<Engine::Label> caption;
    Engine::Ref<UITimer> uiTimer;
    Velmor::DynamicOffers::Offer _offer;
    Velmor::Tracking::EventLocation _eventLocation;
    Engine::Tween _scaleTween;
};

/// A column of offer buttons at one side of a screen: an offer gets a button while it runs and the player has reached
/// its level, in priority order, and at most `maxVisibleOffers` at once. A tap opens the offer's pop-up.
class OfferSideHUDView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OfferSideHUDView>& type);

private:
    struct OfferWithExtension {
        Engine::Ref<Velmor::DynamicOffers::AOfferDefinition> Offer;
        Engine::Ref<SideHUDOfferExtension> Extension;
    };
    using ButtonHandle = Velmor::AssetHandles::AsyncComponentHandle<SideHUDOfferButton>;

    void OnCreate() override;
    void Refresh();
    void ShowButton(const OfferWithExtension& entry);
    void HideButton(Velmor::Core::DefinitionId offer);

    Engine::Ref<Engine::Entity> buttonParent;
    ESideHUDLocations location = ESideHUDLocations::HUD_Right;
    std::string eventLocation;
    int maxVisibleOffers = 1;
    float showHideDuration = 0.3f;

    std::vector<OfferWithExtension> _sortedOffers;
    std::map<Velmor::Core::DefinitionId, Engine::Ref<SideHUDOfferButton>> _offerButtons;
    std::map<Velmor::Core::DefinitionId, std::unique_ptr<ButtonHandle>> _buttonHandles;
};

}
