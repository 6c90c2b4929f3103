/*
 * Tests immediate and delayed destruction, creation from lists of class names, messages, and
 * lookups by tag, main camera and component. The fixture resets the script hooks and empties
 * DestroyProbe's static lists before each test, since events from an earlier one would otherwise
 * be counted. Destroyed objects are checked by instance ID, as their pointers are no longer
 * usable. The delayed test also needs a time manager and a delayed call manager in the manager
 * table, and advances both by hand, frame by frame.
 */
#include <gtest/gtest.h>

#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Runtime/SceneOps/SceneOpsTestSupport.h"

using Vorna::Component;
using Vorna::GameObject;

namespace
{
class DestroyAndCreateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeSceneOpsTestEngine();
        SetGameObjectUtilityScriptHooks(GameObjectUtilityScriptHooks());
        DestroyProbe::watched.clear();
        DestroyProbe::events.clear();
    }
    CreatedGameObjects created;
};

TEST_F(DestroyAndCreateTest, HierarchyIsToldParentsFirstBeforeAnythingIsFreed)
{
    GameObject* root = created.Add(NewGameObject("Root", { 4, 230 }));
    GameObject* first = NewChild(root, "First", { 4, 230 });
    GameObject* grandchild = NewChild(first, "Grandchild", { 4, 230 });
    GameObject* second = NewChild(root, "Second", { 4, 230 });
    GameObject* outside = created.Add(NewGameObject("Outside", { 4 }));
    // Gives root a parent that survives, so the last check can show that destruction also detaches
    // root from it.
    TransformOf(root)->SetParent(TransformOf(outside));
    std::vector<GameObject*> all = { root, first, grandchild, second };
    std::vector<SInt32> componentIDs;
    for (GameObject* go : all)
    {
        DestroyProbe::watched.push_back(go->GetInstanceID());
        for (int i = 0; i < go->GetComponentCount(); i++)
            componentIDs.push_back(go->GetComponentAtIndex(i)->GetInstanceID());
    }
    // Components are watched along with their game objects, so allAlive below covers both kinds.
    DestroyProbe::watched.insert(DestroyProbe::watched.end(), componentIDs.begin(), componentIDs.end());
    // Depth first: Grandchild comes before Second because First's whole subtree is finished before
    // its sibling.
    std::vector<SInt32> order = { root->GetInstanceID(), first->GetInstanceID(), grandchild->GetInstanceID(), second->GetInstanceID() };

    DestroyObjectImmediate(root);

    // Four game objects with two events each. Those of object i sit at 2 * i and 2 * i + 1, so
    // Grandchild, i = 2, has events 4 and 5.
    ASSERT_EQ(8u, DestroyProbe::events.size());
    for (size_t i = 0; i < order.size(); i++)
    {
        EXPECT_EQ(order[i], DestroyProbe::events[2 * i].gameObject);
        EXPECT_EQ("Deactivate", DestroyProbe::events[2 * i].what);
        EXPECT_EQ(order[i], DestroyProbe::events[2 * i + 1].gameObject);
        EXPECT_EQ("WillDestroy", DestroyProbe::events[2 * i + 1].what);
    }
    // Nothing watched may be freed until the last object has had its messages; a handler can still
    // reach the rest of the hierarchy.
    for (const DestroyProbe::Event& event : DestroyProbe::events)
        EXPECT_TRUE(event.allAlive);
    for (SInt32 id : DestroyProbe::watched)
        EXPECT_EQ(nullptr, InstanceIDToObject(id));
    EXPECT_EQ(0, TransformOf(outside)->GetChildrenCount());
}

