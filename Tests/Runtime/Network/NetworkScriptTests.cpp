/*
 * Runs script calls through real network managers, with a server and its clients in one process
 * talking over loopback. The peers share one manager slot, so the fixture puts a manager there
 * just while that peer's code runs. A test starts the peers, builds a view with scripts on each,
 * calls a script method as one of them and pumps frames until the effect shows. Peers must exist
 * before their views, because views are made for the managers present at that moment. Scripts on
 * every peer log into one common event list, so tests tell peers apart by the count, order and
 * text of events.
 */
#include "Platform/NetworkKit/BitStream.h"
#include "Platform/NetworkKit/RakPeerInterface.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/ScriptBindings/InternalCallRegistry.h"
#include "Runtime/ExportGenerated/NetworkViewBindings.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkStatePacker.h"
#include "Runtime/Network/NetworkView.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Tests/Runtime/Mono/ScriptFrameTestSupport.h"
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

void RegisterNetworkScriptClasses()
{
    RegisterClass_NetworkManager();
    RegisterClass_NetworkView();
}

// Besides the engine's own calls, the test scripts need their Log call bound to the recorder that
// fills the event list.
void RegisterNetworkScriptCalls()
{
    RegisterAllInternalCalls();
    ScriptTest::RegisterInternalCalls("NetworkScripts.Engine", { { "Log", (const void*)&ScriptTest::LogEvent } });
}

::testing::Environment* const s_NetworkScriptEnvironment = ScriptTest::AddScriptFrameEnvironment(
    { { "NetworkTestScripts.dll", "Tests/Runtime/Network/Managed", "NetworkScripts" }, &RegisterNetworkScriptClasses, nullptr, &RegisterNetworkScriptCalls });

// A server and clients in one process; each sees its own manager in the slot while it runs.
class NetworkScriptTest : public ScriptFrameTest
{
protected:
    // Each manager goes back into the slot before it disconnects, so code that looks up the
    // current manager meanwhile finds the one being closed. The slot is emptied before the base
    // fixture tears down.
    void TearDown() override
    {
        for (NetworkManager* m : managers)
        {
            SetManager(ManagerTable::kNetworkManager, m);
            m->Disconnect(0);
        }
        SetManager(ManagerTable::kNetworkManager, nullptr);
        ScriptFrameTest::TearDown();
    }

