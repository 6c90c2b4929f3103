/*
 * Checks the collider that stands for a ray: the size of its capsule, the actor its shape lives in
 * and its lack of effect on the body's mass. The tests build objects in a fresh scene, add the
 * collider through the fixture and read the result from the kit shape or the rigidbody. No
 * simulation step is run, so what is checked takes effect at the call itself.
 */
#include <gtest/gtest.h>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/RaycastCollider.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Runtime/Dynamics/BodyTestSupport.h"

namespace
{
class RaycastColliderTest : public ::testing::Test
{
protected:
    void TearDown() override { DestroyMadeObjects(); }

    RaycastCollider& AddRay(Vorna::GameObject& gameObject)
    {
        return *static_cast<RaycastCollider*>(AddComponent(gameObject, RaycastCollider::GetClassIDStatic()));
    }

    float Dimension(RaycastCollider& ray, int index)
    {
        float d[3];
        ray.GetShape()->GetDimensions(d);
        return d[index];
    }
};

// With the y scale at 2, a starting capsule of 2.0 means an unscaled length of 1, and a length of
// 0.5 then gives 0.5 * 2 = 1.0.
TEST_F(RaycastColliderTest, ItsCapsuleIsAsLongAsTheScaledRayAndThinUnlessATrigger)
{
    FreshBodyScene();
    Vorna::GameObject& wheel = MakeObject("Wheel", Vector3f(0, 2, 0), Vector3f(1, 2, 1));
    RaycastCollider& ray = AddRay(wheel);
    ASSERT_NE(ray.GetShape(), nullptr);
    EXPECT_FLOAT_EQ(Dimension(ray, 1), 2.0f);
    EXPECT_FLOAT_EQ(Dimension(ray, 0), 0.00001f);
    ray.SetLength(0.5f);
    EXPECT_FLOAT_EQ(Dimension(ray, 1), 1.0f);
    // The radius is chosen when the shape is made.
    ray.SetIsTrigger(true);
    EXPECT_FLOAT_EQ(Dimension(ray, 0), 0.00001f);
    // Making the shape again picks the trigger radius, 0.05; until then the old thin one stays.
    ray.Create(nullptr);
    EXPECT_FLOAT_EQ(Dimension(ray, 0), 0.05f);
}

TEST_F(RaycastColliderTest, AddingOneNeverChangesItsBodysMass)
{
    FreshBodyScene();
    Vorna::GameObject& car = MakeObject("Car", Vector3f(0, 2, 0));
    Rigidbody& body = AddRigidbody(car);
    AddBox(car);
    body.SetMass(3);
    Vector3f centre = body.GetCenterOfMass();
    Vorna::GameObject& wheel = MakeObject("Wheel", Vector3f(1, 1.5f, 0));
    // Parented before the collider is added, so the shape joins the car's actor instead of getting
    // one of its own.
    TransformOf(wheel).SetParent(&TransformOf(car));
    RaycastCollider& ray = AddRay(wheel);
    ASSERT_NE(ray.GetShape(), nullptr);
    EXPECT_EQ(&ray.GetShape()->GetActor(), body.GetActor());
    EXPECT_FLOAT_EQ(body.GetMass(), 3);
    EXPECT_NEAR(Magnitude(body.GetCenterOfMass() - centre), 0, 1e-6f);
    // Moving the ray inside the actor must leave the centre of mass alone too.
    ray.SetCenter(Vector3f(0, -0.25f, 0));
    EXPECT_NEAR(Magnitude(body.GetCenterOfMass() - centre), 0, 1e-6f);
}

TEST_F(RaycastColliderTest, ReparentingLeavesTheShapeInTheOldActor)
{
    FreshBodyScene();
    Vorna::GameObject& first = MakeObject("First", Vector3f(0, 2, 0));
    Rigidbody& firstBody = AddRigidbody(first);
    Vorna::GameObject& second = MakeObject("Second", Vector3f(5, 2, 0));
    AddRigidbody(second);
    Vorna::GameObject& wheel = MakeObject("Wheel", Vector3f(0, 1.5f, 0));
    TransformOf(wheel).SetParent(&TransformOf(first));
    RaycastCollider& ray = AddRay(wheel);
    TransformOf(wheel).SetParent(&TransformOf(second));
    EXPECT_EQ(&ray.GetShape()->GetActor(), firstBody.GetActor());
}
} // namespace