TEST_F(DestroyAndCreateTest, ComponentDestructionHonoursDependencies)
{
    GameObject* go = created.Add(NewGameObject("A", { 4 }));
    ASSERT_NE(nullptr, AddComponent(*go, 59));
    // The hinge joint brought its Rigidbody in first, so the order is Transform 0, Rigidbody 1,
    // HingeJoint 2.
    Component* body = go->GetComponentAtIndex(1);
    SInt32 bodyID = body->GetInstanceID();
    {
        LogRecorder log;
        DestroyObjectImmediate(TransformOf(go));
        EXPECT_EQ(1u, log.Count("Can't destroy Transform component. If you want to destroy the game object please call 'Destroy' on the game object instead. Destroying the transform component is not allowed."));
        DestroyObjectImmediate(body);
        EXPECT_EQ(1u, log.Count("Can't remove Rigidbody because HingeJoint depends on it"));
    }
    EXPECT_EQ(std::vector<int>({ 4, 54, 59 }), ComponentClassIDs(go));
    // With true as second argument the dependency no longer blocks: the body goes although the
    // HingeJoint that needs it stays.
    DestroyObjectImmediate(body, true);
    EXPECT_EQ(nullptr, InstanceIDToObject(bodyID));
    EXPECT_EQ(std::vector<int>({ 4, 59 }), ComponentClassIDs(go));
    // Null is accepted; the test only has to get past this call.
    DestroyObjectImmediate(nullptr);
}

TEST_F(DestroyAndCreateTest, RefusedWhileImmediateDestructionIsDisabled)
{
    GameObject* go = created.Add(NewGameObject("A", { 4 }));
    LogRecorder log;
    SetDisableImmediateDestruction(true);
    DestroyObjectImmediate(go);
    // The switch is global and is turned back before the checks; left on, later immediate
    // destructions would be refused as well.
    SetDisableImmediateDestruction(false);
    EXPECT_EQ(1u, log.Count("Destroying object immediately is not permitted during physics trigger and contact callbacks. You must use Destroy instead."));
    EXPECT_NE(nullptr, InstanceIDToObject(go->GetInstanceID()));
}

TEST_F(DestroyAndCreateTest, CreateGameObjectAddsNamedComponentsInOrder)
{
    // The null entry ends the list. The unknown name is logged and skipped, and BoxCollider after
    // it is still added.
    const char* names[] = { "Rigidbody", "NoSuchThing", "BoxCollider", nullptr };
    LogRecorder log;
    GameObject* go = created.Add(CreateGameObject("A", names));
    ASSERT_NE(nullptr, go);
    EXPECT_STREQ("A", go->GetName());
    EXPECT_TRUE(go->IsActive());
    EXPECT_EQ(std::vector<int>({ 4, 54, 65 }), ComponentClassIDs(go));
    EXPECT_EQ(1u, log.Count("Can't add component because class 'NoSuchThing' doesn't exist!"));

    // Naming the Transform explicitly still leaves exactly one on the object.
    const char* transformOnly[] = { "Transform", nullptr };
    GameObject* hidden = created.Add(CreateGameObjectWithHideFlags("H", false, 1, transformOnly));
    EXPECT_FALSE(hidden->IsActive());
    EXPECT_EQ(1, hidden->GetHideFlags());
    EXPECT_EQ(std::vector<int>({ 4 }), ComponentClassIDs(hidden));
}
} // namespace

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/GameCode/CallDelayed.h"
#include "Runtime/Input/TimeManager.h"

