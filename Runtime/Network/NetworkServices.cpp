/*
 * Carries out the NAT, facilitator and connection tester work of a NetworkManager and keeps its
 * settings, addresses and results in m_Manager. Connecting by GUID is spread over several packets:
 * ConnectToGuid only sends a request to the facilitator, HandleFacilitatorAccepted then starts the
 * punchthrough, and HandleNatMessage opens the connection to the address that the punch reached.
 * The handlers read the sender from m_Manager.m_Packet, so the packet must be in place before they
 * run. Those that return bool answer true when the packet concerned one of these helper services.
 */
#include "Runtime/Network/Private/NetworkServices.h"

#include "Runtime/Network/NetworkManager.h"

#include "Platform/NetworkKit/KitClock.h"
#include "Platform/NetworkKit/KitMessageIdentifiers.h"
#include "Platform/NetworkKit/NatPunchthroughClient.h"
#include "Platform/NetworkKit/Packet.h"
#include "Platform/NetworkKit/RakPeerInterface.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Network/Private/ConnectionTester.h"
#include "Runtime/Network/MasterServerInterface.h"
#include "Runtime/Network/NetworkUtility.h"
#include "Runtime/Network/NetworkView.h"
#include "Runtime/Network/PingTime.h"
#include "Runtime/Network/Private/SystemAddressCodec.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

#include <algorithm>
#include <cstdarg>
#include <initializer_list>
#include <cstdio>
#include "Runtime/Network/Private/NetworkLogging.h"

using NetworkLogging::NetworkPlainError;
using NetworkLogging::NetworkPlainLog;

NetworkServices::NetworkServices(NetworkManager& manager) : m_Manager(manager)
{
}

// m_UseNat doubles as the record of whether the NAT client is attached to the peer. Repeating a
// setting returns early, so the plugin is not attached or detached twice; code that wrote the flag
// directly would let the two drift apart.
void NetworkServices::SetUseNat(bool use)
{
    if (use == m_Manager.m_UseNat)
        return;
    m_Manager.m_UseNat = use;
    if (use)
        m_Manager.m_Peer->AttachPlugin(m_Manager.m_NatClient.get());
    else
        m_Manager.m_Peer->DetachPlugin(m_Manager.m_NatClient.get());
}

// Does a lookup only while the facilitator address is unset, so an address given earlier wins over
// the default host. A failed lookup logs an error and leaves the address as it was; callers get no
// other sign of it.
void NetworkServices::ResolveFacilitator()
{
    NetworkUtility::ResolveAddress(m_Manager.m_FacilitatorAddress, m_Manager.m_FacilitatorDefaultHost.c_str(), nullptr,
                                   "Cannot resolve facilitator address, make sure you are connected to the internet before connecting to a server with NAT punchthrough enabled");
}

// With resolve false there is no lookup, and the result may still hold binary address 0.
SystemAddress NetworkServices::GetFacilitatorAddress(bool resolve)
{
    if (resolve)
        ResolveFacilitator();
    return m_Manager.m_FacilitatorAddress;
}

void NetworkServices::SetFacilitatorIP(const std::string& ip)
{
    SystemAddress parsed;
    // Text that SetBinaryAddress rejects stores 0, which ResolveAddress takes as unset, so the
    // next ResolveFacilitator falls back to the default host. The port is left alone.
    m_Manager.m_FacilitatorAddress.binaryAddress = parsed.SetBinaryAddress(ip.c_str()) ? parsed.binaryAddress : 0;
}

void NetworkServices::ChangeFacilitatorAddress(const SystemAddress& address)
{
    // Whether it was connected is read before the close, which the kit makes at once.
    const bool wasConnected = m_Manager.m_Peer->IsConnected(m_Manager.m_FacilitatorAddress);
    m_Manager.m_Peer->CloseConnection(m_Manager.m_FacilitatorAddress, true, 0, LOW_PRIORITY);
    // Must be saved before the next line overwrites it: IgnoreServiceLoss compares senders with
    // it, so that a server does not take the loss of the facilitator it just left for a real one.
    m_Manager.m_PreviousFacilitator = m_Manager.m_FacilitatorAddress;
    m_Manager.m_FacilitatorAddress = address;
    m_Manager.m_NatClient->AddFacilitator(address);
    // The new facilitator is contacted only if the old one was connected. Otherwise the change
    // just records the address for a later connect.
    if (wasConnected && !m_Manager.m_Peer->Connect(address.ToString(false).c_str(), address.port, "", 0))
        NetworkPlainError("Internal problem connecting to new facilitator address");
}

