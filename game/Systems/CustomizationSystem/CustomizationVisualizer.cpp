/*
 * Turns the selection flags on the customization items into scene objects, with at most one object
 * per customization type. Item lists come from the CustomizationSystem on creation and from two
 * signals after that, and all go through CreateItems, which first removes what is no longer
 * selected and then creates or refreshes what is. Each object is then told about its item through
 * ICustomizationItem. Rigid items drive their own tag and effects. Clothes send signals by type
 * instead, which PriceTagHelper and SpawnFxHelper pick up, and hang their parts on the kitten's
 * bones.
 */
#include "game/Systems/CustomizationSystem/CustomizationVisualizer.h"

#include "engine/Core/Log.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/CustomizationSystem/CustomizationSystem.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace Ostrand::Customization {

using namespace Engine;
using Velmor::Core::SignalBus;

// Both item components list ICustomizationItem as a base, the interface that
// InstantiateAddressable looks for on an object without knowing which kind it holds.
ENGINE_TYPE(CustomizationItem, Component, ICustomizationItem);
ENGINE_TYPE(BoneNameStorer, Component);
ENGINE_TYPE(CustomizationItemSkinnedMesh, Component, ICustomizationItem);
ENGINE_TYPE(CustomizationVisualizer, Component);
ENGINE_TYPE(PriceTagHelper, Component);
ENGINE_TYPE(SpawnFxHelper, Component);

void CustomizationItem::Describe(TypeBuilder<CustomizationItem>& type) {
    type.Field("priceTag", &CustomizationItem::priceTag)
        .Field("animator", &CustomizationItem::animator)
        .Field("purchaseAnimation", &CustomizationItem::purchaseAnimation)
        .Field("ps", &CustomizationItem::ps);
}

// The two effects have separate triggers. "Purchased" depends on IsNewUnlock, so it also fires on
// a refresh with `playAnim` false, such as when the item already on show has just been unlocked.
// `playAnim` comes with a newly created object and does not look at ownership, so a locked item
// being previewed plays the particles and tween too.
void CustomizationItem::UpdateVisuals(ACustomizationItemData& itemData, bool playAnim) {
    if (!_itemData) _itemData = &itemData;
    if (!priceTag) return Log::Warning("The price tag is not assigned in CustomizationItem {}.", GetEntity().Path());
    if (itemData.IsNewUnlock) {
        if (animator) animator->SetTrigger("Purchased");
        // The flag lives in the shared item data, so clearing it here keeps the next refresh from
        // firing the trigger again.
        itemData.IsNewUnlock = false;
    }
    if (playAnim) {
        if (ps) ps->Play();
        if (purchaseAnimation) purchaseAnimation->Restart();
    }
    priceTag->SetActive(!itemData.IsUnlocked);
}

void BoneNameStorer::Describe(TypeBuilder<BoneNameStorer>& type) {
    type.Field("boneNames", &BoneNameStorer::boneNames);
}

void CustomizationItemSkinnedMesh::Describe(TypeBuilder<CustomizationItemSkinnedMesh>& type) {
    type.Field("boneNameStorer", &CustomizationItemSkinnedMesh::boneNameStorer)
        .Field("parts", &CustomizationItemSkinnedMesh::parts);
}

void CustomizationItemSkinnedMesh::UpdateVisuals(ACustomizationItemData& itemData, bool playAnim) {
    if (!_itemData) _itemData = &itemData;
    // Clothes have no purchase trigger of their own, but the flag is still used up here, as for
    // rigid items.
    itemData.IsNewUnlock = false;
    if (playAnim) SignalBus<SpawnVfxPlaySignal>::Dispatch({.CustomizationType = _itemData->GetCustomizationType()});
    // Sent on every update, not just on creation, so unlocking the clothes on show turns the tag
    // off without building them again.
    SignalBus<PriceTagSetActiveSignal>::Dispatch(
        {.CustomizationType = _itemData->GetCustomizationType(), .IsActive = !_itemData->IsUnlocked});
}

void CustomizationItemSkinnedMesh::OnDisable() {
    // Before the first UpdateVisuals there is no item, hence no type to send.
    if (_itemData)
        SignalBus<PriceTagSetActiveSignal>::Dispatch({.CustomizationType = _itemData->GetCustomizationType()});
}

void CustomizationItemSkinnedMesh::OnDestroy() {
    // Once SetRootBone has moved them, the parts are children of the bones and no longer of this
    // entity, so destroying the entity alone would leave them on the kitten.
    for (const Ref<Entity>& part : parts)
        if (part) part->Destroy();
}

