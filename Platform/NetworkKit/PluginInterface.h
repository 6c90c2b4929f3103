#pragma once

struct Packet;
class RakPeerInterface;

// Something attached to a peer that sees the plug-in messages it receives (data whose byte 0 is
// a kit identifier below 127, and the kit's hole-punch datagrams) and can hand packets up through
// the peer's Receive. Every call runs on the thread that calls Receive.
class PluginInterface
{
public:
    virtual ~PluginInterface();

    virtual void OnAttach(RakPeerInterface* peer) { m_Peer = peer; }
    virtual void OnDetach() { m_Peer = nullptr; }
    // True when the plug-in took the message; messages no plug-in takes are dropped.
    virtual bool OnPluginMessage(const Packet& packet) = 0;
    // Once in every Receive.
    virtual void Update() {}

    RakPeerInterface* GetPeer() const { return m_Peer; }

protected:
    RakPeerInterface* m_Peer = nullptr;
};
