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
    REGISTER_DERIVED_CLASS(NetworkView, Behaviour)
    DECLARE_OBJECT_SERIALIZE(NetworkView)

public:
    enum { kNoStateSynch = 0, kReliableDeltaCompressed = 1, kUnreliable = 2 };
    enum { kStateUpdate = 127, kInitialState = 128 };

    NetworkView(MemLabelId label, ObjectCreationMode mode) : Super(label, mode) {}
    ~NetworkView() override;
    static void InitializeClass();
    static void CleanupClass() {}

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
    // A record whose header up to and including the view ID has been read; `timestamp` in
    // seconds, -1 for none.
    void ReceiveState(BitStream& stream, int messageType, double timestamp = -1.0, int sender = -1);

    // State to the player at `target`, or with `broadcast` to every player but the one there:
    // an initial record to players that have not had one, an update to the others.
    void SendState(const SystemAddress& target, bool broadcast);
    void SendStateToAllButOwner() { SendState(m_Owner, true); }
    // False, with the error logged, when no connected player has that ID.
    bool SetScope(int player, bool inScope);
    bool GetScope(int initIndex);
    void SetInitialStateSent(int initIndex, bool sent);
    // After a disconnect: no player has had a state, no owner.
    void ForgetNetworkState() { m_InitialStateSent.clear(); m_Owner = SystemAddress(); }

    bool HasReceivedInitialState() const { return m_InitialStateReceived; }

    // Packs or unpacks an observed script through its OnSerializeNetworkView; installed by the
    // script layer. `sender` -1 and `timestamp` -1 while sending.
    typedef bool (*ScriptStateHook)(NetworkView& view, Vorna::Component& script, NetworkStatePacker& packer, double timestamp, int sender);
    static void SetScriptStateHook(ScriptStateHook hook);

private:
    bool SerializeObserved(NetworkStatePacker& packer, double timestamp, int sender);
    void SendRecord(const BitStream& record, const std::vector<SystemAddress>& targets, bool initial);

    int m_StateSynchronization = kReliableDeltaCompressed;
    PPtr<Vorna::Component> m_Observed;
    NetworkViewID m_ViewID;

    SystemAddress m_Owner;
    int m_Group = 0;
    std::vector<char> m_LastSentState;
    std::vector<char> m_LastReceivedState;
    std::vector<bool> m_InitialStateSent;
    std::vector<bool> m_Scope;
    bool m_InitialStateReceived = false;
    bool m_Listed = false;
    bool m_InAllViews = false;
};

int RegisterClass_NetworkView();