// A return of 0 means that the request to the facilitator went out, not that the target was
// reached; the outcome arrives later as packets. A return of -2 means that the peer did not start
// or the request could not be sent.
int NetworkServices::ConnectToGuid(const RakNetGUID& target, int listenPort, const std::string& password)
{
    // Without this flag HandleFacilitatorAccepted would turn down the facilitator's answer on a
    // peer that is not a server, and the punchthrough would never start.
    SetUseNat(true);
    m_Manager.Disconnect(200, true);
    if (!m_Manager.StartPeer(2, listenPort))
    {
        NetworkPlainError("Failed to initialize network connection before connecting.");
        return -2;
    }
    // Resolving comes before AddFacilitator and Connect because it may fill in the address that
    // both of them use.
    ResolveFacilitator();
    m_Manager.m_NatClient->AddFacilitator(m_Manager.m_FacilitatorAddress);
    if (!m_Manager.m_Peer->Connect(m_Manager.m_FacilitatorAddress.ToString(false).c_str(), m_Manager.m_FacilitatorAddress.port, "", 0))
    {
        NetworkPlainError(Format("Failed to connect to NAT facilitator at %s\n", m_Manager.m_FacilitatorAddress.ToString().c_str()));
        return -2;
    }
    m_Manager.NetworkInfo(Format("Sent connect request to facilitator at %s\n", m_Manager.m_FacilitatorAddress.ToString().c_str()));
    if (!password.empty())
        m_Manager.m_ConnectPassword = password;
    // HandleFacilitatorAccepted passes this to OpenNAT. It is stored only once the request is out,
    // so a failed attempt leaves the earlier target in place.
    m_Manager.m_NatTargetGUID = target;
    return 0;
}

// A status of -1 means no result yet. Repeated calls without force keep running the test while it
// yields -1; the first other value is cached and returned from then on, until force is set or the
// tester address changes.
int NetworkServices::TestConnection(bool natTest, bool force)
{
    if (m_Manager.m_TestStatus != -1 && !force)
        return m_Manager.m_TestStatus;
    // The tester is built on first use, since its address may need a lookup first, and is then
    // kept for later runs.
    if (!m_Manager.m_ConnectionTester)
    {
        NetworkUtility::ResolveAddress(m_Manager.m_ConnectionTesterAddress, m_Manager.m_ConnectionTesterDefaultHost.c_str(), nullptr,
                                       "Cannot resolve connection tester address, you must be connected to the internet before performing this or set the address to something accessible to you.");
        m_Manager.m_ConnectionTester.reset(new ConnectionTester(m_Manager, m_Manager.m_ConnectionTesterAddress));
    }
    m_Manager.m_TestStatus = m_Manager.m_ConnectionTester->RunTest(natTest);
    return m_Manager.m_TestStatus;
}

void NetworkServices::SetConnectionTesterAddress(const SystemAddress& address)
{
    m_Manager.m_ConnectionTesterAddress = address;
    if (!m_Manager.m_ConnectionTester)
        m_Manager.m_ConnectionTester.reset(new ConnectionTester(m_Manager, address));
    else
        m_Manager.m_ConnectionTester->SetAddress(address);
    // A result from the old tester says nothing about the new one. Going back to -1 makes the next
    // TestConnection run again even without force.
    m_Manager.m_TestStatus = -1;
}

// A server is done once the facilitator accepts it, while another peer goes on to punch through to
// the stored target. False means that the sender is not the facilitator, or that this peer is not
// a server and has NAT off.
bool NetworkServices::HandleFacilitatorAccepted()
{
    const SystemAddress sender = m_Manager.m_Packet->systemAddress;
    if (sender != m_Manager.m_FacilitatorAddress)
        return false;
    if (m_Manager.m_PeerType == NetworkManager::kServer)
    {
        m_Manager.NetworkInfo(Format("Connected to facilitator at %s\n", sender.ToString().c_str()));
        return true;
    }
    if (!m_Manager.m_UseNat)
        return false;
    m_Manager.NetworkInfo(Format("Connected to facilitator at %s\n", sender.ToString().c_str()));
    m_Manager.NetworkInfo(Format("Doing NAT punch through to %s using %s\n", m_Manager.m_NatTargetGUID.ToString().c_str(), sender.ToString().c_str()));
    m_Manager.m_NatClient->OpenNAT(m_Manager.m_NatTargetGUID, sender);
    return true;
}

