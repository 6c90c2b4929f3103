#pragma once

#include "Runtime/Network/NetworkManager.h"

// Network instantiation and destruction: clones of registered prefabs made on every peer with the view
// IDs of their sender, and their removal by view ID or by owner.
class NetworkInstantiation
{
public:
    explicit NetworkInstantiation(NetworkManager& manager);

    // The script layer's delivery of OnNetworkInstantiate, for every manager.
    static void SetMessageHook(NetworkManager::InstantiateMessageHook hook);

    Object* Instantiate(Object& prefab, const Vector3f& position, const Quaternionf& rotation, int group);
    Object* InstantiateFromPayload(BitStream& stream, const SystemAddress& sender, int64_t timestampMS);
    static void RPCNetworkInstantiate(RPCParameters* p);
    void DestroyByViewID(const NetworkViewID& id);
    static void RPCNetworkDestroy(RPCParameters* p);
    void DestroyPlayerObjects(int player);

private:
    static NetworkManager::InstantiateMessageHook s_MessageHook;

    NetworkManager& m_Manager;
};
