/*
 * Checks game objects and their components through tests that build small objects from recording
 * test components, call one operation and compare the result with exact expected values.
 * Components append what happens to them to a shared event list, so a typical test clears that
 * list, acts, and then reads back values and order. Error paths are checked by message text
 * through a log recorder that sees what is logged while it is in scope. Objects made through the
 * fixture are destroyed after the test body. Components that a test creates loose or detaches no
 * longer belong to such a hierarchy and need handling of their own.
 */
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

using Vorna::Component;
using Vorna::GameObject;

namespace
{
// Gives the tests a registered engine, an empty event list and an owner for the objects they make.
class GameObjectFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come before any object is made, because creation by class ID needs the registered
        // classes. The registration itself runs once per process, so later tests only repeat the
        // call.
        InitializeGameObjectTestEngine();
        // The list outlives a test, and the fixture destroys its objects after the test body, so
        // events of the previous test's teardown can still be in it.
        ComponentEvents().clear();
    }
    // Hands the new object to m_Created at once, so it is destroyed even when a failed ASSERT
    // leaves the test early.
    GameObject* Make(const char* name, std::initializer_list<int> classIDs, bool activate = true)
    {
        return m_Created.Add(NewGameObject(name, classIDs, activate));
    }
    // Events of one kind for one object.
    static std::vector<intptr_t> ValuesOf(const std::string& what, Object* object)
    {
        // Keeps the recorded order, so comparing with a one-element vector checks both the value
        // and that the event came exactly once. No events give an empty vector.
        std::vector<intptr_t> values;
        for (const auto& event : EventsNamed(what))
        {
            if (event.first == object->GetInstanceID())
                values.push_back(event.second);
        }
        return values;
    }
    // Walks the list comparing pointers, so it finds the object at any position; an empty list
    // gives false.
    static bool InList(Vorna::GameObjectList& list, GameObject* gameObject)
    {
        for (auto i = list.begin(); i != list.end(); ++i)
        {
            if (i->GetData() == gameObject)
                return true;
        }
        return false;
    }

    // Holds instance IDs rather than pointers, so objects that are already gone by the end of the
    // test are skipped.
    CreatedGameObjects m_Created;
};

// Pins the state before anything is added: tag and layer 0, an empty name, a message mask of 0 and
// no link into an active list.
TEST_F(GameObjectFixture, ANewGameObjectIsAnEmptyInactiveContainer)
{
    ScopedObject<GameObject> gameObject;
    EXPECT_EQ(1, gameObject->GetClassID());
    EXPECT_EQ(0, gameObject->GetComponentCount());
    EXPECT_EQ(0u, gameObject->GetLayer());
    EXPECT_EQ(0, gameObject->GetTag());
    EXPECT_FALSE(gameObject->IsActive());
    EXPECT_FALSE(gameObject->IsDestroying());
    EXPECT_EQ(0, gameObject->GetSupportedMessages());
    EXPECT_STREQ("", gameObject->GetName());
    EXPECT_FALSE(gameObject->GetActiveNode().is_attached());
    EXPECT_FALSE(gameObject->IsStatic());
    EXPECT_FALSE(gameObject->IsStaticBatchable());
    EXPECT_EQ("GameObject", Object::ClassIDToString(ClassID(GameObject)));
    EXPECT_EQ("Component", Object::ClassIDToString(ClassID(Component)));
    EXPECT_EQ(ClassID(EditorExtension), Object::GetSuperClassID(ClassID(Component)));
    EXPECT_TRUE(Object::ClassIDToRTTI(ClassID(Component))->isAbstract == false);
}

