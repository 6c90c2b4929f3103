#include "Runtime/Network/Private/ConnectionTester.h"

#include "Platform/NetworkKit/BitStream.h"
#include "Platform/NetworkKit/KitClock.h"
#include "Platform/NetworkKit/KitMessageIdentifiers.h"
#include "Platform/NetworkKit/NatTypeDetectionClient.h"
#include "Platform/NetworkKit/Packet.h"
#include "Platform/NetworkKit/RakPeerInterface.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkUtility.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

#include <cstdarg>
#include <cstdio>

namespace ConnectionTesterDetail
{
double Now()
{
    return static_cast<double>(KitClock::GetTimeMS()) / 1000.0;
}

void PlainError(const std::string& message)
{
    LogMessageString(message, 0, __FILE__, __LINE__, kError);
}
}


ConnectionTester::ConnectionTester(NetworkManager& manager, const SystemAddress& testerAddress)
    : m_Manager(manager), m_Peer(new RakPeerInterface), m_Detector(new NatTypeDetectionClient),
      m_Address(testerAddress)
{
    m_Peer->AttachPlugin(m_Detector.get());
}

ConnectionTester::~ConnectionTester()
{
    m_Detector.reset();
    m_Peer->Shutdown(0);
}

void ConnectionTester::ReportStatus(int status)
{
    m_Status = status;
    m_Phase = kIdle;
    m_Peer->Shutdown(200, 0, LOW_PRIORITY);
}

void ConnectionTester::SetAddress(const SystemAddress& address)
{
    m_Address = address;
    m_Status = kUndetermined;
    m_Phase = kIdle;
    m_Peer->Shutdown(200, 0, LOW_PRIORITY);
}

int ConnectionTester::RunTest(bool natTest)
{
    if (m_Status < kUndetermined)
    {
        if (m_Status == kError && ConnectionTesterDetail::Now() - m_StartTime > 60.0)
        {
            m_StartTime = ConnectionTesterDetail::Now();
            m_Status = kUndetermined;
            return RunTest(natTest);
        }
        return m_Status;
    }
    if (m_Phase > kIdle)
        return kUndetermined;
    if (!m_Peer->IsActive() && !m_Peer->Startup(2, 1, 0, -99999))
    {
        ConnectionTesterDetail::PlainError("Failed to initialize network connection before NAT test.");
        return kError;
    }
    m_StartTime = ConnectionTesterDetail::Now();
    if (natTest || !NetworkUtility::HavePublicAddress())
    {
        m_Phase = kNATTest;
        if (m_Peer->IsConnected(m_Address))
            StartTest();
        else
        {
            m_Manager.NetworkInfo(Format("Connecting to connection tester at %s", m_Address.ToString().c_str()));
            if (!m_Peer->Connect(m_Address.ToString(false).c_str(), m_Address.port, "", 0))
            {
                m_Phase = kIdle;
                ConnectionTesterDetail::PlainError("Failed to connect to connection tester during NAT test.");
                return kError;
            }
        }
    }
    else
    {
        m_Manager.NetworkInfo("Starting public address connection test.");
        if (!m_Manager.IsServer())
        {
            ReportStatus(kPublicIPNoServerStarted);
            return m_Status;
        }
        if (!m_Peer->Connect(m_Address.ToString(false).c_str(), m_Address.port, "", 0))
        {
            ConnectionTesterDetail::PlainError("Failed to connect the connection tester.");
            return kError;
        }
        m_Phase = kPublicTest;
    }
    m_Status = kUndetermined;
    return kUndetermined;
}

void ConnectionTester::StartTest()
{
    if (m_Phase == kNATTest)
    {
        m_Manager.NetworkInfo("Starting NAT connection test.");
        m_Detector->DetectNATType(m_Address);
    }
    else if (m_Phase == kPublicTest)
    {
        const int port = m_Manager.GetLocalPort();
        BitStream request;
        request.Write(uint8_t(kTestPublicPort));
        request.Write(int32_t(port));
        m_Peer->Send(&request, HIGH_PRIORITY, RELIABLE, 0, m_Address, false);
        m_Manager.NetworkInfo(Format("Connection Tester requesting test on external IP and port %d", port));
    }
}

int ConnectionTester::Update()
{
    if (m_Phase > kIdle && ConnectionTesterDetail::Now() - m_StartTime >= 61.0)
    {
        LogMessageString("Timeout during connection test", 0, __FILE__, __LINE__, kLog);
        m_Phase = kIdle;
        return kError;
    }
    if (m_Peer->IsActive() && m_Phase > kIdle)
    {
        while (m_Phase > kIdle)
        {
            Packet* packet = m_Peer->Receive();
            if (packet == nullptr)
                break;
            if (packet->length > 0)
                HandlePacket(packet->data[0], packet->systemAddress, packet->data, packet->length);
            m_Peer->DeallocatePacket(packet);
        }
    }
    return m_Status;
}

void ConnectionTester::HandlePacket(int id, const SystemAddress& sender, const unsigned char* data, unsigned length)
{
    switch (id)
    {
    case ID_CONNECTION_REQUEST_ACCEPTED:
        StartTest();
        return;
    case ID_ALREADY_CONNECTED:
        m_Manager.NetworkInfo("Already connected to connection tester, attempting to trigger new test.");
        StartTest();
        return;
    case ID_CONNECTION_ATTEMPT_FAILED:
        m_Manager.NetworkInfo(Format("Failed to connect to connection tester at %s", sender.ToString().c_str()));
        ReportStatus(kError);
        return;
    case ID_NO_FREE_INCOMING_CONNECTIONS:
        m_Manager.NetworkError("The connection tester is not accepting new connections, test finished.");
        ReportStatus(kError);
        return;
    case ID_DISCONNECTION_NOTIFICATION:
        m_Manager.NetworkInfo("Disconnected from connection tester.");
        ReportStatus(kError);
        return;
    case ID_CONNECTION_LOST:
        m_Manager.NetworkError("Lost connection to connection tester.");
        ReportStatus(kError);
        return;
    case ID_CONNECTION_BANNED:
        m_Manager.NetworkInfo("The connection tester has banned this connection.");
        ReportStatus(kError);
        return;
    case ID_NAT_TYPE_DETECTION_RESULT:
    {
        static const int kStatusOfType[] = { kPublicIPIsConnectable, kNATpunchthroughFullCone, kNATpunchthroughAddressRestrictedCone,
                                             kLimitedNATPunchthroughPortRestricted, kLimitedNATPunchthroughSymmetric };
        const int type = length >= 2 ? data[1] : -1;
        if (type >= 0 && type <= 4)
            m_Status = kStatusOfType[type];
        else
        {
            m_Status = kError;
            m_Manager.NetworkError("Connection Tester returned invalid NAT type.");
        }
        m_Phase = kIdle;
        m_Peer->Shutdown(200, 0, LOW_PRIORITY);
        return;
    }
    case kPortBlocked:
        ReportStatus(kPublicIPPortBlocked);
        return;
    default:
        m_Manager.NetworkInfo(Format("Received invalid message type %d from connection tester at %s", id, sender.ToString().c_str()));
        return;
    }
}
