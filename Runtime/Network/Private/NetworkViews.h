#pragma once

#include "Runtime/Network/NetworkManager.h"

// The manager's network views: the enabled ones it synchronises or not, every loaded one for scene
// view IDs, the state messages they receive and the view ID batches the server hands out.
class NetworkViews
{
public:
    explicit NetworkViews(NetworkManager& manager);

    void AddNetworkView(NetworkView* view, bool synchronised);
    void RemoveNetworkView(NetworkView* view);
    NetworkView* ViewFromID(const NetworkViewID& id) const;
    void AddToAllViews(NetworkView* view);
    void RemoveFromAllViews(NetworkView* view);
    NetworkViewID NewSceneViewID() const;
    void ValidateSceneViewID(NetworkView* view, const NetworkViewID& id);
    NetworkView* FindView(const NetworkViewID& id) const;
    void HandleStateMessage(BitStream& stream, const SystemAddress& sender);
    static void RPCRequestViewIDBatch(RPCParameters* p);
    static void RPCReceiveViewIDBatch(RPCParameters* p);

private:
    NetworkManager& m_Manager;
};
