/*
 * Fills a side column with buttons for the offers that qualify and animates them in and out. The
 * view gathers and sorts its offers once; a condition change or a loaded level then runs
 * `Refresh`, which shows or hides buttons by offer id. A button passes through two maps: its
 * handle is stored when loading starts, its reference when the instance arrives, and on the way
 * out the reference goes first and the handle after the shrink. The animation reads the reference
 * map through a callback to size the column, so that map must change before an animation starts.
 */
#include "game/UI/Offers/SideHUD.h"

#include "engine/Core/Text/Text.h"
#include "framework/DynamicOffers/Conditions/OfferConditionSystem.h"
#include "framework/LevelManagement/ILevelManager.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Systems/OfferSystem/Conditions/GameOfferConditions.h"
#include "game/Systems/OfferSystem/System/AutomaticDisplayOfferPopupSystem.h"

namespace Ostrand::UI {

using namespace Engine;
using Velmor::DynamicOffers::AOfferDefinition;
using Velmor::DynamicOffers::IOfferConditionSystem;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(SideHUDOfferExtension, Velmor::DynamicOffers::IOfferExtension);
ENGINE_TYPE(SideHUDAnimationConfig, Asset);
ENGINE_TYPE(SideHUDButton, Component);
ENGINE_TYPE(SideHUDOfferButton, SideHUDButton);
ENGINE_TYPE(SideHUDButtonAnimation, Component);
ENGINE_TYPE(OfferSideHUDView, Component);

void SideHUDPlaces::Read(const Json& from, const Reader& reader) {
    // Reading replaces the old places; without this the text branch, which appends, would add to
    // them.
    places.clear();
    if (!from.IsString()) return ReadValue(places, from, reader);
    for (const std::string& piece : Text::Split(from.AsString(), ',')) {
        // Empty pieces are skipped, so "HUD_Left, " gives one place and an empty text gives none.
        if (Text::IsBlank(piece)) continue;
        Json name(std::string(Text::Trim(piece)));
        // The piece is a new Json, so it takes over the `where` of the text that it was cut from.
        name.where = from.where;
        ReadValue(places.emplace_back(), name, reader);
    }
}

Json SideHUDPlaces::Write() const {
    // Writes the list form, even if the places were read from one joined text.
    return WriteValue(places);
}

void SideHUDRemoteData::Describe(TypeBuilder<SideHUDRemoteData>& type) {
    type.Field("locations", &SideHUDRemoteData::locations)
        .Field("priority", &SideHUDRemoteData::priority)
        .Field("minLevelIndex", &SideHUDRemoteData::minLevelIndex);
}

void SideHUDOfferExtension::Describe(TypeBuilder<SideHUDOfferExtension>& type) {
    type.Field("locations", &SideHUDOfferExtension::locations)
        .Field("priorityIndex", &SideHUDOfferExtension::priorityIndex)
        .Field("minLevelIndex", &SideHUDOfferExtension::minLevelIndex)
        .Field("buttonTemplate", &SideHUDOfferExtension::buttonTemplate);
}

void SideHUDOfferExtension::ApplyRemoteData(const SideHUDRemoteData& data) {
    // The three values are replaced together, not merged: one that the remote data leaves at its
    // default overwrites the local one too. `buttonTemplate` has no remote counterpart and stays.
    locations = data.locations;
    priorityIndex = data.priority;
    minLevelIndex = data.minLevelIndex;
}

void SideHUDAnimationConfig::Describe(TypeBuilder<SideHUDAnimationConfig>& type) {
    type.Field("showHideDuration", &SideHUDAnimationConfig::showHideDuration)
        .Field("showEase", &SideHUDAnimationConfig::showEase)
        .Field("hideEase", &SideHUDAnimationConfig::hideEase);
}

void SideHUDAnimationConfig::OnFieldsChanged() {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused as
    // well. A duration of 0 passes.
    if (!(showHideDuration >= 0)) throw DataError(fmt::format("showHideDuration is {}: at least 0", showHideDuration));
}

void SideHUDButton::Describe(TypeBuilder<SideHUDButton>& type) {
    type.Field("rectTransform", &SideHUDButton::rectTransform).Field("button", &SideHUDButton::button);
}

void SideHUDButton::OnCreate() {
    SetInteractable(false);
    SetScale(0);
    button->OnClick.Subscribe(this, [this] { Clicked(); });
}

float SideHUDButton::Scale() const {
    // One axis is enough, since `SetScale` gives all three the same value.
    return button->GetTransform().LocalScale().x;
}

void SideHUDButton::SetScale(float scale) {
    button->GetTransform().SetLocalScale(Vec3(scale));
}

void SideHUDOfferButton::Describe(TypeBuilder<SideHUDOfferButton>& type) {
    type.Field("icon", &SideHUDOfferButton::icon)
        .Field("caption", &SideHUDOfferButton::caption)
        .Field("uiTimer", &SideHUDOfferButton::uiTimer);
}

void SideHUDOfferButton::OnCreate() {
    // The base call shrinks the button, blocks taps and forwards the click to `Clicked`; without
    // it the subscription below would never fire.
    SideHUDButton::OnCreate();
    Clicked.Subscribe(this, [this] {
        // Offer and location are read at the tap, not at subscription, so they are those of the
        // last `Initialize`.
        SystemProvider::Get<AutomaticDisplayOfferPopupSystem>()->RequestShowPopup(_offer, _eventLocation);
    });
}

void SideHUDOfferButton::Initialize(const AOfferDefinition& offer, Velmor::Tracking::EventLocation location) {
    _offer = offer;
    _eventLocation = std::move(location);
    // Icon and caption may be left unset in a template; the timer is used without a check and must
    // be there.
    if (icon && !offer.OfferIcon().IsEmpty()) icon->LoadImageAsync(offer.OfferIcon());
    if (caption) caption->SetKey(offer.OfferTitle());
    const auto timed = offer.TryGetExtension<Offers::TimedEventOfferCondition>();
    // An offer can carry the timed condition and yet have no handler; it then shows no timer, as
    // an untimed one does.
    const bool hasTimer = timed && timed->Handler();
    uiTimer->SetVisibility(hasTimer);
    if (hasTimer) uiTimer->StartTimer(timed->Handler()->GetTimeRemainingUntilEnd());
    // Comes last, when the offer that a tap would open is in place.
    SetInteractable(true);
}

void SideHUDButtonAnimation::Describe(TypeBuilder<SideHUDButtonAnimation>& type) {
    type.Field("layoutGroup", &SideHUDButtonAnimation::layoutGroup)
        .Field("animationConfig", &SideHUDButtonAnimation::animationConfig)
        .Field("parentViewTransform", &SideHUDButtonAnimation::parentViewTransform);
}

void SideHUDButtonAnimation::Initialize(float categorySpacing, UiRect& viewTransform,
                                        ShownButtons instantiatedButtons) {
    _categorySpacing = categorySpacing;
    _viewTransform = viewTransform;
    _instantiatedButtons = std::move(instantiatedButtons);
    // Takes the first height without a tween, as the starting point for later resizing.
    _currentViewHeight = ColumnHeight();
    ApplyHeight(_currentViewHeight);
}

// Without buttons the column gives back the spacing that would stand before it.
float SideHUDButtonAnimation::ColumnHeight() const {
    const std::vector<Ref<SideHUDButton>> buttons =
        _instantiatedButtons ? _instantiatedButtons() : std::vector<Ref<SideHUDButton>>();
    if (buttons.empty()) return -_categorySpacing;
    float height = 0;
    // Each button counts with its full height, even while its face is still scaled to 0. Three
    // buttons of 100 with a spacing of 10 and 5 each for `padding.y` and `padding.w` make 300 + 20
    // + 10 = 330.
    for (const Ref<SideHUDButton>& button : buttons) height += button->ButtonRect().height;
    const Vec4 padding = layoutGroup->Padding();
    return height + layoutGroup->Spacing() * static_cast<float>(std::ssize(buttons) - 1) + padding.y + padding.w;
}

void SideHUDButtonAnimation::ApplyHeight(float height) {
    // Either rectangle may be null and is then skipped. The width is kept; the height alone
    // changes.
    for (UiRect* rect : {_viewTransform.Get(), parentViewTransform.Get()})
        if (rect) rect->SetSizeDelta({rect->SizeDelta().x, height});
}

void SideHUDButtonAnimation::PlayResizeViewAnimation(bool skipAnimation) {
    const float targetViewHeight = ColumnHeight();
    // A resize still under way is stopped before the next begins, or two tweens would write the
    // same height. The new one starts from `_currentViewHeight`, which every step updates, so the
    // column turns around without a jump.
    _resizeViewTween.Kill();
    if (skipAnimation || _currentViewHeight == targetViewHeight) {
        _currentViewHeight = targetViewHeight;
        return ApplyHeight(_currentViewHeight);
    }
    // Growing uses the show ease and shrinking the hide ease, whichever button caused the change.
    const EEase ease =
        _currentViewHeight <= targetViewHeight ? animationConfig->ShowEase() : animationConfig->HideEase();
    _resizeViewTween = Tween::Value(*this, _currentViewHeight, targetViewHeight, animationConfig->ShowHideDuration(),
                                    [this](float height) {
                                        _currentViewHeight = height;
                                        ApplyHeight(height);
                                    })
                           .Ease(ease);
}

void SideHUDButtonAnimation::PlayShowButtonAnimation(SideHUDButton& button, bool skipAnimation,
                                                     std::function<void()> onComplete) {
    PlayScale(button, 1, animationConfig->ShowEase(), skipAnimation, std::move(onComplete));
}

void SideHUDButtonAnimation::PlayHideButtonAnimation(SideHUDButton& button, bool skipAnimation,
                                                     std::function<void()> onComplete) {
    PlayScale(button, 0, animationConfig->HideEase(), skipAnimation, std::move(onComplete));
}

// The column follows the buttons that it shows: an appearing one is among them already, a leaving one no longer.
void SideHUDButtonAnimation::PlayScale(SideHUDButton& button, float scale, EEase ease, bool skipAnimation,
                                       std::function<void()> onComplete) {
    PlayResizeViewAnimation(skipAnimation);
    // Stops an earlier scaling of this button, so that showing and hiding do not both set its
    // scale. The column's resize tween belongs to this component, not to the button.
    Tween::KillAll(button);
    if (skipAnimation) {
        button.SetScale(scale);
        if (onComplete) onComplete();
        return;
    }
    // Starts from the present scale: a button hidden when it has grown to 0.4 shrinks from 0.4,
    // not from 1.
    Tween::Value(button, button.Scale(), scale, animationConfig->ShowHideDuration(),
                 [target = Ref(&button)](float value) { target->SetScale(value); })
        .Ease(ease)
        .OnComplete(this, [onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

void OfferSideHUDView::Describe(TypeBuilder<OfferSideHUDView>& type) {
    type.Field("buttonParent", &OfferSideHUDView::buttonParent)
        .Field("buttonAnimation", &OfferSideHUDView::buttonAnimation)
        .Field("location", &OfferSideHUDView::location)
        .Field("eventLocation", &OfferSideHUDView::eventLocation)
        .Field("maxVisibleOffers", &OfferSideHUDView::maxVisibleOffers);
}

// The offers are fixed when the column is made; equal priorities keep the catalogue's order.
void OfferSideHUDView::OnCreate() {
    const Ref<IOfferConditionSystem> conditions = SystemProvider::Get<IOfferConditionSystem>();
    for (const Ref<AOfferDefinition>& offer : Velmor::Core::DefinitionResolver::All<AOfferDefinition>()) {
        const Ref<SideHUDOfferExtension> extension = offer->TryGetExtension<SideHUDOfferExtension>();
        if (!extension || !extension->IsAt(location)) continue;
        // A change in one offer refreshes the whole column, because the place that it frees or
        // takes affects the offers sorted after it.
        conditions->TryGetIsConditionMet(offer->Id()).SubscribeToValueChange(this, &OfferSideHUDView::Refresh, false);
        _sortedOffers.push_back({offer, extension});
    }
    std::ranges::stable_sort(_sortedOffers, {},
                             [](const OfferWithExtension& entry) { return entry.Extension->PriorityIndex(); });
    // The callback lists arrived buttons that are not leaving; one still loading takes no room
    // yet. It holds a `Ref` to the view and checks it, and gives an empty list once the view is
    // gone.
    buttonAnimation->Initialize(0, UiRect::Of(*buttonParent), [view = Ref(this)] {
        std::vector<Ref<SideHUDButton>> shown;
        if (view)
            for (const auto& [offer, button] : view->_offerButtons)
                if (button) shown.emplace_back(button.Get());
        return shown;
    });
    using namespace Velmor::LevelManagement;
    LevelManagerEvents::OnCurrentSceneLoaded.Subscribe(this, &OfferSideHUDView::Refresh);
    // A column made once a level stands, as a page opened later is, shows at once what that level offers.
    if (const Ref<ILevelManager> levels = LevelManagerUtility::LevelManager();
        levels && levels->CurrentState() == ELevelManagementSystemStates::Loaded)
        Refresh();
}

void OfferSideHUDView::Refresh() {
    const Ref<IOfferConditionSystem> conditions = SystemProvider::Get<IOfferConditionSystem>();
    const int progression = Core::ProgressProviderUtility::CurrentProgression();
    int shown = 0;
    for (const OfferWithExtension& entry : _sortedOffers) {
        // Places are counted by qualifying offers, whether or not their buttons have loaded. With
        // `maxVisibleOffers` 2 and A, B and C all qualifying, A and B are shown; once B ends, it
        // uses no place and C gets it in the same pass. The level bound is inclusive.
        const bool qualifies = shown < maxVisibleOffers &&
                               conditions->TryGetIsConditionMet(entry.Offer->Id()).Value() &&
                               progression >= entry.Extension->MinLevelIndex();
        if (qualifies) {
            ++shown;
            ShowButton(entry);
        } else {
            HideButton(entry.Offer->Id());
        }
    }
}

void OfferSideHUDView::ShowButton(const OfferWithExtension& entry) {
    const Velmor::Core::DefinitionId id = entry.Offer->Id();
    // `Refresh` calls this for offers that already have their button, so a known id must do
    // nothing. An id found in the handles alone has a button that is still loading or is shrinking
    // away.
    if (_offerButtons.contains(id) || _buttonHandles.contains(id)) return;
    auto handle = std::make_unique<ButtonHandle>(entry.Extension->ButtonTemplate());
    handle->OnLoadSuccessful.Subscribe(this, [this, id](Ref<SideHUDOfferButton> button) {
        if (!button) return;
        // In its slot of the column, wherever the instance was first put.
        button->GetComponent<UiRect>()->SetAnchoredPosition({0, 0});
        // Entered before the show animation, which measures the column from this map.
        _offerButtons[id] = button;
        // Loads can finish in any order, so each arrival sets the order of all shown buttons anew.
        // If C of A, B, C arrives first it gets index 2; when A arrives, A gets 0 and C gets 2
        // again.
        for (int index = 0; index < std::ssize(_sortedOffers); ++index)
            if (const auto shown = _offerButtons.find(_sortedOffers[index].Offer->Id()); shown != _offerButtons.end())
                shown->second->GetEntity().SetSiblingIndex(index);
        button->Initialize(*Velmor::Core::DefinitionResolver::Resolve<AOfferDefinition>(id),
                           Velmor::Tracking::EventLocation(eventLocation));
        buttonAnimation->PlayShowButtonAnimation(*button, false);
    });
    // Taken before the move empties `handle`. The handle is stored before loading starts, so the
    // map already owns it whenever the success callback runs.
    ButtonHandle& started = *handle;
    _buttonHandles[id] = std::move(handle);
    started.InstantiateAsyncLocal(buttonParent);
}

// A button leaves the column first and is let go when it has shrunk away. It shrinks where it stands, and an offer
// that takes its place grows there.
void OfferSideHUDView::HideButton(Velmor::Core::DefinitionId offer) {
    if (const auto shown = _offerButtons.find(offer); shown != _offerButtons.end()) {
        // Copied out because erasing the entry invalidates `shown`. The erasure precedes the
        // animation so that the column is measured without this button.
        const Ref<SideHUDOfferButton> button = shown->second;
        _offerButtons.erase(shown);
        // The instance is already gone, so there is nothing to shrink and the handle goes at once.
        if (!button) {
            _buttonHandles.erase(offer);
            return;
        }
        button->SetInteractable(false);
        UiRect::Of(button->GetEntity()).SetIgnoresLayout(true);
        buttonAnimation->PlayHideButtonAnimation(*button, false, [view = Ref(this), offer] {
            // The handle is kept until the shrink is over. The view may be destroyed before then,
            // hence the check.
            if (view) view->_buttonHandles.erase(offer);
        });
    } else if (_buttonHandles.contains(offer)) {
        // Covers an offer that stops qualifying while its button is still loading: the handle goes
        // without an animation.
        _buttonHandles.erase(offer);
    }
}

}