// The serialized form: component list, layer, name (aligned), tag, active flag.
TEST_F(GameObjectFixture, OneComponentOnLayerFiveNamedCubeSerializesToExactly31Bytes)
{
    GameObject* cube = Make("Cube", { 4 });
    cube->SetLayer(5);
    Transform* transform = TransformOf(cube);
    // The ID differs from run to run, so the expected bytes are built from it, lowest byte first.
    SInt32 id = transform->GetInstanceID();

    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(*cube, bytes);
    std::vector<int> expected = { 1, 0, 0, 0, 4, 0, 0, 0,
                                  id & 0xFF, (id >> 8) & 0xFF, (id >> 16) & 0xFF, (id >> 24) & 0xFF,
                                  0, 0, 0, 0, 5, 0, 0, 0, 4, 0, 0, 0, 'C', 'u', 'b', 'e', 0, 0, 1 };
    // 4 bytes of count, 4 of class ID, 8 of component reference, 4 of layer, 4 of name length, 4
    // of name, 2 of tag and 1 of active flag make 31. The four-letter name needs no padding;
    // another length would change the layout.
    ASSERT_EQ(31u, bytes.size());
    EXPECT_EQ(expected, AsInts(bytes));

    ScopedObject<GameObject> copy;
    DeserializeObjectFromBytes(*copy, bytes);
    EXPECT_STREQ("Cube", copy->GetName());
    EXPECT_EQ(5u, copy->GetLayer());
    EXPECT_EQ(0, copy->GetTag());
    EXPECT_TRUE(copy->IsActive());
    ASSERT_EQ(1, copy->GetComponentCount());
    EXPECT_EQ(4, copy->GetComponentClassIDAtIndex(0));
    // The bytes carry the instance ID, so the copy's entry resolves to the very Transform that
    // cube owns, not to a second one.
    EXPECT_EQ(transform, copy->GetComponentAtIndex(0));
    dynamic_array<UInt8> again(kMemSerialization);
    SerializeObjectToBytes(*copy, again);
    EXPECT_EQ(AsInts(bytes), AsInts(again));
    // Reading does not link an active game object before its awake.
    EXPECT_FALSE(copy->GetActiveNode().is_attached());
    // The copy lists a component that belongs to cube. Dropping the list first keeps the copy's
    // destruction away from it.
    copy->ClearAfterCopy();
}

// Guards the layout that stored data depends on: field order, type names, version and flags. A
// renamed or reordered field fails here.
TEST_F(GameObjectFixture, TheTypeTreeNamesTheFieldsInOrderWithTheirTypesAndFlags)
{
    GameObject* cube = Make("Cube", { 4 });
    TypeTree tree;
    BuildTypeTree(*cube, tree);
    EXPECT_EQ("GameObject", tree.m_Type);
    EXPECT_EQ(3, tree.m_Version);
    std::vector<std::string> names;
    for (const TypeTree& child : tree)
        names.push_back(child.m_Type + " " + child.m_Name);
    EXPECT_EQ((std::vector<std::string>{ "vector m_Component", "UInt32 m_Layer", "string m_Name", "UInt16 m_Tag", "UInt8 m_IsActive" }), names);
    const TypeTree* components = tree.FindDescendant("m_Component");
    ASSERT_NE(nullptr, components);
    // Masking first means that only these bits must be set; further flags on the field do not fail
    // the test.
    EXPECT_EQ(0x10041u, components->m_MetaFlag & 0x10041u);
    // The path goes through the vector's array node to its element, which is a pair of class ID
    // and component reference.
    const TypeTree* pair = tree.FindDescendant("m_Component.Array.data");
    ASSERT_NE(nullptr, pair);
    EXPECT_EQ("pair", pair->m_Type);
    ASSERT_EQ(2u, pair->GetChildCount());
    EXPECT_EQ("SInt32", pair->begin()->m_Type);
    EXPECT_EQ("PPtr<Component>", std::next(pair->begin())->m_Type);
    EXPECT_EQ(1, tree.FindDescendant("m_IsActive")->m_ByteSize);

    // Copying leaves the component list out.
    TypeTree cloning;
    BuildTypeTree(*cube, cloning, kIsCloningObject);
    EXPECT_EQ(nullptr, cloning.FindDescendant("m_Component"));
    // The five fields listed above less the component list.
    EXPECT_EQ(4u, cloning.GetChildCount());

    TypeTree componentTree;
    BuildTypeTree(*TransformOf(cube), componentTree);
    const TypeTree* link = componentTree.FindDescendant("m_GameObject");
    ASSERT_NE(nullptr, link);
    EXPECT_EQ("PPtr<GameObject>", link->m_Type);
    EXPECT_EQ(0x10041u, link->m_MetaFlag & 0x10041u);
}

