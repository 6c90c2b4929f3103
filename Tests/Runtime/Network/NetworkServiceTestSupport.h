#pragma once

#include "Runtime/BaseClasses/GameObject.h"

#include <functional>
#include <string>
#include <vector>

class NetworkManager;
class MasterServerInterface;

struct ServiceEvent
{
    std::string message;
    int argument;
};

// Every connection and master-server message the receiver component got, in order.
std::vector<ServiceEvent>& ServiceEvents();
size_t CountServiceEvents(const std::string& message, int argument);

// Receives the network and master-server messages and records them.
class ServiceEventRecorder : public Vorna::Component
{
    REGISTER_DERIVED_CLASS_WITH_ID(ServiceEventRecorder, Vorna::Component, 219)
public:
    ServiceEventRecorder(MemLabelId label, ObjectCreationMode mode) : Vorna::Component(label, mode) {}
    static void InitializeClass() {}
    static void CleanupClass() {}
    static void PostInitializeClass();
};

int RegisterClass_ServiceEventRecorder();

NetworkManager* NewTestNetworkManager();
MasterServerInterface* NewTestMasterServerInterface();
// Steps until `until` holds or the time runs out.
bool PumpUntil(const std::vector<std::function<void()>>& steps, const std::function<bool()>& until, int timeoutMS = 8000);
// The same, telling how long it stepped, for a failure message.
struct PumpWait
{
    bool done = false;
    long waitedMS = 0;
};
PumpWait PumpUntilTimed(const std::vector<std::function<void()>>& steps, const std::function<bool()>& until, int timeoutMS = 8000);
