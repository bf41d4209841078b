#include "engine/App/Window.h"

#include "engine/App/WindowInput.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text/Text.h"
#include "engine/Input/Input.h"
#include "engine/Render/Screen.h"

#include <algorithm>
#include <cstdlib>

#include <GLES3/gl31.h>
#include <SDL.h>
#if defined(__linux__)
#include <sched.h>
#endif

namespace Engine {

namespace {

constexpr int SmoothingSamples = 4;
constexpr int UsualRefreshRate = 60;
constexpr glm::ivec2 SmallestWindow{180, 320};
/// Leaves room for the title bar, which the desktop does not tell of.
constexpr double ShareOfDesktop = 0.9;
/// Mesa's software renderer would start a drawing thread for every core and wait for the slowest at the end of each
/// frame: on a busy processor that wait is what makes a frame late, and each thread costs processor time of its own. So
/// it gets one for each of these many pixels of the window as it opens, and one fewer than the cores that the game may
/// run on, which leaves one to the game's thread: on three cores at 540x960, three drawing threads made no frame
/// sooner than two, and one made them later. A window made larger later keeps them.
constexpr int PixelsPerDrawingThread = 540 * 960 / 2;
constexpr int MostDrawingThreads = 4;

const char* VideoDrivers(bool isOffscreen) {
    if (isOffscreen) return "offscreen";
    // Left to choose, SDL would settle for an invisible window where there is no display.
    return std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

glm::ivec2 SizeFittingDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return {Screen::Width(), Screen::Height()};
    const int unit = Math::FloorToInt(ShareOfDesktop * std::min(desktop.w / 9.0, desktop.h / 16.0));
    return glm::max(glm::ivec2(9, 16) * unit, SmallestWindow);
}

int UsableCores() {
#if defined(__linux__)
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return CPU_COUNT(&cores);
#endif
    return SDL_GetCPUCount();
}

std::string_view RendererName() {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "";
}

}

Window::Video::Video(bool isOffscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, VideoDrivers(isOffscreen),
                            isOffscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;

    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw WindowError(fmt::format("There is no display to open a window on ({}).", reason));
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const WindowOptions& options)
    : _video(options.isOffscreen), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    const glm::ivec2 size = options.size ? *options.size : SizeFittingDesktop();
    // Read when the driver is loaded, with the first window; a value that the user set stands.
    const int threads = std::clamp(Math::CeilToInt(size.x * size.y / float(PixelsPerDrawingThread)), 1,
                                   std::max(1, std::min(MostDrawingThreads, UsableCores() - 1)));
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);

    // Only a context can tell who draws, so a smooth window takes the place of a plain one before either is shown.
    bool isOpen = TryCreate(options.title, size, 0);
    if (isOpen && (options.isOffscreen || !IsSoftwareRenderer()))
        isOpen = TryCreate(options.title, size, SmoothingSamples) || TryCreate(options.title, size, 0);
    if (!isOpen) throw WindowError(fmt::format("The graphics driver has no OpenGL ES 3.1 ({}).", SDL_GetError()));

    if (!options.isOffscreen) {
        const glm::ivec2 smallest = glm::min(SmallestWindow, options.size.value_or(SmallestWindow));
        SDL_SetWindowMinimumSize(_window.get(), smallest.x, smallest.y);
        SDL_ShowWindow(_window.get());
        UpdateScreen();
        Log::Info("Opened a window of {}x{}, drawn by {}.", Screen::Width(), Screen::Height(), RendererName());
    }
}

bool Window::HasContext() {
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext();
}

bool Window::IsSoftwareRenderer() {
    constexpr std::string_view Names[] = {"llvmpipe", "softpipe", "swiftshader", "software"};
    return std::ranges::any_of(Names, [](auto name) { return Text::ContainsIgnoringCase(RendererName(), name); });
}

bool Window::InSpareContext(const std::function<void()>& work) {
    SDL_Window* const window = SDL_GL_GetCurrentWindow();
    const SDL_GLContext own = SDL_GL_GetCurrentContext();
    if (!window || !own) return false;
    // A new context is current from the start.
    const SDL_GLContext spare = SDL_GL_CreateContext(window);
    const auto goBack = [&] {
        SDL_GL_MakeCurrent(window, own);
        if (spare) SDL_GL_DeleteContext(spare);
    };
    if (!spare) {
        goBack();
        return false;
    }
    try {
        work();
    } catch (...) {
        goBack();
        throw;
    }
    goBack();
    return true;
}

void Window::PumpEvents() {
    if (Input::IsTyping() != (SDL_IsTextInputActive() == SDL_TRUE))
        Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::WaitForEvents(double seconds) {
    SDL_WaitEventTimeout(nullptr, Math::CeilToInt(seconds * 1000));
}

void Window::Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
    _isQueued = false;
}

void Window::Queue() {
    glFlush();
    _isQueued = true;
}

void Window::PresentQueued() {
    if (_isQueued) Present();
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

void Window::SetVSyncCount(int count) {
    if (std::exchange(_vSyncCount, count) == count) return;
    // A software renderer accepts the request, and then does not wait.
    _hasVSync = SDL_GL_SetSwapInterval(count) == 0 && count > 0 && !IsSoftwareRenderer();
}

void Window::SetScreenAwake(bool isKeptAwake) {
    isKeptAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool Window::TryCreate(const std::string& title, glm::ivec2 size, int samples) {
    _context.reset();
    _window.reset();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    return _context != nullptr;
}

void Window::Handle(const SDL_Event& event) {
    QueueWindowInput(event, SizeInPoints());
    if (event.type == SDL_QUIT) OnCloseRequested();
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(_window.get())) return;

    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: UpdateScreen(); break;
    case SDL_WINDOWEVENT_MINIMIZED: OnMinimised(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: OnMinimised(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: OnFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: OnFocus(false); break;
    }
}

Vec2 Window::SizeInPoints() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void Window::UpdateScreen() {
    ScreenShape shape;
    SDL_GL_GetDrawableSize(_window.get(), &shape.width, &shape.height);
    shape.dpi *= static_cast<float>(shape.width) / SizeInPoints().x;
    Screen::SetShape(shape);
}

}
