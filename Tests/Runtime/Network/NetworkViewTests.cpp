/*
 * Tests how a NetworkView packs the state of the component it observes and applies it on another
 * view. A fixture builds a sender and a receiver, and Deliver carries one record from the first to
 * the second, checking the header on the way. The observed component may be a transform, a
 * rigidbody or an animation, and the synchronization mode decides whether unchanged values are
 * left out. Other tests put a NetworkManager into the manager table to check view lookup, level
 * prefixes and the repair of scene IDs; they must take it out again before destroying it.
 */
#include "Runtime/Network/NetworkView.h"

#include "Platform/NetworkKit/BitStream.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using Vorna::GameObject;

namespace
{
// Passed by pointer to the engine setup. A test that creates objects of a further class by ID
// needs that class registered too.
void RegisterNetworkViewTestClasses()
{
    RegisterClass_Behaviour();
    RegisterClass_NetworkManager();
    RegisterClass_NetworkView();
    RegisterClass_AnimationClip();
    RegisterClass_Animation();
    RegisterClass_TimeManager();
    RegisterClass_Rigidbody();
}

// Deliver works on whatever sender and receiver point to, so a test can swap in views on other
// objects and still use it.
class NetworkViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeGameObjectTestEngine(&RegisterNetworkViewTestClasses);
        sender = ViewOn(created.Add(NewGameObject("Sender", { 4, 148 })));
        receiver = ViewOn(created.Add(NewGameObject("Receiver", { 4, 148 })));
        // As when a view is added to an object: it takes up the object's transform.
        sender->Reset();
        receiver->Reset();
        // Both ends carry the same ID, as two copies of one networked object would. The receiver's
        // ID also shows up in the log text a test below expects.
        sender->SetViewID(NetworkViewID::AllocatedID(1));
        receiver->SetViewID(NetworkViewID::AllocatedID(1));
    }

    static NetworkView* ViewOn(GameObject* go) { return go->QueryComponent<NetworkView>(); }
    static Transform& TransformOfView(NetworkView* view) { return *view->GetGameObject()->QueryComponent<Transform>(); }

    // Packs a record on the sender and hands it to the receiver past its header, as the manager does.
    bool Deliver(int type)
    {
        // The record is handed over even when PackState reports no change, so reading an unchanged
        // record is covered too.
        BitStream stream;
        const bool changed = sender->PackState(stream, type);
        uint8_t marker = 0, readType = 0;
        int64_t time = 0;
        NetworkViewID id;
        // The order is fixed by the format: marker, time, record type, view ID. After this the
        // stream stands at the first payload bit, where ReceiveState has to start.
        EXPECT_TRUE(stream.Read(marker) && stream.Read(time) && stream.Read(readType) && id.Read(stream));
        EXPECT_EQ(27, marker);
        EXPECT_EQ(type, readType);
        EXPECT_EQ(sender->GetViewID(), id);
        // Counts the whole record with its header, so tests compare sizes with each other rather
        // than with a fixed number.
        bytes = stream.GetNumberOfBytesUsed();
        receiver->ReceiveState(stream, readType);
        return changed;
    }

    static void ExpectNear(const Vector3f& a, const Vector3f& b)
    {
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(a[i], b[i], 1e-5f);
    }

    CreatedGameObjects created;
    NetworkView* sender = nullptr;
    NetworkView* receiver = nullptr;
    size_t bytes = 0;
};

