#pragma once

#include "Runtime/Network/NetworkViewID.h"

#include <cstdint>
#include <deque>
#include <vector>

// Hands out view IDs from batches of consecutive IDs: the server records who owns each batch,
// a client allocates from the batches it received.
class NetworkViewIDAllocator
{
public:
    NetworkViewIDAllocator() { Initialize(50, 100, 0, -1); }

    void Initialize(int batchSize, int minimumAvailable, int serverPlayer, int ownPlayer);
    // The new batch's number.
    int AddBatchOwner(int player);
    void AddServerBatch(int batch);
    void AddClientBatch(int batch);
    int BatchesToRequest() const;
    NetworkViewID AllocateID();
    int FindOwner(const NetworkViewID& id) const;

    int GetBatchSize() const { return m_BatchSize; }
    void SetMinimumAvailable(int count) { m_MinimumAvailable = count; }
    void AddPendingBatchRequests(int count) { m_PendingRequests += count; }
    void ReceivedBatch() { if (m_PendingRequests > 0) --m_PendingRequests; }
    int GetPendingBatchRequests() const { return m_PendingRequests; }
    const std::vector<int>& GetOwnBatches() const { return m_OwnBatches; }

private:
    struct FreeRange
    {
        uint32_t next;
        uint32_t count;
    };
    std::vector<int> m_BatchOwners;
    std::vector<int> m_OwnBatches;
    std::deque<FreeRange> m_Free;
    int m_BatchSize = 50;
    int m_MinimumAvailable = 100;
    int m_PendingRequests = 0;
    int m_OwnPlayer = -1;
    int m_ServerPlayer = 0;
};
