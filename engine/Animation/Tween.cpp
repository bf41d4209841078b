/*
 * Makes tweens and sequences, and runs them once a frame from one global list that owns their
 * timelines. The factories end in Custom, which adds a timeline to the list; Append and Join move
 * one out of the list into a sequence, which drives it from then on. The list advances its
 * timelines in the Tweens phase, drops the dead ones, and then resumes the coroutines that awaited
 * a tween. Tween's other methods check that the timeline is alive and pass the call on.
 */
#include "engine/Animation/Tween.h"

#include "engine/Scene/Component.h"
#include "engine/Scene/Loop.h"

namespace Engine {

namespace {

/// Owns the tweens that are in no sequence, and plays them in the order they were made.
class TweenList final : public Object {
public:
    TweenList() { Loop::On(EPhase::Tweens).Subscribe(this, &TweenList::Advance); }

    // The reference stays valid when the vector grows, as only the pointers move.
    Timeline& Add(std::unique_ptr<Timeline> timeline) { return *_timelines.emplace_back(std::move(timeline)); }
    // The owner is kept separately because the timeline may be gone by the time the waiter is
    // looked at.
    void AddWaiter(Waker waker, Timeline& timeline) { _waiters.push_back({waker, timeline, timeline.Owner()}); }

    // Leaves a null in place rather than erasing, since a callback may call this while Advance
    // goes through the list by index. A tween already in a sequence is not in the list, hence the
    // throw.
    std::unique_ptr<Timeline> Take(const Timeline& timeline) {
        const auto found = std::ranges::find(_timelines, &timeline, &std::unique_ptr<Timeline>::get);
        if (found == _timelines.end()) throw std::logic_error("A tween can be part of only one sequence.");
        return std::move(*found);
    }

    // Only marks them dead; the next Advance erases them. It looks at the list's own timelines,
    // not at parts inside sequences.
    void KillAll(const Object& owner) {
        for (const auto& timeline : _timelines)
            if (timeline && timeline->Owner() == owner.GetHandle()) timeline->Kill();
    }

private:
    struct Waiter {
        Waker waker;
        Ref<Timeline> timeline;
        Handle owner;
    };

    void Advance() {
        // By index, as callbacks add tweens; those wait for the next frame.
        for (size_t i = 0, count = _timelines.size(); i < count; ++i)
            if (_timelines[i]) AdvanceOne(*_timelines[i]);
        std::erase_if(_timelines, [](const auto& timeline) { return !timeline || !timeline->IsAlive(); });
        // After the erasing, so tweens that died this frame are destroyed before their waiters go
        // on.
        ResumeWaiters();
    }

    // An exception from a callback ends only its own tween, and the others still get their frame.
    static void AdvanceOne(Timeline& timeline) {
        try {
            timeline.Advance();
        } catch (...) {
            Log::Exception(std::current_exception(), timeline.DebugName());
            timeline.Kill();
        }
    }

    void ResumeWaiters() {
        // The list is emptied first because a resumed coroutine may await another tween and add
        // itself while this loop runs. Those that must wait longer are put back.
        for (const Waiter& waiter : std::exchange(_waiters, {})) {
            // Checked first: a dead owner also ends the tween, and its waiter must be cancelled,
            // not resumed.
            if (!waiter.owner.IsAlive())
                waiter.waker.Cancel();
            else if (!waiter.timeline || waiter.timeline->HasArrived())
                waiter.waker.Resume();
            else if (waiter.waker.Waiting())
                _waiters.push_back(waiter);
        }
    }

