/*
 * Scrolls a row of cells so that one of them settles in the middle. SetupCarousel waits for the
 * layout, pads the row and works out a scroll position per cell. Arrows, the end of a drag and
 * ForceUpdateSnap merely pick a target and raise isSnapping; StepSnapping then moves there frame
 * by frame and announces the cell on arrival. ResetCarousel belongs before a refill, so that no
 * index or cell of the old row is carried over.
 */
#include "game/UI/PetCare/Wardrobe/CarouselController.h"

#include "engine/Core/Async/Wait.h"
#include "engine/Core/Log.h"
#include "engine/Core/Math/Math.h"
#include "engine/Core/Time/Time.h"
#include "engine/Scene/Entity.h"
#include "engine/Ui/Layout/Layout.h"

#include <algorithm>
#include <cmath>

namespace Ostrand::PetCare {

using namespace Engine;

ENGINE_TYPE(CarouselController, Component);

namespace {

/// Closer than this to its place, a cell has arrived.
constexpr float SettledDistance = 0.0001f;

}

void CarouselController::Describe(TypeBuilder<CarouselController>& type) {
    type.Field("scrollRect", &CarouselController::scrollRect)
        .Field("contentPanel", &CarouselController::contentPanel)
        .Field("snapSpeed", &CarouselController::snapSpeed)
        .Field("highlightScale", &CarouselController::highlightScale)
        .Field("normalScale", &CarouselController::normalScale)
        .Field("nextButton", &CarouselController::nextButton)
        .Field("prevButton", &CarouselController::prevButton)
        .Field("layoutGroup", &CarouselController::layoutGroup)
        .Method("SelectNext", &CarouselController::SelectNext)
        .Method("SelectPrevious", &CarouselController::SelectPrevious);
}

void CarouselController::OnEnable() {
    if (nextButton) nextButton->OnClick.Subscribe(this, &CarouselController::SelectNext);
    if (prevButton) prevButton->OnClick.Subscribe(this, &CarouselController::SelectPrevious);
    if (scrollRect) scrollRect->OnDragEnded.Subscribe(this, &CarouselController::HandleDragEnded);
}

void CarouselController::OnDisable() {
    if (nextButton) nextButton->OnClick.Unsubscribe(this);
    if (prevButton) prevButton->OnClick.Unsubscribe(this);
    if (scrollRect) scrollRect->OnDragEnded.Unsubscribe(this);
}

Routine CarouselController::SetupCarousel() {
    co_await EndOfFrame();
    UpdateLayout();
    Setup();
}

void CarouselController::UpdateLayout() {
    items.clear();
    if (contentPanel)
        for (const Ref<Entity>& child : contentPanel->GetEntity().Children())
            if (child->IsActiveSelf()) items.emplace_back(&UiRect::Of(*child));
    if (items.empty() || !layoutGroup || !scrollRect) return;
    Layout::Update();
    const float viewport = scrollRect->Viewport().Size().x;
    const float item = items.front()->Size().x;
    // Half a viewport less half a cell on both sides lets the first and last cells reach the
    // middle: a viewport of 1080 and a cell of 300 give 540 - 150 = 390.
    const float padding = std::nearbyint(viewport / 2 - item / 2);
    const Vec4 was = layoutGroup->Padding();
    layoutGroup->SetPadding({padding, was.y, padding, was.w});
    // Laid out again so that the new padding counts before Setup sets the scroll position.
    Layout::Update();
    Log::Info("Layout Updated: Viewport={}, Item={}, Padding={}", viewport, item, padding);
}

void CarouselController::Setup() {
    const int count = int(items.size());
    if (count == 0) return;
    // One cell has one place, the start; a division by its neighbours' count would have none.
    itemSnapPositions.assign(count, 0);
    // Spreads the cells evenly over the normalized range: five cells get 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i < count && count > 1; ++i) itemSnapPositions[i] = float(i) / float(count - 1);
    currentItemID = ClampedIndex(currentItemID);
    SetScrollPosition(itemSnapPositions[currentItemID]);
    UpdateArrowButtons();
}

void CarouselController::OnLateFrame() {
    StepSnapping(Time::Delta());
}

void CarouselController::StepSnapping(float seconds) {
    // While the player drags, or with no target to reach, the row is left alone and just the
    // nearest cell grows.
    if (items.empty() || !isSnapping || (scrollRect && scrollRect->IsDragging()) || itemSnapPositions.empty())
        return Highlight(GetClosestItem(), seconds);
    const float target = itemSnapPositions[currentItemID];
    const float position = ScrollPosition();
    // Covers a share of the remaining way: at speed 10 a frame of 0.02 s covers 0.2 of it, so from
    // 0 towards 0.5 the row moves to 0.1. The clamp keeps a long frame from overshooting.
    SetScrollPosition(position + (target - position) * Math::Clamp01(seconds * snapSpeed));
    Highlight(currentItemID, seconds);
    if (std::abs(ScrollPosition() - target) >= SettledDistance) return;
    // Arriving always ends the snapping; only a cell other than the one last announced is announced.
    SetScrollPosition(target);
    isSnapping = false;
    if (currentItemID == _lastEventSentItemID) return;
    // The old index may be -1 after a reset, or lie past the end of a shorter row.
    if (_lastEventSentItemID != -1 && _lastEventSentItemID < int(items.size()))
        if (const Ref<ICarouselItem> previous = items[_lastEventSentItemID]->GetEntity().GetComponent<ICarouselItem>())
            previous->UpdateButton(false);
    UiRect& current = *items[currentItemID];
    if (const Ref<ICarouselItem> cell = current.GetEntity().GetComponent<ICarouselItem>()) cell->UpdateButton(true);
    // Stored before the event, so that a listener calling ForceUpdateSnap does not have its -1
    // overwritten.
    _lastEventSentItemID = currentItemID;
    OnItemSelected(current);
    Log::Info("OnItemSelected invoked for item ID: {}", currentItemID);
}

int CarouselController::GetClosestItem() const {
    if (items.empty() || itemSnapPositions.empty()) return 0;
    const float position = ScrollPosition();
    int closest = 0;
    // A tie keeps the lower index: at 0.25, between cells at 0 and 0.5, the first one wins.
    for (int i = 1; i < int(itemSnapPositions.size()); ++i)
        if (std::abs(position - itemSnapPositions[i]) < std::abs(position - itemSnapPositions[closest])) closest = i;
    return closest;
}

void CarouselController::Highlight(int index, float seconds) {
    const float step = Math::Clamp01(seconds * snapSpeed);
    for (int i = 0; i < int(items.size()); ++i) {
        if (!items[i]) continue;
        Transform& transform = items[i]->GetTransform();
        const float wanted = i == index ? highlightScale : normalScale;
        const Vec3 scale = transform.LocalScale();
        transform.SetLocalScale(
            {Math::Lerp(scale.x, wanted, step), Math::Lerp(scale.y, wanted, step), Math::Lerp(scale.z, 1.0f, step)});
    }
}

void CarouselController::SnapToItem(int index) {
    isSnapping = true;
    // The target changes at once, not on arrival, so two quick presses on an arrow move two cells.
    currentItemID = ClampedIndex(index);
    UpdateArrowButtons();
}

int CarouselController::ClampedIndex(int index) const {
    // With no cells yet this gives -1; the set-up after the layout brings it back to 0.
    return std::min(std::max(index, 0), int(items.size()) - 1);
}

void CarouselController::SelectNext() {
    if (currentItemID < int(items.size()) - 1) SnapToItem(currentItemID + 1);
}

void CarouselController::SelectPrevious() {
    if (currentItemID > 0) SnapToItem(currentItemID - 1);
}

void CarouselController::ForceUpdateSnap() {
    // Forgetting the last announced cell makes the next arrival count as new, even if the row does
    // not move at all.
    _lastEventSentItemID = -1;
    SnapToItem(currentItemID);
}

void CarouselController::ResetCarousel() {
    items.clear();
    itemSnapPositions.clear();
    isSnapping = false;
    currentItemID = 0;
    _lastEventSentItemID = -1;
}

void CarouselController::HandleDragEnded() {
    SnapToItem(GetClosestItem());
}

void CarouselController::UpdateArrowButtons() {
    if (prevButton) prevButton->SetInteractable(currentItemID > 0);
    if (nextButton) nextButton->SetInteractable(currentItemID < int(items.size()) - 1);
}

float CarouselController::ScrollPosition() const {
    return scrollRect ? scrollRect->NormalizedPosition().x : 0;
}

void CarouselController::SetScrollPosition(float position) {
    if (scrollRect) scrollRect->SetNormalizedPosition({position, 0});
}

}
