/*
 * Checks what joints share whatever their type: the default frame, the connected body, breaking,
 * and rebuilding when bodies come and go. Body makes a sphere with a given mass, Add puts a joint
 * on it, and the tests read the kit joint's description or step the scene. In that description
 * actor 0 is the joint's own body and actor 1 the connected one, with null standing for the world.
 * Count looks through the probe events for messages sent to game objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Platform/PhysicsKit/PhysicsKitJoint.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Dynamics/FixedJoint.h"
#include "Runtime/Dynamics/HingeJoint.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Dynamics/SphereCollider.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Runtime/Dynamics/BodyTestSupport.h"

namespace
{
class JointTest : public ::testing::Test
{
protected:
    void TearDown() override { DestroyMadeObjects(); }

    // The cast relies on AddComponent returning the type named by the class ID, so T must be the
    // exact component class.
    template<class T>
    T& Add(Vorna::GameObject& gameObject)
    {
        return *static_cast<T*>(AddComponent(gameObject, T::GetClassIDStatic()));
    }

    // The body is there before a test adds a joint, so the joint has an actor to bind to. The mass
    // matters to the break tests, where weight is what loads the joint.
    Vorna::GameObject& Body(const char* name, const Vector3f& position, float mass = 1)
    {
        Vorna::GameObject& made = MakeObject(name, position);
        AddRigidbody(made).SetMass(mass);
        AddSphere(made, 0.25f);
        return made;
    }

    int Count(const char* message)
    {
        int count = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const ProbeEvent& event : ProbeEvents())
            count += event.message == message;
        return count;
    }
};

TEST_F(JointTest, ANewJointBreaksAtInfinityHasTheDefaultFrameAndNoConnectedBody)
{
    FreshBodyScene();
    Vorna::GameObject& made = Body("A", Vector3f(0, 2, 0));
    HingeJoint& hinge = Add<HingeJoint>(made);
    EXPECT_EQ(hinge.GetBreakForce(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(hinge.GetBreakTorque(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(hinge.GetAxis(), Vector3f(1, 0, 0));
    EXPECT_EQ(hinge.GetAnchor(), Vector3f(0, 0, 0));
    EXPECT_EQ(hinge.GetConnectedBody(), nullptr);
    ASSERT_NE(hinge.GetKitJoint(), nullptr);
    PhysicsKitJointDesc desc;
    hinge.GetKitJoint()->SaveToDesc(desc);
    EXPECT_EQ(desc.actor[0], made.QueryComponent<Rigidbody>()->GetActor());
    EXPECT_EQ(desc.actor[1], nullptr);
    // An infinite break force is kept as infinity on the component but handed to the kit as the
    // largest finite float.
    EXPECT_FLOAT_EQ(desc.maxForce, 3.402823e+38f);
    EXPECT_EQ(desc.userData, &hinge);

    // Setting infinity explicitly must give the same result as the default, while a finite torque
    // passes through unchanged.
    hinge.SetBreakForce(std::numeric_limits<float>::infinity());
    hinge.SetBreakTorque(50);
    hinge.GetKitJoint()->SaveToDesc(desc);
    EXPECT_FLOAT_EQ(desc.maxForce, 3.402823e+38f);
    EXPECT_FLOAT_EQ(desc.maxTorque, 50);
    EXPECT_EQ(hinge.GetBreakForce(), std::numeric_limits<float>::infinity());
}

TEST_F(JointTest, ChangingTheConnectedBodyMakesANewKitJointForThePair)
{
    FreshBodyScene();
    Vorna::GameObject& a = Body("A", Vector3f(0, 2, 0));
    Vorna::GameObject& b = Body("B", Vector3f(1, 2, 0));
    HingeJoint& hinge = Add<HingeJoint>(a);
    hinge.SetAnchor(Vector3f(0.5f, 0, 0));
    Rigidbody& other = *b.QueryComponent<Rigidbody>();
    hinge.SetConnectedBody(&other);
    ASSERT_NE(hinge.GetKitJoint(), nullptr);
    PhysicsKitJointDesc desc;
    hinge.GetKitJoint()->SaveToDesc(desc);
    EXPECT_EQ(desc.actor[1], other.GetActor());
    // The anchor in B's frame: the world point (0.5, 2, 0).
    EXPECT_NEAR(desc.localAnchor[1][0], -0.5f, 1e-5f);
    EXPECT_NEAR(desc.localAnchor[0][0], 0.5f, 1e-5f);
    EXPECT_EQ(hinge.GetConnectedBody(), &other);

    hinge.SetConnectedBody(nullptr);
    hinge.GetKitJoint()->SaveToDesc(desc);
    EXPECT_EQ(desc.actor[1], nullptr);
    // With no connected body the second anchor is in world space: the body at (0, 2, 0) plus the
    // anchor (0.5, 0, 0) gives (0.5, 2, 0).
    EXPECT_NEAR(desc.localAnchor[1][0], 0.5f, 1e-5f);
    EXPECT_NEAR(desc.localAnchor[1][1], 2.0f, 1e-5f);
}

TEST_F(JointTest, AConnectedBodyOnTheSameObjectIsClearedByTheConsistencyCheck)
{
    FreshBodyScene();
    Vorna::GameObject& a = Body("A", Vector3f(0, 2, 0));
    HingeJoint& hinge = Add<HingeJoint>(a);
    // A joint cannot tie a body to itself. The setter is given such a pair here, and
    // CheckConsistency has to reset it to null.
    hinge.SetConnectedBody(a.QueryComponent<Rigidbody>());
    hinge.CheckConsistency();
    EXPECT_EQ(hinge.GetConnectedBody(), nullptr);
}

TEST_F(JointTest, AZeroAxisActsAsTheXAxis)
{
    FreshBodyScene();
    Vorna::GameObject& a = Body("A", Vector3f(0, 2, 0));
    HingeJoint& hinge = Add<HingeJoint>(a);
    // A zero vector has no direction, so the kit gets the x axis on both sides, while the
    // component keeps the zero it was given.
    hinge.SetAxis(Vector3f(0, 0, 0));
    PhysicsKitJointDesc desc;
    hinge.GetKitJoint()->SaveToDesc(desc);
    EXPECT_FLOAT_EQ(desc.localAxis[0][0], 1);
    EXPECT_FLOAT_EQ(desc.localAxis[1][0], 1);
    EXPECT_EQ(hinge.GetAxis(), Vector3f(0, 0, 0));
}

TEST_F(JointTest, ABreakForceUnderTheWeightSendsOnJointBreakOnceAndTheJointGoes)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject& a = Body("Heavy", Vector3f(0, 2, 0), 10);
    // The joint destroys itself when it breaks, so the test keeps its instance ID and looks it up
    // later; a pointer would dangle.
    SInt32 id = Add<FixedJoint>(a).GetInstanceID();
    // A mass of 10 weighs about 98, far above the limit of 10, so gravity alone breaks the joint.
    static_cast<FixedJoint*>(Object::InstanceIDToObjectNoLock(id))->SetBreakForce(10);
    StepPhysics(manager, 5);
    ASSERT_EQ(Count("OnJointBreak"), 1);
    for (const ProbeEvent& event : ProbeEvents())
        if (event.message == "OnJointBreak")
        {
            EXPECT_EQ(event.receiver, "Heavy");
            // The message argument is the breaking force as text, which cannot be below the limit
            // it exceeded.
            EXPECT_GE(std::stof(event.argument), 10.0f);
            EXPECT_TRUE(event.insidePhysics);
        }
    EXPECT_EQ(Object::InstanceIDToObjectNoLock(id), nullptr);
    EXPECT_EQ(GetDynamicsScene()->GetJoints().size(), 0u);
    // Freed, it falls.
    EXPECT_LT(TransformOf(a).GetPosition().y, 2.0f);
}

TEST_F(JointTest, ABrokenJointWhoseObjectWasDeactivatedGoesWithoutTheMessage)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject& a = Body("Heavy", Vector3f(0, 2, 0), 10);
    FixedJoint& joint = Add<FixedJoint>(a);
    SInt32 id = joint.GetInstanceID();
    joint.SetBreakForce(10);
    // Broken during the step, then the game object goes inactive before delivery.
    GetDynamicsScene()->Simulate(0.02f);
    // Simulating the scene directly breaks the joint without delivering anything: the manager
    // holds one record and the kit joint is already gone, but the component still exists.
    ASSERT_EQ(manager.GetBrokenJointRecords().size(), 1u);
    EXPECT_EQ(joint.GetKitJoint(), nullptr);
    a.Deactivate();
    // Delivery happens in this step. The inactive object gets no message, yet the component is
    // destroyed all the same.
    StepPhysics(manager, 1);
    EXPECT_EQ(Count("OnJointBreak"), 0);
    EXPECT_EQ(Object::InstanceIDToObjectNoLock(id), nullptr);
}

TEST_F(JointTest, AFixedJointHoldsItsBodyToTheWorldPoseItWasCreatedAt)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject& a = Body("Held", Vector3f(1, 3, -2), 2);
    Add<FixedJoint>(a);
    // Five seconds under gravity would carry a free body over 120 units down, so the small drift
    // shows that the joint holds.
    StepPhysics(manager, 250);
    Vector3f drift = TransformOf(a).GetPosition() - Vector3f(1, 3, -2);
    EXPECT_LT(Magnitude(drift), 0.001f);
}

TEST_F(JointTest, AFixedJointWeldsTwoBodiesThatFallTogether)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject& a = Body("A", Vector3f(0, 5, 0));
    Vorna::GameObject& b = Body("B", Vector3f(1, 5, 0));
    FixedJoint& joint = Add<FixedJoint>(a);
    joint.SetConnectedBody(b.QueryComponent<Rigidbody>());
    // Pushing one body sideways strains the weld. The pair may turn, but the distance between the
    // centres has to stay 1.
    b.QueryComponent<Rigidbody>()->SetVelocity(Vector3f(0, 0, 1));
    StepPhysics(manager, 25);
    Vector3f apart = TransformOf(b).GetPosition() - TransformOf(a).GetPosition();
    EXPECT_NEAR(Magnitude(apart), 1.0f, 0.005f);
    // After half a second a free fall from 5 has covered about 1.2, so both are really falling and
    // not held by the world.
    EXPECT_LT(TransformOf(a).GetPosition().y, 4.0f);
}

TEST_F(JointTest, ReleasingABodysActorLeavesTheJointForTheEngineToRecreate)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject& a = Body("A", Vector3f(0, 2, 0));
    Vorna::GameObject& b = Body("B", Vector3f(1, 2, 0));
    HingeJoint& hinge = Add<HingeJoint>(a);
    hinge.SetConnectedBody(b.QueryComponent<Rigidbody>());
    PhysicsKitJoint* kit = hinge.GetKitJoint();
    ASSERT_NE(kit, nullptr);
    // The connected body's game object goes inactive: its actor leaves the dynamics scene.
    b.Deactivate();
    StepPhysics(manager, 3);
    // The component still holds the same kit joint after the connected actor has left; stepping
    // does not rebuild it.
    EXPECT_EQ(hinge.GetKitJoint(), kit);
    // Building again while the connected body has no actor ties the hinge to the world instead.
    hinge.Create();
    ASSERT_NE(hinge.GetKitJoint(), nullptr);
    PhysicsKitJointDesc desc;
    hinge.GetKitJoint()->SaveToDesc(desc);
    EXPECT_EQ(desc.actor[1], nullptr);
    StepPhysics(manager, 3);
    b.Activate();
    // Setting the body again after it returns rebuilds the pair with the actor it has now.
    hinge.SetConnectedBody(b.QueryComponent<Rigidbody>());
    hinge.GetKitJoint()->SaveToDesc(desc);
    EXPECT_EQ(desc.actor[1], b.QueryComponent<Rigidbody>()->GetActor());
    StepPhysics(manager, 3);
}

TEST_F(JointTest, DestroyingTheConnectedBodyThenTheJointIsSafe)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject& a = Body("A", Vector3f(0, 2, 0));
    Vorna::GameObject* b = &Body("B", Vector3f(1, 2, 0));
    HingeJoint& hinge = Add<HingeJoint>(a);
    hinge.SetConnectedBody(b->QueryComponent<Rigidbody>());
    // The pointer b dangles from here on, so what follows goes through the hinge and the first
    // object.
    DestroyObjectImmediate(b);
    StepPhysics(manager, 3);
    EXPECT_EQ(hinge.GetConnectedBody(), nullptr);
    hinge.Create();
    // Read after Create, because the new world anchor is taken from where the body is now. The
    // hinge sits at the body's centre, so rotation cannot change the height.
    float held = TransformOf(a).GetPosition().y;
    StepPhysics(manager, 10);
    EXPECT_NEAR(TransformOf(a).GetPosition().y, held, 0.01f);
}
} // namespace
