/*
 * Runs a server and its clients as managers in one process over loopback and checks view state,
 * networked instantiation, destruction and the refusal of forged or damaged calls. All managers
 * share one manager slot, so As puts a manager there for the length of a call, and Pump gives
 * every manager one update per round before it tests a condition. Views are tied together across
 * managers by carrying the same view ID, and prefabs by one shared GUID. Tests for something that
 * must not happen pump for a fixed time first, since a wait cannot end on an absence.
 */
#include "Runtime/Network/NetworkManager.h"

#include "Platform/NetworkKit/BitStream.h"
#include "Platform/NetworkKit/RakPeerInterface.h"
#include "Platform/NetworkKit/RakPeerTestControl.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Network/NetworkView.h"
#include "Runtime/Mono/ScriptObjectServices.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>

using Vorna::GameObject;

namespace
{
using Clock = std::chrono::steady_clock;

float Distance(const Vector3f& a, const Vector3f& b)
{
    return Magnitude(a - b);
}

// Kept in a function static because the hook that fills it captures nothing and so cannot reach
// the fixture.
std::vector<SInt32>& DestroyedObjects()
{
    static std::vector<SInt32> destroyed;
    return destroyed;
}

void RegisterRPCTestClasses()
{
    RegisterClass_Behaviour();
    RegisterClass_NetworkManager();
    RegisterClass_NetworkView();
}

// Two or more managers in one process: each one's views and calls see it in the manager slot
// while it runs.
class NetworkRPCTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeGameObjectTestEngine(&RegisterRPCTestClasses);
        ScriptObjectServiceHooks hooks = {};
        // The hook only notes the instance ID and destroys nothing, so a test can count the
        // requests from all managers in one list.
        hooks.destroyObjectDelayed = [](Object* object, float) { DestroyedObjects().push_back(object->GetInstanceID()); };
        SetScriptObjectServiceHooks(hooks);
        DestroyedObjects().clear();
    }

    void TearDown() override
    {
        // The hooks go first, so that whatever the disconnects below destroy no longer reaches the
        // recording list.
        SetScriptObjectServiceHooks(ScriptObjectServiceHooks());
        for (NetworkManager* m : managers)
        {
            SetManager(ManagerTable::kNetworkManager, m);
            m->Disconnect(0);
        }
        SetManager(ManagerTable::kNetworkManager, nullptr);
    }

    NetworkManager* NewManager()
    {
        NetworkManager* m = static_cast<NetworkManager*>(
            Object::CreateObjectByClassID(NetworkManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
        managers.push_back(m);
        // At 100 passes a second a state pass is due about every 10 ms, which keeps the waits
        // short. The send rate test sets its own value.
        m->SetSendRate(100.0f);
        // Together with the loop in NewPrefab this makes the order free: a manager learns the
        // prefabs made before it here, and those made after it there.
        for (GameObject* prefab : prefabs)
            m->AddPrefab(PrefabGUID(), prefab);
        return m;
    }

    // Runs `body` with `m` in the manager slot.
    void As(NetworkManager* m, const std::function<void()>& body)
    {
        SetManager(ManagerTable::kNetworkManager, m);
        body();
        // The slot is emptied, not restored. A nested As would therefore leave the rest of the
        // outer body without a manager.
        SetManager(ManagerTable::kNetworkManager, nullptr);
    }

    bool Pump(const std::function<bool()>& until, int timeoutMS = 5000)
    {
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMS);
        while (Clock::now() < end)
        {
            for (NetworkManager* m : managers)
                As(m, [&] { m->NetworkUpdate(); });
            // Tested after a full round of updates and with the slot empty, so a condition that
            // needs the current manager must use As itself.
            if (until())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // Uses up the whole time, because the condition never holds. It serves to let traffic settle
    // or to show that nothing more arrives.
    void PumpFor(int ms)
    {
        Pump([] { return false; }, ms);
    }

    NetworkManager* StartServer()
    {
        NetworkManager* server = NewManager();
        As(server, [&] { EXPECT_EQ(0, server->InitializeServer(8, 0, false)); });
        return server;
    }

    // A client that has asked to connect; nothing runs until the next pump.
    NetworkManager* Connect(NetworkManager* server)
    {
        NetworkManager* client = NewManager();
        // The server was started with port 0, so the real port is read from its peer.
        As(client, [&] { EXPECT_EQ(0, client->ConnectToSingleIP("127.0.0.1", server->GetPeer().GetInternalID().port, 0, "")); });
        return client;
    }

    void WaitUntilJoined(NetworkManager* server, NetworkManager* client, size_t connectionsBefore)
    {
        // Both ends are awaited because they change in different updates. The count must have been
        // taken before the connect: with one client already in, it is 1 and the wait is for 2.
        EXPECT_TRUE(Pump([&] { return client->IsClient() && server->GetConnections().size() > connectionsBefore; }));
    }

    NetworkManager* Join(NetworkManager* server)
    {
        const size_t before = server->GetConnections().size();
        NetworkManager* client = Connect(server);
        WaitUntilJoined(server, client, before);
        return client;
    }

    NetworkView* NewView(NetworkManager* m, const char* name, const NetworkViewID& id, int mode = NetworkView::kReliableDeltaCompressed)
    {
        NetworkView* view = nullptr;
        As(m, [&] {
            // Made inactive so that the mode and the view ID are in place before Activate runs.
            // The work happens inside As because a view finds its manager in the slot.
            GameObject* go = created.Add(NewGameObject(name, { 4, 148 }, false));
            view = go->QueryComponent<NetworkView>();
            view->Reset();
            view->SetStateSynchronization(mode);
            view->SetViewID(id);
            go->Activate();
        });
        return view;
    }

    // A prefab as loaded: active flag set, never activated, known to every manager.
    GameObject* NewPrefab(int views)
    {
        GameObject* prefab = created.Add(NewGameObject("Ship", { 4, 148 }, false));
        // The root counts as the first view, so 2 gives a root with one child and 1 gives the root
        // alone.
        for (int i = 1; i < views; ++i)
            NewChild(prefab, "Turret", { 4, 148 })->Deactivate();
        prefab->SetActiveFlagInternal(true);
        for (int i = 0; i < TransformOf(prefab)->GetChildrenCount(); ++i)
            TransformOf(prefab)->GetChild(i)->GetGameObject()->SetActiveFlagInternal(true);
        prefabs.push_back(prefab);
        for (NetworkManager* m : managers)
            m->AddPrefab(PrefabGUID(), prefab);
        return prefab;
    }

    static NetworkAssetGUID PrefabGUID()
    {
        NetworkAssetGUID guid;
        // The payloads built by hand in the tests below write these words as 0xABCD, 0, 0 and 7,
        // so a change here must be made there too. All prefabs get this same GUID, which is why a
        // test makes only one.
        guid.data[0] = 0xABCD;
        guid.data[3] = 7;
        return guid;
    }

    static Transform& TransformOfView(NetworkView* view) { return *view->GetGameObject()->QueryComponent<Transform>(); }

    CreatedGameObjects created;
    std::vector<NetworkManager*> managers;
    std::vector<GameObject*> prefabs;
};

TEST_F(NetworkRPCTest, AClientsCopyFollowsTheServersViewAndNothingLeavesWhileItStands)
{
    NetworkManager* server = StartServer();
    NetworkManager* client = Join(server);
    NetworkViewID id;
    As(server, [&] { id = server->AllocateViewID(); });
    NetworkView* original = NewView(server, "Original", id);
    // Carrying the server's ID is all that links this object to the original; they share no other
    // state.
    NetworkView* copy = NewView(client, "Copy", id);
    client->SetLogLevel(2);
    LogRecorder log;

    for (int step = 1; step <= 5; ++step)
    {
        // Every step gives a new position, for instance (3, -0.5, 3) at step 2, so the copy cannot
        // pass by still standing at the last one.
        const Vector3f target(step * 1.5f, -step * 0.25f, 3.0f);
        TransformOfView(original).SetLocalPosition(target);
        ASSERT_TRUE(Pump([&] { return Distance(TransformOfView(copy).GetLocalPosition(), target) < 1e-5f; }));
    }
    EXPECT_TRUE(copy->HasReceivedInitialState());
    // Lets updates still under way arrive before the two baselines are taken; otherwise they would
    // look like traffic from a view at rest.
    PumpFor(200);
    const size_t received = log.Count("Received state update for view ID");
    const uint64_t sent = server->GetPeer().GetTestControl().messagesSent;
    PumpFor(300);
    EXPECT_EQ(received, log.Count("Received state update for view ID"));
    EXPECT_EQ(sent, server->GetPeer().GetTestControl().messagesSent);

    // The unreliable mode sends at every pass, changed or not.
    original->SetStateSynchronization(NetworkView::kUnreliable);
    copy->SetStateSynchronization(NetworkView::kUnreliable);
    PumpFor(300);
    // At 100 passes a second, 300 ms leave room for about 30 updates. Asking for more than five
    // keeps the check valid on a slow machine.
    EXPECT_GT(log.Count("Received state update for view ID"), received + 5);
}

TEST_F(NetworkRPCTest, ALateJoinerGetsAnInitialStateAndOutOfScopePlayersNothing)
{
    NetworkManager* server = StartServer();
    NetworkManager* first = Join(server);
    NetworkViewID id;
    As(server, [&] { id = server->AllocateViewID(); });
    NetworkView* original = NewView(server, "Original", id);
    NetworkView* early = NewView(first, "Early", id);
    TransformOfView(original).SetLocalPosition(Vector3f(1, 2, 3));
    ASSERT_TRUE(Pump([&] { return early->HasReceivedInitialState(); }));

    // The late copy exists before it joins: the server sends its initial state as soon as it is in.
    const size_t before = server->GetConnections().size();
    // Connect is used in place of Join because the late copy has to exist before the handshake
    // gets any updates.
    NetworkManager* second = Connect(server);
    NetworkView* late = NewView(second, "Late", id);
    WaitUntilJoined(server, second, before);
    ASSERT_TRUE(Pump([&] { return late->HasReceivedInitialState(); }));
    EXPECT_LT(Distance(TransformOfView(late).GetLocalPosition(), Vector3f(1, 2, 3)), 1e-5f);

    As(server, [&] { EXPECT_TRUE(original->SetScope(second->GetPlayerID(), false)); });
    TransformOfView(original).SetLocalPosition(Vector3f(5, 5, 5));
    // The early copy's arrival proves that the new position was sent. Only after that does the
    // late copy's old position mean that it was left out.
    ASSERT_TRUE(Pump([&] { return Distance(TransformOfView(early).GetLocalPosition(), Vector3f(5, 5, 5)) < 1e-5f; }));
    PumpFor(100);
    EXPECT_LT(Distance(TransformOfView(late).GetLocalPosition(), Vector3f(1, 2, 3)), 1e-5f);

    LogRecorder log;
    // No player 99 is connected, so the call reports false and logs the index.
    As(server, [&] { EXPECT_FALSE(original->SetScope(99, true)); });
    EXPECT_EQ(1u, log.Count("Player index 99 not found when setting scope in network view"));
}

TEST_F(NetworkRPCTest, TheServerTakesStateOnlyFromTheViewsOwner)
{
    NetworkManager* server = StartServer();
    NetworkManager* client = Join(server);
    NetworkViewID serverID, clientID;
    As(server, [&] { serverID = server->AllocateViewID(); });
    As(client, [&] { clientID = client->AllocateViewID(); });
    NetworkView* serverView = NewView(server, "ServerOwned", serverID);
    // A client-side copy of the server's view. It shares the ID, but the client does not own it.
    NetworkView* forged = NewView(client, "Forged", serverID);
    NetworkView* mine = NewView(client, "Mine", clientID);
    NetworkView* mirror = NewView(server, "Mirror", clientID);
    EXPECT_FALSE(mine->GetOwnerAddress().IsUnassigned());

    // The client's own view travels to the server.
    TransformOfView(mine).SetLocalPosition(Vector3f(4, 4, 4));
    ASSERT_TRUE(Pump([&] { return Distance(TransformOfView(mirror).GetLocalPosition(), Vector3f(4, 4, 4)) < 1e-5f; }));

    LogRecorder log;
    TransformOfView(serverView).SetLocalPosition(Vector3f(1, 1, 1));
    As(client, [&] {
        TransformOfView(forged).SetLocalPosition(Vector3f(9, 9, 9));
        BitStream record;
        // Packs a full state record from the copy and sends it straight through the peer, which
        // goes round the manager's own choice of which views to send.
        forged->PackState(record, NetworkView::kInitialState);
        EXPECT_TRUE(client->GetPeer().Send(&record, HIGH_PRIORITY, RELIABLE_ORDERED, 0, client->GetServerAddress(), false));
    });
    ASSERT_TRUE(Pump([&] { return log.Count("who does not own it. Packet was ignored.") == 1; }));
    // The server's view keeps (1, 1, 1); had the record been applied it would stand at (9, 9, 9).
    EXPECT_LT(Distance(TransformOfView(serverView).GetLocalPosition(), Vector3f(1, 1, 1)), 1e-5f);
}

TEST_F(NetworkRPCTest, InstantiateReachesJoinersThroughTheBufferUntilItsCallsAreRemoved)
{
    NetworkManager* server = StartServer();
    NetworkManager* client = Join(server);
    GameObject* prefab = NewPrefab(2);
    Object* clone = nullptr;
    As(server, [&] { clone = server->Instantiate(*prefab, Vector3f(1, 2, 3), Quaternionf::identity(), 0); });
    ASSERT_NE(nullptr, clone);
    // One call is buffered for the whole clone, although the prefab has two views. The entry holds
    // the first ID, and the second view takes the next number.
    EXPECT_EQ(1u, server->GetRPCBuffer().size());
    const NetworkViewID first = server->GetRPCBuffer()[0].viewID;
    const NetworkViewID second = NetworkViewID::AllocatedID(first.GetID() + 1);
    EXPECT_EQ("AllocatedID: 1", first.ToString());
    EXPECT_NE(nullptr, server->ViewFromID(first));
    EXPECT_NE(nullptr, server->ViewFromID(second));

    // Waiting for the second view covers the first as well, since one call makes both.
    ASSERT_TRUE(Pump([&] { return client->ViewFromID(second) != nullptr; }));
    NetworkView* copy = client->ViewFromID(first);
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(clone, copy->GetGameObject());
    EXPECT_LT(Distance(TransformOfView(copy).GetPosition(), Vector3f(1, 2, 3)), 1e-5f);

    // This client was not there when the call was made, so it can get the clone only from the
    // server's buffer.
    NetworkManager* late = Join(server);
    ASSERT_TRUE(Pump([&] { return late->ViewFromID(second) != nullptr; }));

    LogRecorder log;
    server->SetLogLevel(1);
    // Selects by view: the player is given as -1 and the mask has all 32 group bits set. The views
    // on the peers stay; only the buffered call goes.
    As(server, [&] { server->RemoveRPCs(-1, first, 0xFFFFFFFFu); });
    EXPECT_TRUE(server->GetRPCBuffer().empty());
    EXPECT_EQ(1u, log.Count("1 RPC function were removed with RemoveRPC"));
    NetworkManager* later = Join(server);
    // A full wait, because the test is for a clone that must not appear.
    PumpFor(300);
    EXPECT_EQ(nullptr, later->ViewFromID(first));
}

TEST_F(NetworkRPCTest, AClientsInstantiateIsRelayedAndBufferedUnderItsPlayer)
{
    NetworkManager* server = StartServer();
    NetworkManager* a = Join(server);
    NetworkManager* b = Join(server);
    GameObject* prefab = NewPrefab(1);
    // The ASSERT sits in a lambda and would leave only that, so the view count is asserted again
    // outside it.
    As(a, [&] { ASSERT_NE(nullptr, a->Instantiate(*prefab, Vector3f(0, 0, 0), Quaternionf::identity(), 3)); });
    ASSERT_EQ(1u, a->GetSynchronisedViews().size());
    const NetworkViewID id = a->GetSynchronisedViews()[0]->GetViewID();
    ASSERT_TRUE(Pump([&] { return b->ViewFromID(id) != nullptr && server->ViewFromID(id) != nullptr; }));
    ASSERT_EQ(1u, server->GetRPCBuffer().size());
    // The buffer keeps the call under the client that made it, not under the server that relayed
    // it. Removal by player depends on this.
    EXPECT_EQ(a->GetPlayerID(), server->GetRPCBuffer()[0].sender);
    EXPECT_EQ(3, server->GetRPCBuffer()[0].group);

    // Removing another player's calls through the client leaves these.
    As(b, [&] { b->RemoveRPCs(a->GetPlayerID(), NetworkViewID(), 0xFFFFFFFFu); });
    PumpFor(200);
    EXPECT_EQ(1u, server->GetRPCBuffer().size());
    // Groups are chosen by bit, so group 3 is 1 << 3, or 8. The client only asks; the buffer that
    // empties is the server's, hence the wait.
    As(a, [&] { a->RemoveRPCs(a->GetPlayerID(), NetworkViewID(), 1u << 3); });
    ASSERT_TRUE(Pump([&] { return server->GetRPCBuffer().empty(); }));
}

TEST_F(NetworkRPCTest, DestroyingAPlayersObjectsReachesEveryPeer)
{
    NetworkManager* server = StartServer();
    NetworkManager* a = Join(server);
    NetworkManager* b = Join(server);
    GameObject* prefab = NewPrefab(1);
    As(a, [&] { a->Instantiate(*prefab, Vector3f(0, 0, 0), Quaternionf::identity(), 0); });
    ASSERT_EQ(1u, a->GetSynchronisedViews().size());
    const NetworkViewID id = a->GetSynchronisedViews()[0]->GetViewID();
    ASSERT_TRUE(Pump([&] { return b->ViewFromID(id) != nullptr && server->ViewFromID(id) != nullptr; }));

    LogRecorder log;
    As(b, [&] { b->DestroyPlayerObjects(a->GetPlayerID()); });
    // Refused on the asking client itself, so the message is there without a pump.
    EXPECT_EQ(1u, log.Count("A client can only destroy his own player objects"));

    As(server, [&] { server->DestroyPlayerObjects(a->GetPlayerID()); });
    // The server's own copy goes at once, while the clients need an update to hear of it.
    EXPECT_EQ(nullptr, server->ViewFromID(id));
    ASSERT_TRUE(Pump([&] { return a->ViewFromID(id) == nullptr && b->ViewFromID(id) == nullptr; }));
    // One clone each on the server and the two clients, all recorded through the one hook.
    EXPECT_EQ(3u, DestroyedObjects().size());
}

TEST_F(NetworkRPCTest, AClientDestroysItsOwnObjectsAndCannotDestroyTheServers)
{
    NetworkManager* server = StartServer();
    NetworkManager* a = Join(server);
    NetworkManager* b = Join(server);
    GameObject* prefab = NewPrefab(1);
    As(server, [&] { server->Instantiate(*prefab, Vector3f(0, 0, 0), Quaternionf::identity(), 0); });
    ASSERT_TRUE(Pump([&] { return a->GetSynchronisedViews().size() == 1; }));
    As(a, [&] { a->Instantiate(*prefab, Vector3f(0, 0, 0), Quaternionf::identity(), 0); });
    ASSERT_EQ(2u, a->GetSynchronisedViews().size());
    NetworkViewID serverID, ownID;
    // The server is owner 0, so the conditional picks the variable to assign: the view with owner
    // 0 goes to serverID and the other to ownID.
    for (NetworkView* v : a->GetSynchronisedViews())
        (a->FindOwner(v->GetViewID()) == 0 ? serverID : ownID) = v->GetViewID();
    ASSERT_TRUE(Pump([&] { return b->ViewFromID(ownID) != nullptr && server->ViewFromID(ownID) != nullptr; }));

    // A forged destroy of the server's view.
    LogRecorder log;
    // The payload is just a view ID. Calling through the peer avoids the client's own ownership
    // check, so the refusal has to come from the server.
    As(a, [&] {
        BitStream payload;
        serverID.Write(payload);
        const int64_t now = a->GetPeer().GetClockMS();
        a->GetPeer().RPC("__RPCNetworkDestroy", &payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, a->GetServerAddress(), false, &now);
    });
    ASSERT_TRUE(Pump([&] { return log.Count("was refused because the view is not its own") == 1; }));
    EXPECT_NE(nullptr, server->ViewFromID(serverID));
    // The other client must still have the view too: a refused call may not be relayed.
    EXPECT_NE(nullptr, b->ViewFromID(serverID));

    As(a, [&] { a->DestroyPlayerObjects(a->GetPlayerID()); });
    EXPECT_EQ(nullptr, a->ViewFromID(ownID));
    ASSERT_TRUE(Pump([&] { return server->ViewFromID(ownID) == nullptr && b->ViewFromID(ownID) == nullptr; }));
    EXPECT_NE(nullptr, a->ViewFromID(serverID));
}

TEST_F(NetworkRPCTest, AMisbehavingClientIsRefusedAndBounded)
{
    NetworkManager* server = StartServer();
    NetworkManager* a = Join(server);
    GameObject* prefab = NewPrefab(1);
    // Low caps, so that a handful of calls goes past them.
    server->SetMaxViewIDBatchesPerPlayer(8);
    server->SetMaxBufferedRPCsPerPlayer(20);
    NetworkViewID serverID;
    As(server, [&] { serverID = server->AllocateViewID(); });
    RakPeerInterface& peer = a->GetPeer();
    const SystemAddress to = a->GetServerAddress();
    LogRecorder log;

    // An instantiate with the server's view ID, then with a count far beyond the bits sent.
    auto instantiatePayload = [&](int32_t count, const NetworkViewID& id) {
        // Writes the instantiate call field by field in the order the receiver reads it: the
        // prefab's four GUID words come after the first integer, then a byte, seven floats, the
        // count and the view IDs. Exactly one ID follows, whatever the count claims.
        BitStream p;
        p.Write(int32_t(0));
        p.Write(uint32_t(0xABCD));
        p.Write(uint32_t(0));
        p.Write(uint32_t(0));
        p.Write(uint32_t(7));
        p.Write(uint8_t(255));
        for (int i = 0; i < 7; ++i)
            p.Write(0.0f);
        p.Write(count);
        id.Write(p);
        return p;
    };
    const BitStream foreign = instantiatePayload(1, serverID);
    // Claims 2147483647 IDs but carries one. The receiver must refuse it before it makes room for
    // that many.
    const BitStream huge = instantiatePayload(0x7FFFFFFF, serverID);
    const BitStream empty;
    const int64_t now = peer.GetClockMS();
    peer.RPC("__RPCNetworkInstantiate", &foreign, HIGH_PRIORITY, RELIABLE_ORDERED, 0, to, false, &now);
    peer.RPC("__RPCNetworkInstantiate", &huge, HIGH_PRIORITY, RELIABLE_ORDERED, 0, to, false, &now);
    for (int i = 0; i < 12; ++i)
        peer.RPC("__RPCRequestViewIDBatch", &empty, HIGH_PRIORITY, RELIABLE_ORDERED, 0, to, false, &now);
    // All the calls travel reliably and in order on one channel, so once the batch message is
    // logged the two instantiates sent earlier have been dealt with. The four requests or more
    // beyond the cap produce one line between them.
    ASSERT_TRUE(Pump([&] { return log.Count("asked for more than 8 view ID batches") == 1; }));
    EXPECT_EQ(1u, log.Count("is not its own"));
    EXPECT_EQ(1u, log.Count("payload is malformed"));
    EXPECT_TRUE(server->GetSynchronisedViews().empty());
    EXPECT_TRUE(server->GetRPCBuffer().empty());

    // Buffered calls beyond the cap still run but are not kept; the message comes once.
    for (int i = 0; i < 30; ++i)
        As(a, [&] { a->Instantiate(*prefab, Vector3f(0, 0, 0), Quaternionf::identity(), 0); });
    // All 30 clones appear on the server, although it keeps only 20 of the calls for later
    // joiners.
    ASSERT_TRUE(Pump([&] { return server->GetSynchronisedViews().size() >= 30; }));
    EXPECT_EQ(20u, server->GetRPCBuffer().size());
    EXPECT_EQ(1u, log.Count("buffered RPC calls, the most one player may keep"));
    // The server's own calls are not capped.
    for (int i = 0; i < 25; ++i)
        As(server, [&] { server->Instantiate(*prefab, Vector3f(0, 0, 0), Quaternionf::identity(), 0); });
    // The 20 kept for the client plus the server's 25. The server buffers its own calls at once,
    // so no pump is needed.
    EXPECT_EQ(45u, server->GetRPCBuffer().size());
}

TEST_F(NetworkRPCTest, MutatedInstantiateAndDestroyPayloadsAreRefusedQuietly)
{
    NetworkManager* server = StartServer();
    NetworkManager* a = Join(server);
    GameObject* prefab = NewPrefab(2);
    As(a, [&] { a->Instantiate(*prefab, Vector3f(0, 0, 0), Quaternionf::identity(), 0); });
    ASSERT_TRUE(Pump([&] { return server->GetRPCBuffer().size() == 1; }));
    // Starting from a payload the server has accepted keeps the damaged ones close to valid, so
    // they get further into the reading code than random bytes would.
    const BitStream good = server->GetRPCBuffer()[0].payload;
    // A fixed seed gives the same damage on every run, so a failure can be repeated.
    std::mt19937 random(74);
    RakPeerInterface& peer = a->GetPeer();
    // More rounds for sanitizer runs by hand.
    const char* rounds = getenv("VORNA_NETWORK_MUTATIONS");
    const int count = rounds != nullptr ? atoi(rounds) : 400;
    for (int round = 0; round < count; ++round)
    {
        std::vector<uint8_t> bytes(good.GetData(), good.GetData() + good.GetNumberOfBytesUsed());
        // Flips up to three bits. Two flips may hit the same bit and cancel out.
        for (int k = 0; k < 3; ++k)
            bytes[random() % bytes.size()] ^= static_cast<uint8_t>(1u << (random() % 8));
        // Cuts to a random length from zero to the full size, both included, so empty payloads are
        // tried too.
        bytes.resize(random() % (bytes.size() + 1));
        BitStream mutated;
        mutated.Write(bytes.data(), bytes.size());
        const int64_t now = peer.GetClockMS();
        peer.RPC(round % 2 ? "__RPCNetworkInstantiate" : "__RPCNetworkDestroy", &mutated, HIGH_PRIORITY, RELIABLE_ORDERED, 0,
                 a->GetServerAddress(), false, &now);
        // Pumps at rounds 0, 50, 100 and so on, so the calls are handled in portions and do not
        // all pile up.
        if (round % 50 == 0)
            PumpFor(20);
    }
    PumpFor(300);
    // The server has passed if it can still take a new player. No claim is made about what any
    // single payload did.
    NetworkManager* late = Join(server);
    EXPECT_TRUE(late->IsClient());
}
TEST_F(NetworkRPCTest, TheSendRateBoundsStatePassesAndNoPlayersMeansNoPass)
{
    NetworkManager* server = StartServer();
    NetworkViewID id;
    As(server, [&] { id = server->AllocateViewID(); });
    // The unreliable mode sends at every pass, changed or not, so the message count stands for the
    // number of passes.
    NewView(server, "Alone", id, NetworkView::kUnreliable);
    server->SetSendRate(15.0f);
    PumpFor(300);
    EXPECT_EQ(0u, server->GetPeer().GetTestControl().messagesSent);

    NetworkManager* client = Join(server);
    NewView(client, "Copy", id, NetworkView::kUnreliable);
    const uint64_t before = server->GetPeer().GetTestControl().messagesSent;
    const auto start = Clock::now();
    // About 60 frames a second for a second.
    while (Clock::now() - start < std::chrono::seconds(1))
    {
        for (NetworkManager* m : managers)
            As(m, [&] { m->NetworkUpdate(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    const uint64_t passes = server->GetPeer().GetTestControl().messagesSent - before;
    // At 15 a second a pass is due every 67 ms, so a second holds about 15, with one more allowed
    // at the edge. The lower limit is loose for slow machines.
    EXPECT_LE(passes, 16u);
    EXPECT_GE(passes, 5u);
}
TEST_F(NetworkRPCTest, AnInstantiateWithMoreIDsThanViewsStillMakesTheClone)
{
    NetworkManager* server = StartServer();
    NetworkManager* client = Join(server);
    NewPrefab(1);
    // The prefab has one view, so both counts are too many: one slightly, one by far.
    for (const int count : { 3, 400 })
    {
        BitStream payload;
        payload.Write(int32_t(0));
        payload.Write(uint32_t(0xABCD));
        payload.Write(uint32_t(0));
        payload.Write(uint32_t(0));
        payload.Write(uint32_t(7));
        payload.Write(uint8_t(255));
        // The last of the seven is 1, which makes the rotation part (0, 0, 0, 1), the identity.
        for (int i = 0; i < 7; ++i)
            payload.Write(i == 6 ? 1.0f : 0.0f);
        payload.Write(int32_t(count));
        // The numbers depend on the count, 3000 to 3002 and then 400000 to 400399, so the second
        // round cannot find a view of the first.
        for (int i = 0; i < count; ++i)
            NetworkViewID::AllocatedID(uint32_t(1000 * count + i)).Write(payload);
        LogRecorder log;
        const int64_t now = server->GetPeer().GetClockMS();
        // Sent by the peer directly to the one client, so the server makes no clone itself.
        server->GetPeer().RPC("__RPCNetworkInstantiate", &payload, HIGH_PRIORITY, RELIABLE_ORDERED, 0, server->GetPlayers()[0].address, false, &now);
        // The first ID must go to the clone's only view; the surplus is reported but does not stop
        // the clone.
        ASSERT_TRUE(Pump([&] { return client->ViewFromID(NetworkViewID::AllocatedID(uint32_t(1000 * count))) != nullptr; })) << count;
        EXPECT_EQ(1u, log.Count("Network.Instantiate received non-matching number of view id's as contained in prefab")) << count;
    }
}
} // namespace
