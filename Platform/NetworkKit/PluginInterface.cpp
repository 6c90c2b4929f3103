/*
 * A plug-in destroyed while attached detaches itself, through the base OnDetach.
 */
#include "Platform/NetworkKit/PluginInterface.h"

#include "Platform/NetworkKit/RakPeerInterface.h"

PluginInterface::~PluginInterface()
{
    if (m_Peer != nullptr)
        m_Peer->DetachPlugin(this);
}
