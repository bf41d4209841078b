#include "engine/App/Application.h"

#include "engine/App/FramePacer.h"
#include "engine/App/QuitSignals.h"
#include "engine/Audio/Audio.h"
#include "engine/Audio/Output/SoundDevice.h"
#include "engine/Content/Catalogue/Catalogue.h"
#include "engine/Content/Content.h"
#include "engine/Content/SceneLoader.h"
#include "engine/Core/Log.h"
#include "engine/Core/Math/Random.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Text/Text.h"
#include "engine/Core/Time/Time.h"
#include "engine/Core/Time/WallClock.h"
#include "engine/Input/InputQueue.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/Screen.h"
#include "engine/Scene/Hooks.h"
#include "engine/Scene/Loop.h"

#include <random>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {

namespace {

/// How long a paused game sleeps before it looks for a quit signal.
constexpr double PausedWaitSeconds = 0.25;
/// With vsync the display sets the pace. The pacer only stands by, a little faster, for when the driver stops waiting.
constexpr double PaceUnderVSync = 0.97;

struct AppState {
    AppInfo info;
    bool isQuitRequested = false;
    bool isScreenKeptAwake = false;
    int vSyncCount = 1;
    int targetFrameRate = 0;
};

Global<AppState> appState;

void OpenDataFolder(const AppOptions& options) {
    if (options.dataFolder.empty()) return;
    DataFolder::Open(options.dataFolder);
    Log::OpenFile(DataFolder::Path() / (Text::ToLower(options.info.name) + ".log"));
}

void SetClockAndChance(const AppOptions& options) {
    if (options.utcStart) WallClock::Set(*options.utcStart, options.utcOffset);
    const uint64_t seed = options.seed ? *options.seed : std::random_device()();
    Random::Shared() = Random(seed);
    Log::Info("{} {} started at {} with seed {}.", options.info.name, options.info.version,
              WallClock::Now().ToRoundTrip(), seed);
}

void LoadFirstScene(const AppOptions& options) {
    for (const std::filesystem::path& folder : options.contentFolders) Content::Mount(folder);
    Catalogue::MountDownloadedPacks();
    for (const auto& hook : options.beforeFirstScene) Guarded(nullptr, hook);
    if (!options.bootScene.empty()) SceneLoader::LoadNow(options.bootScene);
    for (const auto& hook : options.afterFirstScene) Guarded(nullptr, hook);
}

}

const AppInfo& Application::Info() {
    return appState->info;
}

void Application::SetInfo(AppInfo info) {
    appState->info = std::move(info);
}

void Application::Quit() {
    appState->isQuitRequested = true;
}

bool Application::IsQuitRequested() {
    return appState->isQuitRequested || QuitSignals::WasRaised();
}

void Application::KeepScreenAwake(bool isKeptAwake) {
    appState->isScreenKeptAwake = isKeptAwake;
}

void Application::SetVSyncCount(int count) {
    appState->vSyncCount = std::max(count, 0);
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    appState->targetFrameRate = framesPerSecond;
}

Application::Application(const AppOptions& options) {
#if defined(__GLIBC__)
    // Every thread allocates from the one heap. With arenas of their own, the driver's drawing threads and the workers
    // that build a screen's parts kept what they had allocated once it was handed on: opening the pet room held 2 MiB
    // more at its peak.
    mallopt(M_ARENA_MAX, 1);
#endif
    SetInfo(options.info);
    OpenDataFolder(options);
    SetClockAndChance(options);
    if (options.size) Screen::SetShape({options.size->x, options.size->y});
    if (options.hasWindow) OpenWindow(options);
    LoadFirstScene(options);
}

Application::~Application() {
    SetPaused(true);
    Hooks::Quit();
    OnQuit.Notify();
    StoredSettings::Flush();

    // Components may still store something as they are destroyed.
    Scenes::CloseAll();
    StoredSettings::Flush();
    Log::Info("Quit after {} frames.", Time::Frame());
}

Application::ShutdownGuard::~ShutdownGuard() {
    Loop::Shutdown();
}

void Application::Run() {
    FramePacer pacer;
    while (!IsQuitRequested()) {
        if (!_isShown) {
            Step();
        } else if (_isPaused) {
            _window->WaitForEvents(PausedWaitSeconds);
            Time::Skip(pacer.Lap());
        } else {
            RunFrame(pacer.Lap());
            pacer.WaitForNextFrame(FrameSeconds());
        }
        FollowWindow();
    }
}

void Application::Step() {
    FollowWindow();
    _isPaused ? Time::Skip(Loop::FixedFrame) : RunFrame(Loop::FixedFrame);
}

void Application::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    Log::Info("{}", isPaused ? "Paused." : "Resumed.");
    if (isPaused) InputQueue::CancelTouches();
    Hooks::Pause(isPaused);
    OnPause.Notify(isPaused);
    StoredSettings::Flush();
}

void Application::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
    if (!hasFocus) InputQueue::CancelTouches();
    Hooks::Focus(hasFocus);
    OnFocus.Notify(hasFocus);
    StoredSettings::Flush();
}

Window& Application::RequireWindow() {
    if (!_window) _window = std::make_unique<Window>(WindowOptions{Info().name, Screen::Size(), true});
    return *_window;
}

void Application::OpenWindow(const AppOptions& options) {
    _window = std::make_unique<Window>(WindowOptions{options.info.name, options.size});
    _isShown = true;
    _window->OnMinimised.Subscribe(this, &Application::SetPaused);
    _window->OnFocus.Subscribe(this, &Application::SetFocus);
    _window->OnCloseRequested.Subscribe(this, &Application::Quit);
    _window->Clear(options.splashColor);
    _window->Present();
    Audio::SetOutput(OpenSoundDevice());
}

void Application::FollowWindow() {
    if (!_isShown) return;
    _window->SetVSyncCount(appState->vSyncCount);
    _window->SetScreenAwake(appState->isScreenKeptAwake && !_isPaused);
    _window->PumpEvents();
}

void Application::RunFrame(double realSeconds) {
    Loop::Step(realSeconds);
    StoredSettings::FlushIfDue();
    if (_isShown) Draw();
}

void Application::Draw() {
    // The frame before is shown once this one's step is done: the driver's threads filled it meanwhile, where showing
    // it at once had the game wait for them and them wait for the next step. Each frame is seen a step later.
    _window->PresentQueued();
    Renderer::DrawFrame();
    _window->Queue();
}

double Application::FrameSeconds() const {
    if (appState->vSyncCount == 0 && appState->targetFrameRate > 0) return 1.0 / appState->targetFrameRate;
    const double seconds = std::max(appState->vSyncCount, 1) / static_cast<double>(_window->RefreshRate());
    return _window->HasVSync() ? seconds * PaceUnderVSync : seconds;
}

}
