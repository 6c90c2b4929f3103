/*
 * Takes fixed-size rooms from the pool and checks their alignment, their spacing and their reuse
 * after being given back. Each test returns all its rooms before the pool is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "Platform/PhysicsKit/PhysicsKitBodyPool.h"

namespace
{
// Not a multiple of 16, so packing the rooms end to end would break their alignment.
const size_t kRoom = 100;

// Rooms over several blocks: none overlaps another, each is aligned for Bullet's vectors.
TEST(PhysicsKitBodyPoolTest, RoomsAreAlignedAndApart)
{
    PhysicsKitBodyPool pool(kRoom);
    std::vector<char*> rooms;
    for (int i = 0; i < 1000; ++i)
        rooms.push_back(static_cast<char*>(pool.Take()));
    for (char* room : rooms)
        ASSERT_EQ(reinterpret_cast<uintptr_t>(room) % 16, 0u);
    // Once sorted by address, comparing neighbours is enough to show that no two rooms overlap.
    std::sort(rooms.begin(), rooms.end());
    for (size_t i = 1; i < rooms.size(); ++i)
        ASSERT_GE(rooms[i] - rooms[i - 1], (ptrdiff_t)kRoom);
    for (char* room : rooms)
        pool.Give(room);
}

TEST(PhysicsKitBodyPoolTest, GivenRoomsAreTakenAgainBeforeNewOnes)
{
    PhysicsKitBodyPool pool(kRoom);
    std::set<void*> first;
    for (int i = 0; i < 300; ++i)
        first.insert(pool.Take());
    for (void* room : first)
        pool.Give(room);
    std::set<void*> second;
    for (int i = 0; i < 300; ++i)
        second.insert(pool.Take());
    // Comparing sets leaves the order of reuse open; only the same 300 addresses must return.
    EXPECT_EQ(first, second);
    for (void* room : second)
        pool.Give(room);
}
} // namespace
