/*
 * Connects a testers' panel to the Firebase side of the SDK. Two events feed it: Firebase being
 * initialized starts the token request, and a finished remote config fetch rewrites the label.
 * Fetch asks for new values but does not touch the label itself; that is left to the second event.
 */
#include "game/UI/RemoteConfig/RemoteDebugView.h"

#include "engine/Input/Clipboard.h"
#include "game/Core/Boot/BootstrapperEvents.h"
#include "platform/IAppServices.h"
#include "platform/IRemoteConfig.h"
#include "platform/Services.h"
#include "sdk/VelmorSDK.h"

namespace Ostrand::UI {

using namespace Engine;
using Platform::Services;
using Velmor::VelmorSDKBehaviour;

ENGINE_TYPE(RemoteDebugView, Component);

void RemoteDebugView::Describe(TypeBuilder<RemoteDebugView>& type) {
    type.Field("canvasGroup", &RemoteDebugView::canvasGroup)
        .Field("lastFetchedText", &RemoteDebugView::lastFetchedText)
        .Field("copyTokenButton", &RemoteDebugView::copyTokenButton)
        .Method("Confirm", &RemoteDebugView::Confirm)
        .Method("Fetch", &RemoteDebugView::Fetch)
        .Method("CopyFirebaseToken", &RemoteDebugView::CopyFirebaseToken);
}

void RemoteDebugView::OnCreate() {
    VelmorSDKBehaviour::OnFirebaseInitialized.Subscribe(this, &RemoteDebugView::RequestToken);
    VelmorSDKBehaviour::OnFirebaseRemoteConfigFetched.Subscribe(this, &RemoteDebugView::UpdateLastFetchedText);
    Core::BootstrapperEvents::OnRemoteConfigDebugReady();
}

void RemoteDebugView::Confirm() {
    // OnCreate has raised this event already, so its listeners must put up with a second call.
    Core::BootstrapperEvents::OnRemoteConfigDebugReady();
    canvasGroup->SetShown(false);
}

void RemoteDebugView::Fetch() {
    // Without a manager instance the call does nothing.
    if (const auto manager = Velmor::VelmorFirebaseManager::Instance())
        manager->InitializeRemoteConfig(/*shouldIgnoreCachingMechanism=*/true);
}

void RemoteDebugView::CopyFirebaseToken() {
    Clipboard::Set(_firebaseToken);
}

Task<> RemoteDebugView::RequestToken() {
    try {
        // The token is stored before the button is enabled, so that the button never opens on an
        // empty string left from the start. A ServiceError skips both steps.
        _firebaseToken = co_await Services::Get<Platform::IAppServices>().FetchInstallationToken();
        copyTokenButton->SetInteractable(true);
        Log::Info("The installation token is ready to be copied.");
    } catch (const Platform::ServiceError& error) {
        Log::Error("The installation token was not logged: {}", error.what());
    }
}

void RemoteDebugView::UpdateLastFetchedText() {
    // With no fetch on record, the label shows the time and status of a default FetchInfo.
    const Platform::FetchInfo info =
        Services::Get<Platform::IRemoteConfig>().LastFetch().value_or(Platform::FetchInfo());
    lastFetchedText->SetText(
        fmt::format("Last Fetched: {}\nStatus: {}", info.time.ToString("yyyy-MM-dd HH:mm:ss"), info.status));
}

}
