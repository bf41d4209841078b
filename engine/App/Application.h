#pragma once

#include "engine/App/AppOptions.h"
#include "engine/App/Window.h"
#include "engine/Core/Objects/Event.h"

namespace Engine {

/// One run of the game, from boot to quit. There is one at a time, and after it the process can boot again.
/// The static members are for game code, and also answer while there is none.
class Application final : public Object {
public:
    /// A link that arrives while the game runs.
    static inline GlobalEvent<const std::string&> OnLink;
    // For what is not a component. Each follows the components' hook of the same name.
    static inline GlobalEvent<bool> OnPause;
    static inline GlobalEvent<bool> OnFocus;
    static inline GlobalEvent<> OnQuit;

    static const AppInfo& Info();
    /// For tests that run without an application.
    static void SetInfo(AppInfo info);

    /// Asks to quit once this frame is over.
    static void Quit();
    static bool IsQuitRequested();
    static void KeepScreenAwake(bool isKeptAwake);
    /// A frame for every `count` that the display shows, 1 at first. With 0 the target frame rate holds.
    static void SetVSyncCount(int count);
    /// 0 or less, as at first, is the display's rate.
    static void SetTargetFrameRate(int framesPerSecond);

    /// Boots as far as the first frame. Throws `FileError` for the data folder, `WindowError`, and `DataError` for the
    /// boot scene; what a start-up hook throws is only logged.
    explicit Application(const AppOptions& options);
    /// Pauses, quits and shuts down.
    ~Application() override;

    /// Plays until the game quits, its window is closed or `QuitSignals` is raised; in real time if it has a window.
    void Run();
    /// One frame of exactly 1/60 s, for tools and tests. During a pause that time passes without a frame.
    void Step();

    /// A window does these when it is minimised or left. They also write the stored settings.
    void SetPaused(bool isPaused);
    void SetFocus(bool hasFocus);
    bool IsPaused() const { return _isPaused; }

    /// The window; where there is none, an offscreen one of the screen's size is opened now, to take pictures with.
    Window& RequireWindow();

private:
    /// Shuts down also when booting fails, and while the window is still there to take back what was drawn with.
    struct ShutdownGuard {
        ~ShutdownGuard();
    };

    void OpenWindow(const AppOptions& options);
    void FollowWindow();
    void RunFrame(double realSeconds);
    void Draw();
    double FrameSeconds() const;

    std::unique_ptr<Window> _window;
    ShutdownGuard _shutdown;
    bool _isShown = false;
    bool _isPaused = false;
    bool _hasFocus = true;
};

}