// A connection involving the tester's address settles the test at once, so the status is set here
// without waiting for RunTest. The tester object gets the same status; with no such object the
// packet is still claimed, but the cached status stays.
bool NetworkServices::HandleTesterConnected()
{
    if (m_Manager.m_Packet->systemAddress != m_Manager.m_ConnectionTesterAddress)
        return false;
    if (m_Manager.m_ConnectionTester)
    {
        m_Manager.m_TestStatus = ConnectionTester::kPublicIPIsConnectable;
        m_Manager.m_ConnectionTester->ReportStatus(ConnectionTester::kPublicIPIsConnectable);
    }
    return true;
}

// Tells whether a lost connection belonged to a helper service rather than to the game session.
// Services a server has already left, and the tester, are dropped silently; the current
// facilitator of a server is contacted again.
bool NetworkServices::IgnoreServiceLoss()
{
    const SystemAddress sender = m_Manager.m_Packet->systemAddress;
    if (m_Manager.m_PeerType == NetworkManager::kServer && (sender == m_Manager.m_OldMasterServerAddress || sender == m_Manager.m_PreviousFacilitator))
        return true;
    if (sender == m_Manager.m_ConnectionTesterAddress)
        return true;
    if (m_Manager.m_PeerType != NetworkManager::kServer || sender != m_Manager.m_FacilitatorAddress)
        return false;
    // A failed reconnect is only logged. The result is true either way, because losing the
    // facilitator does not end the server's own session.
    if (m_Manager.m_Peer->Connect(sender.ToString(false).c_str(), sender.port, "", 0))
        NetworkPlainLog("Connection lost to NAT facilitator, reconnecting.\n");
    else
        NetworkPlainError(Format("Failed to reconnect to NAT facilitator at %s\n", sender.ToString().c_str()));
    return true;
}

void NetworkServices::HandleNatMessage(int messageID)
{
    const SystemAddress sender = m_Manager.m_Packet->systemAddress;
    BitStream in(m_Manager.m_Packet->data, m_Manager.m_Packet->length);
    // The first byte is the message ID, already passed in as messageID, so reading starts at the
    // payload.
    in.IgnoreBytes(1);
    switch (messageID)
    {
    case ID_NAT_TARGET_NOT_CONNECTED:
    case ID_NAT_CONNECTION_TO_TARGET_LOST:
    {
        RakNetGUID target;
        in.Read(target.g);
        if (messageID == ID_NAT_TARGET_NOT_CONNECTED)
            NetworkPlainError(Format("NAT target %s not connected to NAT facilitator %s\n", target.ToString().c_str(),
                                        m_Manager.m_FacilitatorAddress.ToString().c_str()));
        else
            NetworkPlainError(Format("Connection to target %s lost\n", target.ToString().c_str()));
        // Both messages mean that the punch cannot go on, so the pending connect is ended with the
        // message ID as its reason.
        m_Manager.FailToConnect(messageID);
        return;
    }
    case ID_NAT_PUNCHTHROUGH_FAILED:
    {
        bool initiator = false;
        in.Read(initiator);
        if (initiator)
        {
            NetworkPlainError(Format("Initiating NAT punchthrough attempt to target %s failed\n", m_Manager.m_Packet->guid.ToString().c_str()));
            m_Manager.FailToConnect(messageID);
        }
        else
            NetworkPlainError(Format("Receiving NAT punchthrough attempt from target %s failed\n", m_Manager.m_Packet->guid.ToString().c_str()));
        return;
    }
    default:
    {
        uint8_t initiator = 0;
        in.Read(initiator);
        // Both ends are told of a successful punch. The end that reads 0 only logs it; the
        // initiator goes on to connect, so just one side opens the connection.
        if (initiator == 0)
        {
            m_Manager.NetworkInfo(Format("Successfully accepted NAT punchthrough connection from %s\n", sender.ToString().c_str()));
            return;
        }
        m_Manager.NetworkInfo(Format("Successfully performed NAT punchthrough to %s\n", sender.ToString().c_str()));
        // The sender is the address that the punch opened, so it becomes the server address and
        // the connect goes there. The password is passed with its size and may therefore contain
        // zero bytes.
        m_Manager.m_ServerAddress = sender;
        if (!m_Manager.m_Peer->Connect(sender.ToString(false).c_str(), sender.port, m_Manager.m_ConnectPassword.data(), static_cast<int>(m_Manager.m_ConnectPassword.size())))
            NetworkPlainError("Failed to connect. This is caused by an incorrect parameters, internal error or too many existing connections.");
        return;
    }
    }
}

