/*
 * Loads a definition's template on demand and releases it again, with a tab helper that ties both
 * steps to the tab's visibility. One stored handle stands for the load and its result, so repeated
 * requests share it.
 */
#include "game/UI/AddressableUI/AddressableUI.h"

#include "engine/Core/Log.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(AddressableUIDefinition, Velmor::Core::ADefinition);
ENGINE_TYPE(TabViewAddressableHelper, Component);

void AddressableUIDefinition::Describe(TypeBuilder<AddressableUIDefinition>& type) {
    type.Field("uiRef", &AddressableUIDefinition::uiRef);
}

OperationOf<Entity> AddressableUI::LoadUIAsync() {
    // A failed handle is released first so that the validity test below starts a new attempt;
    // otherwise every later call would return the same failure.
    if (_uiHandle.Status() == EOperationStatus::Failed) _uiHandle.Release();
    if (_uiHandle.HasSucceeded()) Log::Warning("UI is already loaded.");
    if (!_uiHandle.IsValid()) _uiHandle = Catalogue::Instantiate(Definition->uiRef.Key(), _parent);
    return _uiHandle;
}

void AddressableUI::UnloadUI() {
    if (!_uiHandle.IsValid()) Log::Warning("UI handle is not valid or has not been loaded successfully.");
    _uiHandle.Release();
}

void TabViewAddressableHelper::Describe(TypeBuilder<TabViewAddressableHelper>& type) {
    type.Field("definition", &TabViewAddressableHelper::definition)
        .Field("tabView", &TabViewAddressableHelper::tabView);
}

void TabViewAddressableHelper::OnCreate() {
    // Has to exist before the subscription, because HandleVisibility uses it without a check.
    _addressableUI.emplace(definition, GetEntity());
    const auto& isVisible = tabView->IsVisible();
    isVisible.SubscribeToValueChange(this, &TabViewAddressableHelper::HandleVisibility, isVisible.Value());
}

void TabViewAddressableHelper::HandleVisibility(bool isVisible) {
    if (isVisible)
        _addressableUI->LoadUIAsync();
    else
        _addressableUI->UnloadUI();
}

}
