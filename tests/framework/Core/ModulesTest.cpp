/*
 * Checks the start-up of modules in two halves. StartUp loads a scene whose initializer activates
 * scripted modules one after another, and the log shows the order, including where an ordinary
 * component is created. Sort hands modules straight to the dependency resolver and returns either
 * their new order or the first error. The types declared at the top differ in the dependencies and
 * lateness they state, which is what the resolver reads.
 */
#include "engine/Content/SceneLoader.h"
#include "framework/Core/Modules/CoreModuleInitializer.h"
#include "framework/Core/Modules/ModuleDependencyResolver.h"
#include "tests/Support/EngineTest.h"

namespace Velmor::Core {

using namespace Engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

// Acts out the text in its field: a leading "wait" delays it by a frame, a trailing "throw" fails
// it, "refuse" returns false, and anything else succeeds. "wait and throw" does both, so the
// exception comes a frame later.
struct ScriptedModule : AModule {
    static void Describe(TypeBuilder<ScriptedModule>& type) { type.Field("does", &ScriptedModule::does); }

    Task<bool> ActivateModule() override {
        if (does.starts_with("wait")) co_await NextFrame();
        if (does.ends_with("throw")) throw std::runtime_error("no luck");
        co_return does != "refuse";
    }

    std::string does;
};
ENGINE_TYPE(ScriptedModule, AModule);

// Its log line marks the moment at which ordinary components of the scene are created.
struct OrdinaryBootComponent : Component {
    void OnCreate() override { Log::Info("ordinary"); }
};
ENGINE_TYPE(OrdinaryBootComponent, Component);

// Adds the attribute to whichever type derives from it, so each module below states its needs as
// template arguments alone.
template <bool IsLate, class... Needed> struct Declaring : ScriptedModule {
    template <class T> static void DescribeSubclass(TypeBuilder<T>& type) {
        type.Attribute(IsLate ? LateModule<Needed...>() : ModuleDependency<Needed...>());
    }
};

struct Plain : ScriptedModule {};
// Registered under Plain, so it can stand in where Plain is needed.
struct SubPlain : Plain {};
struct NeedsPlain : Declaring<false, Plain> {};
struct Late : Declaring<true> {};
struct LateNeedingLate : Declaring<true, Late> {};
struct NeedsLate : Declaring<false, Late> {};
// May name itself while still incomplete, since the argument is used only in the body of a member
// template, which the base class does not instantiate.
struct NeedsItself : Declaring<false, NeedsItself> {};
ENGINE_TYPE(Plain, AModule);
ENGINE_TYPE(SubPlain, Plain);
ENGINE_TYPE(NeedsPlain, AModule);
ENGINE_TYPE(Late, AModule);
ENGINE_TYPE(LateNeedingLate, AModule);
ENGINE_TYPE(NeedsLate, AModule);
ENGINE_TYPE(NeedsItself, AModule);

class ModulesTest : public EngineTest {
protected:
    // The ordinary component is listed before the initializer, so modules logged ahead of it
    // cannot owe that to the scene's order.
    void StartUp(std::string_view modules) {
        WriteContent("Start.scene.yaml", fmt::format(R"(
            entities:
              - OrdinaryBootComponent: {{}}
              - CoreModuleInitializer: {{modules: [{}]}})",
                                                     modules));
        SceneLoader::LoadNow("Start");
    }

    // Ends in a comma so that entries can be joined with plus; YAML allows one after the last
    // entry and adds no empty slot for it.
    static std::string Module(std::string_view name, std::string_view does = "succeed") {
        return fmt::format("{{type: ScriptedModule, name: {}, does: {}}}, ", name, does);
    }

    /// The sorted names, or the error.
    std::string Sort(const std::vector<std::string>& types) {
        // Owns the modules for the whole call, because the resolver's list and its result only
        // refer to them.
        std::vector<std::unique_ptr<AModule>> owned;
        ModuleDependencyResolver::Modules modules;
        for (const std::string& name : types) {
            // An empty name makes an empty slot.
            owned.push_back(name.empty() ? nullptr : Types::Find(name, TypeOf<AModule>())->CreateAs<AModule>());
            if (owned.back()) owned.back()->SetName(name);
            modules.push_back(owned.back().get());
        }

        const auto sorted = ModuleDependencyResolver::TrySortModules(modules);
        if (!sorted) return TakeErrors().at(0);
        std::string names;
        for (const Ref<AModule>& module : *sorted) names += module->Name() + " ";
        return names;
    }
};

TEST_F(ModulesTest, ARefusalOrAnEmptySlotIsLoggedAndTheListGoesOnBeforeOrdinaryComponents) {
    StartUp(Module("A", "refuse") + "null, " + Module("C"));

    // Positions in the log count from one. Both the refusal and the empty slot are errors, yet C
    // is still activated.
    EXPECT_THAT(Logged(), ElementsAre("Activating Module 1/3: A",
                                      "<color=red>[A] failed to activate! Check log for errors.</color>",
                                      "Module at index 2/3 is null!", "Activating Module 3/3: C",
                                      "<color=green>[C] activated.</color>", "ordinary"));
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(ModulesTest, EachModuleIsAwaitedAndOneThatThrowsEndsTheList) {
    StartUp(Module("A", "wait") + Module("B", "wait and throw") + Module("C"));
    // A is still waiting for its frame, so loading returns and the ordinary component is created
    // before B starts.
    EXPECT_THAT(Logged(), ElementsAre("Activating Module 1/3: A", "ordinary"));

    StepFrames(3);
    // This index counts from zero, so B is module 1 here but 2/3 in the log. C is never started.
    EXPECT_THAT(TakeErrors(), ElementsAre("Module 1 (B) failed activation: no luck\n"));
    EXPECT_THAT(Logged(), AllOf(Contains("Activating Module 2/3: B"), Not(Contains(HasSubstr("3/3")))));
}

TEST_F(ModulesTest, TheResolverSortsByDeclarationsOrSaysWhyItCannot) {
    // With no dependencies between them, modules keep the order given.
    EXPECT_EQ(Sort({"SubPlain", "ScriptedModule", "Plain"}), "SubPlain ScriptedModule Plain ");
    // SubPlain meets the need for Plain and moves ahead of NeedsPlain. Late modules follow the
    // others, and among them Late precedes the one that needs it.
    EXPECT_EQ(Sort({"LateNeedingLate", "Late", "NeedsPlain", "SubPlain"}), "SubPlain NeedsPlain Late LateNeedingLate ");
    EXPECT_EQ(Sort({"Plain", ""}), "Module at index 1 is null.");
    EXPECT_EQ(Sort({"NeedsPlain"}), "Module NeedsPlain depends on missing module type Plain.");
    EXPECT_EQ(Sort({"NeedsItself"}), "Cycle detected in module dependencies.");
    // A module that is not late would have to run before the late one it needs, so the sort is
    // refused.
    EXPECT_THAT(Sort({"Late", "NeedsLate"}),
                StartsWith("Non-late module NeedsLate depends on late-initialized module Late"));
    // A type that is not a module is turned down when the dependency is declared, before anything
    // is sorted.
    EXPECT_THAT([] { ModuleDependency<Component>(); },
                ThrowsMessage<std::invalid_argument>(StrEq("Type Engine::Component is not a valid module type.")));
}

}

}
