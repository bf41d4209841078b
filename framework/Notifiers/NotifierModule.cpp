/*
 * Start-up module that hands its one setting to NotifierController::Initialize and reports
 * success. It depends on the signal module, since the controller announces its changes over
 * SignalBus.
 */
#include "framework/Core/Modules/AModule.h"
#include "framework/Core/Signals/Core/SignalModule.h"
#include "framework/Notifiers/NotifierController.h"

namespace Velmor::Notifiers {

using namespace Engine;

/// Loads the badges at start-up.
class NotifierModule final : public Core::AModule {
public:
    static void Describe(TypeBuilder<NotifierModule>& type) {
        type.Field("autoSave", &NotifierModule::autoSave).Attribute(Core::ModuleDependency<Core::SignalModule>());
    }

private:
    Task<bool> ActivateModule() override {
        NotifierController::Initialize(autoSave);
        co_return true;
    }

    // When this is off, entries are stored only when something calls NotifierController::Save.
    bool autoSave = true;
};

ENGINE_TYPE(NotifierModule, Core::AModule);

}
