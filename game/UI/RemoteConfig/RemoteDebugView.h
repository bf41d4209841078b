#pragma once

#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"

namespace Ostrand::UI {

/// A testers' panel of the boot scene, for checking remote configuration. Shown or not, it tells the gate at once that
/// it is ready, so that the gate never waits for a person.
class RemoteDebugView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RemoteDebugView>& type);

    void Confirm();
    /// Fetches the remote values anew, past the cache.
    void Fetch();
    void CopyFirebaseToken();

private:
    void OnCreate() override;

    Engine::Task<> RequestToken();
    void UpdateLastFetchedText();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Label> lastFetchedText;
    Engine::Ref<Engine::Button> copyTokenButton; ///< Answers once the token is known.
    std::string _firebaseToken;                  ///< A secret: it is never logged or shown.
};

}
