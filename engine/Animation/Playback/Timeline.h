#pragma once

#include "engine/Animation/Curve.h"
#include "engine/Core/Objects/Event.h"

namespace Engine {

enum class ELoop {
    Restart, ///< Every pass runs from the start to the end.
    Yoyo,    ///< Every second pass runs backwards.
};

/// What a `Tween` is a handle to: a position in time, and the change or the parts that follow it.
class Timeline final : public Object {
public:
    static constexpr int Forever = -1;

    /// Shows the change at an eased fraction of its way.
    using Change = std::function<void(float)>;
    /// Notes the start values, when the time has come.
    using Starter = std::function<Change()>;

    Timeline(const Object& owner, float seconds, Starter start);

    std::string DebugName() const override;
    Handle Owner() const { return _owner; }
    bool IsAlive() const { return !_isKilled && _owner.IsAlive(); }
    bool IsPlaying() const { return _isPlaying; }
    /// Has stopped at its start or its end.
    bool HasArrived() const { return !_isPlaying && (_isComplete || _isRewound); }

    /// Makes `part` start with the last part that did not join, or else after all of them.
    void AddPart(std::unique_ptr<Timeline> part, bool joins);

    /// Plays this frame's share.
    void Advance();
    void Play(bool isBackward);
    void Pause();
    void Restart();
    void Rewind();
    void Complete();
    void Kill();

    Curve ease = EEase::OutQuad;
    float delay = 0;
    int loops = 1;
    ELoop loopKind = ELoop::Restart;
    bool isRealTime = false;
    bool isKept = false;

    Event<> OnComplete;
    Event<> OnLoop;
    Event<> OnRewind;

private:
    struct Part {
        double start;
        std::unique_ptr<Timeline> timeline;
    };

    /// Of all passes together.
    double Length() const;
    double PassStart() const { return _pass * _seconds; }
    bool IsMirrored(int pass) const { return loopKind == ELoop::Yoyo && pass % 2 == 1; }

    void MoveForward(double position);
    void MoveBackward(double position);
    void FollowSequence(double time, bool isBackward);

    // Callbacks may steer the timeline while it moves. These answer false when one did, and the move is then dropped.
    bool ShowPass(double time) { return Show(IsMirrored(_pass) ? _seconds - time : time, IsMirrored(_pass)); }
    bool Show(double time, bool isBackward);
    bool Raise(const Event<>& event);

    void ArriveAtStart();
    void Finish();
    void Reset();

    Handle _owner;
    double _seconds; ///< Of one pass.
    Starter _start;
    Change _change;
    std::vector<Part> _parts;
    double _joinAt = 0;

    double _waited = 0; ///< Of the delay.
    double _position = 0;
    int _pass = 0;
    uint32_t _commands = 0; ///< Counts the calls that steer it.
    bool _isPlaying = true;
    bool _isBackward = false;
    bool _isUnderWay = false; ///< Has been shown since it was last at its start.
    bool _isComplete = false;
    bool _isRewound = false;
    bool _isKilled = false;
};

}