TEST_F(NetworkViewTest, ObservesItsTransformAndSerializesItsFieldsInOrder)
{
    EXPECT_EQ(&TransformOfView(sender), sender->GetObserved());
    EXPECT_EQ(NetworkView::kReliableDeltaCompressed, sender->GetStateSynchronization());

    TypeTree tree;
    BuildTypeTree(*sender, tree);
    std::vector<std::string> names;
    for (const TypeTree& child : tree)
        names.push_back(child.m_Name);
    // The order matters as much as the names, since the whole list is compared.
    const std::vector<std::string> expected = { "m_GameObject", "m_Enabled", "m_StateSynchronization", "m_Observed", "m_ViewID" };
    EXPECT_EQ(expected, names);
    const TypeTree& id = *std::find_if(tree.begin(), tree.end(), [](const TypeTree& t) { return t.m_Name == "m_ViewID"; });
    // Masking with 16 tests that one bit and leaves the other flags free to change.
    EXPECT_EQ(16u, id.m_MetaFlag & 16u);
    EXPECT_EQ("NetworkViewID", id.m_Type);

    sender->SetStateSynchronization(NetworkView::kUnreliable);
    sender->SetViewID(NetworkViewID::SceneID(7, 3));
    // The receiver gets a different mode first, so the equality below can only come from the copy.
    receiver->SetStateSynchronization(NetworkView::kNoStateSynch);
    CopySerializedState(*sender, *receiver);
    EXPECT_EQ(NetworkView::kUnreliable, receiver->GetStateSynchronization());
    // The copy takes over the reference itself: the receiver now observes the sender's transform,
    // not its own.
    EXPECT_EQ(sender->GetObserved(), receiver->GetObserved());
    EXPECT_EQ(7u, receiver->GetViewID().GetID());
    EXPECT_TRUE(receiver->GetViewID().IsSceneID());
}

TEST_F(NetworkViewTest, ReliableModeSendsTheTransformThenOnlyChanges)
{
    Transform& from = TransformOfView(sender);
    Transform& to = TransformOfView(receiver);
    // The rotation is normalized up front, so its four components can be compared one by one after
    // the trip.
    from.SetLocalTRS(Vector3f(1.5f, -2.0f, 3.25f), NormalizeSafe(Quaternionf(0.1f, 0.2f, 0.3f, 0.9f)), Vector3f(1, 2, 1));

    EXPECT_TRUE(Deliver(NetworkView::kInitialState));
    EXPECT_TRUE(receiver->HasReceivedInitialState());
    ExpectNear(from.GetLocalPosition(), to.GetLocalPosition());
    ExpectNear(from.GetLocalScale(), to.GetLocalScale());
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(from.GetLocalRotation()[i], to.GetLocalRotation()[i], 1e-4f);

    // Unchanged: nothing to send, and the record is only the change bits past the header.
    EXPECT_FALSE(Deliver(NetworkView::kStateUpdate));
    const size_t unchangedBytes = bytes;
    ExpectNear(from.GetLocalPosition(), to.GetLocalPosition());

    from.SetLocalPosition(Vector3f(1.5f, 10.0f, 3.25f));
    EXPECT_TRUE(Deliver(NetworkView::kStateUpdate));
    // Only y changed, so the record grows by one 4-byte float; sending the whole position would
    // add 12.
    EXPECT_EQ(unchangedBytes + 4, bytes);
    ExpectNear(Vector3f(1.5f, 10.0f, 3.25f), to.GetLocalPosition());
    // The scale was not in this record, so the receiver must still hold the value from the initial
    // state.
    ExpectNear(Vector3f(1, 2, 1), to.GetLocalScale());

    // Changes below the threshold are not sent.
    from.SetLocalPosition(Vector3f(1.5f, 10.000001f, 3.25f));
    // Floats near 10 lie about 1e-6 apart, so 10.000001f really is stored as another value than
    // 10.0f. The false result therefore comes from the threshold and not from equality.
    EXPECT_FALSE(Deliver(NetworkView::kStateUpdate));
}

TEST_F(NetworkViewTest, UnreliableModeSendsEveryValueEveryTime)
{
    sender->SetStateSynchronization(NetworkView::kUnreliable);
    // The header carries no mode, so both ends are set alike for the receiver to read what the
    // sender wrote.
    receiver->SetStateSynchronization(NetworkView::kUnreliable);
    TransformOfView(sender).SetLocalPosition(Vector3f(4, 5, 6));
    // No initial state was delivered before this update. Unreliable mode accepts it, where
    // reliable mode ignores it with a log message.
    EXPECT_TRUE(Deliver(NetworkView::kStateUpdate));
    const size_t first = bytes;
    EXPECT_TRUE(Deliver(NetworkView::kStateUpdate));
    EXPECT_EQ(first, bytes);
    ExpectNear(Vector3f(4, 5, 6), TransformOfView(receiver).GetLocalPosition());
}

