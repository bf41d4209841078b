#pragma once

#include "engine/Ui/Graphics/Sprite.h"
#include "framework/Core/Definitions/ADefinition.h"
#include "framework/RemoteConfig/ALiveEventSystemData.h"

namespace Ostrand::Core {

struct LiveEventDefinitionException : std::logic_error {
    using std::logic_error::logic_error;
};

/// Names a live event, for the cosmetics and decorations that belong to it.
class LiveEventDefinition final : public Velmor::Core::ADefinition {
public:
    static void Describe(Engine::TypeBuilder<LiveEventDefinition>& type);

    Engine::Ref<Engine::Sprite> EventIcon() const { return eventIcon; }
    bool IsActive() const { return liveEventData->IsActive(); }
    bool IsEarlyAccess() const { return liveEventData->IsTimeEarlyAccess(); }

    /// The event's settings. When they are no `T`, that is logged and the reference is empty.
    template <class T> Engine::Ref<T> GetEventData(std::string_view callingMember = __builtin_FUNCTION()) const {
        const Engine::Ref<T> data = liveEventData.As<T>();
        if (!data) LogUnknownData(typeid(T), callingMember);
        return data;
    }

private:
    void LogUnknownData(const std::type_info& wanted, std::string_view callingMember) const;

    Engine::Ref<Engine::Sprite> eventIcon;
    Engine::Ref<Velmor::RemoteConfig::ALiveEventSystemData> liveEventData;
};

}