TEST_F(GameObjectFixture, ReferenceTraversalSeesAndRewritesTheComponentReferencesTagged)
{
    GameObject* cube = Make("Cube", { 4, 212 });
    std::set<SInt32> ids;
    CollectReferencedIDs(*cube, ids);
    EXPECT_EQ(3u, ids.size());

    // Moves each ID by a fixed distance, so a rewritten reference is easy to tell from an
    // untouched one: 50 would become 1050.
    struct Shift : GenerateIDFunctor
    {
        SInt32 GenerateInstanceID(SInt32 id, TransferMetaFlags) override { return id + 1000; }
    } shift;
    // The rewriting is done on a copy, so cube keeps its real references and can be destroyed
    // normally.
    ScopedObject<GameObject> copy;
    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(*cube, bytes);
    DeserializeObjectFromBytes(*copy, bytes);
    PPtrRemapTransfer remap(0, true);
    remap.SetGenerateIDFunctor(&shift);
    copy->TransferPPtrRemap(remap);
    EXPECT_EQ(cube->GetComponentAtIndex(1)->GetInstanceID() + 1000, copy->GetComponentContainerInternal()[1].component.GetInstanceID());
    // The low bit of the raw word is the tag. It is set after the rewrite, while GetInstanceID
    // still gives the shifted ID without it.
    EXPECT_EQ(1u, copy->GetComponentContainerInternal()[1].component.GetRawWord() & 1);
    // The entries now hold shifted IDs, so they are dropped before the copy is destroyed.
    copy->ClearAfterCopy();
}

// Damaged and random bytes never read past their end or crash; the object stays usable.
TEST_F(GameObjectFixture, ReadingDamagedBytesStaysInBounds)
{
    GameObject* cube = Make("Cube", { 4, 212 });
    dynamic_array<UInt8> good(kMemSerialization);
    SerializeObjectToBytes(*cube, good);
    // A fixed seed repeats the same generator sequence on each run, so a failing round can be
    // reproduced.
    std::mt19937 random(99);
    // Captures what the reader logs about the bad input; the messages themselves are not checked.
    LogRecorder log;
    // Rounds alternate between the two kinds of input: 150 even ones with random bytes and 150 odd
    // ones with altered good bytes.
    for (int round = 0; round < 300; round++)
    {
        dynamic_array<UInt8> bytes = DamagedBytes(random, good, round, 80);
        ScopedObject<GameObject> target;
        DeserializeObjectFromBytes(*target, bytes);
        // Altered good bytes can still name cube's living components, so the list is dropped
        // before target goes out of scope.
        target->ClearAfterCopy();
        target->SetName("after");
        EXPECT_STREQ("after", target->GetName());
    }
}

TEST_F(GameObjectFixture, SetLayerOutOfRangeIsRefusedAndKeepsTheLayer)
{
    GameObject* cube = Make("Cube", { 212 });
    cube->SetLayer(7);
    // The accepted change is announced once; this count is the baseline for the refused calls
    // below.
    EXPECT_EQ(1u, ValuesOf("LayersChanged", cube->GetComponentAtIndex(0)).size());
    LogRecorder log;
    // 32 is the first value past the range, and 0xFFFFFFFF is what -1 becomes as an unsigned
    // layer.
    cube->SetLayer(32);
    cube->SetLayer(0xFFFFFFFFu);
    EXPECT_EQ(7u, cube->GetLayer());
    EXPECT_EQ(2u, log.Count("A game object can only be in one layer. The layer needs to be in the range [0...31]"));
    EXPECT_EQ(LogType_Error, log.Entries()[0].type);
    // Still one event: a refused layer is not announced to the components.
    EXPECT_EQ(1u, ValuesOf("LayersChanged", cube->GetComponentAtIndex(0)).size());
    cube->SetLayer(31);
    EXPECT_EQ(31u, cube->GetLayer());
    // The mask has the bit of the layer set, so the highest layer, 31, gives 1 << 31 = 0x80000000.
    EXPECT_EQ(0x80000000u, cube->GetLayerMask());
}

TEST_F(GameObjectFixture, SetTagMovesAnActiveGameObjectToTheEndOfTheTaggedList)
{
    GameObject* first = Make("First", {});
    GameObject* second = Make("Second", { 212 });
    // Puts another object in the tagged list first, so that finding second at the back shows it
    // was appended behind it.
    first->SetTag(6);
    EXPECT_TRUE(InList(Vorna::GetActiveUntaggedGameObjects(), second));
    EXPECT_FALSE(InList(Vorna::GetActiveTaggedGameObjects(), second));
    second->SetTag(5);
    EXPECT_EQ(5, second->GetTag());
    EXPECT_FALSE(InList(Vorna::GetActiveUntaggedGameObjects(), second));
    EXPECT_EQ(second, Vorna::GetActiveTaggedGameObjects().back().GetData());
    // A tag change reaches the components through the same message as a layer change.
    EXPECT_EQ(1u, ValuesOf("LayersChanged", second->GetComponentAtIndex(0)).size());
    // Tag 0 means untagged, so the object changes lists again and goes to the end of the untagged
    // one.
    second->SetTag(0);
    EXPECT_EQ(second, Vorna::GetActiveUntaggedGameObjects().back().GetData());

    // An inactive game object is in neither list whatever its tag.
    GameObject* inactive = Make("Inactive", {}, false);
    inactive->SetTag(3);
    EXPECT_FALSE(inactive->GetActiveNode().is_attached());
}

