#include "Platform/PhysicsKit/PhysicsKitAllocator.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>

#include <LinearMath/btAlignedAllocator.h>

#include "Platform/PhysicsKit/PhysicsKitBodyPool.h"

namespace
{
std::atomic<PhysicsKitAllocator*> s_KitAllocator(nullptr);

// A word no heap pointer has: it tells the kit's blocks from blocks Bullet's own allocator made
// before the kit's was installed (those keep their raw pointer in the word before the block).
const uintptr_t kKitBlockMagic = 0xF1C0B10C4B495400ull;

// Marks a block made in a room of a pool; its header's raw word is the pool.
const uintptr_t kPooledBlockMagic = 0xF1C0B10C504F4F4Cull;

// Before every block: where the raw allocation starts, who made it, and the magic word.
struct KitBlockHeader
{
    void* raw;
    PhysicsKitAllocator* allocator;
    uintptr_t magic;
};

// A pooled block starts this far into its room, behind its header, aligned to 16.
const size_t kPooledBlockOffset = 32;
static_assert(kPooledBlockOffset >= sizeof(KitBlockHeader) && kPooledBlockOffset % 16 == 0, "a pooled block's header fits before it");

thread_local PhysicsKitBodyPool* t_BlockPool = nullptr;

void* KitAlignedAlloc(size_t size, int alignment)
{
    PhysicsKitBodyPool* pool = t_BlockPool;
    if (pool != nullptr && alignment <= 16 && size + kPooledBlockOffset <= kPhysicsKitBlockRoom)
    {
        char* block = static_cast<char*>(pool->Take()) + kPooledBlockOffset;
        KitBlockHeader* header = reinterpret_cast<KitBlockHeader*>(block) - 1;
        header->raw = pool;
        header->allocator = nullptr;
        header->magic = kPooledBlockMagic;
        return block;
    }
    size_t align = alignment < (int)sizeof(void*) ? sizeof(void*) : (size_t)alignment;
    size_t total = size + align + sizeof(KitBlockHeader);
    PhysicsKitAllocator* allocator = s_KitAllocator.load(std::memory_order_acquire);
    void* raw = allocator != nullptr ? allocator->mallocDEBUG(total, __FILE__, __LINE__) : std::malloc(total);
    if (raw == nullptr)
        return nullptr;
    uintptr_t start = reinterpret_cast<uintptr_t>(raw) + sizeof(KitBlockHeader);
    uintptr_t aligned = (start + align - 1) & ~(uintptr_t)(align - 1);
    KitBlockHeader* header = reinterpret_cast<KitBlockHeader*>(aligned) - 1;
    header->raw = raw;
    header->allocator = allocator;
    header->magic = kKitBlockMagic;
    return reinterpret_cast<void*>(aligned);
}

void KitAlignedFree(void* block)
{
    if (block == nullptr)
        return;
    KitBlockHeader* header = static_cast<KitBlockHeader*>(block) - 1;
    if (header->magic == kPooledBlockMagic)
    {
        header->magic = 0;
        static_cast<PhysicsKitBodyPool*>(header->raw)->Give(static_cast<char*>(block) - kPooledBlockOffset);
        return;
    }
    if (header->magic != kKitBlockMagic)
    {
        std::free(static_cast<void**>(block)[-1]);
        return;
    }
    header->magic = 0;
    if (header->allocator != nullptr)
        header->allocator->free(header->raw);
    else
        std::free(header->raw);
}

} // namespace

void PhysicsKitInstallAllocator()
{
    static const bool s_Installed = [] {
        btAlignedAllocSetCustomAligned(KitAlignedAlloc, KitAlignedFree);
        return true;
    }();
    (void)s_Installed;
}

void PhysicsKitSetAllocator(PhysicsKitAllocator* allocator)
{
    PhysicsKitInstallAllocator();
    s_KitAllocator.store(allocator, std::memory_order_release);
}

PhysicsKitBodyPool* PhysicsKitSwapBlockPool(PhysicsKitBodyPool* pool)
{
    PhysicsKitBodyPool* previous = t_BlockPool;
    t_BlockPool = pool;
    return previous;
}

PhysicsKitAllocator* PhysicsKitGetAllocator()
{
    return s_KitAllocator.load(std::memory_order_acquire);
}
