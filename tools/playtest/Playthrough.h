#pragma once

#include "engine/App/Application.h"
#include "engine/App/FramePacer.h"
#include "engine/Core/Log.h"
#include "engine/Core/Math/Random.h"

namespace Playtest {

/// A step could not be done, or found something else than it expected. The message says what was seen.
struct StepFailure : std::runtime_error {
    template <class... Args>
    explicit StepFailure(fmt::format_string<Args...> format, Args&&... args)
        : runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

/// The game was killed, as a power cut would kill it. No failure: the script goes on at its next `restart`.
struct Killed {};

/// The game as a script plays it: on a fixed clock, and over any number of starts on one data folder.
class Playthrough final : public Engine::Object {
public:
    /// `options` must have a data folder, a seed and a time.
    Playthrough(Engine::AppOptions options, bool echoesLog);

    bool IsStarted() const { return _application != nullptr; }
    /// The running game. If it has to start now, it also runs its first frame.
    Engine::Application& Start();
    /// Quits as a player would, or ends a killed game. The wall clock keeps its time for the next start.
    void Quit();
    /// Nothing more reaches the disk from now on, and the game is over once its frame ends: each step that would go
    /// on with it throws `Killed`, until the next start.
    void Kill();
    bool IsKilled() const { return _isKilled; }
    /// Sends the game to the background, where it also loses the focus, or brings it back.
    void SetPaused(bool isPaused);
    /// What the next start will be made with.
    Engine::AppOptions& NextStart() { return _options; }
    /// Calls `change` with the data folder open, without starting the game for it.
    void ChangeData(const std::function<void()>& change);

    // Each of these starts the game, and fails as soon as it logs an error that is not allowed.
    void StepFrame();
    void Wait(float seconds);
    /// Asks now and after each frame; answers false when the time has run out.
    bool WaitUntil(float seconds, const std::function<bool()>& isOver);

    /// Errors that contain `text` are expected from now on.
    void Allow(std::string text) { _allowed.push_back(std::move(text)); }
    void RequireNoErrors() const;
    /// The lines of the log since the game last started.
    const std::vector<std::string>& Logged() const { return _logged; }

    /// The script's own chance, which leaves the game's alone.
    Engine::Random& Chance() { return _chance; }

private:
    void OnLogEntry(const Engine::LogEntry& entry);

    Engine::AppOptions _options;
    bool _echoesLog;
    Engine::Random _chance;
    Engine::FramePacer _pacer;
    std::vector<std::string> _allowed;
    std::vector<std::string> _logged;
    std::vector<std::string> _errors;
    bool _isKilled = false;
    std::unique_ptr<Engine::Application> _application; ///< Last, since it logs as it ends.
};

/// The whole number of frames that is nearest to that time.
int FramesIn(float seconds);

}