void CustomizationItemSkinnedMesh::SetRootBone(Entity& rootBone) {
    if (!boneNameStorer) return;
    std::unordered_map<std::string, Ref<Entity>> bones;
    // A bone that is hidden itself is left out; one that is hidden only with the room, while the care page is closed,
    // is still the kitten's.
    const std::function<void(Entity&)> collect = [&](Entity& bone) {
        if (!bone.IsActiveSelf()) return;
        // Names are the only key: if two bones below the root share one, the bone visited later in
        // this depth-first walk replaces the earlier.
        bones[bone.Name()] = &bone;
        for (const Ref<Entity>& child : bone.Children()) collect(*child);
    };
    collect(rootBone);
    // All names are resolved before any part is moved, so an early return cannot leave the clothes
    // half attached.
    std::vector<Ref<Entity>> found;
    for (const std::string& name : boneNameStorer->boneNames) {
        const auto bone = bones.find(name);
        if (bone == bones.end()) return Log::Error("Could not find bone: {}", name);
        found.push_back(bone->second);
    }
    // Pairs by index and stops at the shorter list: with three names and two parts, parts 0 and 1
    // move and the third bone gets nothing.
    for (size_t i = 0; i < found.size() && i < parts.size(); ++i)
        if (parts[i]) parts[i]->SetParent(found[i], EKeep::Local);
}

void PriceTagHelper::Describe(TypeBuilder<PriceTagHelper>& type) {
    type.Field("customizationTypes", &PriceTagHelper::customizationTypes);
    type.Attribute(Velmor::Core::SignalReceiver(&PriceTagHelper::OnPriceTagSetActive));
}

void PriceTagHelper::OnPriceTagSetActive(const PriceTagSetActiveSignal& signal) {
    // Signals for types outside the list leave the tag as it is.
    if (std::ranges::find(customizationTypes, signal.CustomizationType) != customizationTypes.end())
        GetEntity().SetActive(signal.IsActive);
}

void SpawnFxHelper::Describe(TypeBuilder<SpawnFxHelper>& type) {
    type.Field("customizationTypes", &SpawnFxHelper::customizationTypes).Field("spawnVfx", &SpawnFxHelper::spawnVfx);
    type.Attribute(Velmor::Core::SignalReceiver(&SpawnFxHelper::OnSpawnVfxPlay));
}

void SpawnFxHelper::OnSpawnVfxPlay(const SpawnVfxPlaySignal& signal) {
    if (spawnVfx && std::ranges::find(customizationTypes, signal.CustomizationType) != customizationTypes.end())
        spawnVfx->Play();
}

void CustomizationVisualizer::CustomizationSlot::Describe(TypeBuilder<CustomizationSlot>& type) {
    type.Field("type", &CustomizationSlot::type).Field("slotTransform", &CustomizationSlot::slotTransform);
}

void CustomizationVisualizer::Describe(TypeBuilder<CustomizationVisualizer>& type) {
    type.Field("rootBone", &CustomizationVisualizer::rootBone)
        .Field("slots", &CustomizationVisualizer::slots)
        .Field("changeItemLayer", &CustomizationVisualizer::changeItemLayer)
        .Field("itemLayer", &CustomizationVisualizer::itemLayer);
    type.Attribute(Velmor::Core::SignalReceiver(&CustomizationVisualizer::OnCustomizationInitialCreateSignal));
    type.Attribute(Velmor::Core::SignalReceiver(&CustomizationVisualizer::OnCustomizationCreateSignal));
}

// Null when the type has no entry. Previewed items count as shown, whether or not they are owned.
Ref<Entity> CustomizationVisualizer::Shown(ECustomizationType type) const {
    const auto active = _activeCustomizations.find(type);
    return active == _activeCustomizations.end() ? nullptr : active->second.instance;
}

void CustomizationVisualizer::OnCreate() {
    SignalBus<CustomizationCreateSignal>::Subscribe(this);
    const Ref<CustomizationSystem> system = Velmor::Systems::SystemProvider::Get<CustomizationSystem>();
    if (!system) return Log::Error("[CustomizationVisualizer] CustomizationSystem is not initialized.");
    // Fills the slots straight away from the current selection, without waiting for a signal;
    // being initial, it plays no spawn effects.
    CreateItems(system->GetAllItems(), true);
}

