#pragma once

#include "engine/Animation/Ease.h"
#include "engine/Animation/Tween.h"
#include "engine/Content/Asset.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Layout/LinearLayout.h"
#include "engine/Ui/Text/Label.h"
#include "engine/Ui/UiRect.h"
#include "framework/AssetHandles/AsyncComponentHandle.h"
#include "framework/AssetHandles/AsyncImage.h"
#include "framework/DynamicOffers/AOfferDefinition.h"
#include "framework/Tracking/Events/EventText.h"
#include "game/UI/Offers/UITimer.h"

namespace Ostrand::UI {

enum class ESideHUDLocations { HUD_Right = 1, HUD_Left = 2, Shelter_Right = 4, Shelter_Left = 8 };
ENGINE_ENUM(ESideHUDLocations, HUD_Right, HUD_Left, Shelter_Right, Shelter_Left);

/// The side columns in which an offer may stand: a list of their names, or one text of the names joined by ", ", as a
/// remote value writes them. Nothing, or null, is no column.
struct SideHUDPlaces {
    void Read(const Engine::Json& from, const Engine::Reader& reader);
    Engine::Json Write() const;
    bool Contains(ESideHUDLocations location) const { return std::ranges::count(places, location) > 0; }

    std::vector<ESideHUDLocations> places;
};

struct SideHUDRemoteData {
    static void Describe(Engine::TypeBuilder<SideHUDRemoteData>& type);

    SideHUDPlaces locations; ///< Absent takes the offer off every column.
    int priority = 0;
    int minLevelIndex = 0;
};

/// Gives an offer a button in the side columns that it names, lower priorities higher up.
class SideHUDOfferExtension final : public Velmor::DynamicOffers::IOfferExtension,
                                    public Velmor::DynamicOffers::IOfferRemoteExtensionOf<SideHUDRemoteData> {
public:
    static void Describe(Engine::TypeBuilder<SideHUDOfferExtension>& type);

    const SideHUDPlaces& Locations() const { return locations; }
    bool IsAt(ESideHUDLocations location) const { return locations.Contains(location); }
    int PriorityIndex() const { return priorityIndex; }
    int MinLevelIndex() const { return minLevelIndex; }
    const Engine::AssetReferenceOf<Engine::Entity>& ButtonTemplate() const { return buttonTemplate; }

private:
    void ApplyRemoteData(const SideHUDRemoteData& data) override;

    SideHUDPlaces locations;
    int priorityIndex = 0;
    int minLevelIndex = 0;
    Engine::AssetReferenceOf<Engine::Entity> buttonTemplate;
};

/// How long the side columns' buttons take to come and go, and how they ease in and out.
class SideHUDAnimationConfig final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<SideHUDAnimationConfig>& type);

    float ShowHideDuration() const { return showHideDuration; }
    Engine::EEase ShowEase() const { return showEase; }
    Engine::EEase HideEase() const { return hideEase; }

    void OnFieldsChanged() override;

private:
    float showHideDuration = 1;
    Engine::EEase showEase = Engine::EEase::Linear;
    Engine::EEase hideEase = Engine::EEase::Linear;
};

/// A button of a side column. It is made shrunk away and takes no taps until it is given what it shows.
class SideHUDButton : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SideHUDButton>& type);

    Engine::Event<> Clicked;

    void SetInteractable(bool isInteractable) { button->SetInteractable(isInteractable); }
    /// Of its face, with all that stands on it: the rest of the button keeps its room in the column.
    float Scale() const;
    void SetScale(float scale);
    /// The room that it takes in the column.
    Engine::Rect ButtonRect() const { return rectTransform->LocalRect(); }

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::UiRect> rectTransform;
    Engine::Ref<Engine::Button> button;
};

/// A side button of an offer, named below by the offer's title, with the time left of an event's offer. A tap opens
/// the offer's pop-up.
class SideHUDOfferButton final : public SideHUDButton {
public:
    static void Describe(Engine::TypeBuilder<SideHUDOfferButton>& type);

    void Initialize(const Velmor::DynamicOffers::AOfferDefinition& offer, Velmor::Tracking::EventLocation location);

private:
    void OnCreate() override;

    Engine::Ref<Velmor::AssetHandles::AsyncImage> icon;
    Engine::Ref<Engine::Label> caption;
    Engine::Ref<UITimer> uiTimer;
    Velmor::DynamicOffers::Offer _offer;
    Velmor::Tracking::EventLocation _eventLocation;
};

/// Scales a column's buttons in and out, each by a tween of its own, and grows and shrinks the column with them: it is
/// as tall as the buttons that it shows, with the layout's spacing and padding.
class SideHUDButtonAnimation final : public Engine::Component {
public:
    using ShownButtons = std::function<std::vector<Engine::Ref<SideHUDButton>>()>;

    static void Describe(Engine::TypeBuilder<SideHUDButtonAnimation>& type);

    /// Sets the column's height at once. `instantiatedButtons` tells, whenever asked, which buttons the column shows.
    void Initialize(float categorySpacing, Engine::UiRect& viewTransform, ShownButtons instantiatedButtons);
    void PlayShowButtonAnimation(SideHUDButton& button, bool skipAnimation, std::function<void()> onComplete = {});
    void PlayHideButtonAnimation(SideHUDButton& button, bool skipAnimation, std::function<void()> onComplete = {});
    void PlayResizeViewAnimation(bool skipAnimation);

private:
    void PlayScale(SideHUDButton& button, float scale, Engine::EEase ease, bool skipAnimation,
                   std::function<void()> onComplete);
    float ColumnHeight() const;
    void ApplyHeight(float height);

    Engine::Ref<Engine::LinearLayout> layoutGroup;
    Engine::Ref<SideHUDAnimationConfig> animationConfig;
    /// Optional: a second rectangle whose height follows the column's.
    Engine::Ref<Engine::UiRect> parentViewTransform;

    Engine::Ref<Engine::UiRect> _viewTransform;
    ShownButtons _instantiatedButtons;
    float _categorySpacing = 0;
    float _currentViewHeight = 0;
    Engine::Tween _resizeViewTween;
};

/// A column of offer buttons at one side of a screen: an offer gets a button while it runs and the player has reached
/// its level, in priority order, and at most `maxVisibleOffers` at once. Nothing shows before a level has loaded or an
/// offer has started or stopped.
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
    Engine::Ref<SideHUDButtonAnimation> buttonAnimation;
    ESideHUDLocations location = ESideHUDLocations::HUD_Right;
    std::string eventLocation;
    int maxVisibleOffers = 1;

    std::vector<OfferWithExtension> _sortedOffers;
    std::map<Velmor::Core::DefinitionId, Engine::Ref<SideHUDOfferButton>> _offerButtons;
    std::map<Velmor::Core::DefinitionId, std::unique_ptr<ButtonHandle>> _buttonHandles;
};

}
