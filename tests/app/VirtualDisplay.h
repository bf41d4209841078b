#pragma once

#include "tests/Support/Process.h"
#include "tests/Support/ScopedVariable.h"

#include <memory>

#include <xcb/xcb.h>

namespace Engine {

/// A desktop of 1280x800 that nobody sees or hears, on which windows open for as long as it lives. It has no window
/// manager, and does to the one window what a manager would.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// Waits for the window to be shown.
    bool AwaitWindow();
    void Close();
    void SetMinimised(bool isMinimised);
    void Resize(uint32_t width, uint32_t height);
    /// What the window shows at a pixel from its top left, as 0xRRGGBB.
    std::optional<uint32_t> ColorAt(int16_t x, int16_t y);

private:
    std::string AwaitName();
    xcb_atom_t Atom(std::string_view name);
    xcb_window_t FindShownWindow();

    Process _server;
    ScopedVariable _display;
    ScopedVariable _driver{"SDL_VIDEODRIVER", "x11"};
    ScopedVariable _sound{"SDL_AUDIODRIVER", "dummy"};
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> _connection;
    xcb_window_t _window = XCB_NONE;
};

}
