/*
 * Gives each thing a guard can be doing an object with code for entry, exit and each frame, and a
 * machine that holds these objects and points at the current one. A change exits the old state,
 * remembers it as the previous one and enters the new one; the end of a stun uses that memory to
 * return to the patrol. The objects last as long as the machine, so their fields keep their values
 * between visits unless entry or exit code resets them.
 */
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <typeindex>

namespace Ostrand::Game {

class Police;
class PoliceStateMachine;
class PetCatcher;

class IState {
public:
    virtual ~IState() = default;

    virtual void EnterState() = 0;
    virtual void ExitState() = 0;
    virtual void UpdateState() = 0;
};

class APoliceState : public IState {
public:
    explicit APoliceState(PoliceStateMachine& stateMachine) : _stateMachine(stateMachine) {}

    void EnterState() override {}
    void ExitState() override {}
    void UpdateState() override {}
    virtual std::string_view Name() const = 0;

protected:
    Police& Guard() const;

    // The machine owns the state, so this reference stays valid for the state's whole life.
    PoliceStateMachine& _stateMachine;
};

/// Walking, turning or standing, and every third frame trying to catch the cat.
class PoliceDefaultState final : public APoliceState {
public:
    static constexpr int TryCatchIntervalFrames = 3;

    explicit PoliceDefaultState(PoliceStateMachine& stateMachine);
    // Defined in the source file, where `PetCatcher` is a complete type that the `std::unique_ptr`
    // can delete.
    ~PoliceDefaultState() override;

    void UpdateState() override;
    std::string_view Name() const override { return "PoliceDefaultState"; }
    PetCatcher& Catcher() const { return *_petCatcher; }

private:
    std::unique_ptr<PetCatcher> _petCatcher;
    // Not reset on entry, so after a stun the next try comes on the first, second or third frame,
    // depending on where the count stopped.
    int _frameCounter = 0;
};

class PoliceCatchState final : public APoliceState {
public:
    using APoliceState::APoliceState;
    void EnterState() override;
    std::string_view Name() const override { return "PoliceCatchState"; }
};

/// Caught a cat that is lethal to guards.
class PoliceCatchImmuneCatState final : public APoliceState {
public:
    using APoliceState::APoliceState;
    void EnterState() override;
    std::string_view Name() const override { return "PoliceCatchImmuneCatState"; }
};

class PoliceGetElectrocutedState final : public APoliceState {
public:
    using APoliceState::APoliceState;
    void EnterState() override;
    std::string_view Name() const override { return "PoliceGetElectrocutedState"; }
};

class PoliceGetShotState final : public APoliceState {
public:
    using APoliceState::APoliceState;
    void EnterState() override;
    std::string_view Name() const override { return "PoliceGetShotState"; }
};

/// Stars over his head and a ring that fills until he comes to.
class PoliceStunnedState final : public APoliceState {
public:
    using APoliceState::APoliceState;
    void EnterState() override;
    void ExitState() override;
    void UpdateState() override;
    std::string_view Name() const override { return "PoliceStunnedState"; }

    void SetStunTime(float seconds) { _stunTime = seconds; }

private:
    void SetFill(float amount) const;
    void Show(bool isStunned) const;

    float _stunTime = 0;
    float _stunTimer = 0;
};

class PoliceDeathState final : public APoliceState {
public:
    using APoliceState::APoliceState;
    void EnterState() override;
    std::string_view Name() const override { return "PoliceDeathState"; }

private:
    // Never set back, so a guard who is reset and dies again is not announced a second time.
    bool _hasAnnouncedDeath = false;
};

/// The guard's states, one object of each kind, and which is current.
class PoliceStateMachine {
public:
    /// Starts in the default state.
    explicit PoliceStateMachine(Police& police);
    ~PoliceStateMachine();

    template <class T> void ChangeState() { ChangeState(&State<T>()); }
    void ChangeState(APoliceState* state);
    void GoBackToPreviousState();
    void UpdateState();
    APoliceState* GetCurrentState() const { return _currentState; }
    APoliceState* GetPreviousState() const { return _previousState; }
    // Compares addresses, which is enough because there is one object of each kind.
    template <class T> bool IsIn() const { return _currentState == _states.at(typeid(T)).get(); }
    void GetStunned(float stunTime);

    // The cast is right because `Make` uses the same `T` for the key and the object; a kind that
    // was never made makes `at` throw `std::out_of_range`.
    template <class T> T& State() const { return static_cast<T&>(*_states.at(typeid(T))); }
    Police& GetPolice() const { return _police; }

private:
    template <class T> void Make() { _states.emplace(typeid(T), std::make_unique<T>(*this)); }

    Police& _police;
    // Both point to objects owned by `_states`; the previous state stays null until the second
    // change.
    APoliceState* _currentState = nullptr;
    APoliceState* _previousState = nullptr;
    std::map<std::type_index, std::unique_ptr<APoliceState>> _states;
};

}
