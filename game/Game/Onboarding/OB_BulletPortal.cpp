/*
 * Passes the portal's bullet event on to its step through TryActivateIt, which does nothing while
 * the step is unusable or once it has been activated.
 */
#include "game/Game/Onboarding/OB_BulletPortal.h"

#include "game/Game/Objects/Shooting/BulletPortal.h"

namespace Ostrand::Onboarding {

using namespace Engine;

ENGINE_TYPE(OB_BulletPortal, Component);

void OB_BulletPortal::Describe(TypeBuilder<OB_BulletPortal>& type) {
    type.Field("_obStep", &OB_BulletPortal::_obStep).Field("_portal", &OB_BulletPortal::_portal);
}

void OB_BulletPortal::OnCreate() {
    // With no portal set, nothing is subscribed and this component never starts the step.
    if (_portal) _portal->Event_OnBulletEnter.Subscribe(this, &OB_BulletPortal::OnBulletEntered);
}

void OB_BulletPortal::OnBulletEntered(Game::BulletPortalEnter& /*portal*/) {
    if (_obStep) _obStep->TryActivateIt();
}

}