namespace
{
// Returns the manager in the slot, creating it only when the slot is empty, so a second call keeps
// the existing one and its state. The cast is unchecked: T must be the type that belongs to the
// slot.
template<class T>
T* InstallManager(int slot)
{
    if (GetManager(slot) == nullptr)
    {
        T* manager = static_cast<T*>(Object::CreateObjectByClassID(T::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
        manager->Reset();
        manager->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
        // Stored last, after Reset and AwakeAfterLoad, so the table never holds a half-initialized
        // manager from here.
        SetManager(slot, manager);
    }
    return static_cast<T*>(GetManager(slot));
}

TEST_F(DestroyAndCreateTest, DelayedDestructionRunsAtTheFirstDuePass)
{
    TimeManager* time = InstallManager<TimeManager>(7);
    InstallManager<DelayedCallManager>(9);
    // At a capture rate of 10 each Update moves time on by 0.1 s whatever the real clock says,
    // which makes the bounds below predictable.
    time->SetCaptureFramerate(10);
    time->Update();
    GameObject* go = created.Add(NewGameObject("A", { 4 }));
    const SInt32 id = go->GetInstanceID();
    const double start = time->GetCurTime();
    DestroyObjectDelayed(go, 2.5f);
    // Destroying a target that is already gone later does nothing.
    DestroyObjectDelayed(go, 3.0f);

    double destroyedAt = -1.0;
    // 40 frames make 4 s, well past the 2.5 s delay, so the loop ends even if the object is never
    // destroyed; destroyedAt then stays -1 and the assertion below fails.
    for (int frame = 0; frame < 40 && destroyedAt < 0.0; frame++)
    {
        time->Update();
        // Runs after the time update so that calls falling due in this frame are seen in this
        // frame.
        GetDelayedCallManager().Update(DelayedCallAfterUpdate);
        if (InstanceIDToObject(id) == nullptr)
            destroyedAt = time->GetCurTime();
    }
    ASSERT_GE(destroyedAt, 0.0);
    EXPECT_GE(destroyedAt - start, 2.5 - 1e-4);
    // The upper bound is the delay plus one 0.1 s step; 1e-4 absorbs rounding in the summed times.
    EXPECT_LT(destroyedAt - start, 2.6 + 1e-4);
    // Another second takes time beyond the 3.0 s call, whose target has been gone since about 2.5
    // s.
    for (int frame = 0; frame < 10; frame++)
    {
        time->Update();
        GetDelayedCallManager().Update(DelayedCallAfterUpdate);
    }
    // The time manager stays in its slot after this test, so the fixed step has to be taken off
    // again.
    time->SetCaptureFramerate(0);
}
} // namespace

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"

namespace
{
TEST_F(DestroyAndCreateTest, LookupsByTagAndMainCamera)
{
    GameObject* disabled = created.Add(NewGameObject("Off", { 4, 20 }));
    GameObject* enabled = created.Add(NewGameObject("On", { 4, 20 }));
    GameObject* inactive = created.Add(NewGameObject("Inactive", { 4, 20 }, false));
    disabled->SetTag(5);
    enabled->SetTag(5);
    inactive->SetTag(5);
    // Only the camera component is switched off; its game object stays active. Tag lookups
    // therefore still return it, while FindMainCamera passes over it to the enabled one. The
    // inactive object is found by neither.
    static_cast<Behaviour*>(disabled->QueryComponent(20))->SetEnabled(false);

    std::vector<GameObject*> found;
    FindGameObjectsWithTag(5, found);
    EXPECT_EQ(std::vector<GameObject*>({ disabled, enabled }), found);
    EXPECT_EQ(disabled, FindGameObjectWithTag(5));
    EXPECT_EQ(enabled->QueryComponent(20), FindMainCamera());
    EXPECT_EQ(nullptr, FindGameObjectWithTag(0));
    found.clear();
    FindGameObjectsWithTag(0, found);
    EXPECT_TRUE(found.empty());
}

TEST_F(DestroyAndCreateTest, MessagesReachOnlyActiveGameObjects)
{
    GameObject* active = created.Add(NewGameObject("A", { 4, 212 }));
    GameObject* inactive = created.Add(NewGameObject("B", { 4, 212 }, false));
    // Cleared after the setup, because components of class 212 also record events while they are
    // being added.
    ComponentEvents().clear();
    MessageData data(1, kMessageParameterBool);
    SendMessageToAllActiveGameObjects(kApplicationPause, data);
    std::vector<std::pair<SInt32, intptr_t> > paused = EventsNamed("ApplicationPause");
    ASSERT_EQ(1u, paused.size());
    EXPECT_EQ(active->GetComponentAtIndex(1)->GetInstanceID(), paused[0].first);
    EXPECT_FALSE(inactive->IsActive());
}

TEST_F(DestroyAndCreateTest, DescriptionsAndComponentLookup)
{
    GameObject* go = created.Add(NewGameObject("Red", { 4, 54 }));
    EXPECT_EQ("null", GetObjectDescription(nullptr));
    EXPECT_EQ("Red (VornaEngine.GameObject)", GetObjectDescription(go));
    EXPECT_EQ(go->GetComponentAtIndex(1), GetComponentByClassIDOrScript(*go, 54, nullptr));
    EXPECT_EQ(nullptr, GetComponentByClassIDOrScript(*go, 65, nullptr));
    // Class 114 is shared by all script behaviours, and this object has none.
    EXPECT_EQ(nullptr, GetComponentByClassIDOrScript(*go, 114, nullptr));
}
} // namespace