    std::vector<std::unique_ptr<Timeline>> _timelines; ///< Null where a sequence took one, until the next frame.
    std::vector<Waiter> _waiters;
};

Global<TweenList> tweenList;

}

Tween Tween::MoveTo(Transform& transform, Vec3 position, float seconds) {
    return To(transform, &Transform::Position, &Transform::SetPosition, position, seconds);
}

Tween Tween::ScaleTo(Transform& transform, Vec3 scale, float seconds) {
    return To(transform, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}

Tween Tween::ScaleTo(Transform& transform, float scale, float seconds) {
    return ScaleTo(transform, Vec3(scale), seconds);
}

Tween Tween::LocalRotateTo(Transform& transform, Quat rotation, float seconds) {
    return To(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, rotation, seconds);
}

// Scales the angles instead of blending two rotations, which would lose full turns: 720 degrees is
// at 180 when t is 0.25, though start and end look the same. Multiplying on the right turns it
// about its own axes.
Tween Tween::RotateBy(Transform& transform, Vec3 degrees, float seconds) {
    return Custom(transform, seconds, [=, &transform] {
        return [=, &transform, from = transform.LocalRotation()](float t) {
            transform.SetLocalRotation(glm::normalize(from * Math::FromEuler(degrees * t)));
        };
    });
}

Tween Tween::LookAt(Transform& transform, Vec3 point, float seconds) {
    return Custom(transform, seconds, [=, &transform] {
        const Quat from = transform.Rotation();
        const Vec3 direction = Math::Normalized(point - transform.Position());
        // At the point itself there is no direction to look in, so the rotation stays as it is.
        const Quat to = direction == Vec3(0) ? from : Math::LookRotation(direction);
        return [=, &transform](float t) { transform.SetRotation(Mix(from, to, t)); };
    });
}

// The starter may hold references to `owner`, because a timeline no longer advances once its owner
// is gone.
Tween Tween::Custom(const Object& owner, float seconds, Timeline::Starter start) {
    return Tween(tweenList->Add(std::make_unique<Timeline>(owner, seconds, std::move(start))));
}

// Starts with no length and grows with each part. Left empty, it finishes at its first advance and
// is then gone unless kept.
Tween Tween::Sequence(const Object& owner) {
    return Timer(owner, 0);
}

Tween Tween::Append(Tween part) const {
    // If the sequence is dead, the part stays in the list and plays by itself.
    if (IsAlive() && part.IsAlive()) _timeline->AddPart(tweenList->Take(*part._timeline), false);
    return *this;
}

Tween Tween::Join(Tween part) const {
    // Before anything was appended, it starts at 0.
    if (IsAlive() && part.IsAlive()) _timeline->AddPart(tweenList->Take(*part._timeline), true);
    return *this;
}

Tween Tween::Wait(float seconds) const {
    return IsAlive() ? Append(Timer(*_timeline->Owner().Get(), seconds)) : *this;
}

// The action is the OnComplete of a part without length, so it runs when the sequence passes that
// place forwards, again on later passes, and not on the way back.
Tween Tween::Call(std::function<void()> action) const {
    if (!IsAlive()) return *this;
    const Object* owner = _timeline->Owner().Get();
    return Append(Timer(*owner, 0).OnComplete(owner, std::move(action)));
}

Tween Tween::Ease(Curve ease) const {
    if (IsAlive()) _timeline->ease = std::move(ease);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (IsAlive()) _timeline->delay = std::max(0.0f, seconds);
    return *this;
}

// A count below 1 other than Forever plays once.
Tween Tween::Loops(int count, ELoop kind) const {
    if (!IsAlive()) return *this;
    _timeline->loops = count;
    _timeline->loopKind = kind;
    return *this;
}

Tween Tween::RealTime(bool isRealTime) const {
    if (IsAlive()) _timeline->isRealTime = isRealTime;
    return *this;
}

Tween Tween::Keep() const {
    if (IsAlive()) _timeline->isKept = true;
    return *this;
}

void Tween::Pause() const {
    if (IsAlive()) _timeline->Pause();
}

void Tween::Play() const {
    if (IsAlive()) _timeline->Play(false);
}

void Tween::PlayBackward() const {
    if (IsAlive()) _timeline->Play(true);
}

void Tween::Restart() const {
    if (IsAlive()) _timeline->Restart();
}

void Tween::Rewind() const {
    if (IsAlive()) _timeline->Rewind();
}

void Tween::Complete() const {
    if (IsAlive()) _timeline->Complete();
}

void Tween::Kill() const {
    if (IsAlive()) _timeline->Kill();
}

void Tween::KillAll(const Object& owner) {
    // Does not make the list just to find it empty.
    if (TweenList* list = tweenList.IfMade()) list->KillAll(owner);
}

void Tween::await_suspend(Waker waker) const {
    // await_ready is already true for an empty handle, so there is a timeline here.
    tweenList->AddWaiter(waker, *_timeline);
}

}