TEST_F(NetworkViewTest, UpdateBeforeInitialStateIsIgnoredAndANewInitialResetsTheReference)
{
    LogRecorder log;
    TransformOfView(sender).SetLocalPosition(Vector3f(9, 9, 9));
    // The sender does pack a change, from nothing to 9, 9, 9. It is the receiver that refuses it,
    // logs once and stays at the origin.
    EXPECT_TRUE(Deliver(NetworkView::kStateUpdate));
    EXPECT_EQ(1u, log.Count("Received state update for view ID AllocatedID: 1 but no initial state has ever been sent. Ignoring message.\n"));
    ExpectNear(Vector3f(0, 0, 0), TransformOfView(receiver).GetLocalPosition());

    // A second initial state is coded against an empty reference, whatever was sent before.
    EXPECT_TRUE(Deliver(NetworkView::kInitialState));
    ExpectNear(Vector3f(9, 9, 9), TransformOfView(receiver).GetLocalPosition());
    // Nothing has moved since the last record, yet true is expected: an initial state ignores the
    // sender's reference and carries the values again.
    EXPECT_TRUE(Deliver(NetworkView::kInitialState));
    ExpectNear(Vector3f(9, 9, 9), TransformOfView(receiver).GetLocalPosition());
}

TEST_F(NetworkViewTest, ZeroRotationReadsAsIdentityAndShortRecordsReadZeros)
{
    TransformOfView(sender).SetLocalRotationRaw(Quaternionf(0, 0, 0, 0));
    sender->SetStateSynchronization(NetworkView::kUnreliable);
    receiver->SetStateSynchronization(NetworkView::kUnreliable);
    // The receiver starts out turned by 90 degrees about x, with w near 0.707, so a w of 1
    // afterwards must come from the record.
    TransformOfView(receiver).SetLocalRotation(NormalizeSafe(Quaternionf(1, 0, 0, 1)));
    Deliver(NetworkView::kStateUpdate);
    const Quaternionf q = TransformOfView(receiver).GetLocalRotation();
    EXPECT_EQ(1.0f, q[3]);

    // Every truncation of a record, in both modes: no crash, a finite transform.
    std::mt19937 random(5);
    for (int mode : { NetworkView::kReliableDeltaCompressed, NetworkView::kUnreliable })
    {
        sender->SetStateSynchronization(mode);
        receiver->SetStateSynchronization(mode);
        TransformOfView(sender).SetLocalTRS(Vector3f(1, 2, 3), Quaternionf::identity(), Vector3f(1, 1, 1));
        BitStream full;
        sender->PackState(full, NetworkView::kInitialState);
        // One byte of marker, eight of time and one of type. The view ID comes after these and is
        // therefore among the bytes that are cut and altered.
        const size_t header = 10;
        std::vector<uint8_t> data(full.GetData(), full.GetData() + full.GetNumberOfBytesUsed());
        // The shortest cut ends right after the type, so even the view ID is absent; the longest
        // is the complete record.
        for (size_t length = header; length <= data.size(); ++length)
        {
            std::vector<uint8_t> cut(data.begin(), data.begin() + length);
            // One byte past the header is altered as well, except in the bare header, where the
            // modulo would divide by zero, and in the full record. The XOR value is 1 to 255,
            // never 0, so the byte always changes.
            if (length > header && length < data.size())
                cut[header + random() % (length - header)] ^= static_cast<uint8_t>(1 + random() % 255);
            BitStream stream(cut.data(), cut.size());
            uint8_t skip[10];
            stream.Read(skip, 10);
            NetworkViewID id;
            // The result is ignored on purpose of the loop: the ID may be cut off or altered, and
            // a changed form also shifts where the payload begins.
            id.Read(stream);
            receiver->ReceiveState(stream, NetworkView::kInitialState);
            const Vector3f p = TransformOfView(receiver).GetLocalPosition();
            EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z)) << length;
        }
    }
}