TEST_F(GameObjectFixture, ActivateAwakesEachComponentOnceWithMode8)
{
    GameObject* gameObject = Make("Thing", { 212, 212 }, false);
    Component* a = gameObject->GetComponentAtIndex(0);
    Component* b = gameObject->GetComponentAtIndex(1);
    // The component was added while the game object was inactive, which awakes it with mode 0.
    // Activation later awakes it again with mode 8.
    EXPECT_EQ((std::vector<intptr_t>{ 0 }), ValuesOf("Awake", a));
    ComponentEvents().clear();
    gameObject->Activate();
    // The second call finds the object active and must do nothing; otherwise the lists below would
    // read 8, 8.
    gameObject->Activate();
    EXPECT_EQ((std::vector<intptr_t>{ 8 }), ValuesOf("Awake", a));
    EXPECT_EQ((std::vector<intptr_t>{ 8 }), ValuesOf("Awake", b));
    // Components awake in list order, so the first event belongs to index 0.
    EXPECT_EQ(a->GetInstanceID(), EventsNamed("Awake")[0].first);
    EXPECT_TRUE(InList(Vorna::GetActiveUntaggedGameObjects(), gameObject));
    EXPECT_TRUE(a->IsActive());

    // The argument is handed on to each component's Deactivate. The repeated call on an inactive
    // object adds no event.
    gameObject->Deactivate(1);
    gameObject->Deactivate(1);
    EXPECT_EQ((std::vector<intptr_t>{ 1 }), ValuesOf("Deactivate", a));
    EXPECT_EQ((std::vector<intptr_t>{ 1 }), ValuesOf("Deactivate", b));
    EXPECT_FALSE(gameObject->GetActiveNode().is_attached());
    EXPECT_FALSE(a->IsActive());
}

TEST_F(GameObjectFixture, APersistentGameObjectIsNotActivatedButSetActiveRecursivelyDoesIt)
{
    GameObject* asset = Make("Prefab Root", { 212 }, false);
    asset->SetIsPersistent(true);
    LogRecorder log;
    // Refused with an error that names the object; the active flag stays off.
    asset->Activate();
    EXPECT_FALSE(asset->IsActive());
    EXPECT_EQ(1u, log.Count("GameObjects stored in assets can not be made active! (Prefab Root)"));
    EXPECT_EQ(LogType_Error, log.Entries()[0].type);
    // The recursive call does not apply the refusal that Activate makes for persistent objects.
    asset->SetActiveRecursively(true);
    EXPECT_TRUE(asset->IsActive());
    // The object was persistent only for this test; the flag is cleared before the fixture
    // destroys it.
    asset->SetIsPersistent(false);
}

TEST_F(GameObjectFixture, SetActiveRecursivelyAwakesChildComponentsBeforeTheParents)
{
    GameObject* root = Make("Root", { 4, 212 }, false);
    GameObject* child = NewChild(root, "Child", { 4, 212 });
    GameObject* grandChild = NewChild(child, "GrandChild", { 4, 212 });
    GameObject* sibling = NewChild(root, "Sibling", { 4, 212 });
    // Starts the whole hierarchy inactive, so that each object has to be awoken by the recursive
    // call.
    for (GameObject* g : { child, grandChild, sibling })
        g->Deactivate();
    ComponentEvents().clear();

    root->SetActiveRecursively(true);
    std::vector<SInt32> awoken;
    for (const auto& event : EventsNamed("Awake"))
    {
        // An event carries only the component's ID; the game object is reached through the live
        // component to compare the order by object.
        Object* receiver = InstanceIDToObject(event.first);
        if (receiver->GetClassID() == 212)
            awoken.push_back(static_cast<Component*>(receiver)->GetGameObject()->GetInstanceID());
        EXPECT_EQ(8, event.second);
    }
    // Children come before their parent, and siblings in list order. Under root are child and
    // sibling, and grandChild is under child, which gives grandChild, child, sibling, root.
    EXPECT_EQ((std::vector<SInt32>{ grandChild->GetInstanceID(), child->GetInstanceID(), sibling->GetInstanceID(), root->GetInstanceID() }), awoken);
    for (GameObject* g : { root, child, grandChild, sibling })
    {
        EXPECT_TRUE(g->IsActive());
        EXPECT_TRUE(InList(Vorna::GetActiveUntaggedGameObjects(), g));
    }

    ComponentEvents().clear();
    root->SetActiveRecursively(false);
    std::vector<SInt32> deactivated;
    for (const auto& event : EventsNamed("Deactivate"))
    {
        deactivated.push_back(static_cast<Component*>(InstanceIDToObject(event.first))->GetGameObject()->GetInstanceID());
        EXPECT_EQ(0, event.second);
    }
    // Deactivation uses the same children-first order, not the reverse of activation.
    EXPECT_EQ((std::vector<SInt32>{ grandChild->GetInstanceID(), child->GetInstanceID(), sibling->GetInstanceID(), root->GetInstanceID() }), deactivated);
    for (GameObject* g : { root, child, grandChild, sibling })
        EXPECT_FALSE(g->GetActiveNode().is_attached());
}

