/*
 * Checks which trigger and collision hooks are called, in what order and how often. TouchProbe
 * writes down what it hears, and a test steps some frames and then takes the list from both sides
 * of a touch. Names in the lists are those of the other collider's entity, so a body made of
 * children is heard under the child's name. The hooks may also change the scene through onEnter,
 * which tests the reporter while it is still going through its touches.
 */
#include "engine/Physics/Collision.h"
#include "tests/engine/Physics/PhysicsFixture.h"

namespace Engine {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TouchProbe final : public Component {
public:
    // Hands over the list and leaves an empty one, so a second call returns only what was heard
    // since.
    std::vector<std::string> Take() { return std::exchange(_heard, {}); }

    std::function<void(Collider&)> onEnter;
    int stays = 0;
    // The first point of the latest collision; a later hit overwrites it.
    ContactPoint firstContact;

private:
    void OnTriggerEnter(Collider& other) override {
        // Noted before onEnter runs, so the entry is kept even when that function throws or
        // destroys the other side.
        _heard.push_back("enter " + other.Name());
        if (onEnter) onEnter(other);
    }
    // Only counted, since a line for every step would drown the enters and exits.
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { _heard.push_back("exit " + other.Name()); }
    void OnCollision(const Collision& collision) override {
        _heard.push_back("hit " + collision.other.Name());
        firstContact = collision.contacts.at(0);
    }

    std::vector<std::string> _heard;
};

ENGINE_TYPE(TouchProbe, Component);

class TouchTest : public PhysicsFixture {
protected:
    TouchProbe& Probe(std::string_view yaml) { return Spawn(yaml).AddComponent<TouchProbe>(); }
    TouchProbe& SpawnZone() { return Probe("{name: Zone, BoxCollider: {size: 4, isTrigger: true}}"); }
    TouchProbe& SpawnVisitor(std::string_view name) {
        return Probe(fmt::format("{{name: {}, RigidBody: {{isKinematic: true}}, SphereCollider: {{}}}}", name));
    }
};

TEST_F(TouchTest, ARestingBodyStaysInATriggerForEveryStepUntilItIsMovedOut) {
    SpawnFloor();
    TouchProbe& zone = SpawnZone();
    TouchProbe& body = Probe("{at: [0, 0.5, 0], RigidBody: {}, children: [{name: Foot, BoxCollider: {}}]}");
    TouchProbe& foot = body.GetEntity().Find("Foot")->AddComponent<TouchProbe>();
    StepSeconds(10);
    body.GetTransform().SetPosition({9, 0.5f, 0});
    StepFrames(2);

    EXPECT_THAT(zone.Take(), ElementsAre("enter Foot", "exit Foot"));
    // Ten seconds are 500 steps: the first one enters and the other 499 are stays, also while the
    // body is at rest. The step after the move is an exit and adds none.
    EXPECT_EQ(zone.stays, 499);
    EXPECT_THAT(body.Take(), ElementsAre("hit Floor", "enter Zone", "exit Zone"));
    EXPECT_THAT(foot.Take(), ElementsAre("hit Floor", "enter Zone", "exit Zone"));
}

TEST_F(TouchTest, WhatIsSwitchedOffLeavesAndWhatIsDestroyedJustGoes) {
    TouchProbe& zone = SpawnZone();
    Entity& visitor = SpawnVisitor("Cat").GetEntity();
    for (const bool isOn : {true, false, true}) {
        visitor.GetComponent<Collider>()->SetEnabled(isOn);
        StepFrames(2);
    }
    // Destroying gives no exit, in contrast to the disabled collider above, so the list ends with
    // an enter.
    visitor.Destroy();
    StepFrames(3);
    EXPECT_THAT(zone.Take(), ElementsAre("enter Cat", "exit Cat", "enter Cat"));
}

TEST_F(TouchTest, HooksMayChangeTheSceneUnderThoseThatFollow) {
    TouchProbe& zone = SpawnZone();
    TouchProbe& first = SpawnVisitor("First");
    TouchProbe& second = SpawnVisitor("Second");
    TouchProbe& third = SpawnVisitor("Third");
    zone.onEnter = [&](Collider& other) {
        // Third and Late are destroyed as they enter, which is why the zone hears no exit from
        // them.
        if (other.Name() != "First") return other.GetEntity().Destroy();
        // Second is switched off before its own touch is told, so neither side hears of it.
        second.GetEntity().SetActive(false);
        other.GetTransform().SetPosition({50, 0, 0});
        SpawnVisitor("Late");
        // The error must be caught and logged once, and First still hears of the zone after it.
        throw std::runtime_error("from a hook");
    };
    // The plain reference may not be used once its entity is destroyed, while a Ref can be asked
    // whether its object is still there.
    const Ref<TouchProbe> destroyed = third;
    StepFrames(5);

    EXPECT_THAT(zone.Take(), ElementsAre("enter First", "enter Third", "exit First", "enter Late"));
    EXPECT_THAT(first.Take(), ElementsAre("enter Zone", "exit Zone"));
    EXPECT_THAT(second.Take(), IsEmpty());
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TouchTest, ACollisionIsToldOnceToBothSidesWithItsPoint) {
    TouchProbe& crate = Probe("{name: Crate, at: [3, 0], BoxCollider: {}}");
    TouchProbe& ball = Probe("{name: Ball, RigidBody: {useGravity: false}, SphereCollider: {}}");
    // The push goes on after the contact, and still the touch is told only once.
    AfterEachStep([&] { ball.GetComponent<RigidBody>()->AddForce({20, 0, 0}); });
    StepSeconds(2);

    EXPECT_THAT(ball.Take(), ElementsAre("hit Crate"));
    EXPECT_THAT(crate.Take(), ElementsAre("hit Ball"));
    EXPECT_THAT(ball.firstContact.point, IsWithin(1e-4f, Vec3(2.5f, 0, 0)));
    // The normal points from the other collider towards the one that is told, so the two sides get
    // opposite ones.
    EXPECT_THAT(ball.firstContact.normal, IsWithin(1e-4f, -Axis::Right));
    EXPECT_THAT(crate.firstContact.normal, IsWithin(1e-4f, Axis::Right));
}

TEST_F(TouchTest, LayerAndKindCountFromTheNextStep) {
    TouchProbe& zone = SpawnZone();
    // The guard begins at x = 0.4 and the cat reaches 0.5, so they overlap from the start and only
    // the layer keeps them apart.
    Entity& guard = Spawn("{name: Guard, layer: Guard, at: [0.9, 0], BoxCollider: {}}");
    TouchProbe& cat = Probe("{name: Cat, layer: CatImmuneToGuards, RigidBody: {useGravity: false}, BoxCollider: {}}");
    StepFrames(5);
    EXPECT_THAT(cat.Take(), ElementsAre("enter Zone"));

    cat.GetEntity().SetLayer(Layer::Named("Cat"));
    guard.GetComponent<Collider>()->SetTrigger(true);
    StepFrames(5);
    guard.GetComponent<Collider>()->SetTrigger(false);
    StepFrames(20);
    EXPECT_THAT(cat.Take(), ElementsAre("enter Guard", "hit Guard", "exit Guard"));
    // Once the guard is solid it pushes the cat out to 0.4 - 0.5 = -0.1.
    EXPECT_NEAR(cat.GetTransform().Position().x, -0.1f, 0.005f);
    // Changing the layer must not make the cat leave the zone and enter it again.
    EXPECT_THAT(zone.Take(), ElementsAre("enter Cat"));
}

}

}
