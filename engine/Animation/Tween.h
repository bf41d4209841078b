#pragma once

#include "engine/Animation/Playback/Timeline.h"
#include "engine/Core/Async/Coroutine.h"
#include "engine/Core/Math/Color.h"

namespace Engine {

class Transform;

/// A change that is spread over time. It plays from this frame on, eased `OutQuad` in game time, and takes its start
/// value when its delay is over. It outlasts its owner's deactivation, but not its destruction. This is only a handle:
/// dropping it stops nothing, and every method does nothing once the tween is gone.
class Tween {
public:
    static constexpr int Forever = Timeline::Forever;

    Tween() = default;

    // These belong to the transform.
    static Tween MoveTo(Transform& transform, Vec3 position, float seconds);
    static Tween ScaleTo(Transform& transform, Vec3 scale, float seconds);
    static Tween ScaleTo(Transform& transform, float scale, float seconds);
    /// The short way round.
    static Tween LocalRotateTo(Transform& transform, Quat rotation, float seconds);
    /// About its own axes, and by more than a full turn if need be.
    static Tween RotateBy(Transform& transform, Vec3 degrees, float seconds);
    static Tween LookAt(Transform& transform, Vec3 point, float seconds);

    /// Moves a property of its owner: `Tween::To(*image, &Image::Fill, &Image::SetFill, 1, 0.2f)`.
    template <class Owner, class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter, Owner&>>>
    static Tween To(Owner& owner, Getter get, Setter set, std::type_identity_t<T> to, float seconds) {
        return Custom(owner, seconds, [=, &owner] {
            return
                [=, &owner, from = T(std::invoke(get, owner))](float t) { std::invoke(set, owner, Mix(from, to, t)); };
        });
    }
    /// Hands `set` each value on the way: a float, int, vector, rotation or colour.
    template <class T>
    static Tween Value(const Object& owner, T from, std::type_identity_t<T> to, float seconds,
                       std::invocable<T> auto set) {
        return Custom(owner, seconds, [=] { return [=](float t) { set(Mix(from, to, t)); }; });
    }
    static Tween Custom(const Object& owner, float seconds, Timeline::Starter start);
    /// Changes nothing: for its `OnComplete` or `OnLoop`.
    static Tween Timer(const Object& owner, float seconds) { return Custom(owner, seconds, {}); }

    /// An empty sequence. The tweens that it takes in run on its clock from then on, and no longer by themselves.
    static Tween Sequence(const Object& owner);
    /// Adds a tween after all that the sequence holds.
    Tween Append(Tween part) const;
    /// Adds a tween that starts together with the last one appended.
    Tween Join(Tween part) const;
    Tween Wait(float seconds) const;
    Tween Call(std::function<void()> action) const;

    /// An `EEase` or a curve. A sequence has none of its own.
    Tween Ease(Curve ease) const;
    Tween Delay(float seconds) const;
    /// How many times it plays in all, or `Forever`.
    Tween Loops(int count, ELoop kind = ELoop::Restart) const;
    Tween RealTime(bool isRealTime = true) const;
    /// Stays when it has ended, to be played again, until it is killed or its owner goes.
    Tween Keep() const;

    // Each takes a method of `listener` or a lambda, which is not called once `listener` is gone.
    Tween OnComplete(auto* listener, auto handler) const { return On(&Timeline::OnComplete, listener, handler); }
    /// At the end of every pass.
    Tween OnLoop(auto* listener, auto handler) const { return On(&Timeline::OnLoop, listener, handler); }
    /// When it is back at its start.
    Tween OnRewind(auto* listener, auto handler) const { return On(&Timeline::OnRewind, listener, handler); }

    /// Not gone yet, though it may be paused.
    bool IsAlive() const { return _timeline && _timeline->IsAlive(); }
    /// On its way, or waiting out its delay.
    bool IsPlaying() const { return IsAlive() && _timeline->IsPlaying(); }

    void Pause() const;
    /// Goes on towards the end from where it is.
    void Play() const;
    void PlayBackward() const;
    /// Jumps to the start and plays, after its delay.
    void Restart() const;
    /// Jumps to the start and pauses.
    void Rewind() const;
    /// Jumps to the end, with its callbacks. One that loops forever ends with the pass that it is in.
    void Complete() const;
    /// Ends it where it is, without callbacks.
    void Kill() const;
    static void KillAll(const Object& owner);

    /// Awaiting lasts until it has stopped at either end or was killed. If its owner is destroyed, the awaiter ends
    /// too.
    bool await_ready() const { return !_timeline || _timeline->HasArrived(); }
    void await_suspend(Waker waker) const;
    void await_resume() const {}

private:
    explicit Tween(Timeline& timeline) : _timeline(timeline) {}

    template <class T> static T Mix(const T& from, const T& to, float t) { return glm::mix(from, to, t); }
    static int Mix(int from, int to, float t) { return Math::RoundToInt(glm::mix<double>(from, to, t)); }
    static Quat Mix(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }
    static Color Mix(Color from, Color to, float t) { return Color::Lerp(from, to, t); }

    Tween On(Event<> Timeline::* event, auto* listener, auto handler) const {
        if (IsAlive()) (*_timeline.*event).Subscribe(listener, std::move(handler));
        return *this;
    }

    Ref<Timeline> _timeline;
};

}
