#pragma once

#include "engine/Scene/Component.h"
#include "game/Systems/CosmeticsSystem/CosmeticDefinition.h"

namespace Ostrand::Core {

/// Moves a save from cosmetics by position to cosmetics by name. A new save has the old form too, so this is also what
/// gives a new player the first skin and trail.
class BackCompatibilityController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BackCompatibilityController>& type);

    /// Only for a save whose `isSaveMigratedFromOldCosmeticsSystem` is false: it replaces the selection.
    void MigrateOldCosmetics() const;

private:
    std::vector<CosmeticRef> deprecatedCosmeticsList; ///< Skins and trails together, in the old order.
};

}
