/*
 * Cuts blocks of 256 equal rooms and hands them out, the most recently returned room first; blocks
 * are freed only with the pool.
 */
#include "Platform/PhysicsKit/PhysicsKitBodyPool.h"

#include <btBulletDynamicsCommon.h>

namespace
{
const size_t kRoomAlignment = 16;
const size_t kRoomsPerBlock = 256;
} // namespace

// Rounding up to a multiple of 16 keeps every room in a block aligned: 100 becomes 112.
PhysicsKitBodyPool::PhysicsKitBodyPool(size_t roomSize) : m_RoomSize((roomSize + kRoomAlignment - 1) / kRoomAlignment * kRoomAlignment)
{
}

PhysicsKitBodyPool::~PhysicsKitBodyPool()
{
    for (void* block : m_Blocks)
        btAlignedFree(block);
}

void* PhysicsKitBodyPool::Take()
{
    if (!m_Free.empty())
    {
        void* room = m_Free.back();
        m_Free.pop_back();
        return room;
    }
    if (m_Next == m_End)
    {
        m_Next = static_cast<char*>(btAlignedAlloc(m_RoomSize * kRoomsPerBlock, kRoomAlignment));
        m_End = m_Next + m_RoomSize * kRoomsPerBlock;
        m_Blocks.push_back(m_Next);
    }
    void* room = m_Next;
    m_Next += m_RoomSize;
    return room;
}

void PhysicsKitBodyPool::Give(void* room)
{
    m_Free.push_back(room);
}

void PhysicsKitBodyPool::Release::operator()(btRigidBody* body) const
{
    // The room is part of a block, so the destructor is called directly and nothing is deleted.
    body->~btRigidBody();
    pool->Give(body);
}
