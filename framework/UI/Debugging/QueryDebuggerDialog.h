#pragma once

#include "engine/Content/AssetReference.h"
#include "engine/Ui/Controls/TextInput.h"
#include "framework/UI/Debugging/QueryDebuggerViews.h"
#include "framework/UI/ScrollView/PooledScrollView.h"

namespace Velmor::UI {

class QueryScrollView final : public PooledScrollView<QueryDebuggerCellView> {};

/// For testers: lists, searches and shows the recorded events.
class QueryDebuggerDialog final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QueryDebuggerDialog>& type);

    void Close() { GetEntity().Destroy(); }

private:
    void OnFirstFrame() override;
    void UpdateFilteredEvents();
    /// Writes the filter into the search text, or takes it out if it is there.
    void HandleFilterSelected(Tracking::ETrackingValidity validity);

    Engine::Ref<Engine::TextInput> searchInput;
    Engine::Ref<Engine::Label> eventCountLabel;
    Engine::Ref<QueryDebuggerEventDetailView> details;
    Engine::Ref<QueryScrollView> eventScrollView;
    Validity _currentFilter;
};

/// Shows the worst grade since the dialog was last opened. Without a recorder it takes itself off the screen.
class QueryDebuggerActivator final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QueryDebuggerActivator>& type);

    void CreateScreen();
    void DestroyScreen();

private:
    void OnFirstFrame() override;
    void SetNotifier(Tracking::ETrackingValidity validity);

    Engine::AssetReferenceOf<QueryDebuggerDialog> debuggerDialog; ///< With a canvas of its own.
    Engine::Ref<Engine::Image> notifierImage;
    Tracking::ETrackingValidity _currentValidityNotifier = Tracking::ETrackingValidity::Valid;
};

}
