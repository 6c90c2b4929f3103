/*
 * Checks that the scripting calls for the master server, connection settings and pings reach the
 * native objects behind them. The fixture puts one network manager and one master server interface
 * in their slots for the whole test. Test scripts return their findings as one line of text, which
 * is compared as a whole, and some tests also read the native object to see what the script
 * changed. Replies are built by hand and fed in directly, so no master server has to run.
 */
#include <gtest/gtest.h>

#include "Platform/NetworkKit/BitStream.h"
#include "Platform/NetworkKit/DatabaseTable.h"
#include "Platform/NetworkKit/Packet.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/ExportGenerated/NetworkBindings.h"
#include "Runtime/ExportGenerated/NetworkViewBindings.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Network/MasterServerInterface.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkUtility.h"
#include "Runtime/Network/PingTime.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Tests/Runtime/ScriptBindings/EngineCallTestSupport.h"
#include "Tests/Runtime/Mono/ScriptFrameTestSupport.h"
#include "Tests/Runtime/Network/NetworkServiceTestSupport.h"

#include <chrono>
#include <thread>

namespace
{
void RegisterNetworkServiceScriptClasses()
{
    RegisterClass_NetworkManager();
    RegisterClass_MasterServerInterface();
}

// Engine calls are bound by name here, so a test script that uses another member of these classes
// needs it added to the list.
void RegisterNetworkServiceScriptCalls()
{
    ScriptTest::RegisterEngineCalls("VornaEngine.MasterServer",
                                    { "get_ipAddress", "set_ipAddress", "get_port", "set_port", "get_updateRate",
                                      "set_updateRate", "get_dedicatedServer", "set_dedicatedServer", "PollHostList",
                                      "ClearHostList" });
    ScriptTest::RegisterEngineCalls("VornaEngine.Network",
                                    { "get_useNat", "set_useNat", "get_natFacilitatorIP", "get_natFacilitatorPort",
                                      "set_natFacilitatorPort", "get_connectionTesterIP", "set_connectionTesterIP",
                                      "get_connectionTesterPort", "set_connectionTesterPort", "TestConnection",
                                      "Internal_ConnectToGuid", "Internal_ConnectToIPs", "Disconnect" });
    ScriptTest::RegisterEngineCalls("VornaEngine.Ping", { ".ctor", "get_isDone", "get_time", "get_ip", "DestroyPing" });
}

::testing::Environment* const s_NetworkServiceScriptEnvironment = ScriptTest::AddScriptFrameEnvironment(
    { { "NetworkServiceScripts.dll", "Tests/Runtime/Network/Managed", "NetworkScripts" }, &RegisterNetworkServiceScriptClasses, nullptr,
      &RegisterNetworkServiceScriptCalls });

class NetworkServiceScriptTest : public ScriptFrameTest
{
protected:
    // The interface list is replaced before the manager is created, so the result doesn't depend
    // on the machine's real network. The one address given lies just outside the private ranges
    // and so looks public.
    void SetUp() override
    {
        ScriptFrameTest::SetUp();
        NetworkUtility::SetTestInterfaces({ "172.32.0.1" });
        manager = NewTestNetworkManager();
        manager->SetFacilitatorDefaultHost("127.0.0.9");
        SetManager(ManagerTable::kNetworkManager, manager);
        master = NewTestMasterServerInterface();
        SetManager(ManagerTable::kMasterServerInterface, master);
    }
    // The slots are emptied before the objects are destroyed, so no lookup can return a dead one.
    // The interface list isn't owned by the fixture object and would carry over into later tests
    // if it were not cleared.
    void TearDown() override
    {
        SetManager(ManagerTable::kMasterServerInterface, nullptr);
        SetManager(ManagerTable::kNetworkManager, nullptr);
        DestroySingleObject(master);
        DestroySingleObject(manager);
        NetworkUtility::ClearTestInterfaces();
        ScriptFrameTest::TearDown();
    }
    // Finds a static method by name and argument count. Null comes back for a missing method, an
    // exception or a method that returns nothing, so callers check before unboxing.
    MonoObject* Call(const char* method, std::initializer_list<void*> arguments)
    {
        MonoMethod* found = mono_class_get_method_from_name(ScriptTest::ScriptClass("NetworkServiceProbe"), method, int(arguments.size()));
        EXPECT_NE(nullptr, found) << method;
        if (found == nullptr)
            return nullptr;
        std::vector<void*> values(arguments);
        MonoObject* exception = nullptr;
        MonoObject* result = mono_runtime_invoke(found, nullptr, values.data(), &exception);
        EXPECT_EQ(nullptr, exception) << method;
        return exception == nullptr ? result : nullptr;
    }
    // A null result reads as "<null>", which keeps it apart from an empty string in a failed
    // comparison.
    std::string Text(const char* method, std::initializer_list<void*> arguments = {})
    {
        MonoObject* result = Call(method, arguments);
        return result != nullptr ? ScriptingStringToStdString(reinterpret_cast<MonoString*>(result)) : std::string("<null>");
    }

