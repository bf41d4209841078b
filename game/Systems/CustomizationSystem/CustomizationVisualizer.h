#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Animation/TweenAnimation.h"
#include "engine/Render/Effects/ParticleSystem.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Entity.h"
#include "engine/Scene/Layer.h"
#include "game/Systems/CustomizationSystem/CustomizationSignals.h"

#include <map>
#include <string>
#include <vector>

namespace Ostrand::Customization {

/// What an item's object is told when its item changes.
class ICustomizationItem {
public:
    virtual ~ICustomizationItem() = default;
    virtual void UpdateVisuals(ACustomizationItemData& itemData, bool playAnim) = 0;
};

/// Furniture and other rigid items: a price tag while locked, and a little show when bought.
class CustomizationItem final : public Engine::Component, public ICustomizationItem {
public:
    static void Describe(Engine::TypeBuilder<CustomizationItem>& type);

    void UpdateVisuals(ACustomizationItemData& itemData, bool playAnim) override;
    int GetId() const { return _itemData ? _itemData->GetId() : -1; }

private:
    Engine::Ref<Engine::Entity> priceTag;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::TweenAnimation> purchaseAnimation;
    Engine::Ref<Engine::ParticleSystem> ps;
    Engine::Ref<ACustomizationItemData> _itemData;
};

/// The bone names that a piece of clothing hangs from, one for each of its parts, in the parts' order.
class BoneNameStorer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BoneNameStorer>& type);

    std::vector<std::string> boneNames;
};

/// Clothes: each part follows the kitten's bone of the same name.
class CustomizationItemSkinnedMesh final : public Engine::Component, public ICustomizationItem {
public:
    static void Describe(Engine::TypeBuilder<CustomizationItemSkinnedMesh>& type);

    void UpdateVisuals(ACustomizationItemData& itemData, bool playAnim) override;
    /// Moves each part under the bone of its name below `rootBone`; with a bone missing, nothing moves.
    void SetRootBone(Engine::Entity& rootBone);

private:
    void OnDisable() override;
    /// The parts that went to the bones go with it.
    void OnDestroy() override;

    Engine::Ref<BoneNameStorer> boneNameStorer;
    /// The parts, in the order of the stored names.
    std::vector<Engine::Ref<Engine::Entity>> parts;
    Engine::Ref<ACustomizationItemData> _itemData;
};

/// A price tag beside the kitten, shown while a piece of clothing of its slots is tried on without being the player's.
/// It hears its signal while hidden, through the scene's scan of signal listeners.
class PriceTagHelper final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PriceTagHelper>& type);

private:
    void OnPriceTagSetActive(const PriceTagSetActiveSignal& signal);

    std::vector<ECustomizationType> customizationTypes;
};

/// A burst where a piece of clothing of its slots appears.
class SpawnFxHelper final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SpawnFxHelper>& type);

private:
    void OnSpawnVfxPlay(const SpawnVfxPlaySignal& signal);

    std::vector<ECustomizationType> customizationTypes;
    Engine::Ref<Engine::ParticleSystem> spawnVfx;
};

/// Shows the selected item of every slot: clothes on the kitten, furniture in the room.
class CustomizationVisualizer final : public Engine::Component {
public:
    struct CustomizationSlot {
        static void Describe(Engine::TypeBuilder<CustomizationSlot>& type);

        ECustomizationType type = ECustomizationType::Hat;
        Engine::Ref<Engine::Entity> slotTransform;
    };

    static void Describe(Engine::TypeBuilder<CustomizationVisualizer>& type);

    /// The object shown for a slot, if any.
    Engine::Ref<Engine::Entity> Shown(ECustomizationType type) const;

private:
    struct ActiveCustomization {
        Engine::Ref<Engine::Entity> instance;
        Engine::Ref<ACustomizationItemData> item;
    };

    void OnCreate() override;
    void OnCustomizationInitialCreateSignal(const CustomizationInitialCreateSignal& signal);
    void OnCustomizationCreateSignal(const CustomizationCreateSignal& signal);
    void CreateItems(const CustomizationItemList& allItems, bool isInitial);
    void RemoveAddressable(const ACustomizationItemData& item);
    void InstantiateAddressable(ACustomizationItemData& item, bool isInitial);

    Engine::Ref<Engine::Entity> rootBone;
    std::vector<CustomizationSlot> slots;
    bool changeItemLayer = false;
    Engine::Layer itemLayer;
    std::map<ECustomizationType, ActiveCustomization> _activeCustomizations;
};

}
