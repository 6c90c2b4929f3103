#include "Runtime/Network/NetworkViewIDAllocator.h"

#include <algorithm>

void NetworkViewIDAllocator::Initialize(int batchSize, int minimumAvailable, int serverPlayer, int ownPlayer)
{
    // A batch size below 1 would divide by zero in every owner look-up.
    m_BatchSize = std::max(batchSize, 1);
    m_MinimumAvailable = minimumAvailable;
    m_ServerPlayer = serverPlayer;
    m_OwnPlayer = ownPlayer;
    m_BatchOwners.clear();
    m_OwnBatches.clear();
    m_Free.clear();
    m_PendingRequests = 0;
}

int NetworkViewIDAllocator::AddBatchOwner(int player)
{
    m_BatchOwners.push_back(player);
    return static_cast<int>(m_BatchOwners.size()) - 1;
}

void NetworkViewIDAllocator::AddServerBatch(int batch)
{
    const uint32_t first = static_cast<uint32_t>(batch) * static_cast<uint32_t>(m_BatchSize);
    if (batch == 0)
    {
        if (m_BatchSize > 1)
            m_Free.push_back(FreeRange{ 1, static_cast<uint32_t>(m_BatchSize - 1) });
    }
    else
        m_Free.push_back(FreeRange{ first, static_cast<uint32_t>(m_BatchSize) });
}

void NetworkViewIDAllocator::AddClientBatch(int batch)
{
    m_OwnBatches.push_back(batch);
    m_Free.push_back(FreeRange{ static_cast<uint32_t>(batch) * static_cast<uint32_t>(m_BatchSize), static_cast<uint32_t>(m_BatchSize) });
}

int NetworkViewIDAllocator::BatchesToRequest() const
{
    long long available = static_cast<long long>(m_BatchSize) * m_PendingRequests;
    for (const FreeRange& r : m_Free)
        available += r.count;
    if (available < m_MinimumAvailable)
        return static_cast<int>((m_MinimumAvailable - available - 1) / m_BatchSize + 1);
    return 0;
}

NetworkViewID NetworkViewIDAllocator::AllocateID()
{
    if (m_Free.empty())
        return NetworkViewID();
    FreeRange& range = m_Free.front();
    const uint32_t id = range.next++;
    if (--range.count == 0)
        m_Free.pop_front();
    return NetworkViewID::AllocatedID(id);
}

int NetworkViewIDAllocator::FindOwner(const NetworkViewID& id) const
{
    if (id.IsSceneID())
        return m_ServerPlayer;
    const uint32_t batch = id.GetID() / static_cast<uint32_t>(m_BatchSize);
    if (m_OwnBatches.empty())
        return batch < m_BatchOwners.size() ? m_BatchOwners[batch] : -1;
    if (std::find(m_OwnBatches.begin(), m_OwnBatches.end(), static_cast<int>(batch)) != m_OwnBatches.end())
        return m_OwnPlayer;
    return m_ServerPlayer;
}
