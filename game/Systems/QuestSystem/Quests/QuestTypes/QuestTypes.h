/*
 * Turns game signals into quest progress, one quest class per kind of signal. A definition's
 * CreateQuest makes the matching quest and hands it a reference built from the definition's own
 * id; the quest then subscribes itself to its signal and adds one step for each that arrives. The
 * classes of a kind differ only in name and signal, so a macro writes them in pairs.
 */
#pragma once

#include "framework/Core/Signals/API/ISignalListener.h"
#include "game/Core/Signals/LevelSignals.h"
#include "game/Core/Signals/QuestSignals.h"
#include "game/Systems/QuestSystem/Quests/AQuest.h"

namespace Ostrand::Quests {

/// A quest that counts one for every `Signal` while it lives.
template <Velmor::Core::Signal Signal>
class SignalQuestOf : public AQuest, public Velmor::Core::ISignalListener<Signal> {
public:
    // Subscribing in the constructor means that a quest counts from the moment it is made, with no
    // separate start call.
    explicit SignalQuestOf(Velmor::Core::DefinitionRef<AQuestDefinition> definition) : AQuest(definition) {
        Velmor::Core::SignalBus<Signal>::Subscribe(*this);
    }

private:
    // The signal's contents are ignored: three signals add 3, whatever they carry.
    void OnEventReceived(const Signal&) final { AddProgress(1); }
};

/// The definition of the quest kind `Quest`.
template <class Quest> class QuestDefinitionOf : public AQuestDefinition {
public:
    static void Describe(Engine::TypeBuilder<QuestDefinitionOf>& type) { type.template Base<AQuestDefinition>(); }

    // Final, so a kind cannot replace how its quest is made; it only chooses the class through the
    // template argument.
    std::unique_ptr<AQuest> CreateQuest() const final {
        return std::make_unique<Quest>(Velmor::Core::DefinitionRef<AQuestDefinition>(Id()));
    }
};

// BreakWalls, for example, gives BreakWallsQuest and BreakWallsQuestDefinition. The last class has
// no semicolon, so each use must end with one.
#define OSTRAND_QUEST_KIND(Name, Signal)                                                                               \
    class Name##Quest final : public SignalQuestOf<Signal> {                                                           \
    public:                                                                                                            \
        using SignalQuestOf::SignalQuestOf;                                                                            \
    };                                                                                                                 \
    class Name##QuestDefinition final : public QuestDefinitionOf<Name##Quest> {}

// A new kind needs a line here and two registrations in the source file.
OSTRAND_QUEST_KIND(BreakWalls, Core::BreakWallSignal);
OSTRAND_QUEST_KIND(CollectKittyFoods, Core::CollectKittyFoodSignal);
OSTRAND_QUEST_KIND(CompleteLevels, Core::LevelCompleteSignal);
OSTRAND_QUEST_KIND(FeedTheKitty, Core::FeedTheKittySignal);
OSTRAND_QUEST_KIND(HideInClosets, Core::HideInClosetSignal);
OSTRAND_QUEST_KIND(KillGuards, Core::GuardKilledSignal);
OSTRAND_QUEST_KIND(PetTheKitty, Core::PetTheKittySignal);
OSTRAND_QUEST_KIND(TipOverPlants, Core::TipPlantSignal);
OSTRAND_QUEST_KIND(WalkOverBlueButtons, Core::WalkOverBlueButtonSignal);
OSTRAND_QUEST_KIND(WalkOverRedButtons, Core::WalkOverRedButtonSignal);

#undef OSTRAND_QUEST_KIND

}