TEST_F(GameObjectFixture, WillDestroyLeavesTheListsAndTheMaskStaysUncomputed)
{
    GameObject* gameObject = Make("Doomed", { 212, 212 });
    TestComponent* first = static_cast<TestComponent*>(gameObject->GetComponentAtIndex(0));
    ComponentEvents().clear();
    gameObject->WillDestroyGameObject();
    EXPECT_TRUE(gameObject->IsDestroying());
    EXPECT_FALSE(gameObject->IsActive());
    EXPECT_FALSE(gameObject->GetActiveNode().is_attached());
    std::vector<std::string> order;
    for (const ComponentEvent& event : ComponentEvents())
        order.push_back(event.what + ":" + std::to_string(event.value));
    // Both components are deactivated, with operation 3, before either is told of its destruction.
    // A component can thus rely on its siblings not having had OnWillDestroy during its own
    // Deactivate.
    EXPECT_EQ((std::vector<std::string>{ "Deactivate:3", "Deactivate:3", "WillDestroy:0", "WillDestroy:0" }), order);

    ComponentEvents().clear();
    // Gives a recomputed mask a visible value: if destruction did not hold the computation back,
    // the mask would become 4 and a change would be told.
    first->supportedMessages = 4;
    gameObject->SetSupportedMessagesDirty();
    gameObject->RemoveComponentAtIndex(1);
    // -1 stands for a mask that is not computed. Neither marking it dirty nor removing a component
    // computes it during destruction.
    EXPECT_EQ(-1, gameObject->GetSupportedMessages());
    EXPECT_TRUE(EventsNamed("SupportedMessagesChanged").empty());
}

// Shutdown and the data tool delete objects one by one in no particular order; a destructor
// that walks its game object's components then meets only live ones.
TEST_F(GameObjectFixture, DeletingComponentsAndTheirGameObjectInAnyOrderLeavesNoStaleLink)
{
    // Runs both orders: components around their living game object, then the game object before
    // its components.
    for (bool gameObjectFirst : { false, true })
    {
        SCOPED_TRACE(gameObjectFirst);
        // Made without the fixture's Make, since the test deletes the game object and its
        // components itself.
        GameObject* gameObject = NewGameObject("Torn down", { 212, 213, 212 }, true);
        Component* first = gameObject->GetComponentAtIndex(0);
        Component* second = gameObject->GetComponentAtIndex(1);
        Component* third = gameObject->GetComponentAtIndex(2);
        // Saved beforehand, because the pointer must not be used once the object is deleted.
        const SInt32 gameObjectID = gameObject->GetInstanceID();
        if (gameObjectFirst)
        {
            DeleteObjectLocked(gameObject);
            EXPECT_EQ(nullptr, InstanceIDToObject(gameObjectID));
            // Deleting the game object clears the link in its components, which live on and are
            // deleted separately.
            EXPECT_EQ(nullptr, first->GetGameObject());
            EXPECT_EQ(nullptr, second->GetGameObject());
            EXPECT_EQ(0, third->GetGameObjectInstanceID());
            DeleteObjectLocked(second);
            DeleteObjectLocked(first);
            DeleteObjectLocked(third);
            continue;
        }
        // Takes the middle entry out first: the list closes up in order, so third moves from index
        // 2 to 1.
        DeleteObjectLocked(second);
        ASSERT_EQ(2, gameObject->GetComponentCount());
        EXPECT_EQ(first, gameObject->GetComponentAtIndex(0));
        EXPECT_EQ(third, gameObject->GetComponentAtIndex(1));
        // The stored class ID moves along with its component; index 1 held 213 before.
        EXPECT_EQ(212, gameObject->GetComponentClassIDAtIndex(1));
        DeleteObjectLocked(first);
        ASSERT_EQ(1, gameObject->GetComponentCount());
        EXPECT_EQ(third, gameObject->GetComponentAtIndex(0));
        EXPECT_EQ(gameObject, third->GetGameObject());
        DeleteObjectLocked(gameObject);
        EXPECT_EQ(nullptr, third->GetGameObject());
        DeleteObjectLocked(third);
    }
}

