/*
 * Declares a currency as a definition with an icon, and a price as a reference to such a currency
 * with a whole-number amount.
 */
#pragma once

#include "engine/Content/AssetReference.h"
#include "engine/Ui/Graphics/Sprite.h"
#include "framework/Core/Definitions/DefinitionRef.h"

namespace Velmor::Currencies {

/// Something that prices are counted in.
class CurrencyDefinition : public Core::ADefinition {
public:
    static void Describe(Engine::TypeBuilder<CurrencyDefinition>& type);

    const Engine::AssetReferenceOf<Engine::Sprite>& Icon() const { return icon; }

private:
    Engine::AssetReferenceOf<Engine::Sprite> icon;
};

/// A price.
struct CurrencyAmount {
    static void Describe(Engine::TypeBuilder<CurrencyAmount>& type);

    Core::DefinitionRef<CurrencyDefinition> definition;
    // Nothing here keeps a negative amount out.
    int amount = 0;
};

}