    NetworkManager* manager = nullptr;
    MasterServerInterface* master = nullptr;
};

// Settings go through the scripts first, then a host list reply is serialized, processed and read
// back by a script.
TEST_F(NetworkServiceScriptTest, MasterServerSettingsAndTheHostList)
{
    EXPECT_EQ(Text("MasterServerSettings"), "127.0.0.1 4000 4464 3 True 0");
    EXPECT_TRUE(master->GetDedicatedServer());

    // Cells are matched to columns by position, so the nine cells below follow the order of these
    // names.
    DatabaseTable table;
    for (const char* name : { "NAT", "Game name", "Connected players", "Player limit", "Password protected", "IP address", "Port", "Comment", "GUID" })
        table.columns.push_back(DatabaseTable::Column{ name, DatabaseCell::kString });
    // Each address fills 16 bytes, 8 characters and 8 zeros, so two of them make 32. The cell is
    // binary with an explicit size because the zeros in the middle must survive.
    const std::string ip = std::string("10.0.0.2") + std::string(8, '\0') + std::string("10.0.0.3") + std::string(8, '\0');
    DatabaseTable::Row row;
    // A NAT cell of 2 still reads as true.
    row.cells = { DatabaseCell::Numeric(2), DatabaseCell::String("Arena"), DatabaseCell::Numeric(3), DatabaseCell::Numeric(9),
                  DatabaseCell::Numeric(1), DatabaseCell::Binary(ip.data(), ip.size()), DatabaseCell::Numeric(25001),
                  DatabaseCell::String("fun"), DatabaseCell::String("4711") };
    table.rows.push_back(row);
    BitStream reply;
    reply.Write(uint8_t(78));
    table.Serialize(reply);
    Packet packet;
    // The packet's data pointer refers into its own storage, so the storage has to be filled
    // before the pointer is taken.
    packet.storage.assign(reply.GetData(), reply.GetData() + reply.GetNumberOfBytesUsed());
    packet.data = packet.storage.data();
    packet.length = static_cast<uint32_t>(packet.storage.size());
    // The game type isn't in the row; "Deathmatch" in the result comes from this query, which must
    // therefore come before the reply.
    master->QueryHostList("Deathmatch");
    master->ProcessPacket(&packet);
    EXPECT_EQ(Text("FirstHost"), "1|True|Deathmatch|Arena|3|9|10.0.0.2,10.0.0.3|25001|True|fun|4711");
    MonoObject* cleared = Call("ClearedHosts", {});
    ASSERT_NE(nullptr, cleared);
    // The script returns a boxed int, so unboxing gives a pointer to the number.
    EXPECT_EQ(*static_cast<int*>(mono_object_unbox(cleared)), 0);
}

// The tester address set by the script must also be seen natively, and a tester must exist by
// then. The facilitator host in the text is the default that SetUp gave the manager.
TEST_F(NetworkServiceScriptTest, TesterAndFacilitatorSettings)
{
    EXPECT_EQ(Text("TesterSettings"), "127.0.0.5 4464 127.0.0.9 50100 True");
    EXPECT_EQ(manager->GetConnectionTesterAddress(), SystemAddress("127.0.0.5", 4464));
    EXPECT_NE(manager->GetConnectionTester(), nullptr);
    MonoObject* status = Call("PublicTestWithoutServer", {});
    ASSERT_NE(nullptr, status);
    EXPECT_EQ(*static_cast<int*>(mono_object_unbox(status)), 4);
}

// Of the three combinations only a GUID together with NAT gives True as the second word; changing
// either one gives False.
TEST_F(NetworkServiceScriptTest, AListedHostIsReachedByGuidOnlyWhenItHasOneAndUsesNat)
{
    MonoString* guid = ScriptingStringFromCString("4711");
    MonoString* none = ScriptingStringFromCString("");
    mono_bool yes = 1, no = 0;
    EXPECT_EQ(Text("ConnectToHost", { guid, &yes }), "0 True");
    EXPECT_EQ(Text("ConnectToHost", { none, &yes }), "0 False");
    EXPECT_EQ(Text("ConnectToHost", { guid, &no }), "0 False");
}

// Follows a ping through completion, destruction, life without a manager, and a second constructor
// call on the same object.
TEST_F(NetworkServiceScriptTest, APingEndsDoneAndReadsDefaultsOnceDestroyed)
{
    MonoString* address = ScriptingStringFromCString("127.0.0.1");
    MonoObject* ping = Call("StartPing", { address });
    ASSERT_NE(nullptr, ping);
    // The pinned handle keeps the ping alive and in place while the loop runs more managed code;
    // its target is fetched anew for each call.
    const uint32_t handle = mono_gchandle_new(ping, true);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    std::string read;
    while (std::chrono::steady_clock::now() < end)
    {
        // The manager's update is what moves the ping along, so the loop must call it, for three
        // seconds at most.
        manager->NetworkUpdate();
        read = Text("Read", { mono_gchandle_get_target(handle) });
        if (read.rfind("True", 0) == 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(read.rfind("True ", 0), 0u) << read;
    // The text holds the done flag, the time and the address, so " -1 " in the middle would mean a
    // finished ping without a time.
    EXPECT_EQ(read.find(" -1 "), std::string::npos) << read;
    EXPECT_EQ(Text("Destroyed", { mono_gchandle_get_target(handle) }), "False -1 ");
    mono_gchandle_free(handle);

    // Without a network manager nothing runs the ping.
    SetManager(ManagerTable::kNetworkManager, nullptr);
    MonoObject* idle = Call("StartPing", { ScriptingStringFromCString("127.0.0.1") });
    ASSERT_NE(nullptr, idle);
    EXPECT_EQ(Text("Read", { idle }), "False -1 127.0.0.1");

    // The constructor run again on the same object lets go of its first record.
    PingTime* first = static_cast<PingTime*>(GetValueWrapperPointer(idle));
    ASSERT_NE(first, nullptr);
    // The extra reference keeps the first record alive after the constructor drops the object's
    // own, so it can still be inspected. It also means the new record can't reuse the same
    // address, which makes the pointer comparison meaningful.
    first->Retain();
    MonoMethod* constructor = mono_class_get_method_from_name(mono_object_get_class(idle), ".ctor", 1);
    ASSERT_NE(constructor, nullptr);
    void* arguments[] = { ScriptingStringFromCString("127.0.0.2") };
    MonoObject* exception = nullptr;
    mono_runtime_invoke(constructor, idle, arguments, &exception);
    EXPECT_EQ(exception, nullptr);
    EXPECT_NE(GetValueWrapperPointer(idle), first);
    {
        // The object and the test held one reference each; after the constructor ran only the
        // test's is left. The lock ends with this block because the Release that follows gives up
        // the last reference, and the mutex lives in the record.
        Mutex::AutoLock lock(first->mutex);
        EXPECT_EQ(first->references, 1);
    }
    PingTime::Release(first);
    EXPECT_EQ(Text("Read", { idle }), "False -1 127.0.0.2");
    EXPECT_EQ(Text("Destroyed", { idle }), "False -1 ");
}
}
