/*
 * Defines the data of skins and trails: the look, the rarity, the asset to instantiate and an
 * optional link to a live event. Both kinds share a base class, so code can hold either one as a
 * CosmeticRef and ask for the kind by cast when it matters. Describe binds the private fields, and
 * the public getters only read them.
 */
#pragma once

#include "engine/Content/AssetReference.h"
#include "engine/Scene/Entity.h"
#include "engine/Ui/Graphics/Sprite.h"
#include "framework/Core/Definitions/DefinitionRef.h"
#include "game/Systems/EventSystem/LiveEventDefinition.h"

namespace Ostrand::Core {

enum class ECosmeticRarity { Normal, Premium, VIP };
ENGINE_ENUM(ECosmeticRarity, Normal, Premium, VIP);

/// A skin or a trail. Saves know it by its asset's name, so it must never be renamed.
class CosmeticDefinition : public Velmor::Core::ADefinition {
public:
    static void Describe(Engine::TypeBuilder<CosmeticDefinition>& type);

    bool IsDefault() const { return isDefault; }
    Engine::Ref<Engine::Sprite> Sprite() const { return sprite; }
    bool PuzzleReward() const { return puzzleReward; }
    /// Never offered by the mystery box or in a level.
    bool IsBundleOnly() const { return isBundleOnly; }
    // May be empty; CosmeticLoader then logs an error and keeps what it has.
    const Engine::AssetReference& MainAsset() const { return mainAsset; }

    // One value is held, so at most one of the three tests below is true.
    ECosmeticRarity Rarity() const { return rarity; }
    bool IsNormal() const { return rarity == ECosmeticRarity::Normal; }
    bool IsPremium() const { return rarity == ECosmeticRarity::Premium; }
    bool IsVIP() const { return rarity == ECosmeticRarity::VIP; }

    Velmor::Core::DefinitionRef<LiveEventDefinition> EventDefinition() const { return eventDefinition; }
    bool IsEvent() const { return eventDefinition.IsValid(); }
    // Validity is tested first, so a cosmetic without an event matches no id, whatever an unset
    // reference holds.
    bool IsEvent(Velmor::Core::DefinitionId eventId) const { return IsEvent() && eventDefinition.Id() == eventId; }

private:
    bool isDefault = false;
    Engine::Ref<Engine::Sprite> sprite;
    bool puzzleReward = false;
    bool isBundleOnly = false;
    ECosmeticRarity rarity = ECosmeticRarity::Normal;
    Velmor::Core::DefinitionRef<LiveEventDefinition> eventDefinition;
    Engine::AssetReferenceOf<Engine::Entity> mainAsset;
};

// Adds no data; the type itself is what tells a skin from a trail, as when old saves are migrated.
class SkinDefinition final : public CosmeticDefinition {};

class TrailDefinition final : public CosmeticDefinition {
public:
    static void Describe(Engine::TypeBuilder<TrailDefinition>& type);

    /// The main level in which it lies as a pick-up.
    int FirstLevelIndex() const { return firstLevelIndex; }

private:
    int firstLevelIndex = 0;
};

using CosmeticRef = Engine::Ref<CosmeticDefinition>;
using SkinRef = Engine::Ref<SkinDefinition>;
using TrailRef = Engine::Ref<TrailDefinition>;

}
