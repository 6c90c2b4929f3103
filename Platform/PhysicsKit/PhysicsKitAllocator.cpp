#include "Platform/PhysicsKit/PhysicsKitAllocator.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>

#include <LinearMath/btAlignedAllocator.h>

namespace
{
std::atomic<PhysicsKitAllocator*> s_KitAllocator(nullptr);

// A word no heap pointer has: it tells the kit's blocks from blocks Bullet's own allocator made
// before the kit's was installed (those keep their raw pointer in the word before the block).
const uintptr_t kKitBlockMagic = 0xF1C0B10C4B495400ull;

// Before every block: where the raw allocation starts, who made it, and the magic word.
struct KitBlockHeader
{
    void* raw;
    PhysicsKitAllocator* allocator;
    uintptr_t magic;
};

void* KitAlignedAlloc(size_t size, int alignment)
{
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

PhysicsKitAllocator* PhysicsKitGetAllocator()
{
    return s_KitAllocator.load(std::memory_order_acquire);
}
