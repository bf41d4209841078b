#pragma once

#include "engine/Core/Math/Color.h"
#include "engine/Core/Math/Math.h"
#include "engine/Core/Objects/Event.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Engine {

/// There is no display, or it cannot draw the game; the message is one sentence for the player.
struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title;
    std::optional<glm::ivec2> size; ///< By default 9:16, nearly as high as the desktop.
    bool isOffscreen = false;       ///< Needs no display, shows nothing and keeps its size: for taking pictures.
};

/// The one window, with an OpenGL ES 3.1 context that is current for as long as it lives. Its default framebuffer has
/// depth and stencil, and is multisampled unless the processor has to draw it for a display.
class Window {
public:
    Event<bool> OnMinimised;
    Event<bool> OnFocus;
    Event<> OnCloseRequested;

    /// Throws `WindowError`.
    explicit Window(const WindowOptions& options);

    /// Whether there is anything to draw with.
    static bool HasContext();
    /// Whether the processor draws, for want of a graphics card.
    static bool IsSoftwareRenderer();
    /// Runs `work` in a context of its own for the current window, and lets that context go right after, with all
    /// that the driver kept for it; then the window's context is current again. Answers false, and runs nothing, when
    /// no such context can be had.
    static bool InSpareContext(const std::function<void()>& work);

    /// Passes on what has happened since the last call.
    void PumpEvents();
    /// Sleeps until there is something to pass on, or for that long.
    void WaitForEvents(double seconds);

    void Clear(Color color);
    /// Shows what was drawn.
    void Present();
    /// Has the driver fill what was drawn while this thread goes on, to be shown by `PresentQueued`.
    void Queue();
    /// Shows what was queued last, once, if nothing showed it yet.
    void PresentQueued();

    /// The display's frames a second.
    int RefreshRate() const;
    /// How many of the display's frames each `Present` waits for, where the driver can.
    void SetVSyncCount(int count);
    bool HasVSync() const { return _hasVSync; }
    void SetScreenAwake(bool isKeptAwake);

private:
    /// The connection to the display.
    struct Video {
        explicit Video(bool isOffscreen);
        ~Video();
    };

    bool TryCreate(const std::string& title, glm::ivec2 size, int samples);
    void Handle(const SDL_Event& event);
    Vec2 SizeInPoints() const;
    void UpdateScreen();

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::optional<int> _vSyncCount;
    bool _hasVSync = false;
    bool _isQueued = false; ///< A frame was drawn that is not yet shown.
};

}
