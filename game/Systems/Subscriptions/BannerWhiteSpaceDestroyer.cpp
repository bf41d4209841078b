/*
 * On a signal, destroys the entities that hold the banner's white space, found by searching the
 * loaded scenes for their handler component.
 */
#include "game/Systems/Subscriptions/BannerWhiteSpaceDestroyer.h"

#include "engine/Scene/Scene.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "game/Core/Signals/ScreenSignals.h"
#include "sdk/UI/BannerWhiteSpaceHandler.h"

namespace Ostrand::Subscriptions {

using namespace Engine;
using Velmor::Core::SignalReceiver;

ENGINE_TYPE(BannerWhiteSpaceDestroyer, Velmor::Core::SingletonBehaviour<BannerWhiteSpaceDestroyer>);

void BannerWhiteSpaceDestroyer::Describe(TypeBuilder<BannerWhiteSpaceDestroyer>& type) {
    // Names the method that answers the signal; OnCreate then subscribes this instance.
    type.Attribute(SignalReceiver<Core::DestroyWhiteBannerSignal>(&BannerWhiteSpaceDestroyer::DestroyWhiteSpaces));
}

void BannerWhiteSpaceDestroyer::OnCreate() {
    SingletonBehaviour::OnCreate();
    Velmor::Core::SignalBus<Core::DestroyWhiteBannerSignal>::Subscribe(this);
}

void BannerWhiteSpaceDestroyer::DestroyWhiteSpaces() {
    // The search takes in inactive handlers too, so a strip that is hidden right now cannot
    // reappear later.
    for (const Ref<Velmor::BannerWhiteSpaceHandler>& handler :
         Scenes::FindAll<Velmor::BannerWhiteSpaceHandler>(EInclude::Inactive))
        handler->GetEntity().Destroy();
}

}