TEST_F(NetworkViewTest, UnsupportedAndMissingObservedComponentsAreLogged)
{
    LogRecorder log;
    // Each view observes itself, which gives both ends a component type that has no packing.
    sender->SetObserved(sender);
    receiver->SetObserved(receiver);
    BitStream stream;
    EXPECT_FALSE(sender->PackState(stream, NetworkView::kInitialState));
    // Counted before Deliver, which packs again and logs the message a second time. The double
    // space is part of the expected text.
    EXPECT_EQ(1u, log.Count("Network View synchronization of  NetworkView is not supported. Pack the state manually from a script."));
    BitStream header;
    // The casts pick the one-byte and eight-byte writes. Only the bit counts are compared, so a
    // time of 0 will do; equal counts show that the failed pack wrote its header and nothing after
    // it.
    header.Write(static_cast<uint8_t>(27));
    header.Write(static_cast<int64_t>(0));
    header.Write(static_cast<uint8_t>(NetworkView::kInitialState));
    sender->GetViewID().Write(header);
    EXPECT_EQ(header.GetNumberOfBitsUsed(), stream.GetNumberOfBitsUsed());
    EXPECT_FALSE(Deliver(NetworkView::kInitialState));
    EXPECT_EQ(1u, log.Count("Network View synchronization error. Received packet but the observed class is not supported as a synchronization type"));

    receiver->SetObserved(nullptr);
    Deliver(NetworkView::kInitialState);
    EXPECT_EQ(1u, log.Count("Receiving state for an object whose network view exists but the observed object no longer exists"));
}

// Without a physics scene the bodies have no actors: they keep their velocities, read their pose
// from the transform and take no pose, so the test follows the velocities and the packed pose.
TEST_F(NetworkViewTest, ObservedRigidbodiesTravelPoseAndVelocities)
{
    // These replace the fixture's views, so Deliver now works on the bodies. Class ID 54 adds the
    // Rigidbody queried below, and without a Reset the observed component is set by hand.
    sender = ViewOn(created.Add(NewGameObject("BodySender", { 4, 148, 54 })));
    receiver = ViewOn(created.Add(NewGameObject("BodyReceiver", { 4, 148, 54 })));
    sender->SetViewID(NetworkViewID::AllocatedID(2));
    receiver->SetViewID(NetworkViewID::AllocatedID(2));
    Rigidbody* from = sender->GetGameObject()->QueryComponent<Rigidbody>();
    Rigidbody* to = receiver->GetGameObject()->QueryComponent<Rigidbody>();
    // An assertion instead of an expectation, because the lines below dereference both pointers.
    ASSERT_TRUE(from != nullptr && to != nullptr);
    sender->SetObserved(from);
    receiver->SetObserved(to);
    TransformOfView(sender).SetPosition(Vector3f(1, 2, 3));
    from->SetVelocity(Vector3f(0, 0, 2));
    from->SetAngularVelocity(Vector3f(0.5f, 0, 0));

    EXPECT_TRUE(Deliver(NetworkView::kInitialState));
    ExpectNear(Vector3f(0, 0, 2), to->GetVelocity());
    ExpectNear(Vector3f(0.5f, 0, 0), to->GetAngularVelocity());

    // Unchanged, nothing goes; a changed position is one changed value of the packed pose.
    EXPECT_FALSE(Deliver(NetworkView::kStateUpdate));
    TransformOfView(sender).SetPosition(Vector3f(1, 5, 3));
    EXPECT_TRUE(Deliver(NetworkView::kStateUpdate));
    from->SetVelocity(Vector3f(0, -1, 2));
    EXPECT_TRUE(Deliver(NetworkView::kStateUpdate));
    // Only y of the velocity changed. The 2 in z and the angular velocity must survive from
    // earlier records.
    ExpectNear(Vector3f(0, -1, 2), to->GetVelocity());
    ExpectNear(Vector3f(0.5f, 0, 0), to->GetAngularVelocity());
}

