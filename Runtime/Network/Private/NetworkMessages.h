#pragma once

#include "Runtime/Network/NetworkManager.h"

// Message ids of the engine's own packets, after the kit's.
enum EngineMessage
{
    kStateUpdate = 127,
    kInitialState = 128,
    kClientInitReply = 129,
    kRemoveRPCs = 130,
    kClientInitRequest = 131,
    kProxyClientInit = 132,
    kProxyClientTraffic = 133,
    kProxyRelayOut = 134,
    kProxyRelayed = 135,
    kProxyServerInit = 136,
};

// The packets the peer receives, each sent to its handler: the kit's connection events, the engine's
// connection handshake (a client's init request and the server's reply, the proxy's init and relayed
// traffic) and the loss of a connection.
class NetworkMessages
{
public:
    explicit NetworkMessages(NetworkManager& manager);

    void HandleConnectionAccepted();
    void HandleClientInit(BitStream& stream, const SystemAddress& relayedClient, bool relayed);
    void HandleClientInitReply();
    void HandleRelayed();
    void HandleProxyInit();
    void HandleLost(int messageID);
    void ProcessPacket(int messageID);

private:
    NetworkManager& m_Manager;
};
