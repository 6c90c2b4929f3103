#pragma once

#include "Runtime/Network/NetworkManager.h"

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
