/*
 * Checks the transform calls that scripts make against the state of the native Transform. The
 * tests build small hierarchies, wrap the transforms as managed objects and call script methods on
 * them in two ways: by a text command, which gives back its result or its exception as a string,
 * or with typed arguments, where a boxed result is unboxed and compared. Several tests change
 * something on one side and read it on the other, so a call that only looks right from script
 * would still fail.
 */
#include "Runtime/Export/TransformBindings.h"

#include <cmath>

#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Tests/Runtime/Export/LogCapture.h"
#include "Tests/Runtime/Export/ObjectModelTestSupport.h"

using namespace ExportTest;
using Vorna::GameObject;

namespace
{
// An absolute limit for each component. The largest number compared with it here is 90, where
// neighbouring floats lie about 0.000008 apart, so there is room for the rounding of several
// matrix and quaternion steps.
const float kTolerance = 1e-4f;

class TransformCallsTest : public ObjectModelTest
{
protected:
    MonoObject* WrapTransform(GameObject* gameObject) { return Wrap(TransformOf(gameObject)); }
    std::string OnTransform(GameObject* gameObject, const char* call) { return On("OnTransform", WrapTransform(gameObject), call); }
    // T must have the same layout as the managed value type the method returns, because the
    // unboxed bytes are read as a T without any conversion. In the arguments, value types go in by
    // address and wrapped objects as the object pointer itself.
    template<class T>
    T CallValue(const char* method, std::initializer_list<void*> arguments)
    {
        MonoObject* boxed = Call(method, arguments);
        EXPECT_NE(nullptr, boxed) << method;
        // A missing result is already recorded as a failure above; the default value lets the test
        // run on instead of reading through null.
        return boxed != nullptr ? *static_cast<T*>(mono_object_unbox(boxed)) : T();
    }
};

void ExpectNear(const Vector3f& expected, const Vector3f& actual, const char* what)
{
    EXPECT_NEAR(expected.x, actual.x, kTolerance) << what;
    EXPECT_NEAR(expected.y, actual.y, kTolerance) << what;
    EXPECT_NEAR(expected.z, actual.z, kTolerance) << what;
}

TEST_F(TransformCallsTest, ChildIndicesOutsideTheChildrenRaise)
{
    GameObject* parent = NewActive("Parent");
    GameObject* leaf = NewActive("Leaf");
    NewChild(parent, "First", { 4 });
    NewChild(parent, "Second", { 4 });
    // Exceptions come back as type, bar, message. A null reference below has nothing after the
    // bar, so the empty message is compared too.
    const std::string outOfBounds = "VornaEngine.VornaException|Transform child out of bounds";
    EXPECT_EQ(outOfBounds, OnTransform(parent, "GetChild -1"));
    // One past the end: with two children the valid indices are 0 and 1, and the count itself must
    // raise.
    EXPECT_EQ(outOfBounds, OnTransform(parent, "GetChild count"));
    EXPECT_EQ("First (VornaEngine.Transform)", OnTransform(parent, "GetChild 0"));
    EXPECT_EQ(outOfBounds, OnTransform(leaf, "GetChild 0"));
    EXPECT_EQ("2", OnTransform(parent, "childCount"));
    EXPECT_EQ("2", OnTransform(parent, "GetChildCount"));
    EXPECT_EQ("null", OnTransform(parent, "get_parent"));
    GameObject* doomed = NewActive("Doomed");
    // The wrapper has to be made while the object still exists. Destroying the object afterwards
    // leaves a managed object with no native transform behind it, and that is what the loop calls
    // on.
    PinnedObject dead(WrapTransform(doomed));
    DestroyObjectImmediate(doomed);
    for (const char* call : { "GetChild 0", "childCount", "DetachChildren", "get_position", "get_root" })
        EXPECT_EQ("System.NullReferenceException|", On("OnTransform", dead.Get(), call)) << call;
    // Here the receiver is alive and only the argument is null, which must raise in the same way.
    EXPECT_EQ("System.NullReferenceException|", On("OnTransform", WrapTransform(parent), "IsChildOf null"));
}

TEST_F(TransformCallsTest, LocalEulerAnglesReadBackAsSet)
{
    GameObject* gameObject = NewActive("Turned");
    // One orientation can be written as more than one triple of angles. These cases turn about one
    // axis at a time and then about all three, with angles that come back as the same numbers and
    // not as an equal turn written differently.
    const Vector3f cases[] = { Vector3f(0.0f, 90.0f, 0.0f), Vector3f(30.0f, 0.0f, 0.0f), Vector3f(0.0f, 0.0f, 45.0f), Vector3f(10.0f, 20.0f, 30.0f) };
    // Taken by value because the call needs a non-const address, and the table is const.
    for (Vector3f angles : cases)
    {
        Vector3f back = CallValue<Vector3f>("EulerRoundTrip", { WrapTransform(gameObject), &angles });
        ExpectNear(angles, back, "euler");
    }
}

TEST_F(TransformCallsTest, ParentingKeepsTheWorldPlacementAndRefusesCycles)
{
    GameObject* parent = NewActive("Parent");
    GameObject* child = NewActive("Child");
    Vector3f parentPosition(1.0f, 2.0f, 3.0f), parentScale(2.0f, 2.0f, 2.0f);
    Vector3f childPosition(-4.0f, 5.0f, 0.5f), one(1.0f, 1.0f, 1.0f);
    Call("Place", { WrapTransform(parent), &parentPosition, &parentScale });
    // With the parent at (1, 2, 3) and scale 2, keeping the child in place needs a local position
    // of (-2.5, 1.5, -1.25) and a local scale of 0.5. The lossy scale is then 0.5 * 2 = 1, as
    // checked below.
    Call("Place", { WrapTransform(child), &childPosition, &one });

    EXPECT_EQ("done", CallText("SetParent", { WrapTransform(child), WrapTransform(parent) }));
    EXPECT_EQ(TransformOf(parent), TransformOf(child)->GetParent());
    ExpectNear(childPosition, CallValue<Vector3f>("Position", { WrapTransform(child) }), "after parenting");
    EXPECT_EQ("Parent (VornaEngine.Transform)", OnTransform(child, "get_parent"));
    EXPECT_EQ("Parent (VornaEngine.Transform)", OnTransform(child, "get_root"));
    EXPECT_TRUE(*static_cast<MonoBoolean*>(mono_object_unbox(Call("IsChildOf", { WrapTransform(child), WrapTransform(parent) }))));
    // A transform counts as a child of itself.
    EXPECT_TRUE(*static_cast<MonoBoolean*>(mono_object_unbox(Call("IsChildOf", { WrapTransform(child), WrapTransform(child) }))));
    EXPECT_FALSE(*static_cast<MonoBoolean*>(mono_object_unbox(Call("IsChildOf", { WrapTransform(parent), WrapTransform(child) }))));
    ExpectNear(one, CallValue<Vector3f>("LossyScale", { WrapTransform(child) }), "lossy scale");

    {
        // The capture lives in its own block so that it covers just the refused call. Parenting an
        // object below its own child is refused silently: no exception, since the text is still
        // "done", and no log entry.
        LogCapture log;
        EXPECT_EQ("done", CallText("SetParent", { WrapTransform(parent), WrapTransform(child) }));
        EXPECT_TRUE(log.Entries().empty());
    }
    EXPECT_EQ(nullptr, TransformOf(parent)->GetParent());
    EXPECT_EQ(TransformOf(parent), TransformOf(child)->GetParent());
    // The refused call must leave the tree as it was; a count of one also shows that the child was
    // not entered twice.
    EXPECT_EQ(1, TransformOf(parent)->GetChildrenCount());

    // A null parent makes a root.
    EXPECT_EQ("done", CallText("SetParent", { WrapTransform(child), nullptr }));
    EXPECT_EQ(nullptr, TransformOf(child)->GetParent());
    ExpectNear(childPosition, TransformOf(child)->GetPosition(), "after unparenting");
}

TEST_F(TransformCallsTest, DetachChildrenLeavesEveryChildARootInPlace)
{
    GameObject* parent = NewActive("Parent");
    Vector3f position(3.0f, 0.0f, -1.0f), scale(1.0f, 3.0f, 1.0f);
    Call("Place", { WrapTransform(parent), &position, &scale });
    // The turn and the uneven scale make the local and world positions differ, so a detach that
    // merely dropped the parent would move the children.
    Quaternionf turn = EulerToQuaternion(Vector3f(0.0f, 1.0f, 0.0f));
    Call("SetRotation", { WrapTransform(parent), &turn });
    std::vector<GameObject*> children;
    std::vector<Vector3f> before;
    for (const char* name : { "A", "B", "C" })
    {
        GameObject* child = NewChild(parent, name, { 4 });
        // Gives x = 1, 2 and 3 for A, B and C. The height in the world is 2 * 3 = 6 for all of
        // them, as the turn about y leaves it alone.
        Vector3f local(name[0] - 'A' + 1.0f, 2.0f, 0.5f);
        TransformOf(child)->SetLocalPosition(local);
        children.push_back(child);
        before.push_back(TransformOf(child)->GetPosition());
    }
    EXPECT_EQ("done", OnTransform(parent, "DetachChildren"));
    EXPECT_EQ(0, TransformOf(parent)->GetChildrenCount());
    for (size_t i = 0; i < children.size(); i++)
    {
        EXPECT_EQ(nullptr, TransformOf(children[i])->GetParent());
        ExpectNear(before[i], TransformOf(children[i])->GetPosition(), children[i]->GetName());
        // Once detached, a child no longer hangs below the parent, so each one is tracked by
        // itself.
        Track(children[i]);
    }
    // Detaching with no children left is allowed and does nothing.
    EXPECT_EQ("done", OnTransform(parent, "DetachChildren"));
}

TEST_F(TransformCallsTest, LookAtTurnsForwardToTheTargetOrFallsBack)
{
    GameObject* gameObject = NewActive("Eye");
    Vector3f position(1.0f, 1.0f, 1.0f), one(1.0f, 1.0f, 1.0f), up(0.0f, 1.0f, 0.0f);
    Call("Place", { WrapTransform(gameObject), &position, &one });
    Quaternionf start = EulerToQuaternion(Vector3f(0.3f, 0.2f, 0.1f));
    Call("SetRotation", { WrapTransform(gameObject), &start });

    // The own position: nothing to look along.
    Call("LookAt", { WrapTransform(gameObject), &position, &up });
    Quaternionf kept = CallValue<Quaternionf>("Rotation", { WrapTransform(gameObject) });
    // Compared component by component, so even the negated quaternion, which describes the same
    // turn, would not count as kept.
    EXPECT_NEAR(start.x, kept.x, kTolerance);
    EXPECT_NEAR(start.y, kept.y, kTolerance);
    EXPECT_NEAR(start.z, kept.z, kTolerance);
    EXPECT_NEAR(start.w, kept.w, kTolerance);

    // The expected forward is the target minus the position (1, 1, 1), scaled to length one: (4,
    // 1, 1) gives (3, 0, 0) and so (1, 0, 0). The cases run one after another on the same object,
    // so each starts from the rotation the last one left.
    struct Case
    {
        Vector3f target;
        Vector3f forward;
    };
    // The third target lies along the up vector: the shortest turn from (0, 0, 1) onto it.
    const Case cases[] = { { Vector3f(1.0f, 1.0f, 5.0f), Vector3f(0.0f, 0.0f, 1.0f) },
                           { Vector3f(4.0f, 1.0f, 1.0f), Vector3f(1.0f, 0.0f, 0.0f) },
                           { Vector3f(1.0f, 9.0f, 1.0f), Vector3f(0.0f, 1.0f, 0.0f) } };
    for (Case c : cases)
    {
        Call("LookAt", { WrapTransform(gameObject), &c.target, &up });
        ExpectNear(c.forward, CallValue<Vector3f>("Forward", { WrapTransform(gameObject) }), "forward");
    }
}

TEST_F(TransformCallsTest, PointsDirectionsMatricesAndRotationsAboutAxes)
{
    GameObject* parent = NewActive("Parent");
    GameObject* child = NewChild(parent, "Child", { 4 });
    Vector3f position(0.0f, 2.0f, 0.0f), scale(2.0f, 2.0f, 2.0f), local(1.0f, 0.0f, 0.0f);
    Call("Place", { WrapTransform(parent), &position, &scale });
    TransformOf(child)->SetLocalPosition(local);
    // Scale first, then position: (1 * 2, 0 * 2 + 2, 0) = (2, 2, 0).
    ExpectNear(Vector3f(2.0f, 2.0f, 0.0f), CallValue<Vector3f>("LocalPoint", { WrapTransform(parent), &local }), "point");
    Vector3f point(0.5f, -3.0f, 7.0f);
    ExpectNear(point, CallValue<Vector3f>("PointRoundTrip", { WrapTransform(child), &point }), "round trip");

    Matrix4x4f toWorld = CallValue<Matrix4x4f>("LocalToWorld", { WrapTransform(child) });
    Matrix4x4f toLocal = CallValue<Matrix4x4f>("WorldToLocal", { WrapTransform(child) });
    ExpectNear(TransformOf(child)->GetPosition(), toWorld.MultiplyPoint3(Vector3f(0.0f, 0.0f, 0.0f)), "matrix origin");
    ExpectNear(Vector3f(0.0f, 0.0f, 0.0f), toLocal.MultiplyPoint3(TransformOf(child)->GetPosition()), "inverse matrix");

    GameObject* spinner = NewActive("Spinner");
    Vector3f yAxis(0.0f, 1.0f, 0.0f), tiny(0.001f, 0.0f, 0.0f);
    // A quarter turn in radians. About +y it carries forward from (0, 0, 1) to (1, 0, 0).
    float quarter = 1.5707964f;
    Call("RotateAround", { WrapTransform(spinner), &yAxis, &quarter });
    ExpectNear(Vector3f(1.0f, 0.0f, 0.0f), CallValue<Vector3f>("Forward", { WrapTransform(spinner) }), "rotate around");
    Quaternionf before = TransformOf(spinner)->GetLocalRotation();
    Call("RotateAroundLocal", { WrapTransform(spinner), &tiny, &quarter });
    Quaternionf after = TransformOf(spinner)->GetLocalRotation();
    // An axis as short as 0.001 must leave the rotation untouched, hence the exact comparison. A
    // real quarter turn about x would take x from 0 to 0.5 and w from about 0.707 to 0.5.
    EXPECT_EQ(before.x, after.x);
    EXPECT_EQ(before.w, after.w);
}

// A path is followed one whole name at a time. "Hand" is not found from the root because it lies
// two levels down, "Ar" because part of a name is no match. Two dots step up to the parent, and a
// leading slash starts at the top, whichever transform is asked.
TEST_F(TransformCallsTest, FindWalksChildNamesFromThisTransform)
{
    GameObject* root = NewActive("Root");
    GameObject* arm = NewChild(root, "Arm", { 4 });
    GameObject* hand = NewChild(arm, "Hand", { 4 });
    struct Case
    {
        GameObject* from;
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        { root, "Arm", "Arm (VornaEngine.Transform)" }, { root, "Arm/Hand", "Hand (VornaEngine.Transform)" },
        { hand, "..", "Arm (VornaEngine.Transform)" },  { hand, "../..", "Root (VornaEngine.Transform)" },
        { root, "Hand", "null" },                       { root, "Ar", "null" },
        { hand, "/Root", "Root (VornaEngine.Transform)" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CallText("FindBelow", { WrapTransform(c.from), String(c.path) })) << c.path;
}
} // namespace
