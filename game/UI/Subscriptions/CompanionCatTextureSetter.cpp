/*
 * Puts the look of the adopted cat under `lookParent`, from the stored index at creation and from
 * the event at later adoptions. One look is worn at a time, and `_wornIndex` tells which.
 */
#include "game/UI/Subscriptions/CompanionCatTextureSetter.h"

#include "engine/Core/Log.h"
#include "game/UI/Subscriptions/SubscriptionSelectionController.h"

namespace Ostrand::Subscriptions {

using namespace Engine;

ENGINE_TYPE(CompanionCatTextureSetter, Component);

void CompanionCatTextureSetter::Describe(TypeBuilder<CompanionCatTextureSetter>& type) {
    type.Field("lookParent", &CompanionCatTextureSetter::lookParent)
        .Field("animator", &CompanionCatTextureSetter::animator)
        .Field("catTextures", &CompanionCatTextureSetter::catTextures);
}

void CompanionCatTextureSetter::OnCreate() {
    if (SubscriptionSelectionController::IsPersistentAdopted())
        ApplyCatIndex(SubscriptionSelectionController::PersistentCatIndex());
    SubscriptionEvents::OnCatAdopted.Subscribe(this,
                                               [this](CatSelectionData data) { ApplyCatIndex(data.CatSelectedIndex); });
}

void CompanionCatTextureSetter::ApplyCatIndex(int catIndex) {
    // With five looks, 0 to 4 pass; -1 or 5 only logs a warning and leaves the worn look in place.
    if (catIndex < 0 || catIndex >= std::ssize(catTextures))
        return Log::Warning("Cat index {} is out of bounds for cat textures array.", catIndex);
    if (catIndex == _wornIndex) return;
    if (_look) _look->Destroy();
    _look = &Instantiate(*catTextures[catIndex], lookParent);
    _wornIndex = catIndex;
    // The look it was bound to has been replaced, so the animator must bind again to move the new
    // one.
    if (animator) animator->Rebind();
}

}