    // Managers are kept in creation order, so after StartServerAndClients the server is
    // managers[0] and the first client managers[1]. The new manager is not put in the slot; that
    // takes As.
    NetworkManager* NewManager()
    {
        NetworkManager* m = static_cast<NetworkManager*>(
            Object::CreateObjectByClassID(NetworkManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
        managers.push_back(m);
        return m;
    }

    // Runs the body as one peer. The slot is set to null afterwards, not to its earlier value, so
    // a nested call would leave the rest of the outer body without a manager. A failed ASSERT in
    // the body returns from the body alone, and the slot is still emptied.
    void As(NetworkManager* m, const std::function<void()>& body)
    {
        SetManager(ManagerTable::kNetworkManager, m);
        body();
        SetManager(ManagerTable::kNetworkManager, nullptr);
    }

    // Each round runs one frame, updates every manager in its own slot, then tests the condition
    // with the slot empty. A condition that is always false turns this into a fixed wait, which is
    // how tests check that nothing arrives.
    bool Pump(const std::function<bool()>& until, int timeoutMS = 5000)
    {
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMS);
        while (Clock::now() < end)
        {
            // The managers send state by the frame clock.
            ScriptTest::RunFrame(0.02);
            for (NetworkManager* m : managers)
                As(m, [&] { m->NetworkUpdate(); });
            if (until())
                return true;
            // The peers talk over real sockets, so real time has to pass between rounds, not just
            // frame time.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // Clients join one at a time, each awaited before the next starts, so their order in managers
    // is also the order in which they joined.
    void StartServerAndClients(int clients)
    {
        server = NewManager();
        As(server, [&] { ASSERT_EQ(0, server->InitializeServer(8, 0, false)); });
        for (int i = 0; i < clients; ++i)
        {
            NetworkManager* client = NewManager();
            // The port is read from the server's peer because the server was started with 0
            // instead of a fixed number.
            As(client, [&] { ASSERT_EQ(0, client->ConnectToSingleIP("127.0.0.1", server->GetPeer().GetInternalID().port, 0, "")); });
            // Both ends must agree: the client knows it is connected and the server counts it. For
            // the second client, i is 1 and the server must list 2 connections.
            ASSERT_TRUE(Pump([&] { return client->IsClient() && server->GetConnections().size() == size_t(i + 1); }));
        }
    }

    // A view with the scripts on every peer, under one ID the server allocated.
    std::vector<NetworkView*> ViewsEverywhere(std::initializer_list<const char*> scripts)
    {
        // The ID is allocated once, as the server, and given to every peer's view; a call finds
        // its target on another peer through this common ID.
        NetworkViewID id;
        As(server, [&] { id = server->AllocateViewID(); });
        // Filled in the order of managers, so views[i] belongs to managers[i].
        std::vector<NetworkView*> views;
        for (NetworkManager* m : managers)
            As(m, [&] {
                // The object stays inactive until its view, scripts and ID are all in place, so
                // nothing wakes up with a view that has no ID.
                GameObject* go = NewInactive("Networked");
                NetworkView* view = static_cast<NetworkView*>(Object::CreateObjectByClassID(ClassID(NetworkView), 0, kMemBaseObject, CreateAndRegister));
                view->Reset();
                go->AddComponentInternal(view);
                for (const char* script : scripts)
                {
                    MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(Object::CreateObjectByClassID(ClassID(MonoBehaviour), 0, kMemBaseObject, CreateAndRegister));
                    behaviour->SetScript(PPtr<MonoScript>(ScriptTest::Script(script)));
                    behaviour->Reset();
                    go->AddComponentInternal(behaviour);
                }
                view->SetViewID(id);
                go->Activate();
                views.push_back(view);
            });
        return views;
    }

    // Invokes a static method of the script class Calls as the given peer. The method is picked by
    // name and argument count. Arguments follow Mono's rule: a pointer to the value for value
    // types, the object itself for reference types. An exception that escapes the script fails the
    // test.
    MonoObject* Call(NetworkManager* m, const char* method, std::initializer_list<void*> arguments)
    {
        MonoMethod* found = mono_class_get_method_from_name(ScriptTest::ScriptClass("Calls"), method, int(arguments.size()));
        EXPECT_NE(nullptr, found) << method;
        if (found == nullptr)
            return nullptr;
        // Mono wants a writable array of pointers, which an initializer list can't give.
        std::vector<void*> values(arguments);
        MonoObject* exception = nullptr;
        MonoObject* result = nullptr;
        As(m, [&] { result = mono_runtime_invoke(found, nullptr, values.data(), &exception); });
        EXPECT_EQ(nullptr, exception) << method;
        return result;
    }

    static std::string Text(MonoObject* result) { return result ? ScriptingStringToStdString(reinterpret_cast<MonoString*>(result)) : ""; }

    // Matches the start of an event only: "Hit 7" finds "Hit 7 sender 1 ..." but would also find
    // "Hit 70".
    bool Logged(const std::string& start) const
    {
        for (const std::string& e : ScriptTest::Events())
            if (e.compare(0, start.size(), start) == 0)
                return true;
        return false;
    }

    // Gives the earliest matching event in full, or an empty string if there is none.
    std::string Find(const std::string& start) const
    {
        for (const std::string& e : ScriptTest::Events())
            if (e.compare(0, start.size(), start) == 0)
                return e;
        return "";
    }

    NetworkManager* server = nullptr;
    std::vector<NetworkManager*> managers;
};

// The client's call must run on the server alone, with the sender, the view and the time filled
// in.
TEST_F(NetworkScriptTest, AClientsCallReachesTheServersMethodWithItsMessageInfo)
{
    StartServerAndClients(1);
    std::vector<NetworkView*> views = ViewsEverywhere({ "Target" });
    int seven = 7;
    // Read from the server's clock just before the call, to compare with the time the script is
    // told.
    const double sent = server->GetTime();
    Call(managers[1], "Hit", { ObjectToScriptingObject(views[1]), &seven });
    ASSERT_TRUE(Pump([&] { return Logged("Hit 7"); }));
    const std::string hit = Find("Hit 7");
    EXPECT_EQ(0u, hit.find("Hit 7 sender 1 view " + views[0]->GetViewID().ToString() + " at ")) << hit;
    // The time is the last word of the event, so the text after the final space is parsed.
    const double at = std::atof(hit.substr(hit.rfind(' ') + 1).c_str());
    EXPECT_NEAR(sent, at, 0.5);
    // One event in the common list means the client's own copy of the script did not run.
    EXPECT_EQ(1u, ScriptTest::Events().size());
}

// Covers the order of a call sent to all, and the cut made to strings that are too long.
TEST_F(NetworkScriptTest, AllRunsLocallyFirstAndLongStringsArriveCut)
{
    StartServerAndClients(1);
    std::vector<NetworkView*> views = ViewsEverywhere({ "Target" });
    int all = 2;
    Call(server, "Say", { ObjectToScriptingObject(views[0]), ScriptTest::String("abc"), &all });
    // Nothing has been pumped yet, so the one event present came from the caller's own script, run
    // inside the call. The client's event follows only after pumping.
    ASSERT_EQ(1u, ScriptTest::Events().size());
    EXPECT_EQ("Say 3 abc", ScriptTest::Events()[0]);
    ASSERT_TRUE(Pump([&] { return ScriptTest::Events().size() == 2; }));

    LogRecorder log;
    // Emptied so that the first event below is the long string's.
    ScriptTest::Events().clear();
    int toServer = 0;
    const std::string longText(5000, 'x');
    Call(managers[1], "Say", { ObjectToScriptingObject(views[1]), ScriptTest::String(longText.c_str()), &toServer });
    // The message is counted before any pumping, so the sender is the one who reports it. The
    // string still goes out, cut from 5000 characters to 4095, one below the limit named in the
    // message.
    EXPECT_EQ(1u, log.Count("Strings sent via RPC calls may not be larger than 4096 UTF8 characters"));
    ASSERT_TRUE(Pump([&] { return Logged("Say"); }));
    EXPECT_EQ("Say 4095 xxx", ScriptTest::Events()[0]);
}

// A call with mixed arguments must arrive intact, while a call to a method without the RPC
// attribute or with a wrong argument type is stopped at the sender.
TEST_F(NetworkScriptTest, EveryArgumentKindTravelsAndMismatchesSendNothing)
{
    StartServerAndClients(1);
    std::vector<NetworkView*> views = ViewsEverywhere({ "Target" });
    NetworkViewID id = NetworkViewID::SceneID(5, 2);
    Call(server, "Mixed", { ObjectToScriptingObject(views[0]), &id });
    ASSERT_TRUE(Pump([&] { return Logged("Mixed"); }));
    EXPECT_EQ("Mixed True 2.5 2 1 SceneID: 5 Level Prefix: 2 3:9 0", Find("Mixed"));

    LogRecorder log;
    ScriptTest::Events().clear();
    Call(managers[1], "Secret", { ObjectToScriptingObject(views[1]) });
    Call(managers[1], "Wrong", { ObjectToScriptingObject(views[1]) });
    // Both refusals are logged before the next pump, so they come from the calling side.
    EXPECT_EQ(1u, log.Count("RPC call failed because the function 'Secret' in 'Target' does not have the RPC attribute"));
    EXPECT_EQ(1u, log.Count("Sending RPC failed because 'Hit' parameter 0 didn't match the RPC declaration. Expected 'Int32' but got 'String'"));
    // Absence can't be waited for, so the full 200 ms run out before the list is checked.
    Pump([] { return false; }, 200);
    EXPECT_TRUE(ScriptTest::Events().empty());
}

// One client addresses another; the call travels by way of the server, which must pass it on
// without running it.
TEST_F(NetworkScriptTest, ACallForAnotherClientPassesTheServer)
{
    StartServerAndClients(2);
    std::vector<NetworkView*> views = ViewsEverywhere({ "Target" });
    server->SetLogLevel(2);
    LogRecorder log;
    int target = managers[2]->GetPlayerID();
    // Boxing builds a managed player value from the plain int, and unboxing below gives the
    // pointer to that value which a value-type argument needs.
    MonoObject* player = mono_value_box(mono_domain_get(), GetCommonClass(CommonScriptingClasses::kNetworkPlayer), &target);
    Call(managers[1], "SayTo", { ObjectToScriptingObject(views[1]), ScriptTest::String("hey"), mono_object_unbox(player) });
    ASSERT_TRUE(Pump([&] { return Logged("Say 3 hey"); }));
    // All three peers carry the script, so a single event shows that neither the server nor the
    // sender ran it.
    EXPECT_EQ(1u, ScriptTest::Events().size());
    EXPECT_EQ(1u, log.Count("Received RPC 'Say'- mode 3"));
}

// Checks state synchronization from a script's fields on the server to the client, then several
// calls whose odd input must be reported or replaced.
TEST_F(NetworkScriptTest, ScriptsSerializeTheirStateAndTheViewCallsCheckTheirInput)
{
    StartServerAndClients(1);
    std::vector<NetworkView*> views = ViewsEverywhere({ "Synced" });
    // Component 2 is the script, which ViewsEverywhere adds right after the view. Each peer's view
    // must observe its own script, for both sending and receiving.
    for (NetworkView* view : views)
        view->SetObserved(view->GetGameObject()->GetComponentAtIndex(2));
    MonoObject* synced = views[0]->GetGameObject()->GetComponentAtIndex(2)->GetCachedScriptingObject();
    int number = 42;
    // Only the server's instance is changed, so the logged values must have come over the network.
    // Number and letter are set through a pointer, the string by passing the object itself.
    mono_field_set_value(synced, mono_class_get_field_from_name(mono_object_get_class(synced), "number"), &number);
    mono_field_set_value(synced, mono_class_get_field_from_name(mono_object_get_class(synced), "text"), ScriptTest::String("hello"));
    // Two different bytes show which one is kept: 0x4142 has the low byte 0x42, which arrives as
    // 'B'.
    uint16_t letter = 0x4142;
    mono_field_set_value(synced, mono_class_get_field_from_name(mono_object_get_class(synced), "letter"), &letter);
    ASSERT_TRUE(Pump([&] { return Logged("Synced 42"); }));
    // Only the low byte of a character travels.
    EXPECT_EQ("Synced 42 hello B from 0", Find("Synced"));

    LogRecorder log;
    EXPECT_EQ("3 ReliableDeltaCompressed False 0", Text(Call(managers[1], "Group", { ObjectToScriptingObject(views[1]) })));
    EXPECT_EQ(1u, log.Count("Groups must be between 0 and 31."));
    // The script catches the exception and returns it as text; Call would fail the test had it
    // escaped.
    EXPECT_EQ("NullReferenceException ''", Text(Call(server, "UnboundStream", {})));
    EXPECT_EQ("4464 -4 True 1 AllocatedID: 0", Text(Call(server, "Settings", {})));
    EXPECT_EQ(1u, log.Count("Empty host IP list given in Connect\n"));
    NetworkViewID id = NetworkViewID::SceneID(5, 2);
    EXPECT_EQ("SceneID: 5 Level Prefix: 2 6 True False False", Text(Call(server, "ViewIDText", { &id })));
}
// An object instantiated by the server must tell its scripts who made it, on the server at once
// and on the client after pumping.
TEST_F(NetworkScriptTest, InstantiatedScriptsHearWhoMadeThem)
{
    StartServerAndClients(1);
    GameObject* prefab = NewInactive("Prefab");
    NetworkView* view = static_cast<NetworkView*>(Object::CreateObjectByClassID(ClassID(NetworkView), 0, kMemBaseObject, CreateAndRegister));
    view->Reset();
    prefab->AddComponentInternal(view);
    MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(Object::CreateObjectByClassID(ClassID(MonoBehaviour), 0, kMemBaseObject, CreateAndRegister));
    behaviour->SetScript(PPtr<MonoScript>(ScriptTest::Script("Synced")));
    behaviour->Reset();
    prefab->AddComponentInternal(behaviour);
    // The prefab gets its active flag but no Activate call, unlike the objects ViewsEverywhere
    // builds.
    prefab->SetActiveFlagInternal(true);
    NetworkAssetGUID guid;
    guid.data[1] = 74;
    // Every peer registers the prefab under the same GUID, so that the client can find what the
    // server instantiated.
    for (NetworkManager* m : managers)
        m->AddPrefab(guid, prefab);

    Object* clone = nullptr;
    As(server, [&] { clone = server->Instantiate(*prefab, Vector3f(0, 1, 0), Quaternionf::identity(), 0); });
    ASSERT_NE(nullptr, clone);
    Track(static_cast<GameObject*>(clone));
    // No pump has run, so this event is the server's own. The second one is the client's, and it
    // also names player 0, the server.
    ASSERT_EQ(1u, ScriptTest::Events().size());
    EXPECT_EQ("Instantiated from 0", ScriptTest::Events()[0]);
    ASSERT_TRUE(Pump([&] { return ScriptTest::Events().size() == 2; }));
    EXPECT_EQ("Instantiated from 0", ScriptTest::Events()[1]);
    // The client's copy is a separate object in the same process, found by the view ID it has in
    // common with the server's clone.
    NetworkView* copy = managers[1]->ViewFromID(static_cast<GameObject*>(clone)->QueryComponent<NetworkView>()->GetViewID());
    ASSERT_NE(nullptr, copy);
    Track(copy->GetGameObject());
}
// Sends hand-built calls with random contents from the client to the server, then checks that an
// ordinary call still gets through. The fixed seed makes each run send the same sequence.
TEST_F(NetworkScriptTest, MutatedCallsToScriptsAreRefusedOrReadSafely)
{
    StartServerAndClients(1);
    std::vector<NetworkView*> views = ViewsEverywhere({ "Target", "OtherTarget" });
    std::mt19937 random(74);
    RakPeerInterface& peer = managers[1]->GetPeer();
    const char* names[] = { "Hit", "Say", "Mixed" };
    // More rounds for sanitizer runs by hand.
    const char* rounds = getenv("VORNA_NETWORK_MUTATIONS");
    // A value that atoi can't parse gives 0, and then no random rounds run.
    const int count = rounds != nullptr ? atoi(rounds) : 600;
    for (int round = 0; round < count; ++round)
    {
        BitStream call;
        // The call starts in the usual way, with the view ID and a 3-bit mode, so the random part
        // lands in the arguments. All eight mode values can occur.
        views[1]->GetViewID().Write(call);
        const uint8_t mode = uint8_t(random() % 8);
        call.WriteBits(&mode, 3);
        // Between 0 and 47 bytes follow, at least a quarter of them 0xFF on average, which favours
        // extreme lengths and numbers over evenly spread ones.
        std::vector<uint8_t> bytes(random() % 48);
        for (uint8_t& b : bytes)
            b = uint8_t(random() % 4 == 0 ? 0xFF : random());
        call.Write(bytes.data(), bytes.size());
        const int64_t now = peer.GetClockMS();
        peer.RPC(names[round % 3], &call, HIGH_PRIORITY, RELIABLE_ORDERED, 0, managers[1]->GetServerAddress(), false, &now);
        // Lets the peers work through the queue now and then; with 600 rounds this happens 12
        // times.
        if (round % 50 == 0)
            Pump([] { return false; }, 5);
    }
    // Waits for late calls before clearing, so that a leftover event can't pass for the final one.
    Pump([] { return false; }, 300);
    ScriptTest::Events().clear();
    int seven = 7;
    Call(managers[1], "Hit", { ObjectToScriptingObject(views[1]), &seven });
    EXPECT_TRUE(Pump([&] { return Logged("Hit 7"); }));
}
// Target's Say takes a string, as other tests show, so the expected Int32 comes from OtherTarget.
// One mismatching script on the object is enough to stop the call for both.
TEST_F(NetworkScriptTest, TwoScriptsWithOneNameAndTwoSignaturesSendNothing)
{
    StartServerAndClients(1);
    std::vector<NetworkView*> views = ViewsEverywhere({ "Target", "OtherTarget" });
    LogRecorder log;
    int toServer = 0;
    Call(managers[1], "Say", { ObjectToScriptingObject(views[1]), ScriptTest::String("abc"), &toServer });
    EXPECT_EQ(1u, log.Count("Sending RPC failed because 'Say' parameter 0 didn't match the RPC declaration. Expected 'Int32' but got 'String'"));
    Pump([] { return false; }, 200);
    EXPECT_TRUE(ScriptTest::Events().empty());
}
// Drives the stream bindings directly, without managers: a managed stream object holds a pointer
// to a native packer, and the bits written are then read back.
TEST_F(NetworkScriptTest, AScriptStreamWritesThroughItsPacker)
{
    BitStream bits;
    NetworkStatePacker packer(bits, false);
    MonoObject* stream = mono_object_new(mono_domain_get(), GetCommonClass(CommonScriptingClasses::kBitStream));
    SetValueWrapperPointer(stream, &packer);
    // Any non-zero int counts as true: 5 is written as one bit and handed back as 1.
    int value = 5;
    BitStream_Serializeb(stream, &value);
    EXPECT_EQ(1, value);
    // Just the low byte is written, so 0x0141 becomes 0x41.
    uint16_t letter = 0x0141;
    BitStream_Serializec(stream, &letter);
    EXPECT_TRUE(BitStream_get_isWriting(stream));
    // The managed object may outlive the packer on this stack frame, so its pointer is cleared
    // first.
    SetValueWrapperPointer(stream, nullptr);

    BitStream read(bits.GetData(), bits.GetNumberOfBytesUsed());
    bool flag = false;
    uint8_t byte = 0;
    // The && keeps the reads in the order of writing: one bit for the flag, then eight for the
    // letter.
    ASSERT_TRUE(read.Read(flag) && read.Read(byte));
    EXPECT_TRUE(flag);
    EXPECT_EQ(0x41, byte);

    NetworkViewID id = NetworkViewID::SceneID(5, 2);
    EXPECT_EQ("SceneID: 5 Level Prefix: 2", ScriptingStringToStdString(NetworkViewID_INTERNAL_CALL_Internal_GetString(&id)));
    // Starts from a non-zero ID, so the zero check below proves that the call overwrites the
    // fields.
    NetworkViewID none = NetworkViewID::SceneID(7, 3);
    NetworkViewID_get_unassigned(&none);
    EXPECT_EQ(0u, none.m_LevelPrefix | none.m_ID | none.m_Type);
}
// Calls buffered before anyone has joined must reach a later player in order, all carrying the
// same time.
TEST_F(NetworkScriptTest, ALaterPlayerGetsTheBufferedCallsInOrderWithOneTimestamp)
{
    StartServerAndClients(0);
    std::vector<NetworkView*> views = ViewsEverywhere({ "Target" });
    // The 30 ms gaps give the calls different sending times, so equal stamps at the late player
    // can't be chance.
    for (int n : { 1, 2, 3 })
    {
        Call(server, "HitBuffered", { ObjectToScriptingObject(views[0]), &n });
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    ASSERT_EQ(3u, ScriptTest::Events().size());
    EXPECT_EQ(3u, server->GetRPCBuffer().size());
    ScriptTest::Events().clear();

    // The later player has the scene's view before it joins.
    NetworkManager* late = NewManager();
    // The object is built by hand because ViewsEverywhere would allocate a new ID, while the
    // buffered calls name the existing one. Connecting comes last: the calls arrive upon joining
    // and need their view by then.
    As(late, [&] {
        GameObject* go = NewInactive("Networked");
        NetworkView* view = static_cast<NetworkView*>(Object::CreateObjectByClassID(ClassID(NetworkView), 0, kMemBaseObject, CreateAndRegister));
        view->Reset();
        go->AddComponentInternal(view);
        MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(Object::CreateObjectByClassID(ClassID(MonoBehaviour), 0, kMemBaseObject, CreateAndRegister));
        behaviour->SetScript(PPtr<MonoScript>(ScriptTest::Script("Target")));
        behaviour->Reset();
        go->AddComponentInternal(behaviour);
        view->SetViewID(views[0]->GetViewID());
        go->Activate();
        ASSERT_EQ(0, late->ConnectToSingleIP("127.0.0.1", server->GetPeer().GetInternalID().port, 0, ""));
    });
    ASSERT_TRUE(Pump([&] { return ScriptTest::Events().size() == 3; }));
    std::vector<std::string> stamps;
    for (size_t i = 0; i < 3; ++i)
    {
        const std::string& e = ScriptTest::Events()[i];
        EXPECT_EQ(0u, e.find("Hit " + std::to_string(i + 1) + " sender 0")) << e;
        // The time is kept as the text after the last space, so the comparison below is exact.
        stamps.push_back(e.substr(e.rfind(' ') + 1));
    }
    EXPECT_EQ(stamps[0], stamps[1]);
    EXPECT_EQ(stamps[1], stamps[2]);
}
} // namespace
