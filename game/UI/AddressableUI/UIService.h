#pragma once

#include "engine/Animation/Animator.h"
#include "framework/Systems/ASystemCreator.h"
#include "game/UI/AddressableUI/AddressableUI.h"

namespace Ostrand::UI {

/// The root component of a screen that `UIService` opens.
class IAddressableUI {
public:
    virtual ~IAddressableUI() = default;
    virtual Engine::Task<> OpenAsync() = 0;
    virtual Engine::Task<> CloseAsync() = 0;
};

class DefaultAddressableUI : public Engine::Component, public IAddressableUI {
public:
    Engine::Task<> OpenAsync() override;
    Engine::Task<> CloseAsync() override;
};

/// Closing lasts until its animator has reached the closed state.
class AnimatedAddressableUI : public DefaultAddressableUI {
public:
    static void Describe(Engine::TypeBuilder<AnimatedAddressableUI>& type);

    Engine::Task<> OpenAsync() override;
    Engine::Task<> CloseAsync() override;

private:
    Engine::Ref<Engine::Animator> _animator;
    std::string _openTrigger = "Open";
    std::string _closeTrigger = "Close";
    std::string _closedStateName = "Closed";
};

struct UIServiceConfig final : Velmor::Systems::ASystemConfig {
    static void Describe(Engine::TypeBuilder<UIServiceConfig>& type);

    std::vector<UIDefinitionRef> uiDefinitions; ///< Those that can be asked for by a bare id.
};

/// Opens and closes screens by definition, at most one of each. A request joins the same one that is under way.
class UIService final : public Engine::Object, public Velmor::Systems::ISystem {
public:
    explicit UIService(const UIServiceConfig& config) : _config(&config) {}

    /// The invalid reference, with an error line, for an id that the config does not list.
    UIDefinitionRef Find(int id) const;

    /// Under `parent`, or else the main canvas. Any `data` goes to the screen's `OpenAsync`, unless it is open already.
    template <class T, class... TData>
    Engine::Task<Engine::Ref<T>> OpenUIAsync(UIDefinitionRef def, Engine::Ref<Engine::Entity> parent = {},
                                             TData... data) {
        const Opener open = [=](Engine::Entity& root) -> std::optional<Engine::Task<>> {
            const Engine::Ref<T> screen = root.GetComponent<T>();
            return screen ? std::optional(screen->OpenAsync(data...)) : std::nullopt;
        };
        const Engine::Ref<Engine::Entity> root = co_await Open(def, parent, open);
        co_return root ? root->GetComponent<T>() : nullptr;
    }
    Engine::Task<> CloseUIAsync(UIDefinitionRef def);

private:
    /// Answers nothing when the instance lacks the component.
    using Opener = std::function<std::optional<Engine::Task<>>(Engine::Entity&)>;

    struct Slot {
        Engine::OperationOf<Engine::Entity> instance;
        Engine::Task<> opening;
        Engine::Task<> closing;
    };

    Engine::Task<Engine::Ref<Engine::Entity>> Open(UIDefinitionRef def, Engine::Ref<Engine::Entity> parent,
                                                   Opener open);
    Engine::Task<> Bring(UIDefinitionRef def, Engine::Ref<Engine::Entity> parent, Opener open);
    Engine::Task<> Dismiss(UIDefinitionRef def);

    Engine::Ref<const UIServiceConfig> _config;
    std::map<int, Slot> _slots;
};

}
