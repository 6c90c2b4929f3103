/*
 * Checks a spring joint from both sides: what its getters return, and what the descriptor saved
 * from its kit joint holds. The tests hang a small sphere body from a new joint in a fresh scene.
 * Some compare the two views after setters are called; others step the physics 300 times and
 * compare the resting height with a value worked out by hand. The kit joint exists while the game
 * object is active, so the tests read descriptors in that state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/PhysicsKit/PhysicsKitJoint.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Dynamics/SpringJoint.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Runtime/Dynamics/BodyTestSupport.h"

namespace
{
class SpringJointTest : public ::testing::Test
{
protected:
    void TearDown() override { DestroyMadeObjects(); }

    // The out parameter hands back the game object because tests also read its transform or switch
    // it off and on. The joint is added last, when the body and the sphere are already there.
    SpringJoint& Hang(Vorna::GameObject*& made, const Vector3f& position)
    {
        made = &MakeObject("Weight", position);
        AddRigidbody(*made);
        AddSphere(*made, 0.1f);
        return *static_cast<SpringJoint*>(AddComponent(*made, SpringJoint::GetClassIDStatic()));
    }

    // The kit joint is used without a null check, so call this while the object is active; after
    // Deactivate there is none to read.
    PhysicsKitJointDesc KitDesc(SpringJoint& joint)
    {
        PhysicsKitJointDesc desc;
        joint.GetKitJoint()->SaveToDesc(desc);
        return desc;
    }
};

TEST_F(SpringJointTest, ResetGivesTheDefaultBandAndSpringWithEveryEndOn)
{
    FreshBodyScene();
    Vorna::GameObject* made;
    SpringJoint& joint = Hang(made, Vector3f(0, 2, 0));
    EXPECT_FLOAT_EQ(joint.GetMaxDistance(), 0.5f);
    EXPECT_FLOAT_EQ(joint.GetMinDistance(), 0.0f);
    EXPECT_FLOAT_EQ(joint.GetSpring(), 2.0f);
    EXPECT_FLOAT_EQ(joint.GetDamper(), 0.2f);
    ASSERT_NE(joint.GetKitJoint(), nullptr);
    PhysicsKitJointDesc desc = KitDesc(joint);
    EXPECT_EQ(desc.type, kPhysicsKitJointDistance);
    EXPECT_FLOAT_EQ(desc.maxDistance, 0.5f);
    EXPECT_FLOAT_EQ(desc.minDistance, 0.0f);
    EXPECT_FLOAT_EQ(desc.distanceSpring.spring, 2.0f);
    EXPECT_FLOAT_EQ(desc.distanceSpring.damper, 0.2f);
    // 7 is binary 111, so the three lowest flag bits must be set.
    EXPECT_EQ(desc.distanceFlags, 7u);
}

TEST_F(SpringJointTest, DistancesGivenTheWrongWayRoundMakeTheBandFromTheSmallerToTheLarger)
{
    FreshBodyScene();
    Vorna::GameObject* made;
    SpringJoint& joint = Hang(made, Vector3f(0, 2, 0));
    // The pair is deliberately reversed. The kit has to receive it sorted, 1 to 3, while the
    // getters still answer 3 and 1 as they were set.
    joint.SetMinDistance(3);
    joint.SetMaxDistance(1);
    PhysicsKitJointDesc desc = KitDesc(joint);
    EXPECT_FLOAT_EQ(desc.minDistance, 1);
    EXPECT_FLOAT_EQ(desc.maxDistance, 3);
    EXPECT_FLOAT_EQ(joint.GetMinDistance(), 3);
    EXPECT_FLOAT_EQ(joint.GetMaxDistance(), 1);
    // Later spring and damper changes must not push the unsorted pair to the kit, hence the
    // repeated check that the minimum is still 1.
    joint.SetSpring(9);
    joint.SetDamper(1);
    desc = KitDesc(joint);
    EXPECT_FLOAT_EQ(desc.distanceSpring.spring, 9);
    EXPECT_FLOAT_EQ(desc.distanceSpring.damper, 1);
    EXPECT_FLOAT_EQ(desc.minDistance, 1);
}

TEST_F(SpringJointTest, AWeightSettlesWhereTheSpringPastTheBandCarriesIt)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject* made;
    SpringJoint& joint = Hang(made, Vector3f(0, 2, 0));
    // World anchor at the start position; the band ends 0.5 below it.
    joint.SetSpring(100);
    joint.SetDamper(10);
    // The steps give the damped bounce time to die out, so the height read is the resting one: 2 -
    // 0.5 - 0.0981 = 1.4019.
    StepPhysics(manager, 300);
    // 0.5 of band and m g / k = 0.0981 of stretch.
    EXPECT_NEAR(TransformOf(*made).GetPosition().y, 2.0f - 0.5f - 0.0981f, 0.01f);
}

TEST_F(SpringJointTest, AKinematicConnectedBodyCarriesTheWeightOnTheBand)
{
    PhysicsManager& manager = FreshBodyScene();
    Vorna::GameObject& top = MakeObject("Top", Vector3f(0, 3, 0));
    Rigidbody& topBody = AddRigidbody(top);
    // A kinematic body is not moved by the joint's pull, so the top acts as a fixed support and
    // the weight's height depends on the spring alone.
    topBody.SetIsKinematic(true);
    AddSphere(top, 0.1f);
    Vorna::GameObject* made;
    SpringJoint& joint = Hang(made, Vector3f(0, 2, 0));
    joint.SetSpring(50);
    joint.SetDamper(5);
    joint.SetMaxDistance(0.2f);
    joint.SetConnectedBody(&topBody);
    // Expected rest: 9.81 / 50 = 0.1962 of stretch below a band of 0.2, so y = 2 - 0.2 - 0.1962 =
    // 1.6038. The top's own height of 3 does not enter the sum.
    StepPhysics(manager, 300);
    // Anchored at the weight's centre; the top's anchor sits at the same world point.
    EXPECT_NEAR(TransformOf(*made).GetPosition().y, 2.0f - 0.2f - 9.81f / 50, 0.02f);
    EXPECT_EQ(joint.GetConnectedBody(), &topBody);
}

TEST_F(SpringJointTest, SettingTheSpringWithoutAKitJointOnlyStores)
{
    FreshBodyScene();
    Vorna::GameObject* made;
    SpringJoint& joint = Hang(made, Vector3f(0, 2, 0));
    made->Deactivate();
    EXPECT_EQ(joint.GetKitJoint(), nullptr);
    joint.SetSpring(7);
    EXPECT_FLOAT_EQ(joint.GetSpring(), 7);
    // Activation builds a new kit joint, which has to start from the stored 7 and not from the
    // default 2.
    made->Activate();
    EXPECT_FLOAT_EQ(KitDesc(joint).distanceSpring.spring, 7);
}
} // namespace
