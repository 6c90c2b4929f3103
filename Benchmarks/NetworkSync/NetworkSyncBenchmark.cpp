/*
 * Measures the network managers with a server and a client in one process, talking over the local
 * address. One benchmark mirrors 200 moving views and reports traffic and CPU share; another times
 * a remote call and its answer. A third sends an echo between two bare peers, and main judges the
 * call's round trip against it. The managers share one slot in the manager table, so work on
 * either runs through Pair::As, and packets move on only while Pair::Step is being called.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <thread>
#include <vector>

#include "Benchmarks/Support/BenchmarkRatio.h"
#include "Platform/NetworkKit/BitStream.h"
#include "Platform/NetworkKit/Packet.h"
#include "Platform/NetworkKit/RakPeerInterface.h"
#include "Platform/NetworkKit/RakPeerTestControl.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkView.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"

using Vorna::GameObject;

namespace
{
using Clock = std::chrono::steady_clock;

void RegisterBenchmarkClasses()
{
    RegisterClass_Behaviour();
    RegisterClass_NetworkManager();
    RegisterClass_NetworkView();
}

// Connects a server and a client on construction and disconnects them, client first, on
// destruction.
struct Pair
{
    NetworkManager* server = nullptr;
    NetworkManager* client = nullptr;

    Pair()
    {
        InitializeGameObjectTestEngine(&RegisterBenchmarkClasses);
        server = New();
        client = New();
        As(server, [&] { server->InitializeServer(4, 0, false); });
        // The port is read from the server's own peer, so the server has to be initialised before
        // the client connects.
        As(client, [&] { client->ConnectToSingleIP("127.0.0.1", server->GetPeer().GetInternalID().port, 0, ""); });
        // Connecting needs both sides to be updated, so the loop steps them until the client
        // reports itself a client and the server lists a connection, for at most five seconds.
        const auto end = Clock::now() + std::chrono::seconds(5);
        while (!(client->IsClient() && !server->GetConnections().empty()) && Clock::now() < end)
            Step();
    }
    ~Pair()
    {
        for (NetworkManager* m : { client, server })
            As(m, [&] { m->Disconnect(0); });
    }
    static NetworkManager* New()
    {
        return static_cast<NetworkManager*>(Object::CreateObjectByClassID(NetworkManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    }
    // Makes m the current manager while body runs, then clears the slot. Calls must not be nested:
    // the inner one would leave the slot null for the rest of the outer body.
    static void As(NetworkManager* m, const std::function<void()>& body)
    {
        SetManager(ManagerTable::kNetworkManager, m);
        body();
        SetManager(ManagerTable::kNetworkManager, nullptr);
    }
    // The server updates first, so an answer it sends in this step can already be there when the
    // client's turn comes.
    void Step()
    {
        for (NetworkManager* m : { server, client })
            As(m, [&] { m->NetworkUpdate(); });
    }
};

int g_Echoes = 0;

// 200 views moving every frame on the server, mirrored on the client, for one simulated second
// per iteration at 60 frames a second.
void BM_TwoHundredViews(benchmark::State& state)
{
    Pair pair;
    std::vector<GameObject*> objects;
    std::vector<Transform*> moving;
    for (int i = 0; i < 200; ++i)
    {
        NetworkViewID id;
        // The server allocates one ID and both copies of the view receive it, which is what ties
        // the client's object to the server's.
        Pair::As(pair.server, [&] { id = pair.server->AllocateViewID(); });
        for (NetworkManager* m : { pair.server, pair.client })
            Pair::As(m, [&] {
                GameObject* go = NewGameObject("View", { 4, 148 }, false);
                go->QueryComponent<NetworkView>()->Reset();
                go->QueryComponent<NetworkView>()->SetViewID(id);
                go->Activate();
                objects.push_back(go);
                // Only the server's transforms are moved by the loop.
                if (m == pair.server)
                    moving.push_back(go->QueryComponent<Transform>());
            });
    }
    // At 60 frames a second, a rate of 15 comes to one send in about four frames.
    pair.server->SetSendRate(15.0f);
    // Read after the setup, so connecting and creating the views is not counted.
    const uint64_t sentBefore = pair.server->GetPeer().GetTestControl().bytesSent;
    const std::clock_t cpuBefore = std::clock();
    // Kept across iterations so that x keeps growing: three iterations end at frame 179, x = 1.79.
    int frame = 0;
    for (auto _ : state)
    {
        for (int f = 0; f < 60; ++f, ++frame)
        {
            for (size_t i = 0; i < moving.size(); ++i)
                moving[i]->SetLocalPosition(Vector3f(float(frame) * 0.01f, float(i), 0.0f));
            pair.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
        }
    }
    // An iteration stands for one second (60 sleeps of 16667 microseconds), so the iteration count
    // serves as the seconds. With 0.3 s of CPU time over 3 iterations, the share is 0.1.
    const double seconds = double(state.iterations());
    state.counters["bytes/s"] = double(pair.server->GetPeer().GetTestControl().bytesSent - sentBefore) / seconds;
    state.counters["cpu share"] = double(std::clock() - cpuBefore) / CLOCKS_PER_SEC / seconds;
    for (GameObject* go : objects)
        DestroyGameObjectHierarchy(go);
}
BENCHMARK(BM_TwoHundredViews)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// A call to the server answered by a call back, both through the managers' packet loops.
void BM_ManagerRPCRoundTrip(benchmark::State& state)
{
    Pair pair;
    pair.server->RegisterRPC("BenchPing", [](RPCParameters* p) {
        // The answer goes to the calling peer alone and carries the recipient's clock as its time.
        const int64_t now = p->recipient->GetClockMS();
        p->recipient->RPC("BenchPong", nullptr, HIGH_PRIORITY, RELIABLE_ORDERED, 0, p->sender, false, &now);
    });
    pair.client->RegisterRPC("BenchPong", [](RPCParameters*) { ++g_Echoes; });
    BitStream payload;
    payload.Write(int32_t(7));
    for (auto _ : state)
    {
        const int before = g_Echoes;
        Pair::As(pair.client, [&] { pair.client->PerformRPC("BenchPing", 0, payload, NetworkViewID(), 0); });
        // One call is in flight at a time: stepping goes on until the answer's handler raises the
        // counter.
        while (g_Echoes == before)
            pair.Step();
    }
}
BENCHMARK(BM_ManagerRPCRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same exchange between two bare kit peers: a data packet and its echo.
void BM_KitEcho(benchmark::State& state)
{
    RakPeerInterface a, b;
    b.Startup(4, 1, 0);
    b.SetMaximumIncomingConnections(4);
    a.Startup(4, 1, 0);
    a.Connect("127.0.0.1", b.GetInternalID().port, "", 0);
    SystemAddress toB;
    const auto end = Clock::now() + std::chrono::seconds(5);
    bool connected = false;
    // Each packet overwrites connected and toB, so the loop leaves with the address from the
    // acceptance packet.
    while (!connected && Clock::now() < end)
        if (Packet* p = a.Receive())
        {
            connected = p->data[0] == ID_CONNECTION_REQUEST_ACCEPTED;
            toB = p->systemAddress;
            a.DeallocatePacket(p);
        }
    // The first byte, 200, marks the benchmark's own packets, so others are freed without ending
    // the wait. The four bytes after it match the size of the int32_t payload of the remote call.
    const char message[5] = { char(200), 0, 0, 0, 7 };
    for (auto _ : state)
    {
        a.Send(message, 5, HIGH_PRIORITY, RELIABLE_ORDERED, 0, toB, false);
        bool echoed = false;
        while (!echoed)
        {
            if (Packet* p = b.Receive())
            {
                if (p->data[0] == 200)
                    b.Send(reinterpret_cast<const char*>(p->data), int(p->length), HIGH_PRIORITY, RELIABLE_ORDERED, 0, p->systemAddress, false);
                // A packet goes back to the peer that received it, and only after its data has
                // been sent on.
                b.DeallocatePacket(p);
            }
            if (Packet* p = a.Receive())
            {
                echoed = p->data[0] == 200;
                a.DeallocatePacket(p);
            }
        }
    }
    a.Shutdown(0);
    b.Shutdown(0);
}
BENCHMARK(BM_KitEcho)->Unit(benchmark::kMicrosecond)->UseRealTime();
} // namespace

int main(int argc, char** argv)
{
    // UseRealTime adds "/real_time" to the benchmark names, so the ratio has to spell it out.
    return RunBenchmarksWithRatios(argc, argv, { { "RPC round trip", "BM_ManagerRPCRoundTrip/real_time", "BM_KitEcho/real_time", 1.5 } });
}
