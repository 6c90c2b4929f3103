/*
 * Puts a small header before each payload taken from the low-level allocator and keeps a table of
 * live payload pointers, from which Contains answers. The layout is padding, header, payload; the
 * header holds the size, the alignment and a padding flag, which is enough to find the start of
 * the underlying block again. m_Mutex guards the table and the counters. Frees and size queries
 * read the header without consulting the table, so they need a live pointer from this allocator.
 */
#include "Runtime/Allocator/Private/VornaDefaultAllocator.h"

#include <stdint.h>
#include <string.h>

#include "Runtime/Allocator/Private/LowLevelAllocator.h"

static const uint16_t kHeaderMagic = 0x0DF;

static unsigned Log2(size_t value)
{
    unsigned n = 0;
    while ((size_t(1) << n) < value)
        n++;
    return n;
}

template<class LLAllocator>
VornaDefaultAllocator<LLAllocator>::VornaDefaultAllocator(const char* name)
    : BaseAllocator(name)
    , m_PointerTable(m_BookKeepingMemoryUsage)
{
}

template<class LLAllocator>
size_t VornaDefaultAllocator<LLAllocator>::Padding(const char* block, size_t align)
{
    // Chosen so that block + padding + 8 is a multiple of align. For align 16, a block at 0x1000
    // gives 15 - 7 = 8 and a payload at 0x1010; a block at 0x1008 gives 0 and the same payload
    // address.
    return (align - 1) - ((reinterpret_cast<uintptr_t>(block) + 7) & (align - 1));
}

template<class LLAllocator>
void VornaDefaultAllocator<LLAllocator>::WriteHeader(char* user, size_t size, size_t padding, size_t align) const
{
    uint16_t words[4];
    // The size is split into 15 low bits beside the padding flag and 16 high bits, so it must fit
    // 31 bits. A size of 100000 with padding is stored as 3393 and 3, and read back as 3 * 32768 +
    // 1696.
    words[0] = uint16_t((padding != 0 ? 1 : 0) | ((size & 0x7FFF) << 1));
    words[1] = uint16_t(size >> 15);
    words[2] = uint16_t(m_AllocatorIdentifier);
    words[3] = uint16_t(Log2(align) | (kHeaderMagic << 4));
    memcpy(user - kHeaderSize, words, sizeof(words));
    if (padding != 0)
    {
        // Stored just before the header; the flag bit tells ReadHeader whether these bytes exist.
        uint16_t count = uint16_t(padding);
        memcpy(user - kHeaderSize - sizeof(count), &count, sizeof(count));
    }
}

template<class LLAllocator>
typename VornaDefaultAllocator<LLAllocator>::Header VornaDefaultAllocator<LLAllocator>::ReadHeader(const void* p)
{
    const char* user = static_cast<const char*>(p);
    uint16_t words[4];
    memcpy(words, user - kHeaderSize, sizeof(words));
    Header header;
    header.size = (size_t(words[1]) << 15) | (words[0] >> 1);
    header.align = size_t(1) << (words[3] & 0xF);
    header.padding = 0;
    if (words[0] & 1)
    {
        uint16_t count;
        memcpy(&count, user - kHeaderSize - sizeof(count), sizeof(count));
        header.padding = count;
    }
    return header;
}

template<class LLAllocator>
void* VornaDefaultAllocator<LLAllocator>::Allocate(size_t size, size_t align)
{
    if (size == 0 || size > kMaxAllocationSize || !IsPowerOfTwoAlignment(align) || align > kMaxAlignment)
        return NULL;
    // Leaves room for the worst padding, align - 1 bytes. With the 8-byte header that makes the
    // align + 7 registered as overhead, which Deallocate must rebuild from the header to keep the
    // counters balanced.
    char* block = static_cast<char*>(LLAllocator::Malloc(size + kHeaderSize + align - 1));
    if (block == NULL)
        return NULL;
    size_t padding = Padding(block, align);
    char* user = block + padding + kHeaderSize;
    WriteHeader(user, size, padding, align);

    {
        Mutex::AutoLock lock(m_Mutex);
        if (m_PointerTable.Insert(user))
        {
            RegisterAllocationData(size, align + 7);
            return user;
        }
    }
    LLAllocator::Free(block);
    return NULL;
}

