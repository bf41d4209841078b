/*
 * Links the cats of the row through one shared event: a tap sends the cat's index, and each cat,
 * the tapped one included, compares it with its own to show or hide its mark. The indices must
 * therefore differ, or two cats would be marked at once.
 */
#include "game/UI/Subscriptions/SelectableCat.h"

#include "engine/Core/Log.h"
#include "engine/Core/Math/Random.h"

namespace Ostrand::Subscriptions {

using namespace Engine;

ENGINE_TYPE(SelectableCat, Component);

namespace {

const AnimationId IdleState("Idle");
const AnimationId SelectedTrigger("Selected");

}

void SelectableCat::Describe(TypeBuilder<SelectableCat>& type) {
    type.Field("catIndex", &SelectableCat::catIndex)
        .Field("selectionIndicator", &SelectableCat::selectionIndicator)
        .Field("animator", &SelectableCat::animator)
        .Method("OnTap", &SelectableCat::OnTap);
}

void SelectableCat::OnCreate() {
    // Each starts its idle at another moment, so that the row does not move in step.
    Random random(static_cast<uint64_t>(catIndex) + 1);
    if (animator) animator->PlayFrom(IdleState, random.Value());
    const bool isFirst = catIndex == 0;
    selectionIndicator->SetActive(isFirst);
    // Sent before this cat subscribes, so the first cat does not play its selected animation at
    // the start; its mark is already set above. Cats that already listen clear theirs.
    if (isFirst) SubscriptionEvents::OnCatSelected({catIndex, &GetTransform()});
    SubscriptionEvents::OnCatSelected.Subscribe(this, &SelectableCat::OnCatSelected);
}

void SelectableCat::OnCatSelected(CatSelectionData data) {
    const bool isSelected = data.CatSelectedIndex == catIndex;
    if (isSelected && animator) animator->SetTrigger(SelectedTrigger);
    selectionIndicator->SetActive(isSelected);
}

void SelectableCat::OnTap() {
    Log::Info("Selected cat index: {}", catIndex);
    SubscriptionEvents::OnCatSelected({catIndex, &GetTransform()});
}

}
