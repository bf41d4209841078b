/*
 * Moves a position through the passes of a tween or sequence, showing the change at each step and
 * raising the events on the way. Advance adds the frame's time and calls MoveForward or
 * MoveBackward, which go through Show; a sequence's Show passes the time on to its parts by
 * FollowSequence. Callbacks may steer the timeline in the middle of a move, so steering calls
 * raise _commands, and a move that finds the count changed gives up.
 */
#include "engine/Animation/Playback/Timeline.h"

#include "engine/Core/Time/Time.h"

#include <limits>

namespace Engine {

namespace {

/// Keeps the rounding in a sum of frames from costing a whole frame more.
constexpr double TimelineTolerance = 1e-5;

}

Timeline::Timeline(const Object& owner, float seconds, Starter start)
    : _owner(owner.GetHandle()), _seconds(std::max(0.0f, seconds)), _start(std::move(start)) {}

std::string Timeline::DebugName() const {
    return _owner.IsAlive() ? "a tween of " + _owner.Get()->DebugName() : "a tween";
}

// The part's delay and length are read once, here. After parts of 1 and 2 seconds, a joining one
// of 3 seconds with a delay of 0.5 starts at 1.5 and stretches the pass to 4.5.
void Timeline::AddPart(std::unique_ptr<Timeline> part, bool joins) {
    if (!joins) _joinAt = _seconds;
    // An endless part would give the sequence no end.
    if (part->loops == Forever) part->loops = 1;
    // Otherwise the part would kill itself at its end and could not be replayed or run backwards.
    part->isKept = true;
    const double start = _joinAt + part->delay;
    _seconds = std::max(_seconds, start + part->Length());
    _parts.push_back({start, std::move(part)});
}

void Timeline::Advance() {
    if (!_isPlaying || !IsAlive()) return;
    const double seconds = isRealTime ? Time::RealDelta() : Time::Delta();
    if (_isBackward) return MoveBackward(_position - seconds);
    if (_isUnderWay) return MoveForward(_position + seconds);

    _waited += seconds;
    // Time beyond the delay is not lost: 0.52 waited of 0.5 starts at 0.02.
    if (_waited >= delay - TimelineTolerance) MoveForward(std::max(0.0, _waited - delay));
}

void Timeline::Play(bool isBackward) {
    ++_commands;
    _isBackward = isBackward;
    _isPlaying = !(isBackward ? _isRewound : _isComplete);
}

void Timeline::Pause() {
    ++_commands;
    _isPlaying = false;
}

void Timeline::Restart() {
    Reset();
    Play(false);
}

void Timeline::Rewind() {
    // Read before Reset sets it, so that rewinding twice raises OnRewind once.
    const bool wasRewound = _isRewound;
    Reset();
    if (!wasRewound) Raise(OnRewind);
}

void Timeline::Complete() {
    Pause();
    if (_isComplete) return;
    if (loops != Forever) return MoveForward(Length());

    _position = PassStart() + _seconds;
    _isUnderWay = true;
    _isRewound = false;
    if (ShowPass(_seconds)) Finish();
}

void Timeline::Kill() {
    if (std::exchange(_isKilled, true)) return;
    Pause();
    Expire();
}

double Timeline::Length() const {
    // An endless timeline of zero seconds has length 0, so MoveForward finishes instead of looping
    // without end.
    return loops == Forever && _seconds > 0 ? std::numeric_limits<double>::infinity() : _seconds * std::max(loops, 1);
}

void Timeline::MoveForward(double position) {
    if (_isComplete) return;
    _isUnderWay = true;
    _isRewound = false;
    // A long step shows the end of every pass it crosses: with passes of 1 second, position 2.5
    // shows two ends and then 0.5 of the third.
    while (position >= PassStart() + _seconds - TimelineTolerance) {
        _position = PassStart() + _seconds;
        if (!ShowPass(_seconds)) return;
        if (_position >= Length() - TimelineTolerance) return Finish();

        ++_pass;
        // Going back to the start undoes the parts in reverse order.
        if (loopKind == ELoop::Restart && !Show(0, true)) return;
        if (!Raise(OnLoop)) return;
    }
    _position = position;
    ShowPass(position - PassStart());
}

void Timeline::MoveBackward(double position) {
    _isComplete = false;
    if (position <= TimelineTolerance) return ArriveAtStart();
    while (position < PassStart()) {
        --_pass;
        if (!ShowPass(_seconds)) return;
    }
    _position = position;
    const double time = position - PassStart();
    Show(IsMirrored(_pass) ? _seconds - time : time, !IsMirrored(_pass));
}

void Timeline::FollowSequence(double time, bool isBackward) {
    if (!IsAlive()) return;
    if (!isBackward && time >= -TimelineTolerance) MoveForward(std::max(time, 0.0));
    // A part is left alone until the time falls back inside it; the test for zero lets parts
    // without length rewind too.
    if (isBackward && _isUnderWay && (time <= 0 || time < Length())) MoveBackward(time);
}

bool Timeline::Show(double time, bool isBackward) {
    const uint32_t commands = _commands;
    // Emptied as it is called, so start values are noted only once.
    if (_start) _change = std::exchange(_start, {})();
    // Without length it is at its end going forwards and at its start going backwards.
    const double fraction = _seconds > 0 ? time / _seconds : !isBackward;
    if (_change) _change(ease.Evaluate(static_cast<float>(fraction)));

    const size_t count = _parts.size();
    for (size_t i = 0; i < count && commands == _commands && IsAlive(); ++i) {
        const Part& part = _parts[isBackward ? count - 1 - i : i];
        part.timeline->FollowSequence(time - part.start, isBackward);
    }
    return commands == _commands && IsAlive();
}

bool Timeline::Raise(const Event<>& event) {
    const uint32_t commands = _commands;
    if (IsAlive()) event.Notify();
    return commands == _commands && IsAlive();
}

void Timeline::ArriveAtStart() {
    Reset();
    if (Raise(OnRewind) && !isKept) Kill();
}

void Timeline::Finish() {
    _isComplete = true;
    _isPlaying = false;
    Raise(OnLoop);
    if (_isComplete) Raise(OnComplete);
    // A listener may have restarted it or sent it backwards, and then it must live on.
    if (_isComplete && !_isPlaying && !isKept) Kill();
}

void Timeline::Reset() {
    Pause();
    _waited = _position = 0;
    _pass = 0;
    _isUnderWay = _isComplete = false;
    _isRewound = true;
    Show(0, true);
}

}
