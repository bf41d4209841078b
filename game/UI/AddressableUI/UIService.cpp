/*
 * Opens and closes screens by definition, with one slot per definition id holding its instance and
 * its opening and closing tasks. Open waits for a running close and then starts Bring, which
 * instantiates the template and plays the screen's opening; CloseUIAsync starts Dismiss, which
 * waits for a running opening before it closes and releases. Overlapping calls for one definition
 * therefore wait for each other instead of creating a second instance.
 */
#include "game/UI/AddressableUI/UIService.h"

#include "engine/Core/Async/Wait.h"
#include "engine/Core/Log.h"
#include "game/UI/Shell/MainCanvas.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(DefaultAddressableUI, Component);
ENGINE_TYPE(AnimatedAddressableUI, DefaultAddressableUI);
ENGINE_TYPE(UIServiceConfig, Velmor::Systems::ASystemConfig);

SYSTEM_CREATOR(AddressableUIServiceCreator, UIService, UIServiceConfig);

Task<> DefaultAddressableUI::OpenAsync() {
    GetEntity().SetActive(true);
    co_return;
}

Task<> DefaultAddressableUI::CloseAsync() {
    GetEntity().SetActive(false);
    co_return;
}

void AnimatedAddressableUI::Describe(TypeBuilder<AnimatedAddressableUI>& type) {
    type.Field("_animator", &AnimatedAddressableUI::_animator)
        .Field("_openTrigger", &AnimatedAddressableUI::_openTrigger)
        .Field("_closeTrigger", &AnimatedAddressableUI::_closeTrigger)
        .Field("_closedStateName", &AnimatedAddressableUI::_closedStateName);
}

Task<> AnimatedAddressableUI::OpenAsync() {
    co_await DefaultAddressableUI::OpenAsync();
    _animator->SetTrigger(_openTrigger);
}

Task<> AnimatedAddressableUI::CloseAsync() {
    _animator->SetTrigger(_closeTrigger);
    // Waits at least one frame before the first look at the state, then until the animator reaches
    // _closedStateName. There is no other way out of the loop, so the close trigger must lead to
    // that state.
    do co_await NextFrame();
    while (_animator->CurrentState() != AnimationId(_closedStateName));
    co_await DefaultAddressableUI::CloseAsync();
}

void UIServiceConfig::Describe(TypeBuilder<UIServiceConfig>& type) {
    type.Field("uiDefinitions", &UIServiceConfig::uiDefinitions);
}

UIDefinitionRef UIService::Find(int id) const {
    // Only ids listed in the config are accepted; the empty reference returned otherwise makes
    // Open give back null.
    if (std::ranges::count(_config->uiDefinitions, UIDefinitionRef(id)) != 0) return UIDefinitionRef(id);
    Log::Error("[UIService] No UI definition found for ID: {}", id);
    return {};
}

Task<> UIService::CloseUIAsync(UIDefinitionRef def) {
    Slot& slot = _slots[def.Id()];
    if (!slot.instance.IsValid()) {
        Log::Warning("[UIService] Attempted to close a UI that is not open: {}", def.Id());
        co_return;
    }
    // A second close during the first joins the same task, so the screen is not dismissed twice.
    if (!slot.closing.IsPending()) slot.closing = Dismiss(def);
    co_await Task(slot.closing);
}

Task<Ref<Entity>> UIService::Open(UIDefinitionRef def, Ref<Entity> parent, Opener open) {
    if (!def.IsValid()) co_return nullptr;
    Slot& slot = _slots[def.Id()];
    // Without this wait, the instance being closed would still look open and be returned just
    // before its release.
    if (slot.closing.IsPending()) co_await Task(slot.closing);

    const bool isNew = !slot.instance.IsValid();
    if (isNew)
        slot.opening = Bring(def, parent, std::move(open));
    else
        Log::Warning("[UIService] UI with definition '{}' is already open.", def.Id());
    if (isNew || slot.opening.IsPending()) co_await Task(slot.opening);
    co_return slot.instance.Result();
}

Task<> UIService::Bring(UIDefinitionRef def, Ref<Entity> parent, Opener open) {
    const Ref<Canvas> mainCanvas = MainCanvasProvider::Instance().ProvidedValue();
    if (!parent && !mainCanvas) {
        Log::Error("[UIService] There is no main canvas to open '{}' on.", def.Id());
        co_return;
    }

    const OperationOf<Entity> instance =
        Catalogue::Instantiate(def->uiRef.Key(), parent ? parent.Get() : &mainCanvas->GetEntity());
    // Stored before the wait below, so calls that arrive during loading find the slot occupied.
    _slots[def.Id()].instance = instance;
    if (const Ref<Entity> root = co_await instance; !root) {
        Log::Error("[UIService] Failed to instantiate UI for definition '{}'.", def.Id());
    } else if (const std::optional<Task<>> opening = open(*root)) {
        // Returns past the release at the end, which is only for a failed load or a template
        // without the needed component.
        co_return co_await *opening;
    } else {
        Log::Error("[UIService] UI prefab for '{}' does not have a component that implements IAddressableUI.",
                   def.Id());
    }
    instance.Release();
}

Task<> UIService::Dismiss(UIDefinitionRef def) {
    Slot& slot = _slots[def.Id()];
    if (slot.opening.IsPending()) co_await Task(slot.opening);
    // The screen finishes its own closing before the release, so a closing animation can play to
    // its end.
    if (const Ref<Entity> root = slot.instance.Result())
        if (const Ref<IAddressableUI> screen = root->GetComponent<IAddressableUI>()) co_await screen->CloseAsync();
    slot.instance.Release();
}

}
