/*
 * Keeps the state of the adverts by unit id, and turns calls into loads, dialogs and views. The
 * private tasks take the id by value, because they go on after the call and must not depend on the
 * caller's string.
 */
#pragma once

#include "engine/Scene/Entity.h"
#include "platform/IMediation.h"
#include "platform/Local/LocalService.h"

namespace Platform {

/// Shows the cards of content/Services/Adverts/ as adverts. Told to fail, it starts but neither loads nor shows.
class LocalMediation final : public LocalService, public IMediation {
public:
    LocalMediation() : LocalService("adverts") {}

    Engine::Task<> Initialize(std::string key) override;
    // The default position belongs to the interface alone, so a call through this class has to
    // name one.
    void Load(EAdFormat format, const std::string& unit, EAdPosition position) override;
    bool IsReady(const std::string& unit) const override;
    void Show(EAdFormat format, const std::string& unit) override;
    void Hide(const std::string& unit) override;
    void Destroy(const std::string& unit) override;
    void SetBackground(const std::string& unit, Engine::Color color) override;
    void SetExtraParameter(const std::string& unit, std::string_view key, std::string_view value) override;

    float BannerHeight() const override { return 50; }
    float Density() const override;
    Engine::Task<> ShowConsentForm() override;

private:
    struct Unit {
        EAdFormat format = EAdFormat::Banner;
        EAdPosition position = EAdPosition::BottomCenter;
        Engine::Color background;
        Engine::Json extraParameters = Engine::Json::Map();
        // Pending while a fetch runs, which keeps `Load` from starting a second one.
        Engine::Task<> loading;
        bool isReady = false;
        // Only for a banner or a rectangle, which stays while the game goes on.
        bool isWanted = false;
        Engine::Ref<Engine::Entity> view;
    };

    Engine::Task<> Fetch(std::string unit);
    Engine::Task<> PlayFullScreen(EAdFormat format, std::string unit);
    Engine::Task<> RefreshView(std::string unit);
    void Notify(EAdNotice kind, EAdFormat format, const std::string& unit);

    // An entry appears on the first call that names its unit, except `IsReady`, and is reset
    // rather than erased. References to entries stay valid while others are added.
    std::map<std::string, Unit> _units;
};

}
