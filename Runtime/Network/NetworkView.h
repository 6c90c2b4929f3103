#pragma once

#include "Platform/NetworkKit/SystemAddress.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/Network/NetworkViewID.h"

#include <vector>

class BitStream;
class NetworkStatePacker;

// Puts its game object on the network: carries the object's view ID and synchronises the state
// of one observed component with the other peers.
class NetworkView : public Behaviour
{
    REGISTER_DERIVED_CLASS(NetworkView, Behaviour, 148)
    DECLARE_OBJECT_SERIALIZE(NetworkView)

public:
    enum { kNoStateSynch = 0, kReliableDeltaCompressed = 1, kUnreliable = 2 };
    enum { kStateUpdate = 127, kInitialState = 128 };

    NetworkView(MemLabelId label, ObjectCreationMode mode) : Super(label, mode) {}
    ~NetworkView() override;

    void Reset() override;
    // A loaded scene view takes the manager's current level prefix.
    void AwakeAfterLoad(int awakeMode) override;
    void AddToManager() override;
    void RemoveFromManager() override;

    int GetStateSynchronization() const { return m_StateSynchronization; }
    // Takes effect on the manager's lists when the view is next enabled.
    void SetStateSynchronization(int mode) { m_StateSynchronization = mode; }
    Vorna::Component* GetObserved() const { return m_Observed.Resolve(); }
    void SetObserved(Vorna::Component* observed) { m_Observed = observed; }
    const NetworkViewID& GetViewID() const { return m_ViewID; }
    void SetViewID(const NetworkViewID& id);
    const SystemAddress& GetOwnerAddress() const { return m_Owner; }
    int GetGroup() const { return m_Group; }
    void SetGroup(int group);

    // A state record of `messageType` into `stream`: header, then the observed values, in the
    // delta form against the last sent state in the reliable mode. True when a value changed;
    // the new state becomes the last sent state.
    bool PackState(BitStream& stream, int messageType);
    // A record whose header up to and including the view ID has been read.
    void ReceiveState(BitStream& stream, int messageType);

    bool HasReceivedInitialState() const { return m_InitialStateReceived; }

private:
    bool SerializeObserved(NetworkStatePacker& packer);

    int m_StateSynchronization = kReliableDeltaCompressed;
    PPtr<Vorna::Component> m_Observed;
    NetworkViewID m_ViewID;

    SystemAddress m_Owner;
    int m_Group = 0;
    std::vector<char> m_LastSentState;
    std::vector<char> m_LastReceivedState;
    bool m_InitialStateReceived = false;
    bool m_Listed = false;
};

int RegisterClass_NetworkView();
