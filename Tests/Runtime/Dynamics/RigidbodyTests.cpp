/*
 * Exercises the rigidbody component from end to end: falling, resting, bouncing, constraints, mass
 * properties, activation, forces and repeatability. A typical test makes a fresh scene, builds
 * objects with the body support helpers, steps the physics a counted number of times and compares
 * the transform with the kit actor or with a value worked out by hand. The expected numbers depend
 * on the step length, so changing the default step or gravity moves many of them. Objects are
 * destroyed after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Dynamics/BoxCollider.h"
#include "Runtime/Dynamics/ConstantForce.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/RaycastHit.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Dynamics/SphereCollider.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Runtime/Dynamics/BodyTestSupport.h"
#include "Tests/Runtime/Dynamics/PhysicsTestSupport.h"

namespace
{
class RigidbodyTest : public ::testing::Test
{
protected:
    void TearDown() override { DestroyMadeObjects(); }

    // The slab is 1 high and centred at -0.5, so its top face is at y = 0 and heights can be read
    // straight off. A negative bounciness leaves the box without a material, which is different
    // from a material of bounciness 0.
    Vorna::GameObject& Floor(float bounciness = -1)
    {
        Vorna::GameObject& floor = MakeObject("Floor", Vector3f(0, -0.5f, 0));
        BoxCollider& box = AddBox(floor, Vector3f(40, 1, 40));
        if (bounciness >= 0)
            box.SetMaterial(&MakePhysicMaterial(bounciness));
        return floor;
    }

    // Asks the kit actor itself, so that a comparison with the transform really tests the
    // write-back. The body must have an actor.
    Vector3f ActorPosition(Rigidbody& body)
    {
        Vector3f p;
        body.GetActor()->GetGlobalPosition(p.GetPtr());
        return p;
    }
};

TEST_F(RigidbodyTest, AFallingSphereFollowsFreeFallAndItsTransformEqualsItsActor)
{
    PhysicsManager& manager = FreshBodyScene(0.02f);
    Vorna::GameObject& ball = MakeObject("Ball", Vector3f(0, 10, 0));
    Rigidbody& body = AddRigidbody(ball);
    AddSphere(ball, 0.5f);
    StepPhysics(manager, 50);
    Vector3f position = TransformOf(ball).GetPosition();
    // 50 steps of 0.02 s make one second. The exact drop is 9.81 / 2 = 4.905, ending at 5.095;
    // stepping velocity before position gives about 5.003, ending at 4.997. The range admits both.
    EXPECT_GE(position.y, 4.99f);
    EXPECT_LE(position.y, 5.10f);
    Vector3f actor = ActorPosition(body);
    EXPECT_FLOAT_EQ(position.x, actor.x);
    EXPECT_FLOAT_EQ(position.y, actor.y);
    EXPECT_FLOAT_EQ(position.z, actor.z);
}

// The order of the write-back is gathered again when bodies come and go between steps: every
// transform ends where its actor is, a child body's written after its parent's.
TEST_F(RigidbodyTest, BodiesMadeAndDestroyedBetweenStepsAreWrittenBackParentFirst)
{
    PhysicsManager& manager = FreshBodyScene(0.02f);
    Vorna::GameObject& first = MakeObject("First", Vector3f(0, 10, 0));
    AddRigidbody(first);
    AddSphere(first, 0.5f);
    StepPhysics(manager, 5);

    Vorna::GameObject& parent = MakeObject("Parent", Vector3f(5, 10, 0));
    Vorna::GameObject& child = MakeObject("Child", Vector3f(5, 12, 0));
    TransformOf(child).SetParent(&TransformOf(parent));
    // The child gets its body before the parent does, so writing back in order of creation would
    // put the child first and the parent's move would then drag it off its actor.
    Rigidbody& childBody = AddRigidbody(child);
    AddSphere(child, 0.5f);
    Rigidbody& parentBody = AddRigidbody(parent);
    AddSphere(parent, 0.5f);
    DestroyObjectImmediate(&first);
    StepPhysics(manager, 5);

    for (Rigidbody* body : { &parentBody, &childBody })
    {
        Vector3f position = TransformOf(*body->GetGameObject()).GetPosition();
        Vector3f actor = ActorPosition(*body);
        // Both must really have fallen, or the comparisons below would pass with bodies that never
        // moved.
        EXPECT_LT(actor.y, body == &parentBody ? 9.99f : 11.99f);
        EXPECT_NEAR(position.x, actor.x, 1e-4f);
        EXPECT_NEAR(position.y, actor.y, 1e-4f);
        EXPECT_NEAR(position.z, actor.z, 1e-4f);
    }
}

TEST_F(RigidbodyTest, AChildColliderSitsInItsParentBodysActor)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject& parent = MakeObject("Parent", Vector3f(0, 5, 0));
    Rigidbody& body = AddRigidbody(parent);
    Vorna::GameObject& child = MakeObject("Child", Vector3f(1, 5, 0));
    TransformOf(child).SetParent(&TransformOf(parent));
    // The child has no body of its own. It is parented first, so that the collider finds the
    // parent's body when its shape is made.
    SphereCollider& sphere = AddSphere(child, 0.25f);
    ASSERT_NE(sphere.GetShape(), nullptr);
    EXPECT_EQ(&sphere.GetShape()->GetActor(), body.GetActor());
    EXPECT_EQ(sphere.GetRigidbody(), &body);
    // The only shape is off-centre: the centre of mass follows it.
    EXPECT_NEAR(body.GetCenterOfMass().x, 1.0f, 1e-5f);
    StepPhysics(manager, 5);
    float p[3], q[4];
    // The shape's global pose must follow the child's transform, although only the parent has a
    // body to write back.
    sphere.GetShape()->GetGlobalPose(p, q);
    EXPECT_NEAR(p[0], TransformOf(child).GetPosition().x, 1e-4f);
    EXPECT_NEAR(p[1], TransformOf(child).GetPosition().y, 1e-4f);
}

TEST_F(RigidbodyTest, ABoxComesToRestOnTheFloorAndSleeps)
{
    PhysicsManager& manager = FreshBodyScene();
    Floor();
    Vorna::GameObject& crate = MakeObject("Crate", Vector3f(0, 5, 0));
    Rigidbody& body = AddRigidbody(crate);
    AddBox(crate);
    // The crate needs a little under a second to fall 4.5 m; the remaining steps give it time to
    // settle and fall asleep.
    StepPhysics(manager, 300);
    EXPECT_NEAR(TransformOf(crate).GetPosition().y, 0.5f, 0.01f);
    EXPECT_TRUE(body.IsSleeping());
}

TEST_F(RigidbodyTest, AStackOfFiveStands)
{
    PhysicsManager& manager = FreshBodyScene();
    Floor();
    Vorna::GameObject* top = nullptr;
    for (int i = 0; i < 5; ++i)
    {
        // Unit boxes at 0.5, 1.5 and so on up to 4.5 start face to face, so any later change in
        // the top one's height comes from the solver and not from a drop.
        top = &MakeObject("Crate", Vector3f(0, 0.5f + i, 0));
        AddRigidbody(*top);
        AddBox(*top);
    }
    for (int second = 0; second < 10; ++second)
    {
        // Checked after each 50 steps, so a failure tells in which second the stack began to sink
        // or topple.
        StepPhysics(manager, 50);
        EXPECT_NEAR(TransformOf(*top).GetPosition().y, 4.5f, 0.05f) << second;
    }
}

// One bounce to try: the floor, the length of the step and the height the ball's underside should
// reach again.
struct BounceCase
{
    float floorBounciness; // negative: no material
    float step;
    float expected;
};

class RigidbodyBounceTest : public RigidbodyTest, public ::testing::WithParamInterface<BounceCase>
{
};

// The underside starts 5 m up, and a rebound reaches that height times the square of the
// bounciness. At 0.8 this is 5 * 0.64 = 3.2. The floor without a material expects 0.8, which is 5
// * 0.16, a combined bounciness of 0.4.
TEST_P(RigidbodyBounceTest, ABallReboundsToTheSquareOfItsCombinedBounciness)
{
    const BounceCase c = GetParam();
    PhysicsManager& manager = FreshBodyScene(c.step);
    Floor(c.floorBounciness);
    Vorna::GameObject& ball = MakeObject("Ball", Vector3f(0, 5.5f, 0));
    AddRigidbody(ball);
    AddSphere(ball, 0.5f).SetMaterial(&MakePhysicMaterial(0.8f));
    // 2.5 s covers the fall of about 1 s and the first rise in both cases. Later bounces are
    // lower, so they can't change the maximum.
    int steps = (int)(2.5f / c.step);
    float lowest = 100, highest = 0;
    bool bounced = false;
    for (int i = 0; i < steps; ++i)
    {
        StepPhysics(manager, 1);
        float y = TransformOf(ball).GetPosition().y - 0.5f;
        if (!bounced)
        {
            // The minimum is updated before the comparison, so a falling ball never counts as
            // bounced. Only a rise of more than 0.01 above the lowest point starts the search for
            // the highest.
            lowest = std::min(lowest, y);
            bounced = y > lowest + 0.01f;
        }
        else
            highest = std::max(highest, y);
    }
    EXPECT_NEAR(highest, c.expected, c.expected * 0.05f);
}

// Each floor is run at two step lengths with the same expected height, since the rebound must not
// depend on the step.
INSTANTIATE_TEST_SUITE_P(Floors, RigidbodyBounceTest,
                         ::testing::Values(BounceCase{ 0.8f, 0.02f, 3.2f }, BounceCase{ -1, 0.02f, 0.8f }, BounceCase{ 0.8f, 0.005f, 3.2f },
                                           BounceCase{ -1, 0.005f, 0.8f }));

TEST_F(RigidbodyTest, ConstraintsKeepOnlyTheFreezeBits)
{
    FreshBodyScene();
    Vorna::GameObject& crate = MakeObject("Crate", Vector3f(0, 5, 0));
    Rigidbody& body = AddRigidbody(crate);
    body.SetConstraints(255);
    // 255 sets bits 0 to 7. Bits 1 to 6 survive, 2 + 4 + 8 + 16 + 32 + 64 = 126.
    EXPECT_EQ(body.GetConstraints(), 126);
    body.SetConstraints(2);
    body.SetFreezeRotation(true);
    // Freezing rotation adds 16 + 32 + 64 = 112 to the 2 already set. Unfreezing takes away just
    // those bits, so the 2 is still there afterwards.
    EXPECT_EQ(body.GetConstraints(), 114);
    EXPECT_TRUE(body.GetFreezeRotation());
    body.SetFreezeRotation(false);
    EXPECT_EQ(body.GetConstraints(), 2);
}

TEST_F(RigidbodyTest, FrozenAxesDoNotMove)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject& crate = MakeObject("Crate", Vector3f(0, 5, 0));
    Rigidbody& body = AddRigidbody(crate);
    AddBox(crate);
    // 4 freezes y alone: gravity can't pull the crate down, while 1 m/s along x still carries it
    // 0.2 m in ten steps.
    body.SetConstraints(4);
    body.SetVelocity(Vector3f(1, 0, 0));
    StepPhysics(manager, 10);
    EXPECT_FLOAT_EQ(TransformOf(crate).GetPosition().y, 5.0f);
    EXPECT_NEAR(TransformOf(crate).GetPosition().x, 0.2f, 0.01f);
}

TEST_F(RigidbodyTest, TriggerOnlyBodiesHaveUnitInertiaAtTheirOrigin)
{
    FreshBodyScene();
    Vorna::GameObject& ghost = MakeObject("Ghost", Vector3f(0, 5, 0));
    Rigidbody& body = AddRigidbody(ghost);
    Vorna::GameObject& child = MakeObject("Volume", Vector3f(2, 5, 0));
    TransformOf(child).SetParent(&TransformOf(ghost));
    BoxCollider& box = AddBox(child, Vector3f(2, 2, 2));
    // With no solid shape left there is nothing to derive mass properties from. The centre stays
    // at the origin despite the box 2 m to the side, whereas a solid child collider would pull it
    // over.
    box.SetIsTrigger(true);
    body.SetMass(3);
    Vector3f inertia = body.GetInertiaTensor();
    EXPECT_FLOAT_EQ(inertia.x, 1);
    EXPECT_FLOAT_EQ(inertia.y, 1);
    EXPECT_FLOAT_EQ(inertia.z, 1);
    EXPECT_FLOAT_EQ(body.GetCenterOfMass().x, 0);
    EXPECT_FLOAT_EQ(body.GetMass(), 3);
}

TEST_F(RigidbodyTest, SettingTheCentreOfMassKeepsItThroughMassChanges)
{
    FreshBodyScene();
    Vorna::GameObject& crate = MakeObject("Crate", Vector3f(0, 5, 0));
    Rigidbody& body = AddRigidbody(crate);
    AddBox(crate);
    // A centre set by hand must not be replaced by the one computed from the box when the mass
    // changes.
    body.SetCenterOfMass(Vector3f(0, -0.25f, 0));
    body.SetMass(4);
    EXPECT_FLOAT_EQ(body.GetCenterOfMass().y, -0.25f);
    EXPECT_FLOAT_EQ(body.GetMass(), 4);
    // The body's position is its origin and not its centre of mass, so moving the centre leaves it
    // equal to the transform.
    EXPECT_NEAR(TransformOf(crate).GetPosition().y, body.GetPosition().y, 1e-6f);
}

TEST_F(RigidbodyTest, ADeepHierarchyLogsItsDepth)
{
    FreshBodyScene();
    Vorna::GameObject* parent = &MakeObject("Level", Vector3f(0, 0, 0));
    // The root has depth 0, so 63 nested children bring the last one to depth 63.
    for (int i = 0; i < 63; ++i)
    {
        Vorna::GameObject& next = MakeObject("Level", Vector3f(0, 0, 0));
        TransformOf(next).SetParent(&TransformOf(*parent));
        parent = &next;
    }
    ASSERT_EQ(TransformOf(*parent).GetDepth(), 63);
    std::vector<PhysicsLogLine>& log = RecordPhysicsLog();
    AddRigidbody(*parent);
    // Recording stops before the assertions, because a failed ASSERT returns at once and would
    // leave it running. The collected lines stay readable.
    StopPhysicsLog();
    // Adding a component awakes it twice (added, then created).
    ASSERT_FALSE(log.empty());
    for (const PhysicsLogLine& line : log)
        EXPECT_EQ(line.message, "Too deep hierarchy to perform rigidbody ordering. Nested rigidbodies might look strange");
}

TEST_F(RigidbodyTest, DeactivatedAndReactivatedWhileFallingItKeepsItsVelocity)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject& ball = MakeObject("Ball", Vector3f(0, 50, 0));
    Rigidbody& body = AddRigidbody(ball);
    SphereCollider& sphere = AddSphere(ball);
    StepPhysics(manager, 20);
    float before = body.GetVelocity().y;
    // 20 steps of 0.02 s give about -3.9 m/s, which makes sure there is a real velocity to keep.
    ASSERT_LT(before, -3.0f);
    ball.Deactivate();
    EXPECT_EQ(sphere.GetShape(), nullptr);
    EXPECT_FALSE(body.IsInDynamicsScene());
    // Out of the scene the body still answers with the velocity it had, and the same value must be
    // there after reactivation.
    EXPECT_FLOAT_EQ(body.GetVelocity().y, before);
    ball.Activate();
    EXPECT_TRUE(body.IsInDynamicsScene());
    EXPECT_FLOAT_EQ(body.GetVelocity().y, before);
    // The collider makes a shape anew, so it has to be fetched again, and it must land in the
    // body's own actor.
    ASSERT_NE(sphere.GetShape(), nullptr);
    EXPECT_EQ(&sphere.GetShape()->GetActor(), body.GetActor());
}

TEST_F(RigidbodyTest, WithoutAnActorSettingsAreKeptAndAnswered)
{
    FreshBodyScene();
    Vorna::GameObject& crate = MakeObject("Crate", Vector3f(0, 5, 0));
    Rigidbody& body = AddRigidbody(crate);
    // From here until Create the setters have no actor to write to, so the values read back come
    // from what the component keeps. Constraints are masked to 126 here as well.
    body.ReleaseActor(false);
    ASSERT_EQ(body.GetActor(), nullptr);
    body.SetMass(7);
    body.SetDrag(2);
    body.SetUseGravity(false);
    body.SetConstraints(255);
    body.SetVelocity(Vector3f(0, 3, 0));
    EXPECT_FLOAT_EQ(body.GetMass(), 7);
    EXPECT_FLOAT_EQ(body.GetDrag(), 2);
    EXPECT_FALSE(body.GetUseGravity());
    EXPECT_EQ(body.GetConstraints(), 126);
    EXPECT_FLOAT_EQ(body.GetVelocity().y, 3);
    EXPECT_TRUE(body.GetDetectCollisions());
    EXPECT_FALSE(body.IsSleeping());
    EXPECT_FLOAT_EQ(body.GetPosition().y, 5);
    RaycastHit hit;
    // Without an actor there is nothing to sweep, so both calls report no hits.
    EXPECT_FALSE(body.SweepTest(Vector3f(0, -1, 0), 10, hit));
    EXPECT_TRUE(body.SweepTestAll(Vector3f(0, -1, 0), 10).empty());
    // The new actor must take over the mass and velocity set while there was none.
    body.Create(true);
    ASSERT_NE(body.GetActor(), nullptr);
    EXPECT_FLOAT_EQ(body.GetActor()->GetMass(), 7);
    EXPECT_FLOAT_EQ(body.GetVelocity().y, 3);
}

TEST_F(RigidbodyTest, KinematicBodiesIgnoreForcesAndFollowTheirTransform)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject& platform = MakeObject("Platform", Vector3f(0, 2, 0));
    Rigidbody& body = AddRigidbody(platform);
    AddBox(platform);
    body.SetIsKinematic(true);
    // Upward and far stronger than the weight, so it would show at once if a kinematic body took
    // it.
    body.AddForce(Vector3f(0, 1000, 0), 0);
    StepPhysics(manager, 5);
    EXPECT_FLOAT_EQ(body.GetPosition().y, 2.0f);
    // For a kinematic body the transform leads: after one step the body has moved to it, and the
    // transform is not pulled back.
    TransformOf(platform).SetPosition(Vector3f(1, 2, 0));
    StepPhysics(manager, 1);
    EXPECT_NEAR(body.GetPosition().x, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(TransformOf(platform).GetPosition().x, 1.0f);
}

TEST_F(RigidbodyTest, AnExplosionPushesAwayFromItsAdjustedCentreAndUpFromInside)
{
    FreshBodyScene();
    Vorna::GameObject& crate = MakeObject("Crate", Vector3f(0, 0, 0));
    Rigidbody& body = AddRigidbody(crate);
    AddBox(crate);
    body.SetUseGravity(false);
    // The centre lies inside the crate's bounds, so no direction points away from it and the push
    // goes straight up. The distance is 0, so the full 10 is applied.
    body.AddExplosionForce(10, Vector3f(0, 0, 0), 5, 0, 1);
    EXPECT_NEAR(body.GetVelocity().x, 0, 1e-5f);
    EXPECT_NEAR(body.GetVelocity().y, 10, 1e-4f);
    body.SetVelocity(Vector3f(0, 0, 0));
    // From 3 m along x with radius 5: the nearest bounds point is 2.5 m away, so 1 - 2.5 / 5 of the force.
    body.AddExplosionForce(10, Vector3f(3, 0, 0), 5, 0, 2);
    EXPECT_NEAR(body.GetVelocity().x, -5, 1e-3f);
    body.SetVelocity(Vector3f(0, 0, 0));
    body.SetIsKinematic(true);
    body.AddExplosionForce(10, Vector3f(3, 0, 0), 5, 0, 2);
    // Made dynamic again before reading, so a push that was merely held back would be noticed too.
    body.SetIsKinematic(false);
    EXPECT_FLOAT_EQ(body.GetVelocity().x, 0);
}

TEST_F(RigidbodyTest, ConstantForceHoldsABodyAgainstGravityOnlyWhileEnabled)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject& balloon = MakeObject("Balloon", Vector3f(0, 5, 0));
    Rigidbody& body = AddRigidbody(balloon);
    body.SetMass(2);
    body.SetAngularDrag(0);
    AddSphere(balloon);
    ConstantForce& force = *static_cast<ConstantForce*>(AddComponent(balloon, ConstantForce::GetClassIDStatic()));
    // Equals the weight of the 2 kg body, so the forces cancel and it hovers.
    force.m_Force = Vector3f(0, 2 * 9.81f, 0);
    StepPhysics(manager, 25);
    EXPECT_NEAR(TransformOf(balloon).GetPosition().y, 5.0f, 1e-3f);
    force.SetEnabled(false);
    StepPhysics(manager, 25);
    // Without the force, 25 steps make half a second of free fall, about 1.2 m, to roughly 3.8.
    EXPECT_LT(TransformOf(balloon).GetPosition().y, 4.0f);
}

// Builds a fixed level, runs it for 300 steps and returns the final positions as text. It starts
// from a fresh scene and destroys its objects before returning, so the second run starts like the
// first.
std::string RunHundredBoxes()
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject& floor = MakeObject("Floor", Vector3f(0, -0.5f, 0));
    AddBox(floor, Vector3f(40, 1, 40));
    std::vector<Vorna::GameObject*> boxes;
    for (int i = 0; i < 100; ++i)
    {
        // Five columns 1.3 apart and twenty layers 1.05 apart, with odd layers shifted 0.3 along
        // z. Box 7 is in column 2 of layer 1: x = 2 * 1.3 - 2.6 = 0, y = 1.65, z = 0.3.
        Vorna::GameObject& crate = MakeObject("Crate", Vector3f((i % 5) * 1.3f - 2.6f, 0.6f + (i / 5) * 1.05f, ((i / 5) % 2) * 0.3f));
        TransformOf(crate).SetRotation(AxisAngleToQuaternion(Vector3f(0, 1, 0), 0.1f * i));
        AddRigidbody(crate);
        AddBox(crate);
        boxes.push_back(&crate);
    }
    StepPhysics(manager, 300);
    std::string text;
    char line[128];
    for (Vorna::GameObject* crate : boxes)
    {
        Vector3f p = TransformOf(*crate).GetPosition();
        // Nine significant digits tell any two different floats apart, so equal text means equal
        // positions.
        snprintf(line, sizeof(line), "%.9g %.9g %.9g\n", p.x, p.y, p.z);
        text += line;
    }
    DestroyMadeObjects();
    return text;
}

TEST_F(RigidbodyTest, AHundredBoxLevelRunTwiceEndsAlike)
{
    std::string first = RunHundredBoxes();
    std::string second = RunHundredBoxes();
    // Compared without a tolerance: a difference in the last bit of one coordinate fails the test.
    EXPECT_EQ(first, second);
}
} // namespace