void CustomizationVisualizer::OnCustomizationInitialCreateSignal(const CustomizationInitialCreateSignal& signal) {
    Log::Info("[CustomizationVisualizer] OnCustomizationInitialCreateSignal received");
    CreateItems(signal.CustomizationItems, true);
}

void CustomizationVisualizer::OnCustomizationCreateSignal(const CustomizationCreateSignal& signal) {
    Log::Info("[CustomizationVisualizer] OnCustomizationCreateSignal received");
    CreateItems(signal.CustomizationItems, false);
}

// Only items in the list are touched, so a shown item must be listed as unselected to be removed
// by the first pass. For example, with hat 5 on show and a list holding 5 unselected and 8
// selected, the first pass destroys 5 and the second creates 8. If two listed items of one type
// are selected, the later one ends up shown.
void CustomizationVisualizer::CreateItems(const CustomizationItemList& allItems, bool isInitial) {
    Log::Info("CustomizationVisualizer: CreateItems called");
    for (const Ref<ACustomizationItemData>& item : allItems)
        if (item && !item->IsSelected) RemoveAddressable(*item);
    for (const Ref<ACustomizationItemData>& item : allItems)
        if (item && item->IsSelected) {
            Log::Info("Selected Item: {}", item->DisplayName);
            InstantiateAddressable(*item, isInitial);
        }
}

void CustomizationVisualizer::RemoveAddressable(const ACustomizationItemData& item) {
    const auto active = _activeCustomizations.find(item.GetCustomizationType());
    // The type's entry may belong to another item, so an unselected item removes the object only
    // if it is the one on show.
    if (active == _activeCustomizations.end() || active->second.item.Get() != &item) return;
    if (active->second.instance) active->second.instance->Destroy();
    _activeCustomizations.erase(active);
}

void CustomizationVisualizer::InstantiateAddressable(ACustomizationItemData& item, bool isInitial) {
    const ECustomizationType type = item.GetCustomizationType();
    // Types without a configured slot are skipped, which lets a visualizer show just some of the
    // types. If a type is configured twice, the first slot is used.
    const auto slot = std::ranges::find(slots, type, &CustomizationSlot::type);
    if (slot == slots.end() || !slot->slotTransform)
        return Log::Warning("[CustomizationVisualizer] No slot found for customization type: {}, this might be "
                            "intended. Make sure to check your configuration.",
                            EnumName(type));
    // The same item is already on show: its object is kept and only refreshed, with no spawn
    // effects.
    if (const auto active = _activeCustomizations.find(type);
        active != _activeCustomizations.end() && active->second.item && active->second.item->GetId() == item.GetId()) {
        if (!active->second.instance)
            return Log::Error(
                "[CustomizationVisualizer] Customization of type {} is not instantiated but exists in the "
                "dictionary. This is a bug.",
                EnumName(type));
        if (const Ref<ICustomizationItem> visuals = active->second.instance->GetComponent<ICustomizationItem>())
            visuals->UpdateVisuals(item, false);
        return;
    }
    // Loaded before the previous object is let go, so a failed load leaves the current entry
    // untouched.
    const Ref<Entity> original = AssetReferenceOf<Entity>(item.TemplateReference()).Load();
    if (!original) return;
    // Two selected items of one slot: the one shown before is let go before the next takes its place.
    if (const auto previous = _activeCustomizations.find(type); previous != _activeCustomizations.end()) {
        if (previous->second.instance) previous->second.instance->Destroy();
        _activeCustomizations.erase(previous);
    }
    Entity& instance = Instantiate(*original, slot->slotTransform);
    // Recorded before UpdateVisuals sends its signals, so Shown already returns the new object to
    // whoever handles them.
    _activeCustomizations[type] = {&instance, &item};
    ICustomizationItem* visuals = instance.GetComponent<ICustomizationItem>().Get();
    if (visuals) visuals->UpdateVisuals(item, !isInitial);
    // Rigid items stay under their slot. Clothes move under this entity instead, and their parts
    // then go to the bones. The cast gives null when the object has no ICustomizationItem, so such
    // an object stays in its slot as well.
    if (auto* clothes = dynamic_cast<CustomizationItemSkinnedMesh*>(visuals); clothes && rootBone) {
        instance.SetParent(&GetEntity(), EKeep::Local);
        clothes->SetRootBone(*rootBone);
    }
    if (changeItemLayer) {
        instance.SetLayer(itemLayer);
        for (const Ref<Entity>& child : instance.Children()) child->SetLayer(itemLayer);
    }
}

}