TEST_F(NetworkViewTest, GroupsOutsideTheRangeAreRefused)
{
    LogRecorder log;
    // Row order matters: a refused value leaves the group as it was, so 32 and -1 both read back
    // the 31 set by the second row. These two rows account for the two messages.
    const int cases[][2] = { { 5, 5 }, { 31, 31 }, { 32, 31 }, { -1, 31 }, { 0, 0 } };
    for (const auto& c : cases)
    {
        sender->SetGroup(c[0]);
        EXPECT_EQ(c[1], sender->GetGroup()) << c[0];
    }
    EXPECT_EQ(2u, log.Count("Groups must be between 0 and 31."));
}

TEST_F(NetworkViewTest, EnabledViewsAreFoundByTheirIDInTheManagersLists)
{
    NetworkManager* manager = static_cast<NetworkManager*>(
        Object::CreateObjectByClassID(NetworkManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    // The manager goes into the table before the two objects are created, so their views can enter
    // its lists.
    SetManager(ManagerTable::kNetworkManager, manager);
    GameObject* a = created.Add(NewGameObject("A", { 4, 148 }));
    GameObject* b = created.Add(NewGameObject("B", { 4, 148 }, false));
    NetworkView* va = ViewOn(a);
    NetworkView* vb = ViewOn(b);
    va->SetViewID(NetworkViewID::AllocatedID(11));
    vb->SetStateSynchronization(NetworkView::kNoStateSynch);
    vb->SetViewID(NetworkViewID::SceneID(12, 0));
    EXPECT_EQ(va, manager->ViewFromID(NetworkViewID::AllocatedID(11)));
    // The second object was created inactive, and its view cannot be found until Activate.
    EXPECT_EQ(nullptr, manager->ViewFromID(NetworkViewID::SceneID(12, 0)));

    b->Activate();
    EXPECT_EQ(vb, manager->ViewFromID(NetworkViewID::SceneID(12, 0)));
    // Number 11 is in use as an allocated ID, but the lookup also compares the kind.
    EXPECT_EQ(nullptr, manager->ViewFromID(NetworkViewID::SceneID(11, 0)));
    // One view per list: the first has the default mode, the second has kNoStateSynch. The
    // fixture's views were made before the manager and are in neither.
    EXPECT_EQ(1u, manager->GetSynchronisedViews().size());
    EXPECT_EQ(1u, manager->GetUnsynchronisedViews().size());

    // Loading a scene view gives it the current level prefix.
    manager->SetLevelPrefix(4);
    vb->AwakeAfterLoad(1);
    EXPECT_EQ(vb, manager->ViewFromID(NetworkViewID::SceneID(12, 4)));
    va->AwakeAfterLoad(1);
    // An allocated ID keeps prefix 0 even though the manager's level prefix is 4.
    EXPECT_EQ(0u, va->GetViewID().GetLevelPrefix());

    va->SetEnabled(false);
    EXPECT_EQ(nullptr, manager->ViewFromID(NetworkViewID::AllocatedID(11)));
    DestroyGameObjectHierarchy(b);
    EXPECT_TRUE(manager->GetUnsynchronisedViews().empty());
    // The table entry is cleared before the manager is destroyed, so nothing can reach it through
    // a stale pointer.
    SetManager(ManagerTable::kNetworkManager, nullptr);
    DestroySingleObject(manager);
}
TEST_F(NetworkViewTest, ObservedAnimationsTravelStateByState)
{
    Object* time = Object::CreateObjectByClassID(TimeManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister);
    // Set before the animations exist and cleared only after they are gone, so a TimeManager is in
    // place for their whole life.
    SetManager(ManagerTable::kTimeManager, static_cast<GameManager*>(time));
    GameObject* a = created.Add(NewGameObject("AnimatedSender", { 4, 111, 148 }));
    GameObject* b = created.Add(NewGameObject("AnimatedReceiver", { 4, 111, 148 }));
    Animation* animations[2] = { a->QueryComponent<Animation>(), b->QueryComponent<Animation>() };
    // Both animations get clips under the same names, so the states on the two sides correspond.
    for (Animation* animation : animations)
        for (const char* name : { "walk", "run" })
        {
            AnimationClip* clip = static_cast<AnimationClip*>(Object::CreateObjectByClassID(ClassID(AnimationClip), 0, kMemBaseObject, CreateAndRegister));
            clip->AwakeAfterLoad(4);
            animation->AddClip(clip, name, 0, 0, false);
        }
    sender = ViewOn(a);
    receiver = ViewOn(b);
    sender->SetObserved(animations[0]);
    receiver->SetObserved(animations[1]);
    animations[0]->GetState("run")->SetEnabled(true);
    animations[0]->GetState("run")->SetWeight(0.75f);
    animations[0]->GetState("run")->SetTime(1.5f);
    Deliver(NetworkView::kInitialState);
    AnimationState* run = animations[1]->GetState("run");
    EXPECT_TRUE(run->GetEnabled());
    EXPECT_FLOAT_EQ(0.75f, run->GetWeight());
    EXPECT_NEAR(1.5, run->GetTime(), 1e-6);
    // The walk state was never enabled on the sender, so enabling run must not spill over to it.
    EXPECT_FALSE(animations[1]->GetState("walk")->GetEnabled());

    // A weight change within the threshold is no change.
    animations[0]->GetState("run")->SetWeight(0.755f);
    // 0.755 differs from the 0.75 already sent by only 0.005.
    EXPECT_FALSE(Deliver(NetworkView::kStateUpdate));
    animations[0]->GetState("walk")->SetTime(0.5f);
    // The walk state is still disabled, yet its time counts as a change and is sent.
    EXPECT_TRUE(Deliver(NetworkView::kStateUpdate));
    EXPECT_NEAR(0.5, animations[1]->GetState("walk")->GetTime(), 1e-6);
    // From here on sender and receiver point to destroyed views and must not be used.
    DestroyGameObjectHierarchy(a);
    DestroyGameObjectHierarchy(b);
    SetManager(ManagerTable::kTimeManager, nullptr);
    DestroySingleObject(time);
}

TEST_F(NetworkViewTest, SceneViewIDsAreRepairedWhenZeroOrTaken)
{
    NetworkManager* manager = static_cast<NetworkManager*>(
        Object::CreateObjectByClassID(NetworkManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    SetManager(ManagerTable::kNetworkManager, manager);
    NetworkView* views[3];
    // All three views load with scene ID 7, the clash the calls below resolve.
    for (NetworkView*& view : views)
    {
        view = ViewOn(created.Add(NewGameObject("Scene", { 4, 148 }, false)));
        view->SetViewID(NetworkViewID::SceneID(7, 0));
        view->AwakeAfterLoad(0);
        view->GetGameObject()->Activate();
    }
    views[1]->SetViewID(NetworkViewID::SceneID(3, 0));
    LogRecorder log;
    manager->ValidateSceneViewID(views[1], views[1]->GetViewID());
    // ID 3 is not 0 and no other view holds it, so it stays.
    EXPECT_EQ(NetworkViewID::SceneID(3, 0), views[1]->GetViewID());
    manager->ValidateSceneViewID(views[2], views[2]->GetViewID());
    // The first view holds 7 too. The replacement is one past the highest ID in use, 7 + 1 = 8,
    // not the lowest free number.
    EXPECT_EQ(NetworkViewID::SceneID(8, 0), views[2]->GetViewID());
    EXPECT_EQ(1u, log.Count("Fixing invalid scene view ID SceneID: 7 Level Prefix: 0"));
    // The ID passed in is judged, not the one the view holds: 3 would be fine, but 0 is invalid.
    // The highest in use is now 8, which gives 9.
    manager->ValidateSceneViewID(views[1], NetworkViewID::SceneID(0, 0));
    EXPECT_EQ(NetworkViewID::SceneID(9, 0), views[1]->GetViewID());
    manager->ValidateSceneViewID(views[1], NetworkViewID::AllocatedID(4));
    // An allocated ID is no scene ID, so it is replaced as well, by 9 + 1 = 10; the view's own 9
    // counts as in use.
    EXPECT_EQ(NetworkViewID::SceneID(10, 0), views[1]->GetViewID());

    // The views go first, while the manager whose lists they are in still exists.
    for (NetworkView* view : views)
        DestroyGameObjectHierarchy(view->GetGameObject());
    SetManager(ManagerTable::kNetworkManager, nullptr);
    DestroySingleObject(manager);
}
} // namespace
