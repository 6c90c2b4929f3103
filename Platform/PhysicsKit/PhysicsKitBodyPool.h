#pragma once

#include <cstddef>
#include <vector>

class btRigidBody;

// Room for a scene's Bullet bodies (or its actors, their body records, Bullet's small blocks),
// side by side in large blocks. The passes over the bodies of a step then walk a few pages instead
// of one page per actor (an actor's body would otherwise sit among the actor's and its owner's
// other records), which saves a cache and TLB miss a body.
class PhysicsKitBodyPool
{
public:
    explicit PhysicsKitBodyPool(size_t roomSize);
    PhysicsKitBodyPool(const PhysicsKitBodyPool&) = delete;
    PhysicsKitBodyPool& operator=(const PhysicsKitBodyPool&) = delete;
    // Every room must have been given back.
    ~PhysicsKitBodyPool();

    // Uninitialised room for one object of the pool's size.
    void* Take();
    void Give(void* room);

    // Destroys a body made in the pool's room and gives the room back.
    struct Release
    {
        PhysicsKitBodyPool* pool = nullptr;
        void operator()(btRigidBody* body) const;
    };

private:
    size_t m_RoomSize;
    std::vector<void*> m_Blocks;
    std::vector<void*> m_Free;
    char* m_Next = nullptr;
    char* m_End = nullptr;
};