template<class LLAllocator>
void VornaDefaultAllocator<LLAllocator>::Deallocate(void* p)
{
    if (p == NULL)
        return;
    Header header = ReadHeader(p);
    {
        Mutex::AutoLock lock(m_Mutex);
        RegisterDeallocationData(header.size, header.align + 7);
        // The entry goes before the block does: once freed, the address may be handed to another
        // thread, whose insert must not meet the old entry.
        m_PointerTable.Remove(p);
    }
    LLAllocator::Free(static_cast<char*>(p) - kHeaderSize - header.padding);
}

template<class LLAllocator>
void* VornaDefaultAllocator<LLAllocator>::Reallocate(void* p, size_t size, size_t align)
{
    if (p == NULL)
        return Allocate(size, align);
    // A size of 0 is accepted for an existing block and leaves it with an empty payload, whereas
    // Allocate returns NULL for 0.
    if (size > kMaxAllocationSize || !IsPowerOfTwoAlignment(align) || align > kMaxAlignment)
        return NULL;

    // The lock spans the system realloc so the reserved tables are still there to register the
    // moved block: once the system block has moved there is no way back.
    Mutex::AutoLock lock(m_Mutex);
    if (!m_PointerTable.Reserve())
        return NULL;
    Header old = ReadHeader(p);
    char* oldBlock = static_cast<char*>(p) - kHeaderSize - old.padding;
    size_t keep = old.size < size ? old.size : size;
    // The kept bytes must survive at their old offset until they are moved to the new one.
    size_t blockSize = size + kHeaderSize + align - 1;
    // Example: cutting a block with padding 8 to 16 bytes at align 8 gives 31 by the first sum,
    // but the kept bytes end at 8 + 8 + 16 = 32.
    if (blockSize < old.padding + kHeaderSize + keep)
        blockSize = old.padding + kHeaderSize + keep;
    char* block = static_cast<char*>(LLAllocator::Realloc(oldBlock, blockSize));
    if (block == NULL)
        return NULL;

    size_t padding = Padding(block, align);
    char* user = block + padding + kHeaderSize;
    // Done before the header is written, since the new header may land on kept bytes at their old
    // offset.
    if (padding != old.padding)
        memmove(user, block + old.padding + kHeaderSize, keep);
    WriteHeader(user, size, padding, align);

    RegisterDeallocationData(old.size, old.align + 7);
    // Removal comes first: if the block did not move, p equals user and the reverse order would
    // drop the new entry.
    m_PointerTable.Remove(p);
    // User-space addresses on this platform always fit the table.
    m_PointerTable.InsertReserved(user);
    RegisterAllocationData(size, align + 7);
    return user;
}

template<class LLAllocator>
bool VornaDefaultAllocator<LLAllocator>::Contains(const void* p)
{
    Mutex::AutoLock lock(m_Mutex);
    return m_PointerTable.Contains(p);
}

template<class LLAllocator>
void VornaDefaultAllocator<LLAllocator>::ReserveBookkeeping(size_t allocations)
{
    Mutex::AutoLock lock(m_Mutex);
    m_PointerTable.ReserveFor(allocations);
}

template<class LLAllocator>
size_t VornaDefaultAllocator<LLAllocator>::GetPtrSize(const void* p) const
{
    return ReadHeader(p).size;
}

template<class LLAllocator>
bool VornaDefaultAllocator<LLAllocator>::GetBlockCharge(const void* p, int& label, size_t& size) const
{
    const Header header = ReadHeader(p);
    // The tag is the label + 1: a block made outside the manager has none.
    const int tag = LLAllocator::GetTag(static_cast<const char*>(p) - kHeaderSize - header.padding);
    if (tag <= 0)
        return false;
    label = tag - 1;
    size = header.size;
    return true;
}

template<class LLAllocator>
void VornaDefaultAllocator<LLAllocator>::SetBlockLabel(void* p, int label)
{
    const Header header = ReadHeader(p);
    // Label 0 becomes tag 1, which keeps it distinct from an untagged block.
    LLAllocator::SetTag(static_cast<char*>(p) - kHeaderSize - header.padding, label + 1);
}

template class VornaDefaultAllocator<LowLevelAllocator>;