TEST_F(GameObjectFixture, SupportedMessagesAreTheOrOfTheComponentsAndChangesAreTold)
{
    GameObject* gameObject = Make("Mask", { 212 });
    TestComponent* first = static_cast<TestComponent*>(gameObject->GetComponentAtIndex(0));
    // Added while inactive, and activation does not compute it.
    EXPECT_EQ(-1, gameObject->GetSupportedMessages());
    first->supportedMessages = 1;
    ComponentEvents().clear();
    gameObject->SetSupportedMessagesDirty();
    // The object is active, so marking the mask dirty recomputes it at once and tells the
    // component the new value.
    EXPECT_EQ(1, gameObject->GetSupportedMessages());
    EXPECT_EQ((std::vector<intptr_t>{ 1 }), ValuesOf("SupportedMessagesChanged", first));

    TestComponent* second = static_cast<TestComponent*>(Object::CreateObjectByClassID(TestComponent::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    // Set before the component is added, because adding to an active game object computes the
    // mask: 1 | 16 = 17.
    second->supportedMessages = 16;
    ComponentEvents().clear();
    gameObject->AddComponentInternal(second);
    EXPECT_EQ(17, gameObject->GetSupportedMessages());
    EXPECT_EQ((std::vector<intptr_t>{ 17 }), ValuesOf("SupportedMessagesChanged", first));
    EXPECT_EQ((std::vector<intptr_t>{ 17 }), ValuesOf("SupportedMessagesChanged", second));

    // An unchanged mask tells nobody.
    ComponentEvents().clear();
    gameObject->SetSupportedMessagesDirty();
    EXPECT_TRUE(EventsNamed("SupportedMessagesChanged").empty());

    // Inactive: the mask is not computed.
    gameObject->Deactivate();
    gameObject->SetSupportedMessagesDirty();
    EXPECT_EQ(-1, gameObject->GetSupportedMessages());
    // The explicit update computes and returns the mask even while inactive, where marking it
    // dirty only leaves -1.
    EXPECT_EQ(17, gameObject->UpdateSupportedMessages());
}

TEST_F(GameObjectFixture, AddingAComponentLinksAwakesAndAnnouncesIt)
{
    GameObject* gameObject = Make("Holder", { 212 }, false);
    // Hide flags are passed on both to components already present and to those added later, as the
    // checks on first and added show.
    gameObject->SetHideFlags(5);
    Component* first = gameObject->GetComponentAtIndex(0);
    EXPECT_EQ(5, first->GetHideFlags());

    Component* added = static_cast<Component*>(Object::CreateObjectByClassID(213, 0, kMemBaseObject, CreateAndRegister));
    // Cleared after creation, so only events caused by adding the component are compared.
    ComponentEvents().clear();
    gameObject->AddComponentInternal(added);
    EXPECT_EQ(gameObject, added->GetGameObject());
    EXPECT_EQ(5, added->GetHideFlags());
    EXPECT_EQ((std::vector<intptr_t>{ 0 }), ValuesOf("Awake", added));
    // "OnDidAddComponent" reaches every component, the new one included (it inherits the callback).
    EXPECT_EQ((std::vector<intptr_t>{ added->GetInstanceID() }), ValuesOf("DidAddComponent", first));
    EXPECT_EQ((std::vector<intptr_t>{ added->GetInstanceID() }), ValuesOf("DidAddComponent", added));

    gameObject->Activate();
    Component* late = static_cast<Component*>(Object::CreateObjectByClassID(212, 0, kMemBaseObject, CreateAndRegister));
    ComponentEvents().clear();
    gameObject->AddComponentInternal(late);
    // Added to an active game object, the component awakes with mode 8 instead of 0.
    EXPECT_EQ((std::vector<intptr_t>{ 8 }), ValuesOf("Awake", late));
    EXPECT_EQ(213, gameObject->GetComponentClassIDAtIndex(1));
}

TEST_F(GameObjectFixture, QueriesReturnTheFirstMatchingEntry)
{
    // The order matters: a derived component stands before the one of the exact base class, so a
    // derived match and an exact match give different results.
    GameObject* gameObject = Make("Queried", { 4, 213, 212, 213 });
    Component* transform = gameObject->GetComponentAtIndex(0);
    Component* derived = gameObject->GetComponentAtIndex(1);
    Component* base = gameObject->GetComponentAtIndex(2);
    // Class ID 2 matches all four entries here, so the one at index 0 wins.
    EXPECT_EQ(transform, gameObject->QueryComponentImplementation(2));
    EXPECT_EQ(transform, gameObject->QueryComponent(2));
    // The derived component at index 1 satisfies a query for 212 before the search reaches the
    // exact one at index 2.
    EXPECT_EQ(derived, gameObject->QueryComponentImplementation(212));
    EXPECT_EQ(base, gameObject->QueryComponentExactType(212));
    EXPECT_EQ(derived, gameObject->QueryComponentExactType(213));
    EXPECT_EQ(derived, gameObject->GetComponentExactType(213));
    EXPECT_EQ(derived, gameObject->QueryComponent<DerivedTestComponent>());
    EXPECT_EQ(transform, gameObject->QueryComponentExactType<Transform>());
    EXPECT_EQ(nullptr, gameObject->QueryComponentExactType(214));
    // Counts the class itself and those derived from it: 213, 212 and 213, but not the Transform.
    EXPECT_EQ(3, gameObject->CountDerivedComponents(212));
    EXPECT_EQ(4, gameObject->CountDerivedComponents(2));
    EXPECT_EQ(0, gameObject->CountDerivedComponents(1));
    EXPECT_EQ(2, gameObject->GetComponentIndex(base));
    EXPECT_EQ(-1, gameObject->GetComponentIndex(nullptr));
    // One past the end and below zero both give null instead of an access outside the list.
    EXPECT_EQ(nullptr, gameObject->GetComponentAtIndex(4));
    EXPECT_EQ(nullptr, gameObject->GetComponentAtIndex(-1));

    gameObject->RemoveComponentAtIndex(1);
    EXPECT_EQ(nullptr, derived->GetGameObject());
    EXPECT_EQ(base, gameObject->GetComponentAtIndex(1));
    EXPECT_EQ(-1, gameObject->GetComponentIndex(derived));
    // Once removed, the component is no longer reached through its game object, so the test
    // destroys it itself.
    DestroySingleObject(derived);
}

TEST_F(GameObjectFixture, ComponentNamesAreTheirGameObjectsName)
{
    ScopedObject<TestComponent> loose;
    // Without a game object to take a name from, the class name is given, and SetName has nothing
    // to change.
    EXPECT_STREQ("TestComponent", loose->GetName());
    loose->SetName("Ignored");
    EXPECT_STREQ("TestComponent", loose->GetName());
    EXPECT_FALSE(loose->IsActive());

    GameObject* gameObject = Make("Named", { 212 });
    Component* component = gameObject->GetComponentAtIndex(0);
    EXPECT_STREQ("Named", component->GetName());
    // Both directions go through the game object: naming the component renames its owner, and the
    // component stores no name of its own.
    component->SetName("Renamed");
    EXPECT_STREQ("Renamed", gameObject->GetName());
    gameObject->SetName(nullptr);
    EXPECT_STREQ("", component->GetName());
}

TEST_F(GameObjectFixture, ClearAfterCopyDropsTheLinksButNotTheComponents)
{
    GameObject* gameObject = Make("Copied", { 212 });
    Component* component = gameObject->GetComponentAtIndex(0);
    gameObject->SetHideFlags(3);
    gameObject->ClearAfterCopy();
    EXPECT_EQ(0, gameObject->GetComponentCount());
    EXPECT_EQ(0, gameObject->GetHideFlags());
    // Only the game object's own flags are reset; the component keeps its 3 until it is cleared
    // itself.
    EXPECT_EQ(3, component->GetHideFlags());
    component->ClearAfterCopy();
    EXPECT_EQ(nullptr, component->GetGameObject());
    EXPECT_EQ(0, component->GetHideFlags());
    // The list is empty now, so the fixture's cleanup of the game object would not reach this
    // component.
    DestroySingleObject(component);
}

TEST_F(GameObjectFixture, ResetTakesTheDefaultLayerAndTagZero)
{
    ScopedObject<GameObject> gameObject;
    // Values other than the defaults come first, so that the reset has something to undo.
    gameObject->SetLayer(9);
    gameObject->SetTag(5);
    gameObject->Reset();
    EXPECT_EQ(0u, gameObject->GetLayer());
    EXPECT_EQ(0, gameObject->GetTag());
}

// The consistency check of a loaded game object repairs its list, logging every repair.
TEST_F(GameObjectFixture, TheConsistencyCheckRepairsTheComponentList)
{
    GameObject* other = Make("Other", { 212 });
    Component* foreign = other->GetComponentAtIndex(0);
    Component* orphan = static_cast<Component*>(Object::CreateObjectByClassID(212, 0, kMemBaseObject, CreateAndRegister));

    GameObject* loaded = Make("Loaded", {}, false);
    // Writing to the container directly skips the linking and awaking of AddComponentInternal,
    // which gives the inconsistent list a load can produce.
    GameObject::Container& list = loaded->GetComponentContainerInternal();
    GameObject::ComponentPair missing;
    missing.classID = 212;
    missing.component.SetInstanceID(987654);
    list.push_back(missing);
    // A class ID no class has, as a damaged file gives.
    GameObject::ComponentPair unknown;
    unknown.classID = 9999;
    unknown.component.SetInstanceID(987656);
    list.push_back(unknown);
    // These two entries name living components: orphan has no game object and can be adopted,
    // while foreign belongs to other and has to be dropped.
    list.push_back(GameObject::ComponentPair(212, orphan));
    list.push_back(GameObject::ComponentPair(212, foreign));

    LogRecorder log;
    loaded->CheckConsistency();
    EXPECT_EQ(1u, log.Count("Component TestComponent (class ID 212) could not be loaded when loading game object. Cleaning up!"));
    // A class ID without a registered class has no name to print, so the message says just
    // Component.
    EXPECT_EQ(1u, log.Count("Component (class ID 9999) could not be loaded when loading game object. Cleaning up!"));
    EXPECT_EQ(1u, log.Count("Component (TestComponent) has a broken GameObject reference. Fixing!"));
    EXPECT_EQ(1u, log.Count("Failed to load component (TestComponent)! Removing it!"));
    EXPECT_EQ(1u, log.Count("Transform component could not be found on game object. Adding one!"));
    for (const auto& entry : log.Entries())
        EXPECT_EQ(LogType_Error, entry.type);
    // Four entries less the missing, the unknown and the foreign one leave orphan; the added
    // Transform makes two.
    ASSERT_EQ(2, loaded->GetComponentCount());
    EXPECT_EQ(orphan, loaded->GetComponentAtIndex(0));
    EXPECT_EQ(loaded, orphan->GetGameObject());
    EXPECT_EQ(4, loaded->GetComponentClassIDAtIndex(1));
    EXPECT_EQ(loaded, loaded->GetComponentAtIndex(1)->GetGameObject());
    // The dropped component is given hide flags 13 but stays linked to its real owner.
    EXPECT_EQ(13, foreign->GetHideFlags());
    EXPECT_EQ(other, foreign->GetGameObject());
}

TEST_F(GameObjectFixture, AComponentNotListedByItsGameObjectIsAddedBack)
{
    GameObject* gameObject = Make("Holder", { 4 });
    ScopedObject<TestComponent> stray;
    // Sets only the component's side of the link; the game object's list does not know of it yet.
    stray->SetGameObjectInternal(gameObject);
    LogRecorder log;
    stray->CheckConsistency();
    EXPECT_EQ(1u, log.Count("CheckConsistency: GameObject does not reference component TestComponent. Fixing."));
    // Appended behind the Transform at index 0.
    EXPECT_EQ(1, gameObject->GetComponentIndex(stray.get()));
    stray->CheckConsistency();
    // The second check finds the link complete and logs nothing more.
    EXPECT_EQ(1u, log.Size());
    // stray is owned by its scoped holder, so it leaves the list before the fixture destroys the
    // components of the game object.
    gameObject->RemoveComponentAtIndex(1);

    // Without a game object nothing is done.
    ScopedObject<TestComponent> alone;
    alone->CheckConsistency();
    // The count is unchanged from above, so the check on a component without a game object logged
    // nothing.
    EXPECT_EQ(1u, log.Size());
}
} // namespace
