#include "game/UI/Offers/SideHUD.h"

#include "engine/Ui/UiRect.h"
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
ENGINE_TYPE(SideHUDOfferButton, Component);
ENGINE_TYPE(OfferSideHUDView, Component);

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
    locations = data.locations;
    priorityIndex = data.priority;
    minLevelIndex = data.minLevelIndex;
}

void SideHUDOfferButton::Describe(TypeBuilder<SideHUDOfferButton>& type) {
    type.Field("button", &SideHUDOfferButton::button)
        .Field("icon", &SideHUDOfferButton::icon)
        .Field("caption", &SideHUDOfferButton::caption)
        .Field("uiTimer", &SideHUDOfferButton::uiTimer);
}

void SideHUDOfferButton::OnCreate() {
    button->SetInteractable(false);
    button->GetTransform().SetLocalScale(Vec3(0));
    button->OnClick.Subscribe(this, [this] {
        SystemProvider::Get<AutomaticDisplayOfferPopupSystem>()->RequestShowPopup(_offer, _eventLocation);
    });
}

void SideHUDOfferButton::Initialize(const AOfferDefinition& offer, Velmor::Tracking::EventLocation location) {
    _offer = offer;
    _eventLocation = std::move(location);
    if (icon && !offer.OfferIcon().IsEmpty()) icon->LoadImageAsync(offer.OfferIcon());
    if (caption) caption->SetKey(offer.OfferTitle());
    const auto timed = offer.TryGetExtension<Offers::TimedEventOfferCondition>();
    const bool hasTimer = timed && timed->Handler();
    uiTimer->SetVisibility(hasTimer);
    if (hasTimer) uiTimer->StartTimer(timed->Handler()->GetTimeRemainingUntilEnd());
    button->SetInteractable(true);
}

void SideHUDOfferButton::PlayShow(float seconds) {
    _scaleTween.Kill();
    _scaleTween = Tween::ScaleTo(button->GetTransform(), 1.f, seconds).Ease(EEase::OutBack);
}

void SideHUDOfferButton::PlayHide(float seconds, std::function<void()> onComplete) {
    _scaleTween.Kill();
    button->SetInteractable(false);
    _scaleTween = Tween::ScaleTo(button->GetTransform(), 0.f, seconds)
                      .Ease(EEase::InBack)
                      .OnComplete(this, std::move(onComplete));
}

void OfferSideHUDView::Describe(TypeBuilder<OfferSideHUDView>& type) {
    type.Field("buttonParent", &OfferSideHUDView::buttonParent)
        .Field("location", &OfferSideHUDView::location)
        .Field("eventLocation", &OfferSideHUDView::eventLocation)
        .Field("maxVisibleOffers", &OfferSideHUDView::maxVisibleOffers)
        .Field("showHideDuration", &OfferSideHUDView::showHideDuration);
}

// The offers are fixed when the column is made; equal priorities keep the catalogue's order.
void OfferSideHUDView::OnCreate() {
    const Ref<IOfferConditionSystem> conditions = SystemProvider::Get<IOfferConditionSystem>();
    for (const Ref<AOfferDefinition>& offer : Velmor::Core::DefinitionResolver::All<AOfferDefinition>()) {
        const Ref<SideHUDOfferExtension> extension = offer->TryGetExtension<SideHUDOfferExtension>();
        if (!extension || !extension->IsAt(location)) continue;
        conditions->TryGetIsConditionMet(offer->Id()).SubscribeToValueChange(this, &OfferSideHUDView::Refresh, false);
        _sortedOffers.push_back({offer, extension});
    }
    std::ranges::stable_sort(_sortedOffers, {},
                             [](const OfferWithExtension& entry) { return entry.Extension->PriorityIndex(); });
    Velmor::LevelManagement::LevelManagerEvents::OnCurrentSceneLoaded.Subscribe(this, &OfferSideHUDView::Refresh);
    Refresh();
}

void OfferSideHUDView::Refresh() {
    const Ref<IOfferConditionSystem> conditions = SystemProvider::Get<IOfferConditionSystem>();
    const int progression = Core::ProgressProviderUtility::CurrentProgression();
    int shown = 0;
    for (const OfferWithExtension& entry : _sortedOffers) {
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
    if (_offerButtons.contains(id) || _buttonHandles.contains(id)) return;
    auto handle = std::make_unique<ButtonHandle>(entry.Extension->ButtonTemplate());
    handle->OnLoadSuccessful.Subscribe(this, [this, id](Ref<SideHUDOfferButton> button) {
        if (!button) return;
        // In its slot of the column, wherever the instance was first put.
        button->GetComponent<UiRect>()->SetAnchoredPosition({0, 0});
        _offerButtons[id] = button;
        for (int index = 0; index < std::ssize(_sortedOffers); ++index)
            if (const auto shown = _offerButtons.find(_sortedOffers[index].Offer->Id()); shown != _offerButtons.end())
                shown->second->GetEntity().SetSiblingIndex(index);
        button->Initialize(*Velmor::Core::DefinitionResolver::Resolve<AOfferDefinition>(id),
                           Velmor::Tracking::EventLocation(eventLocation));
        button->PlayShow(showHideDuration);
    });
    ButtonHandle& started = *handle;
    _buttonHandles[id] = std::move(handle);
    started.InstantiateAsyncLocal(buttonParent);
}

// A button leaves the column first and is let go when it has shrunk away.
void OfferSideHUDView::HideButton(Velmor::Core::DefinitionId offer) {
    if (const auto shown = _offerButtons.find(offer); shown != _offerButtons.end()) {
        const Ref<SideHUDOfferButton> button = shown->second;
        _offerButtons.erase(shown);
        if (button)
            button->PlayHide(showHideDuration, [this, offer] { _buttonHandles.erase(offer); });
        else
            _buttonHandles.erase(offer);
    } else if (_buttonHandles.contains(offer)) {
        _buttonHandles.erase(offer);
    }
}

}
