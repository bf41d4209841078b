/*
 * Shows an offer's rewards as cells, grouped by category. The controller sorts the rewards into
 * one list per category and a last one for the rest, then hands each list to its view. A view
 * replaces its old cells with new ones made from its template, and each cell takes its picture and
 * title from whatever interfaces the reward's definition implements. Calling Initialize again on
 * the controller or a view rebuilds the display.
 */
#include "framework/UI/OfferPopup/OfferRewards.h"

#include "framework/Rewards/AVisualRewardDefinition.h"

namespace Velmor::UI {

using namespace Engine;
using Rewards::RewardAmount;

ENGINE_TYPE(OfferRewardCell, Component);
ENGINE_TYPE(OfferRewardListView, Component);
ENGINE_TYPE(OfferRewardController, Component);

void OfferRewardCell::Describe(TypeBuilder<OfferRewardCell>& type) {
    type.Field("icon", &OfferRewardCell::icon)
        .Field("title", &OfferRewardCell::title)
        .Field("animateOnInitialize", &OfferRewardCell::animateOnInitialize)
        .Field("initializedAnimation", &OfferRewardCell::initializedAnimation);
}

// A definition that does not resolve leaves icon and title as the template has them, but the cell
// still animates.
void OfferRewardCell::Initialize(const RewardAmount& rewardAmount, int rewardCellIndex) {
    if (const Ref<Rewards::ARewardDefinition> reward = rewardAmount.definition.Resolve()) {
        const auto* withIcon = dynamic_cast<const Rewards::IRewardIconProvider*>(reward.Get());
        // A reward without a picture shows none, rather than a blank square.
        if (icon) icon->GetEntity().SetActive(withIcon != nullptr);
        if (icon && withIcon) icon->LoadImageAsync(withIcon->Icon());
        if (const auto* withTitle = dynamic_cast<const Rewards::IRewardTitleAssigner*>(reward.Get());
            title && withTitle)
            withTitle->AssignRewardTitle(rewardAmount.amount, *title);
    }
    if (animateOnInitialize && initializedAnimation) initializedAnimation->StartAnimation(rewardCellIndex);
}

void OfferRewardListView::Describe(TypeBuilder<OfferRewardListView>& type) {
    type.Field("rewardsParent", &OfferRewardListView::rewardsParent)
        .Field("rewardTemplate", &OfferRewardListView::rewardTemplate);
}

void OfferRewardListView::Initialize(const std::vector<RewardAmount>& rewards) {
    // The list is emptied as the old cells are destroyed, so it holds only cells of the current
    // call.
    for (const Ref<Entity>& cell : std::exchange(_rewardCellInstances, {}))
        if (cell) cell->Destroy();
    int index = 0;
    for (const RewardAmount& reward : rewards) {
        OfferRewardCell& cell = Instantiate(*rewardTemplate, rewardsParent ? rewardsParent : &GetEntity());
        // The template may be inactive, so its copy is switched on explicitly.
        cell.GetEntity().SetActive(true);
        cell.Initialize(reward, index++);
        _rewardCellInstances.emplace_back(&cell.GetEntity());
    }
    GetEntity().SetActive(!rewards.empty());
}

void RewardCategory::Describe(TypeBuilder<RewardCategory>& type) {
    type.Field("view", &RewardCategory::view)
        .Field("checksMetType", &RewardCategory::checksMetType)
        .Field("checks", &RewardCategory::checks);
}

// With no checks, All is met by every reward and Any by none, as the standard algorithms define it
// for an empty range.
bool RewardCategory::IsMet(const Rewards::ARewardDefinition& reward) const {
    const auto passes = [&](const Ref<Rewards::IRewardCheck>& check) { return check->IsCheckMet(reward); };
    return checksMetType == EQuantifier::All ? std::ranges::all_of(checks, passes)
                                             : std::ranges::any_of(checks, passes);
}

void OfferRewardController::Describe(TypeBuilder<OfferRewardController>& type) {
    type.Field("categoryLists", &OfferRewardController::categoryLists)
        .Field("defaultList", &OfferRewardController::defaultList);
}

void OfferRewardController::Initialize(const DynamicOffers::AOfferDefinition& offer) {
    // The extra list at the end collects what no category takes.
    std::vector<std::vector<RewardAmount>> lists(categoryLists.size() + 1);
    for (const RewardAmount& reward : offer.Rewards()) {
        const Ref<Rewards::ARewardDefinition> definition = reward.definition.Resolve();
        // The first match wins, so the order of the categories matters. Without a match the
        // iterator is the end, whose offset is the index of the extra list: with two categories
        // that is 2, the last of three. A definition that does not resolve goes there too.
        const auto category = std::ranges::find_if(
            categoryLists, [&](const RewardCategory& each) { return definition && each.IsMet(*definition); });
        lists[category - categoryLists.begin()].push_back(reward);
    }
    // Empty lists are passed on as well, so that a view without rewards clears its old cells and
    // hides.
    for (size_t index = 0; index < categoryLists.size(); ++index) categoryLists[index].view->Initialize(lists[index]);
    if (defaultList) defaultList->Initialize(lists.back());
}

}
