#include "tools/playtest/Playthrough.h"

#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Text/Text.h"
#include "engine/Core/Time/WallClock.h"
#include "engine/Scene/Loop.h"

namespace Playtest {

using namespace Engine;

Playthrough::Playthrough(AppOptions options, bool echoesLog)
    : _options(std::move(options)), _echoesLog(echoesLog), _chance(~_options.seed.value()) {}

Application& Playthrough::Start() {
    if (IsStarted()) return *_application;

    // The game that was killed, or the change of its data before the start, is over.
    _isKilled = false;
    _logged.clear();
    Log::OnEntry.Subscribe(this, &Playthrough::OnLogEntry);
    _application = std::make_unique<Application>(_options);
    // A later start is not opened by the same link, and does not draw the same numbers again.
    _options.info.startLink.clear();
    ++*_options.seed;

    StepFrame();
    return *_application;
}

void Playthrough::Quit() {
    if (!IsStarted()) return;
    _options.utcStart = WallClock::UtcNow();
    // A killed game writes nothing as it goes, and the shutdown ends the power cut.
    _application.reset();
    RequireNoErrors();
}

void Playthrough::Kill() {
    Files::CutPower();
    _isKilled = true;
}

void Playthrough::SetPaused(bool isPaused) {
    Application& application = Start();
    if (isPaused) application.SetFocus(false);
    application.SetPaused(isPaused);
    if (!isPaused) application.SetFocus(true);
}

void Playthrough::ChangeData(const std::function<void()>& change) {
    if (IsStarted()) return change();

    Log::OnEntry.Subscribe(this, &Playthrough::OnLogEntry);
    DataFolder::Open(_options.dataFolder);
    // What a new record holds may depend on the date, which is the script's and not the machine's.
    if (_options.utcStart) WallClock::Set(*_options.utcStart, _options.utcOffset);
    change();
    StoredSettings::Flush();
    Loop::Shutdown();
}

void Playthrough::StepFrame() {
    if (_isKilled) throw Killed();
    Start().Step();
    if (_options.hasWindow) _pacer.WaitForNextFrame(Loop::FixedFrame);
    RequireNoErrors();
    if (_isKilled) throw Killed();
    if (Application::IsQuitRequested()) throw StepFailure("the game has quit");
}

void Playthrough::Wait(float seconds) {
    WaitUntil(seconds, [] { return false; });
}

bool Playthrough::WaitUntil(float seconds, const std::function<bool()>& isOver) {
    Start();
    for (int framesLeft = FramesIn(seconds); !isOver(); --framesLeft) {
        if (framesLeft == 0) return false;
        StepFrame();
    }
    return true;
}

void Playthrough::RequireNoErrors() const {
    if (!_errors.empty()) throw StepFailure("the game logged:\n  {}", Text::Join(_errors, "\n  "));
}

void Playthrough::OnLogEntry(const LogEntry& entry) {
    const std::string& line = _logged.emplace_back(Log::Format(entry));
    if (_echoesLog) fmt::print(stderr, "{}\n", line);

    const auto allowsLine = [&](const std::string& text) { return Text::Contains(line, text); };
    if (entry.level >= ELogLevel::Error && std::ranges::none_of(_allowed, allowsLine)) _errors.push_back(line);
}

int FramesIn(float seconds) {
    return Math::RoundToInt(seconds / Loop::FixedFrame);
}

}
