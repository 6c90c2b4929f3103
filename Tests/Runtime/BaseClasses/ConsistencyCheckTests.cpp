/*
 * Damages game objects and Transforms by hand and checks that CheckConsistencyOfLoadedObjects
 * mends them and logs one error for each finding. A test builds sound objects, breaks them through
 * the internal accessors, passes a flat list of objects to the check, and then inspects findings,
 * log and lists. Game objects belong to m_Created, which destroys them when the test ends. A
 * component that the pass takes out of its game object is no longer reached that way, so the test
 * destroys it itself.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/ConsistencyCheck.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"

using Vorna::Component;
using Vorna::GameObject;

namespace
{
// Handed to the pass as the name of the loaded file; ExpectReported looks for it in quotes in each
// message.
const char* const kFile = "Scenes/level.data";

class ConsistencyCheckFixture : public ::testing::Test
{
protected:
    void SetUp() override { InitializeGameObjectTestEngine(); }
    // The game objects are not activated. Add returns the pointer it is given and remembers the
    // object for destruction.
    GameObject* Make(const char* name, std::initializer_list<int> classIDs) { return m_Created.Add(NewGameObject(name, classIDs, false)); }
    // Puts each game object before its components. It reads the lists as they are now, so a
    // component that damage has pushed out of its list would be missing from the result.
    static std::vector<Object*> ObjectsOf(std::initializer_list<GameObject*> gameObjects)
    {
        std::vector<Object*> objects;
        for (GameObject* gameObject : gameObjects)
        {
            objects.push_back(gameObject);
            for (int i = 0; i < gameObject->GetComponentCount(); i++)
                objects.push_back(gameObject->GetComponentAtIndex(i));
        }
        return objects;
    }
    // Every log line of the pass is an error that names the file and the object.
    static void ExpectReported(LogRecorder& log, const std::vector<ConsistencyFinding>& findings)
    {
        // A failed ASSERT leaves only this helper, not the calling test. It also guards the loop,
        // which reads log entry i for finding i and so needs equal counts and equal order.
        ASSERT_FALSE(findings.empty());
        ASSERT_EQ(findings.size(), log.Size());
        for (size_t i = 0; i < findings.size(); i++)
        {
            const LogRecorder::Entry entry = log.Entries()[i];
            EXPECT_EQ(LogType_Error, entry.type);
            EXPECT_NE(std::string::npos, entry.message.find(std::string("in '") + kFile + "'")) << entry.message;
            EXPECT_NE(std::string::npos, entry.message.find(findings[i].problem)) << entry.message;
            EXPECT_NE(std::string::npos, entry.message.find(findings[i].className)) << entry.message;
        }
    }
    // The game object's list is consistent: one Transform, each entry of its object's class, each
    // component once and pointing back.
    static void ExpectSound(GameObject* gameObject)
    {
        int transforms = 0;
        for (int i = 0; i < gameObject->GetComponentCount(); i++)
        {
            Component* component = gameObject->GetComponentAtIndex(i);
            ASSERT_NE(nullptr, component);
            // A list entry stores a class ID beside the component pointer, so the two can
            // disagree. Several cases below damage just that.
            EXPECT_EQ(component->GetClassID(), gameObject->GetComponentClassIDAtIndex(i));
            EXPECT_EQ(gameObject, component->GetGameObject());
            // Whichever index is returned for a component listed twice, it cannot equal both
            // positions, so a duplicate fails here.
            EXPECT_EQ(i, gameObject->GetComponentIndex(component));
            transforms += component->GetClassID() == Transform::GetClassIDStatic();
        }
        EXPECT_EQ(1, transforms);
    }

    // One per test, since the fixture is made anew for each; its destructor runs even after a
    // failed assertion.
    CreatedGameObjects m_Created;
};

// Each case damages the component lists of two game objects, both with a Transform and a
// TestComponent; the pass leaves sound lists and the components it took out belong to nothing.
TEST_F(ConsistencyCheckFixture, ComponentListsThatDisagreeWithTheirComponentsAreMended)
{
    struct Case
    {
        const char* name;
        // Receives both game objects, each with its Transform at index 0 and its TestComponent at
        // index 1.
        std::function<void(GameObject&, GameObject&)> damage;
        const char* problem;
        // Components of the first game object that end up in no game object.
        std::vector<int> loose;
    };
    // The numbers in loose are indices into originals, so 0 is the Transform and 1 the
    // TestComponent of the first game object.
    const std::vector<Case> cases = {
        { "a component listed as a Transform",
          [](GameObject& a, GameObject&) { a.GetComponentContainerInternal()[1].classID = Transform::GetClassIDStatic(); },
          "Component (TestComponent) is listed as a Transform! Removing it!", { 1 } },
        { "a Transform listed as a component",
          [](GameObject& a, GameObject&) { a.GetComponentContainerInternal()[0].classID = 212; },
          "Component (Transform) is listed as a TestComponent! Removing it!", { 0 } },
        { "a component listed twice",
          [](GameObject& a, GameObject&) { a.GetComponentContainerInternal().push_back(a.GetComponentContainerInternal()[1]); },
          "Component (TestComponent) is listed twice as a TestComponent! Removing it!", {} },
        { "a second Transform",
          [](GameObject& a, GameObject& b) {
              // The Transform of b is appended to a and its owner is changed to a as well. The new
              // entry is then right in class and owner, and only the number of Transforms is
              // wrong. The list of b now names a component that points elsewhere, which the pass
              // has to settle too.
              a.GetComponentContainerInternal().push_back(b.GetComponentContainerInternal()[0]);
              b.GetComponentContainerInternal()[0].component.Resolve()->SetGameObjectInternal(&a);
          },
          "Component (Transform) is a second Transform! Removing it!", {} },
        { "a component listed by two game objects",
          [](GameObject& a, GameObject& b) { b.GetComponentContainerInternal()[1] = a.GetComponentContainerInternal()[1]; },
          "Failed to load component (TestComponent)! Removing it!", {} },
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        GameObject* a = Make("First", { 4, 212 });
        GameObject* b = Make("Second", { 4, 212 });
        // Taken before the damage, because afterwards the lists may not lead to all four
        // components. In the last case the TestComponent of b is in no list at all.
        std::vector<Component*> originals = { a->GetComponentAtIndex(0), a->GetComponentAtIndex(1), b->GetComponentAtIndex(0), b->GetComponentAtIndex(1) };
        test.damage(*a, *b);

        std::vector<Object*> objects = { a, b };
        // The pass gets the four components from originals and not from ObjectsOf, so one that
        // fell out of its list is still examined.
        objects.insert(objects.end(), originals.begin(), originals.end());
        LogRecorder log;
        std::vector<ConsistencyFinding> findings = CheckConsistencyOfLoadedObjects(objects, kFile);
        ExpectReported(log, findings);
        // The expected problem occurs once, but other findings may come with it, since one kind of
        // damage can upset both game objects.
        EXPECT_EQ(1u, log.Count(test.problem));
        ExpectSound(a);
        ExpectSound(b);
        for (int index : test.loose)
            EXPECT_EQ(nullptr, originals[index]->GetGameObject());
        // Each original must end in one of two states: owned by a game object that lists it while
        // the other does not, or owned by none and listed by neither. A negative index means not
        // listed.
        for (Component* component : originals)
        {
            GameObject* owner = component->GetGameObject();
            if (owner == nullptr)
            {
                // Taken out of every list: it goes with no game object.
                EXPECT_GT(0, a->GetComponentIndex(component));
                EXPECT_GT(0, b->GetComponentIndex(component));
                // No game object holds it any more, so m_Created would not destroy it.
                DestroySingleObject(component);
                continue;
            }
            EXPECT_LE(0, owner->GetComponentIndex(component));
            EXPECT_GT(0, (owner == a ? b : a)->GetComponentIndex(component));
        }
    }
}

TEST_F(ConsistencyCheckFixture, ASoundFileHasNoFindings)
{
    GameObject* root = Make("Root", { 4, 212 });
    GameObject* child = m_Created.Add(NewChild(root, "Child", { 4 }));
    LogRecorder log;
    EXPECT_TRUE(CheckConsistencyOfLoadedObjects(ObjectsOf({ root, child }), kFile).empty());
    EXPECT_EQ(0u, log.Size());
    // The pass must also leave a sound hierarchy as it was, with the link intact in both
    // directions.
    EXPECT_EQ(TransformOf(root), TransformOf(child)->GetParent());
    EXPECT_EQ(1, TransformOf(root)->GetChildrenCount());
}

// Father links decide the hierarchy: cycles are cut, and children lists that disagree are corrected,
// so that the walks over the hierarchy end.
TEST_F(ConsistencyCheckFixture, TransformCyclesAndDisagreeingChildrenAreBroken)
{
    struct Case
    {
        const char* name;
        // Both Transforms start as roots without children, so the links set here are the only
        // ones.
        std::function<void(Transform&, Transform&)> damage;
        const char* problem;
    };
    const std::vector<Case> cases = {
        { "its own child", [](Transform& a, Transform&) { a.GetChildrenInternal().push_back(CachedPPtr<Transform>(&a)); },
          "CheckConsistency: Transform child has another parent" },
        { "its own father and child",
          [](Transform& a, Transform&) {
              // Father link and children list agree with each other here, so comparing them finds
              // nothing wrong; only a walk up the fathers shows the cycle.
              a.SetParentInternal(&a);
              a.GetChildrenInternal().push_back(CachedPPtr<Transform>(&a));
          },
          "CheckConsistency: Transform is its own ancestor. Making it a root." },
        { "each other's father and child",
          [](Transform& a, Transform& b) {
              a.SetParentInternal(&b);
              b.SetParentInternal(&a);
              a.GetChildrenInternal().push_back(CachedPPtr<Transform>(&b));
              b.GetChildrenInternal().push_back(CachedPPtr<Transform>(&a));
          },
          "CheckConsistency: Transform is its own ancestor. Making it a root." },
        { "each other's children only",
          [](Transform& a, Transform& b) {
              // Neither has a father, so father links hold no cycle, but a walk down the children
              // lists would never end.
              a.GetChildrenInternal().push_back(CachedPPtr<Transform>(&b));
              b.GetChildrenInternal().push_back(CachedPPtr<Transform>(&a));
          },
          "CheckConsistency: Transform child has another parent" },
        { "a child listed twice",
          [](Transform& a, Transform& b) {
              // The father link is right and only the second entry is too many, so b must stay a
              // child of a.
              b.SetParentInternal(&a);
              a.GetChildrenInternal().push_back(CachedPPtr<Transform>(&b));
              a.GetChildrenInternal().push_back(CachedPPtr<Transform>(&b));
          },
          "CheckConsistency: Transform child is listed twice" },
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        GameObject* first = Make("A", { 4 });
        GameObject* second = Make("B", { 4 });
        Transform* a = TransformOf(first);
        Transform* b = TransformOf(second);
        test.damage(*a, *b);

        LogRecorder log;
        std::vector<ConsistencyFinding> findings = CheckConsistencyOfLoadedObjects(ObjectsOf({ first, second }), kFile);
        ExpectReported(log, findings);
        // At least once, not exactly once: when the damage is symmetrical, both Transforms can be
        // reported for the same problem.
        EXPECT_LE(1u, log.Count(test.problem));
        for (Transform* t : { a, b })
        {
            // At most one father, no cycle, and a children list that agrees with the father links.
            EXPECT_NE(t, t->GetParent());
            // Two Transforms can form only cycles of length one or two, so this check and the one
            // before it cover them all.
            EXPECT_FALSE(t->GetParent() != nullptr && t->GetParent()->GetParent() == t);
            for (int i = 0; i < t->GetChildrenCount(); i++)
                EXPECT_EQ(t, t->GetChild(i)->GetParent());
            if (Transform* father = t->GetParent())
            {
                // The father must list t exactly once: zero would be a missing child, two a
                // duplicate left behind.
                EXPECT_EQ(1, std::count_if(father->GetChildrenInternal().begin(), father->GetChildrenInternal().end(),
                                           [t](CachedPPtr<Transform>& child) { return child.Resolve() == t; }));
            }
        }
        // The walks end.
        a->InvalidateMatrixCacheRecursively();
        b->GetRoot();
        a->GetLocalToWorldMatrix();
        // A second pass finds nothing left to mend.
        LogRecorder again;
        EXPECT_TRUE(CheckConsistencyOfLoadedObjects(ObjectsOf({ first, second }), kFile).empty());
    }
}

// A Transform that no game object holds as its Transform leaves the hierarchy: its children become roots.
TEST_F(ConsistencyCheckFixture, ATransformOfNoGameObjectLeavesTheHierarchy)
{
    GameObject* root = Make("Root", { 4 });
    // Added to m_Created although it hangs below root, because the pass will cut the hierarchy and
    // destroying root will then no longer reach it.
    GameObject* child = m_Created.Add(NewChild(root, "Child", { 4 }));
    GameObject* grandChild = m_Created.Add(NewChild(child, "GrandChild", { 4 }));
    Transform* middle = TransformOf(child);
    // Listing the Transform under class ID 212 makes the pass remove it from child. It then
    // belongs to no game object while it still has a father and a child, which is the state under
    // test.
    child->GetComponentContainerInternal()[0].classID = 212;

    LogRecorder log;
    ExpectReported(log, CheckConsistencyOfLoadedObjects(ObjectsOf({ root, child, grandChild }), kFile));
    EXPECT_EQ(1u, log.Count("CheckConsistency: Transform is not the Transform of a game object. Taking it out of the hierarchy."));
    EXPECT_EQ(nullptr, middle->GetGameObject());
    EXPECT_EQ(nullptr, middle->GetParent());
    EXPECT_EQ(0, middle->GetChildrenCount());
    EXPECT_EQ(0, TransformOf(root)->GetChildrenCount());
    // The grandchild becomes a root; it is not handed up to the Transform of Root.
    EXPECT_EQ(nullptr, TransformOf(grandChild)->GetParent());
    // A sound child has one Transform that points back to it. As middle now belongs to no game
    // object, this must be a different Transform.
    ExpectSound(child);
    DestroySingleObject(middle);
}
} // namespace
