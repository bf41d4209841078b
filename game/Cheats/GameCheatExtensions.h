#pragma once

#include "game/Cheats/ACheatExtensions.h"
#include "game/Core/Notifications/NotificationSystem.h"
#include "game/Core/Settings/RenderScaleAdjuster.h"

// The pages for the rest of the game: challenge levels, invites, reminders, the render scale, and what the player owns.
namespace Ostrand::Cheats {

class ChallengeLevelsCheatExtensions final : public ACheatExtensions {
public:
    std::string Category() const override { return "05: ChallengeLevels"; }
    void ListOptions(Velmor::UI::DebugOptionList& list) override;

private:
    bool _shouldShowRatePopupForAllLevels = false;
};

class FriendInviteCheatExtension final : public ACheatExtensions {
public:
    std::string Category() const override { return "06: Friend Invite"; }
    void ListOptions(Velmor::UI::DebugOptionList& list) override;
    static void ResetFriendInviteRewardClaimedState();
};

class NotificationCheatExtension final : public ACheatExtensions {
public:
    static void Initialize(Core::NotificationSystem& notificationSystem);
    static Engine::Ref<NotificationCheatExtension> Instance() { return instance->get(); }

    std::string Category() const override { return "08: Notifications"; }
    void ListOptions(Velmor::UI::DebugOptionList& list) override;
    /// Every reminder one second from now, for the rest of the run.
    void SendAllNotifications() const;

private:
    Engine::Ref<Core::NotificationSystem> _notificationSystem;

    static inline Engine::Global<std::unique_ptr<NotificationCheatExtension>> instance;
};

class RenderScaleCheatExtension final : public ACheatExtensions {
public:
    static void Initialize(Core::RenderScaleAdjuster& adjuster);
    static Engine::Ref<RenderScaleCheatExtension> Instance() { return instance->get(); }

    std::string Category() const override { return "12: RenderScale"; }
    void ListOptions(Velmor::UI::DebugOptionList& list) override;

    float TargetDPI() const { return (*adjuster)->TargetDPI(); }
    /// Kept for `SetRenderScale`; the field goes on showing the density in use.
    void SetTargetDPI(float dpi);
    void SetRenderScale() const { (*adjuster)->SetRenderScale(_targetDPI); }

private:
    RenderScaleCheatExtension() : _targetDPI((*adjuster)->TargetDPI()) {}

    float _targetDPI;

    static inline Engine::Global<std::unique_ptr<RenderScaleCheatExtension>> instance;
    static inline Engine::Global<Core::RenderScaleAdjuster*> adjuster;
};

/// No adverts, and every skin or trail.
class DebuggerCheatExtensions final : public ACheatExtensions {
public:
    std::string Category() const override { return ""; }
    void ListOptions(Velmor::UI::DebugOptionList& list) override;

    static bool NoAds();
    void SetNoAds(bool isUnlocked);
    /// In the save only: the file is written by the next save.
    static void UnlockAllSkins();
    static void UnlockAllTrails();
};

}
