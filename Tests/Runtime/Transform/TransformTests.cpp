/*
 * Builds small hierarchies of game objects and checks how transforms combine, cache, notify,
 * re-parent, resolve paths, serialize and repair themselves. World results are compared with a
 * matrix multiplied up from the local values, so a wrong cache cannot confirm itself.
 * Notifications are read from a shared event list that the listener components fill; tests clear
 * it just before the calls they want to observe. Expected masks and transform types are written as
 * plain numbers whose bits add up.
 */
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"

using Vorna::GameObject;

namespace
{
// Default for the comparisons below; checks on long chains, inverses or angles in degrees pass a
// wider tolerance.
const float kTolerance = 0.0001f;

::testing::AssertionResult Near(const Vector3f& expected, const Vector3f& actual, float tolerance = kTolerance)
{
    if (CompareApproximately(expected, actual, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << expected.x << ", " << expected.y << ", " << expected.z
                                         << ") got (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

::testing::AssertionResult Near(const Quaternionf& expected, const Quaternionf& actual)
{
    // q and -q are one rotation.
    if (CompareApproximately(expected, actual, kTolerance) || CompareApproximately(-expected, actual, kTolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << expected.x << ", " << expected.y << ", " << expected.z << ", " << expected.w
                                         << ") got (" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w << ")";
}

::testing::AssertionResult Near(const Matrix4x4f& expected, const Matrix4x4f& actual, float tolerance = kTolerance)
{
    // Compares the matrix as 16 flat elements and stops at the first one that is off, whose index
    // goes into the message.
    for (int i = 0; i < 16; i++)
    {
        if (std::fabs(expected[i] - actual[i]) > tolerance)
            return ::testing::AssertionFailure() << "element " << i << ": expected " << expected[i] << " got " << actual[i];
    }
    return ::testing::AssertionSuccess();
}

// Takes degrees, while EulerToQuaternion works in radians.
Quaternionf Rotation(float x, float y, float z)
{
    return EulerToQuaternion(Vector3f(x, y, z) * kDeg2Rad);
}

// The local-to-world matrix computed from the local values alone.
Matrix4x4f ReferenceMatrix(const Transform& transform)
{
    Matrix4x4f local;
    local.SetTRS(transform.GetLocalPosition(), transform.GetLocalRotation(), transform.GetLocalScale());
    // The father's matrix stands on the left, so a point goes through the child's own values first
    // and then up to the root.
    if (const Transform* father = transform.GetParent())
        return ReferenceMatrix(*father) * local;
    return local;
}

// Gives each test a working engine and an empty event list. The list is shared between tests, so
// without the clear in SetUp a test could see events left by the one before it.
class TransformFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeGameObjectTestEngine();
        ComponentEvents().clear();
    }
    // Class 4 is the Transform, so by default an object has nothing else. Only objects made here
    // are registered in m_Created; those from NewChild are not, and a test that detaches them adds
    // them itself.
    GameObject* Make(const char* name, std::initializer_list<int> classIDs = { 4 }, bool activate = true)
    {
        return m_Created.Add(NewGameObject(name, classIDs, activate));
    }
    // The "OnTransformChanged" masks a listener received.
    static std::vector<intptr_t> MasksOf(GameObject* gameObject)
    {
        std::vector<intptr_t> masks;
        // The events of all listeners share one list, so they are filtered by the instance ID of
        // this object's class 212 component. The object must have one.
        SInt32 listener = gameObject->QueryComponentExactType(212)->GetInstanceID();
        for (const auto& event : EventsNamed("TransformChanged"))
        {
            if (event.first == listener)
                masks.push_back(event.second);
        }
        return masks;
    }

    CreatedGameObjects m_Created;
};

TEST_F(TransformFixture, LocalScaleGivesTheTransformType)
{
    // Type 1 is no scale, 2 uniform scale and 4 non-uniform scale. Bit 8 joins 4 when a component
    // is zero or an odd number of them is negative, which gives 12 even for (-1, -1, -1). The
    // comparison has a tolerance: 1.00005 still counts as 1, while 1.0002 does not.
    const struct { Vector3f scale; int type; } kCases[] = {
        { Vector3f(1, 1, 1), 1 },
        { Vector3f(1, 1, 1.00005f), 1 },
        { Vector3f(1.0002f, 1.0002f, 1.0002f), 2 },
        { Vector3f(2, 2, 2), 2 },
        { Vector3f(-1, -1, -1), 12 },
        { Vector3f(0, 0, 0), 12 },
        { Vector3f(1, 2, 1), 4 },
        { Vector3f(1, 1, 1.0002f), 4 },
        { Vector3f(1, 0, 1), 12 },
        { Vector3f(-1, 1, 1), 12 },
        { Vector3f(2, 2, -2), 12 },
    };
    Transform* transform = TransformOf(Make("Scaled"));
    for (const auto& c : kCases)
    {
        // The same transform is reused, so the type must be worked out anew by each call and not
        // just gain bits.
        transform->SetLocalScale(c.scale);
        EXPECT_EQ(c.type, transform->GetLocalTransformType()) << c.scale.x << " " << c.scale.y << " " << c.scale.z;
    }
}

TEST_F(TransformFixture, NegativeScalesCombineAlongTheChainByParity)
{
    // The types along the chain are merged as bits: 12 with 1 gives 13, and 2 with 1 gives 3. Bit
    // 8 flips instead of adding up, so 12 with 12 gives 4, because two mirrorings cancel out. Bit
    // 2 is dropped once 4 is present, so 2 with 4 gives 4 and not 6.
    const struct { Vector3f father; Vector3f child; int combined; } kCases[] = {
        { Vector3f(-1, 1, 1), Vector3f(1, -1, 1), 4 },
        { Vector3f(-1, 1, 1), Vector3f(1, 1, 1), 13 },
        { Vector3f(-1, 1, 1), Vector3f(1, -1, -1), 12 },
        { Vector3f(2, 2, 2), Vector3f(1, 1, 1), 3 },
        { Vector3f(2, 2, 2), Vector3f(1, 3, 1), 4 },
        { Vector3f(1, 1, 1), Vector3f(1, 1, 1), 1 },
    };
    GameObject* father = Make("Father");
    GameObject* child = NewChild(father, "Child", { 4 });
    for (const auto& c : kCases)
    {
        TransformOf(father)->SetLocalScale(c.father);
        TransformOf(child)->SetLocalScale(c.child);
        Matrix4x4f matrix;
        EXPECT_EQ(c.combined, TransformOf(child)->UpdateLocalToWorldMatrixCache(matrix));
        Vector3f position;
        Quaternionf rotation;
        // The type must not depend on which query computes it: the matrix path and the position
        // and rotation path have to agree.
        EXPECT_EQ(c.combined, TransformOf(child)->GetPositionAndRotationWithTransformType(position, rotation));
    }
}

TEST_F(TransformFixture, LocalSettersStoreAndNotifyWithTheirMasks)
{
    GameObject* gameObject = Make("Moved", { 4, 212 });
    Transform* transform = TransformOf(gameObject);
    // Drops what was sent while the object was built, so the list starts with the first setter.
    ComponentEvents().clear();
    transform->SetLocalPosition(Vector3f(1, 2, 3));
    transform->SetLocalRotation(Quaternionf(0, 0, 0, 2));
    transform->SetLocalRotationRaw(Quaternionf(0, 0, 0, 2));
    transform->SetLocalScale(Vector3f(2, 2, 2));
    transform->SetLocalTRS(Vector3f(0, 0, 0), Quaternionf(0, 1, 0, 1), Vector3f(1, 1, 1));
    transform->SetLocalEulerAngles(Vector3f(0, 90, 0));
    // One mask per call, in call order: 1 for position, 2 for rotation, 11 for scale. SetLocalTRS
    // sends a single 11 and not three masks.
    EXPECT_EQ((std::vector<intptr_t>{ 1, 2, 2, 11, 11, 2 }), MasksOf(gameObject));
    EXPECT_TRUE(Near(Rotation(0, 90, 0), transform->GetLocalRotation()));
    EXPECT_TRUE(Near(Vector3f(0, 90, 0), transform->GetLocalEulerAngles(), 0.01f));
    // SetLocalTRS put the scale back to one, so the type has to return from 2 to 1 as well.
    EXPECT_EQ(1, transform->GetLocalTransformType());

    // A rotation too short to normalise becomes the identity.
    transform->SetLocalRotation(Quaternionf(0, 0, 0.000001f, 0));
    EXPECT_EQ(Quaternionf::identity(), transform->GetLocalRotation());
    // A length of 2 is long enough to normalise: (0, 0, 0, 2) is stored as (0, 0, 0, 1).
    transform->SetLocalRotation(Quaternionf(0, 0, 0, 2));
    EXPECT_EQ(Quaternionf::identity(), transform->GetLocalRotation());
}

TEST_F(TransformFixture, WorldValuesComposeTheChain)
{
    GameObject* root = Make("Root");
    GameObject* middle = NewChild(root, "Middle", { 4 });
    GameObject* leaf = NewChild(middle, "Leaf", { 4 });
    // The non-uniform scale in the middle, with rotations above and below it, makes the order of
    // multiplication matter; a chain with uniform scales alone would hide some mistakes.
    TransformOf(root)->SetLocalTRS(Vector3f(10, 0, 0), Rotation(0, 90, 0), Vector3f(2, 2, 2));
    TransformOf(middle)->SetLocalTRS(Vector3f(0, 1, 0), Rotation(30, 0, 0), Vector3f(1, 3, 1));
    TransformOf(leaf)->SetLocalTRS(Vector3f(1, 1, 1), Rotation(0, 0, 45), Vector3f(1, 1, 1));
    Transform* t = TransformOf(leaf);

    Matrix4x4f reference = ReferenceMatrix(*t);
    EXPECT_TRUE(Near(reference, t->GetLocalToWorldMatrix()));
    EXPECT_TRUE(Near(reference.GetPosition(), t->GetPosition()));
    EXPECT_TRUE(Near(reference.MultiplyPoint3(Vector3f(1, 2, 3)), t->TransformPoint(Vector3f(1, 2, 3))));
    EXPECT_TRUE(Near(Vector3f(1, 2, 3), t->InverseTransformPoint(t->TransformPoint(Vector3f(1, 2, 3)))));
    // The world rotation is the product of the local rotations from the root down, with the scales
    // left out.
    EXPECT_TRUE(Near(Rotation(0, 90, 0) * Rotation(30, 0, 0) * Rotation(0, 0, 45), t->GetRotation()));
    // A direction is only rotated: neither the position nor the scale of the chain shows in the
    // result.
    EXPECT_TRUE(Near(t->GetRotation() * Vector3f(0, 0, 1), t->TransformDirection(Vector3f(0, 0, 1))));
    EXPECT_TRUE(Near(Vector3f(0, 0, 1), t->InverseTransformDirection(t->TransformDirection(Vector3f(0, 0, 1)))));

    Matrix4x4f inverse;
    InvertMatrix4x4(reference, inverse);
    // The tolerance is wider because the inverse is reached in two different ways, each with its
    // own rounding.
    EXPECT_TRUE(Near(inverse, t->GetWorldToLocalMatrix(), 0.001f));
    Matrix3x3f rotationAndScale = t->GetWorldRotationAndScale();
    for (int row = 0; row < 3; row++)
        for (int column = 0; column < 3; column++)
            EXPECT_NEAR(reference.Get(row, column), rotationAndScale.Get(row, column), kTolerance);

    Vector3f position;
    Quaternionf rotation;
    t->GetPositionAndRotation(position, rotation);
    EXPECT_TRUE(Near(t->GetPosition(), position));
    EXPECT_TRUE(Near(t->GetRotation(), rotation));
    // Depth counts the fathers above, so the root has 0, the middle 1 and the leaf 2.
    EXPECT_EQ(2, t->GetDepth());
    EXPECT_EQ(TransformOf(root), &t->GetRoot());
    EXPECT_TRUE(t->IsChildOf(*TransformOf(root)));
    // A transform counts as a child of itself, which callers must expect when they use this to
    // test for a place in a subtree.
    EXPECT_TRUE(t->IsChildOf(*t));
    EXPECT_FALSE(TransformOf(root)->IsChildOf(*t));

    // Setting the world values back lands on the same local values.
    Vector3f localPosition = t->GetLocalPosition();
    // The setter has to bring the world position back through the father's rotation and scale, so
    // a round trip shows whether getter and setter are exact opposites.
    t->SetPosition(t->GetPosition());
    EXPECT_TRUE(Near(localPosition, t->GetLocalPosition()));
    Quaternionf localRotation = t->GetLocalRotation();
    t->SetRotation(t->GetRotation());
    EXPECT_TRUE(Near(localRotation, t->GetLocalRotation()));
    t->SetPositionAndRotation(Vector3f(5, 5, 5), Rotation(10, 20, 30));
    EXPECT_TRUE(Near(Vector3f(5, 5, 5), t->GetPosition()));
    EXPECT_TRUE(Near(Rotation(10, 20, 30), t->GetRotation()));
}

TEST_F(TransformFixture, ZeroScaleComponentsInvertToZero)
{
    GameObject* root = Make("Flat");
    Transform* t = TransformOf(root);
    t->SetLocalScale(Vector3f(2, 0, 4));
    // Dividing by a zero scale would give infinity, so that axis yields 0: (1, 7, 1) becomes (1/2,
    // 0, 1/4), and the 7 is lost.
    EXPECT_TRUE(Near(Vector3f(0.5f, 0, 0.25f), t->InverseTransformPoint(Vector3f(1, 7, 1))));
    // The matrix must follow the same rule as the point function, or the two would disagree for
    // flat objects.
    Matrix4x4f worldToLocal = t->GetWorldToLocalMatrix();
    EXPECT_TRUE(Near(Vector3f(0.5f, 0, 0.25f), worldToLocal.MultiplyPoint3(Vector3f(1, 7, 1))));

    // Re-parenting under a father with zero scale keeps the child's own scale.
    GameObject* child = Make("Child");
    TransformOf(child)->SetLocalScale(Vector3f(3, 3, 3));
    // With a father scale of zero no local scale could give the child its old world scale back, so
    // there is nothing to convert to.
    t->SetLocalScale(Vector3f(0, 0, 0));
    EXPECT_TRUE(TransformOf(child)->SetParent(t));
    EXPECT_TRUE(Near(Vector3f(3, 3, 3), TransformOf(child)->GetLocalScale()));
}

TEST_F(TransformFixture, ReparentingKeepsTheWorldPlacementAndSendsTheMasksInOrder)
{
    GameObject* oldFather = Make("Old");
    GameObject* newFather = Make("New");
    GameObject* mover = NewChild(oldFather, "Mover", { 4, 212 });
    GameObject* passenger = NewChild(mover, "Passenger", { 4, 212 });
    TransformOf(oldFather)->SetLocalTRS(Vector3f(1, 2, 3), Rotation(0, 45, 0), Vector3f(2, 2, 2));
    TransformOf(newFather)->SetLocalTRS(Vector3f(-4, 0, 1), Rotation(20, 0, 10), Vector3f(1, 1, 1));
    Transform* t = TransformOf(mover);
    t->SetLocalTRS(Vector3f(0, 1, 0), Rotation(0, 0, 30), Vector3f(1, 1, 1));
    // Taken before the move, since these are the values SetParent has to preserve.
    Vector3f worldPosition = t->GetPosition();
    Quaternionf worldRotation = t->GetRotation();
    Vector3f passengerPosition = TransformOf(passenger)->GetPosition();

    ComponentEvents().clear();
    ASSERT_TRUE(t->SetParent(TransformOf(newFather)));
    EXPECT_TRUE(Near(worldPosition, t->GetPosition()));
    EXPECT_TRUE(Near(worldRotation, t->GetRotation()));
    // The old father's scale of 2 has to move into the child: 2 * 1 under the old father equals 1
    // * 2 under the new one.
    EXPECT_TRUE(Near(Vector3f(2, 2, 2), t->GetLocalScale()));
    EXPECT_TRUE(Near(passengerPosition, TransformOf(passenger)->GetPosition()));
    // Rotation, position and scale are restored one after another, each with its own mask, and 32
    // for the new father comes last.
    EXPECT_EQ((std::vector<intptr_t>{ 2, 1, 11, 32 }), MasksOf(mover));
    // A descendant also moves when something above it turns, so bit 1 is added on the way down: 2
    // becomes 3 and 32 becomes 33, while 1 and 11 already hold it.
    EXPECT_EQ((std::vector<intptr_t>{ 3, 1, 11, 33 }), MasksOf(passenger));
    EXPECT_EQ(TransformOf(newFather), t->GetParent());
    // Both ends of the link must change: the old father forgets the child and the new one lists
    // it.
    EXPECT_EQ(0, TransformOf(oldFather)->GetChildrenCount());
    ASSERT_EQ(1, TransformOf(newFather)->GetChildrenCount());
    EXPECT_EQ(t, TransformOf(newFather)->GetChild(0));

    // Without keeping the world placement the local values stay and one mask says it all.
    ComponentEvents().clear();
    Vector3f local = t->GetLocalPosition();
    // The 0 switches off keeping the world placement; the default used above keeps it.
    ASSERT_TRUE(t->SetParent(nullptr, 0));
    EXPECT_EQ(local, t->GetLocalPosition());
    // 43 is 32 for the father plus 11 for position, rotation and scale, as the world values change
    // although the local ones do not.
    EXPECT_EQ((std::vector<intptr_t>{ 43 }), MasksOf(mover));
    EXPECT_EQ(nullptr, t->GetParent());
    EXPECT_EQ(0, TransformOf(newFather)->GetChildrenCount());
}

TEST_F(TransformFixture, AFatherInsideTheOwnSubtreeOrBeingDestroyedIsRefused)
{
    GameObject* root = Make("Root");
    GameObject* child = NewChild(root, "Child", { 4 });
    GameObject* grandChild = NewChild(child, "GrandChild", { 4 });
    TransformOf(root)->SetLocalPosition(Vector3f(1, 0, 0));
    EXPECT_FALSE(TransformOf(root)->SetParent(TransformOf(root)));
    // Accepting this would close a loop, and a walk up the fathers, such as the one in
    // ReferenceMatrix, would never end.
    EXPECT_FALSE(TransformOf(root)->SetParent(TransformOf(grandChild)));
    EXPECT_EQ(nullptr, TransformOf(root)->GetParent());
    EXPECT_EQ(1, TransformOf(child)->GetChildrenCount());
    // A refusal must come before anything is changed, so links and local values are as they were.
    EXPECT_EQ(Vector3f(1, 0, 0), TransformOf(root)->GetLocalPosition());

    GameObject* other = Make("Other");
    // From here on the object is refused in both roles, as a new father and as the one being
    // moved.
    other->WillDestroyGameObject();
    EXPECT_FALSE(TransformOf(grandChild)->SetParent(TransformOf(other)));
    EXPECT_FALSE(TransformOf(other)->SetParent(TransformOf(root)));
    EXPECT_EQ(TransformOf(child), TransformOf(grandChild)->GetParent());
}

TEST_F(TransformFixture, AChainOf40StaleTransformsCachesTheNearest32)
{
    std::vector<Transform*> chain;
    GameObject* root = Make("0");
    chain.push_back(TransformOf(root));
    for (int i = 1; i < 40; i++)
    {
        GameObject* next = NewChild(chain.back()->GetGameObject(), std::to_string(i).c_str(), { 4 });
        chain.push_back(TransformOf(next));
        chain.back()->SetLocalTRS(Vector3f(0.1f * i, 1, 0), Rotation(0, 3.0f * i, 1.0f * i), Vector3f(1, 1, 1));
    }
    // Index 7 is the last one outside the nearest 32 and the only one with a scale. The result
    // type 3, which is 1 with 2, therefore shows that transforms too far up to be cached still
    // take part in the result.
    chain[7]->SetLocalScale(Vector3f(1.01f, 1.01f, 1.01f));
    // A change at the root clears the caches of the whole chain, so the query below starts with 40
    // stale transforms.
    chain.front()->SetLocalPosition(Vector3f(0, 0, 0));
    Transform* leaf = chain.back();
    for (Transform* t : chain)
        EXPECT_FALSE(t->IsMatrixCacheValid());

    Matrix4x4f matrix;
    EXPECT_EQ(3, leaf->UpdateLocalToWorldMatrixCache(matrix));
    // Rounding errors add up over 40 multiplications, hence the wider tolerance.
    EXPECT_TRUE(Near(ReferenceMatrix(*leaf), matrix, 0.01f));
    // The leaf is index 39, so the nearest 32 are 8 to 39; 0 to 7 were computed but not stored.
    for (int i = 0; i < 40; i++)
        EXPECT_EQ(i >= 8, chain[i]->IsMatrixCacheValid()) << i;

    // The caches answer the next query; a change far up invalidates the whole subtree again.
    EXPECT_TRUE(Near(ReferenceMatrix(*chain[20]), chain[20]->GetLocalToWorldMatrix(), 0.01f));
    chain[2]->SetLocalPosition(Vector3f(5, 0, 0));
    for (int i = 2; i < 40; i++)
        EXPECT_FALSE(chain[i]->IsMatrixCacheValid()) << i;
    EXPECT_TRUE(Near(ReferenceMatrix(*leaf), leaf->GetLocalToWorldMatrix(), 0.01f));
    EXPECT_TRUE(Near(ReferenceMatrix(*chain[1]), chain[1]->GetLocalToWorldMatrix(), 0.01f));
}

TEST_F(TransformFixture, WithoutListenersNothingIsSentButDescendantCachesStillClear)
{
    GameObject* root = Make("Quiet");
    GameObject* child = NewChild(root, "QuietChild", { 4 });
    GameObject* listener = NewChild(child, "Listener", { 4, 212 });
    // The bit tells whether an object has a component that wants the message; here only the third
    // object does.
    EXPECT_EQ(0, root->GetSupportedMessages() & Transform::kSupportsTransformChanged);
    EXPECT_EQ(Transform::kSupportsTransformChanged, listener->GetSupportedMessages() & Transform::kSupportsTransformChanged);
    // Fills the caches first, because the checks below would prove nothing on caches that were
    // never valid.
    TransformOf(listener)->GetLocalToWorldMatrix();
    TransformOf(child)->GetLocalToWorldMatrix();
    ComponentEvents().clear();
    TransformOf(root)->SetLocalPosition(Vector3f(0, 3, 0));
    EXPECT_FALSE(TransformOf(child)->IsMatrixCacheValid());
    EXPECT_FALSE(TransformOf(listener)->IsMatrixCacheValid());
    // Only the position of the root changed, so the listener two levels down receives the plain
    // mask 1.
    EXPECT_EQ((std::vector<intptr_t>{ 1 }), MasksOf(listener));
    // Three transforms were affected, but just the one with a listener produced an event.
    EXPECT_EQ(1u, ComponentEvents().size());

    // InvalidateMatrixCacheRecursively sends nothing.
    TransformOf(listener)->GetLocalToWorldMatrix();
    ComponentEvents().clear();
    // For callers that change values directly and need the caches cleared without telling
    // listeners.
    TransformOf(root)->InvalidateMatrixCacheRecursively();
    EXPECT_FALSE(TransformOf(listener)->IsMatrixCacheValid());
    EXPECT_TRUE(ComponentEvents().empty());
}

TEST_F(TransformFixture, SplitScaleSeparatesTheRigidPartFromNonUniformScale)
{
    GameObject* root = Make("Root");
    GameObject* child = NewChild(root, "Child", { 4 });
    TransformOf(root)->SetLocalTRS(Vector3f(1, 2, 3), Rotation(0, 30, 0), Vector3f(2, 2, 2));
    TransformOf(child)->SetLocalTRS(Vector3f(0, 1, 0), Rotation(10, 0, 0), Vector3f(3, 3, 3));
    Transform* t = TransformOf(child);
    Matrix4x4f matrix, scale;
    float uniform = 0;
    // With uniform scale the matrix keeps the scale, the scale matrix stays the identity and the
    // factor is reported separately: 2 * 3 = 6.
    EXPECT_EQ(2, t->GetWorldMatrixSplitScale(matrix, scale, uniform));
    EXPECT_FLOAT_EQ(6.0f, uniform);
    EXPECT_TRUE(Near(ReferenceMatrix(*t), matrix));
    EXPECT_TRUE(scale.IsIdentity());

    t->SetLocalScale(Vector3f(1, 4, 1));
    // With non-uniform scale the matrix holds only position and rotation, the factor is 1 and the
    // whole scale goes into the second matrix.
    EXPECT_EQ(4, t->GetWorldMatrixSplitScale(matrix, scale, uniform));
    EXPECT_FLOAT_EQ(1.0f, uniform);
    EXPECT_TRUE(Near(t->GetWorldMatrixWithoutScale(), matrix));
    // The order matters: the scale is applied to the point first, so it stands on the right.
    EXPECT_TRUE(Near(ReferenceMatrix(*t), matrix * scale, 0.001f));
    EXPECT_TRUE(Near(Vector3f(0, 0, 0), scale.GetPosition()));

    Matrix4x4f worldScale;
    EXPECT_EQ(4, t->GetWorldScaleMatrix(worldScale));
    EXPECT_TRUE(Near(scale, worldScale, 0.001f));
    EXPECT_TRUE(Near(Matrix4x4f::identity, t->GetInverseWorldMatrixWithoutScale() * t->GetWorldMatrixWithoutScale()));
    // The root's 2 times (1, 4, 1) gives (2, 8, 2).
    EXPECT_TRUE(Near(Vector3f(2, 8, 2), t->GetWorldScaleLossy(), 0.001f));

    // With every scale at one the result must be the identity again, although worldScale still
    // holds the values of the earlier call.
    TransformOf(root)->SetLocalScale(Vector3f(1, 1, 1));
    t->SetLocalScale(Vector3f(1, 1, 1));
    EXPECT_EQ(1, t->GetWorldScaleMatrix(worldScale));
    EXPECT_TRUE(worldScale.IsIdentity());
}

TEST_F(TransformFixture, RotationsAboutAxes)
{
    GameObject* gameObject = Make("Spinner", { 4, 212 });
    Transform* t = TransformOf(gameObject);
    t->SetLocalRotation(Rotation(0, 90, 0));
    ComponentEvents().clear();
    // The angle is in radians: 90 degrees about the same axis are added to the 90 already set.
    t->RotateAround(Vector3f(0, 1, 0), kPI / 2);
    EXPECT_TRUE(Near(Rotation(0, 180, 0), t->GetRotation()));
    // The axis has length 2 but is normalised, so this turns by exactly minus 180 degrees and ends
    // at the identity.
    t->RotateAroundLocal(Vector3f(0, 2, 0), -kPI);
    EXPECT_TRUE(Near(Quaternionf::identity(), t->GetRotation()));
    // An axis this short has no usable direction, so both calls leave the rotation alone and send
    // nothing. That is why four calls give just two masks.
    t->RotateAround(Vector3f(0, 0.001f, 0), 1.0f);
    t->RotateAroundLocal(Vector3f(0.001f, 0, 0), 1.0f);
    EXPECT_TRUE(Near(Quaternionf::identity(), t->GetRotation()));
    EXPECT_EQ((std::vector<intptr_t>{ 2, 2 }), MasksOf(gameObject));

    t->SetLocalTRS(Vector3f(1, 0, 0), Rotation(0, 90, 0), Vector3f(2, 2, 2));
    // The local offset is rotated and scaled into world space and then added to the given point,
    // whatever the position of the transform itself.
    EXPECT_TRUE(Near(Vector3f(5, 5, 5) + (t->TransformPoint(Vector3f(0, 0, 1)) - t->GetPosition()), t->GetOffsetPosition(Vector3f(5, 5, 5), Vector3f(0, 0, 1))));
    t->SetPositionWithLocalOffset(Vector3f(0, 0, 0), Vector3f(0, 0, 1));
    // The offset (0, 0, 1) doubles to (0, 0, 2), and 90 degrees about y turn it to (2, 0, 0),
    // which is added to the given origin.
    EXPECT_TRUE(Near(Vector3f(2, 0, 0), t->GetPosition()));
}

TEST_F(TransformFixture, WithoutNotificationNothingIsSentOrInvalidated)
{
    GameObject* father = Make("Father");
    GameObject* gameObject = NewChild(father, "Silent", { 4, 212 });
    TransformOf(father)->SetLocalPosition(Vector3f(1, 0, 0));
    Transform* t = TransformOf(gameObject);
    // Makes the cache valid, so that the check further down can show that the silent setters leave
    // it alone.
    t->GetLocalToWorldMatrix();
    ComponentEvents().clear();
    t->SetPositionWithoutNotification(Vector3f(4, 0, 0));
    // The value passed is a world position: 4 minus the father's 1 gives a local 3.
    EXPECT_TRUE(Near(Vector3f(3, 0, 0), t->GetLocalPosition()));
    t->SetPositionAndRotationWithoutNotification(Vector3f(2, 0, 0), Rotation(0, 0, 90));
    EXPECT_TRUE(Near(Vector3f(1, 0, 0), t->GetLocalPosition()));
    EXPECT_TRUE(Near(Rotation(0, 0, 90), t->GetLocalRotation()));
    // The cache still holds the matrix from before these calls, so a caller of the silent setters
    // has to take care of invalidating and notifying.
    EXPECT_TRUE(t->IsMatrixCacheValid());
    EXPECT_TRUE(ComponentEvents().empty());
    t->SetPositionAndRotation(Vector3f(2, 0, 0), Rotation(0, 0, 90));
    // Position and rotation together send one mask, 1 + 2 = 3.
    EXPECT_EQ((std::vector<intptr_t>{ 3 }), MasksOf(gameObject));
}

TEST_F(TransformFixture, PathsFindDescendantsByName)
{
    GameObject* root = Make("PathRoot");
    GameObject* firstA = NewChild(root, "a", { 4 });
    GameObject* secondA = NewChild(root, "a", { 4 });
    GameObject* b = NewChild(secondA, "b", { 4 });
    GameObject* c = NewChild(firstA, "c", { 4 });
    NewChild(root, "..x", { 4 });
    Transform* t = TransformOf(root);

    EXPECT_EQ(TransformOf(firstA), t->FindByPath("a"));
    // The first child named a wins and the search does not go back: b exists, but only under the
    // second a.
    EXPECT_EQ(nullptr, t->FindByPath("a/b"));
    EXPECT_EQ(TransformOf(c), t->FindByPath("a/c"));
    EXPECT_EQ(TransformOf(b), TransformOf(secondA)->FindByPath("b"));
    // Two steps up from b lead through the second a to the root, and from there the name finds the
    // first a.
    EXPECT_EQ(TransformOf(firstA), TransformOf(b)->FindByPath("../../a"));
    EXPECT_EQ(TransformOf(secondA), TransformOf(b)->FindByPath(".."));
    // Going up from a root ends the search with no result.
    EXPECT_EQ(nullptr, t->FindByPath("../x"));
    EXPECT_EQ(nullptr, t->FindByPath(".."));
    // Only a component that is exactly two dots means the father; a name that merely starts with
    // them is matched as a name.
    EXPECT_EQ("..x", std::string(t->FindByPath("..x")->GetName()));
    EXPECT_EQ(nullptr, t->FindByPath("A"));
    EXPECT_EQ(nullptr, t->FindByPath("zz"));
    EXPECT_EQ(nullptr, t->FindByPath(nullptr));
    // With a leading slash the path starts at the root, whose own name must be the first
    // component.
    EXPECT_EQ(t, t->FindByPath("/PathRoot"));
    EXPECT_EQ(TransformOf(c), t->FindByPath("/PathRoot/a/c"));
}

TEST_F(TransformFixture, PathsFromTheRootsTryActiveObjectsTaggedFirst)
{
    GameObject* untagged = Make("Level");
    GameObject* child = NewChild(untagged, "Door", { 4 });
    GameObject* tagged = Make("Door");
    // The tag puts this object ahead of the untagged ones, although it was created last.
    tagged->SetTag(5);
    EXPECT_EQ(TransformOf(tagged), FindActiveTransformFromRoots("Door"));
    EXPECT_EQ(TransformOf(tagged), FindActiveTransformFromRoots("/Door"));
    // A path may start at a root without a leading slash and gives the same result as with one.
    EXPECT_EQ(TransformOf(child), FindActiveTransformFromRoots("Level/Door"));
    EXPECT_EQ(TransformOf(child), FindActiveTransformFromRoots("/Level/Door"));
    EXPECT_EQ(nullptr, FindActiveTransformFromRoots("/"));
    EXPECT_EQ(nullptr, FindActiveTransformFromRoots(""));
    EXPECT_EQ(nullptr, FindActiveTransformFromRoots("Nothing"));

    // Only active objects count, and a name must be a whole path component.
    tagged->Deactivate();
    // Without a slash the name may belong to an object below a root, so the child is found once
    // the tagged root is inactive.
    EXPECT_EQ(TransformOf(child), FindActiveTransformFromRoots("Door"));
    // With a leading slash the first component must be a root, and the only root of that name is
    // inactive.
    EXPECT_EQ(nullptr, FindActiveTransformFromRoots("/Door"));
    child->Deactivate();
    EXPECT_EQ(nullptr, FindActiveTransformFromRoots("Level/Door"));
    // The names Lev and elDoor joined without a slash spell LevelDoor, so a comparison that
    // ignored component borders would wrongly match.
    GameObject* prefixed = Make("Lev");
    NewChild(prefixed, "elDoor", { 4 });
    EXPECT_EQ(nullptr, FindActiveTransformFromRoots("LevelDoor"));
}

TEST_F(TransformFixture, APathNestedBeyond2000LevelsGivesNone)
{
    std::string path = "n";
    GameObject* root = Make("Deep");
    Transform* last = TransformOf(root);
    // The hierarchy is 2001 levels deep below the root, so the long path further down names an
    // object that exists and fails only because of the limit.
    for (int i = 0; i < 2001; i++)
    {
        GameObject* next = NewChild(last->GetGameObject(), "n", { 4 });
        last = TransformOf(next);
    }
    std::string within;
    for (int i = 0; i < 1999; i++)
        within += i ? "/n" : "n";
    // 1999 components stay within the limit and are still found.
    EXPECT_NE(nullptr, TransformOf(root)->FindByPath(within.c_str()));
    std::string beyond;
    for (int i = 0; i < 2001; i++)
        beyond += i ? "/n" : "n";
    EXPECT_EQ(nullptr, TransformOf(root)->FindByPath(beyond.c_str()));
    // The counter unwinds: a short path still works afterwards.
    EXPECT_NE(nullptr, TransformOf(root)->FindByPath("n/n"));
}

TEST_F(TransformFixture, DetachChildrenAndHierarchyMessages)
{
    GameObject* root = Make("Root", { 4, 212 });
    GameObject* first = NewChild(root, "First", { 4, 212 });
    GameObject* second = NewChild(root, "Second", { 4, 212 });
    GameObject* inner = NewChild(first, "Inner", { 4, 212 });
    // Away from the origin, so that detaching a child has to change its local position to keep it
    // in place.
    TransformOf(root)->SetLocalPosition(Vector3f(0, 10, 0));

    ComponentEvents().clear();
    MessageData none;
    TransformOf(root)->SendMessageToHierarchy(kLayersChanged, none);
    std::vector<std::string> order;
    for (const auto& event : EventsNamed("LayersChanged"))
        order.push_back(static_cast<Vorna::Component*>(InstanceIDToObject(event.first))->GetName());
    // A father comes before its children, and a whole branch is finished before the next one
    // starts: Inner precedes Second.
    EXPECT_EQ((std::vector<std::string>{ "Root", "First", "Inner", "Second" }), order);

    Vector3f position = TransformOf(inner)->GetPosition();
    TransformOf(root)->DetachChildren();
    EXPECT_EQ(0, TransformOf(root)->GetChildrenCount());
    EXPECT_EQ(nullptr, TransformOf(first)->GetParent());
    EXPECT_EQ(nullptr, TransformOf(second)->GetParent());
    // Only the direct children are detached; Inner stays under First and keeps its world position
    // with it.
    EXPECT_TRUE(Near(position, TransformOf(inner)->GetPosition()));
    // These two are roots now and no longer belong to the tree of Root, so the fixture has to know
    // them separately.
    m_Created.Add(first);
    m_Created.Add(second);

    // A child that refuses is stepped over.
    GameObject* doomed = NewChild(root, "Doomed", { 4 });
    doomed->WillDestroyGameObject();
    TransformOf(root)->DetachChildren();
    // The refusing child stays in the list, so detaching must move on past it and not wait for the
    // list to become empty.
    EXPECT_EQ(1, TransformOf(root)->GetChildrenCount());
}

TEST_F(TransformFixture, ResetAndAwakeNotify)
{
    GameObject* gameObject = Make("Fresh", { 4, 212 });
    Transform* t = TransformOf(gameObject);
    t->SetLocalTRS(Vector3f(1, 1, 1), Rotation(1, 2, 3), Vector3f(2, 3, 4));
    ComponentEvents().clear();
    t->Reset();
    EXPECT_EQ(Vector3f(0, 0, 0), t->GetLocalPosition());
    EXPECT_EQ(Quaternionf::identity(), t->GetLocalRotation());
    EXPECT_EQ(Vector3f(1, 1, 1), t->GetLocalScale());
    EXPECT_EQ(1, t->GetLocalTransformType());
    // Fills the cache, so that the check after loading can see it being cleared.
    t->GetLocalToWorldMatrix();
    t->AwakeAfterLoad(kDidLoadFromDisk);
    EXPECT_FALSE(t->IsMatrixCacheValid());
    t->AwakeAfterLoad(kActivateAwakeFromLoad);
    // Reset sends a single 43. The two awake calls add just one 11 between them, so one of the two
    // modes sends nothing.
    EXPECT_EQ((std::vector<intptr_t>{ 43, 11 }), MasksOf(gameObject));
    EXPECT_EQ(4, t->GetClassID());
    EXPECT_EQ("Transform", Object::ClassIDToString(ClassID(Transform)));
    EXPECT_EQ(ClassID(Component), Object::GetSuperClassID(ClassID(Transform)));
}

TEST_F(TransformFixture, TheSerializedFormAndItsOptions)
{
    GameObject* father = Make("Father");
    GameObject* gameObject = NewChild(father, "Child", { 4 });
    Transform* t = TransformOf(gameObject);
    t->SetLocalTRS(Vector3f(1, 2, 3), Quaternionf(0, 0, 0, 1), Vector3f(2, 2, 2));

    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(*t, bytes);
    // m_GameObject 8, rotation 16, position 12, scale 12, no children 4, father 8.
    ASSERT_EQ(60u, bytes.size());
    // Gives one int per byte, so the indices below are byte offsets.
    std::vector<int> ints = AsInts(bytes);
    SInt32 fatherID = TransformOf(father)->GetInstanceID();
    // The father's reference starts after 8 + 16 + 12 + 12 + 4 = 52 bytes, with the low byte of
    // its ID first.
    EXPECT_EQ(fatherID & 0xFF, ints[52]);
    // The rotation starts at 8 and its w follows three floats later, at 20; the four bytes form
    // 1.0f with the low byte first.
    EXPECT_EQ(0x3F800000, ints[20] | ints[21] << 8 | ints[22] << 16 | ints[23] << 24);

    dynamic_array<UInt8> copying(kMemSerialization);
    SerializeObjectToBytes(*t, copying, kIsCloningObject);
    // A clone leaves out the links, which are the object, the children and the father: 60 - 8 - 4
    // - 8 = 40. What remains equals bytes 8 to 47 of the full form.
    EXPECT_EQ(40u, copying.size());
    EXPECT_EQ(std::vector<int>(ints.begin() + 8, ints.begin() + 48), AsInts(copying));

    ScopedObject<Transform> read;
    DeserializeObjectFromBytes(*read, bytes);
    EXPECT_EQ(Vector3f(2, 2, 2), read->GetLocalScale());
    // The type is not among the serialized fields, so it must be derived from the scale after
    // reading.
    EXPECT_EQ(2, read->GetLocalTransformType());
    EXPECT_EQ(TransformOf(father), read->GetParent());
    // Reading set the father on this side only, so the link is taken off before the scoped object
    // goes away.
    read->SetParentInternal(nullptr);

    TypeTree tree;
    BuildTypeTree(*t, tree);
    std::vector<std::string> fields;
    for (const TypeTree& field : tree)
        fields.push_back(field.m_Type + " " + field.m_Name);
    EXPECT_EQ((std::vector<std::string>{ "PPtr<GameObject> m_GameObject", "Quaternionf m_LocalRotation", "Vector3f m_LocalPosition",
                                         "Vector3f m_LocalScale", "vector m_Children", "PPtr<Transform> m_Father" }),
              fields);
    EXPECT_EQ(0x800u, tree.FindDescendant("m_LocalScale")->m_MetaFlag & 0x800u);
    EXPECT_EQ(0x10041u, tree.FindDescendant("m_Children")->m_MetaFlag & 0x10041u);
    // The mask includes 0x40, which the children carry and the father must not.
    EXPECT_EQ(0x10001u, tree.FindDescendant("m_Father")->m_MetaFlag & 0x10041u);
    EXPECT_EQ("PPtr<Transform>", tree.FindDescendant("m_Children.Array.data")->m_Type);

    // The children are followed as strong references, the father is not.
    std::set<SInt32> ids;
    CollectReferencedIDs(*TransformOf(father), ids);
    EXPECT_EQ(1u, ids.count(t->GetInstanceID()));
}

TEST_F(TransformFixture, TheConsistencyCheckRepairsValuesAndLinks)
{
    GameObject* father = Make("Father");
    GameObject* gameObject = Make("Loose");
    GameObject* stranger = Make("Stranger");
    GameObject* strangersChild = NewChild(stranger, "Kid", { 4 });
    Transform* t = TransformOf(gameObject);
    Transform* f = TransformOf(father);

    // The references write straight into the fields, past the setters with their normalising and
    // notifying, which is how such values can get in.
    t->GetLocalPositionRef() = Vector3f(NAN, 1, INFINITY);
    t->GetLocalRotationRef() = Quaternionf(0, NAN, 0, 2);
    t->GetLocalScaleRef() = Vector3f(-INFINITY, 1, 1);
    // Sets only the child's side; the father does not list this transform yet, and the check has
    // to add it.
    t->SetParentInternal(f);
    CachedPPtr<Transform> missing;
    missing.SetInstanceID(424242);
    t->GetChildrenInternal().push_back(missing);
    // This child names another transform as its father, so listing it here contradicts the link on
    // its own side.
    t->GetChildrenInternal().push_back(CachedPPtr<Transform>(TransformOf(strangersChild)));

    LogRecorder log;
    t->CheckConsistency();
    // Only the components that are not finite become 0; the valid 1 between them is kept.
    EXPECT_EQ(Vector3f(0, 1, 0), t->GetLocalPosition());
    // A rotation with one bad component is replaced as a whole, since the remaining ones mean
    // nothing by themselves.
    EXPECT_EQ(Quaternionf::identity(), t->GetLocalRotation());
    EXPECT_EQ(Vector3f(0, 1, 1), t->GetLocalScale());
    ASSERT_EQ(1, f->GetChildrenCount());
    EXPECT_EQ(t, f->GetChild(0));
    EXPECT_EQ(0, t->GetChildrenCount());
    EXPECT_EQ(1u, log.Count("CheckConsistency: Transform child can't be loaded"));
    EXPECT_EQ(1u, log.Count("CheckConsistency: Transform child has another parent"));
    // The two bad children are the only things logged; values and the father's list are repaired
    // silently.
    EXPECT_EQ(2u, log.Size());
    // A second run finds nothing left to repair: it must not list the child twice or log again.
    t->CheckConsistency();
    EXPECT_EQ(1, f->GetChildrenCount());
    EXPECT_EQ(2u, log.Size());
}

// Random and damaged bytes never crash the reader; the local type always matches the scale read.
TEST_F(TransformFixture, ReadingDamagedBytesStaysInBounds)
{
    GameObject* gameObject = Make("Source");
    NewChild(gameObject, "Child", { 4 });
    dynamic_array<UInt8> good(kMemSerialization);
    SerializeObjectToBytes(*TransformOf(gameObject), good);
    // A fixed seed gives the same damaged bytes in every run, so a failing round can be repeated.
    std::mt19937 random(17);
    LogRecorder log;
    for (int round = 0; round < 300; round++)
    {
        dynamic_array<UInt8> bytes = DamagedBytes(random, good, round, 100);
        ScopedObject<Transform> target;
        DeserializeObjectFromBytes(*target, bytes);
        Vector3f scale = target->GetLocalScale();
        // Setting the scale just read makes the setter compute the type, and reading the same
        // bytes again must arrive at the same one.
        target->SetLocalScale(scale);
        int type = target->GetLocalTransformType();
        DeserializeObjectFromBytes(*target, bytes);
        EXPECT_EQ(type, target->GetLocalTransformType());
        // Damaged bytes can leave references that the other side knows nothing of, so they are
        // cleared before the scoped object is destroyed.
        target->GetChildrenInternal().clear();
        target->SetParentInternal(nullptr);
        target->SetGameObjectInternal(nullptr);
    }
}
} // namespace
