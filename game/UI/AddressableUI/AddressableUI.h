#pragma once

#include "engine/Content/Catalogue/Catalogue.h"
#include "framework/Core/Definitions/DefinitionRef.h"
#include "framework/UI/TabView/TabViewList.h"

namespace Ostrand::UI {

/// Names a screen's template, which is loaded only while it is needed.
struct AddressableUIDefinition final : Velmor::Core::ADefinition {
    static void Describe(Engine::TypeBuilder<AddressableUIDefinition>& type);

    Engine::AssetReferenceOf<Engine::Entity> uiRef;
};

using UIDefinitionRef = Velmor::Core::DefinitionRef<AddressableUIDefinition>;

/// Holds at most one instance of a definition's template.
class AddressableUI {
public:
    AddressableUI(UIDefinitionRef definition, Engine::Ref<Engine::Entity> parent)
        : Definition(definition), _parent(parent) {}

    /// Joins a load that is under way.
    Engine::OperationOf<Engine::Entity> LoadUIAsync();
    /// Also calls off a load that is under way.
    void UnloadUI();

    UIDefinitionRef Definition;

private:
    Engine::Ref<Engine::Entity> _parent;
    Engine::OperationOf<Engine::Entity> _uiHandle;
};

/// Keeps a page's content loaded while the page is visible.
class TabViewAddressableHelper final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TabViewAddressableHelper>& type);

private:
    void OnCreate() override;
    void HandleVisibility(bool isVisible);

    UIDefinitionRef definition;
    Engine::Ref<Velmor::UI::TabView> tabView;
    std::optional<AddressableUI> _addressableUI;
};

}
