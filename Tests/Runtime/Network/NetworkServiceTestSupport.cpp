/*
 * Gives the network service tests a message recorder, ready-made managers and a loop that steps
 * until a condition holds. One table drives both the registration and the recording of messages,
 * and all recorders append to a single event list.
 */
#include "Tests/Runtime/Network/NetworkServiceTestSupport.h"

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Network/MasterServerInterface.h"
#include "Runtime/Network/NetworkManager.h"

#include <chrono>
#include <thread>

// Created on first use and common to the whole process; nothing here empties it, so earlier events
// stay until a caller clears them.
std::vector<ServiceEvent>& ServiceEvents()
{
    static std::vector<ServiceEvent> events;
    return events;
}

// Both text and argument must match. Messages without an argument are stored with 0, so they are
// counted with 0.
size_t CountServiceEvents(const std::string& message, int argument)
{
    size_t n = 0;
    for (const ServiceEvent& e : ServiceEvents())
        if (e.message == message && e.argument == argument)
            ++n;
    return n;
}

namespace
{
struct RecordedMessage
{
    // Points to the identifier instead of copying its ID, so the ID is read when a message
    // arrives.
    MessageIdentifier* message;
    bool withArgument;
};

const RecordedMessage kRecordedMessages[] = {
    { &kServerInitialized, true }, { &kPlayerConnected, true }, { &kConnectedToServer, false }, { &kFailedToConnect, true },
    { &kPlayerDisconnected, true }, { &kDisconnectedFromServer, true }, { &kMasterServerEvent, true },
    { &kFailedToConnectToMasterServer, true }, { &kDisconnectedFromMasterServer, true },
};

// Turns the numeric ID back into a name through the table. The int is read only for messages
// registered as carrying one.
void RecordServiceEvent(Object*, int messageID, MessageData& data)
{
    for (const RecordedMessage& entry : kRecordedMessages)
        if (entry.message->messageID == messageID)
            ServiceEvents().push_back(ServiceEvent{ entry.message->messageName, entry.withArgument ? data.GetInt() : 0 });
}
}

void ServiceEventRecorder::PostInitializeClass()
{
    for (const RecordedMessage& entry : kRecordedMessages)
        RegisterMessageCallback(GetClassIDStatic(), *entry.message, &RecordServiceEvent, entry.withArgument ? kMessageParameterInt : 0);
}

IMPLEMENT_CLASS_HAS_POSTINIT(ServiceEventRecorder)

NetworkManager* NewTestNetworkManager()
{
    return static_cast<NetworkManager*>(Object::CreateObjectByClassID(NetworkManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
}

MasterServerInterface* NewTestMasterServerInterface()
{
    return static_cast<MasterServerInterface*>(
        Object::CreateObjectByClassID(MasterServerInterface::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
}

bool PumpUntil(const std::vector<std::function<void()>>& steps, const std::function<bool()>& until, int timeoutMS)
{
    return PumpUntilTimed(steps, until, timeoutMS).done;
}

// Runs the steps in order, then tests the condition. With a timeout of 0 neither happens and the
// result is not done. The deadline is checked between rounds only, so a slow step can make
// waitedMS exceed the timeout.
PumpWait PumpUntilTimed(const std::vector<std::function<void()>>& steps, const std::function<bool()>& until, int timeoutMS)
{
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::milliseconds(timeoutMS);
    PumpWait wait;
    while (!wait.done && std::chrono::steady_clock::now() < end)
    {
        for (const auto& step : steps)
            step();
        wait.done = until();
        if (!wait.done)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    wait.waitedMS = long(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    return wait;
}
