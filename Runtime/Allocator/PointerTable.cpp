/*
 * Registers addresses in a radix tree of four table levels above bitmap leaves. Insert first has
 * Reserve fill one spare table per level, then InsertReserved walks down and plugs spares into
 * missing slots, so it never allocates. Remove clears the bit and unwinds the tables that became
 * empty into the spares, or frees them. ReserveFor fills a pool that TakeTable draws on before
 * allocating. Tree, spare and pooled tables are all counted in the owner's m_OverheadBytes.
 */
#include "Runtime/Allocator/Private/PointerTable.h"

#include "Runtime/Allocator/Private/LowLevelAllocator.h"

static_assert(sizeof(uintptr_t) == 8, "the leaf bitmap words hold 64 addresses each");

// Level 0 takes address bits 45-56, levels 1-3 ten bits each down to bit 15; a leaf is a bitmap of
// 64 words over bits 3-14.
static const int kLevelShift[PointerTable::kLevels] = { 45, 35, 25, 15 };
static const int kLevelBits[PointerTable::kLevels] = { 12, 10, 10, 10 };
static const int kLeafWords = 64;
static const int kLeafLevel = PointerTable::kLevels;

static size_t TableBytes(int level)
{
    // With the count word this gives 32776 bytes for the root, 8200 for levels 1-3 and 520 for a
    // leaf.
    size_t slots = level == kLeafLevel ? kLeafWords : (size_t(1) << kLevelBits[level]);
    return (1 + slots) * sizeof(uintptr_t);
}

// Index into a table, past its count word.
static size_t SlotIndex(uintptr_t address, int level)
{
    // Bits 9-14 pick the word and LeafBit uses bits 3-8: address 0x1238 lands in slot 10 (word 9
    // past the count), bit 7.
    if (level == kLeafLevel)
        return 1 + ((address >> 9) & (kLeafWords - 1));
    return 1 + ((address >> kLevelShift[level]) & ((uintptr_t(1) << kLevelBits[level]) - 1));
}

static uintptr_t LeafBit(uintptr_t address)
{
    return uintptr_t(1) << ((address >> PointerTable::kGranularityShift) & 63);
}

// The counter is held by reference and still written by the destructor, so it must outlive this
// object.
PointerTable::PointerTable(size_t& overheadBytes)
    : m_Root(NULL)
    , m_OverheadBytes(overheadBytes)
{
    for (int i = 0; i <= kLevels; i++)
    {
        m_Spare[i] = NULL;
        m_Pool[i] = NULL;
        m_PoolCount[i] = 0;
    }
}

PointerTable::~PointerTable()
{
    FreeTree(0, m_Root);
    for (int level = 0; level <= kLevels; level++)
    {
        FreeTree(level, m_Spare[level]);
        // Pooled tables hold a chain link in slot 1, which FreeTree would take for a child, so
        // they are unchained here, reading the link before the free.
        while (Table pooled = m_Pool[level])
        {
            m_Pool[level] = reinterpret_cast<Table>(pooled[1]);
            m_OverheadBytes -= TableBytes(level);
            LowLevelAllocator::Free(pooled);
        }
        m_PoolCount[level] = 0;
    }
}

void PointerTable::FreeTree(int level, Table table)
{
    if (table == NULL)
        return;
    if (level < kLeafLevel)
    {
        size_t slots = size_t(1) << kLevelBits[level];
        for (size_t i = 1; i <= slots; i++)
            FreeTree(level + 1, reinterpret_cast<Table>(table[i]));
    }
    m_OverheadBytes -= TableBytes(level);
    LowLevelAllocator::Free(table);
}

bool PointerTable::CanHold(const void* p)
{
    uintptr_t address = reinterpret_cast<uintptr_t>(p);
    // SlotIndex and LeafBit drop the bits tested here; without the test 0x1001 would share the bit
    // of 0x1000. Zero passes.
    return (address & ((1u << kGranularityShift) - 1)) == 0 && (address >> kAddressBits) == 0;
}

PointerTable::Table PointerTable::NewTable(int level)
{
    Table table = static_cast<Table>(LowLevelAllocator::Calloc(1, TableBytes(level)));
    if (table != NULL)
        m_OverheadBytes += TableBytes(level);
    return table;
}

void PointerTable::ReleaseTable(int level, Table table)
{
    // An emptied table is all zero again, fit to be the spare.
    if (m_Spare[level] == NULL)
    {
        m_Spare[level] = table;
        return;
    }
    m_OverheadBytes -= TableBytes(level);
    LowLevelAllocator::Free(table);
}

PointerTable::Table PointerTable::TakeTable(int level)
{
    Table table = m_Pool[level];
    if (table == NULL)
        return NewTable(level);
    m_Pool[level] = reinterpret_cast<Table>(table[1]);
    // Clearing the link makes the table all zero again; left in place, InsertReserved would follow
    // it as a child.
    table[1] = 0;
    m_PoolCount[level]--;
    return table;
}

// One spare per level is enough, since an insertion adds at most one table on each. After a
// failure the spares already gathered stay for the next call.
bool PointerTable::Reserve()
{
    for (int level = 0; level <= kLevels; level++)
    {
        if (m_Spare[level] == NULL)
            m_Spare[level] = TakeTable(level);
        if (m_Spare[level] == NULL)
            return false;
    }
    return true;
}

bool PointerTable::ReserveFor(size_t addresses)
{
    // A leaf covers 32 KiB; a level's blocks of a few hundred bytes fill about one leaf for
    // every 128 addresses, and a last-level table holds 1024 leaves.
    const size_t kMostLeaves = 4096;
    size_t leaves = addresses / 128 + 1;
    if (leaves > kMostLeaves)
        leaves = kMostLeaves;
    // For 1000 addresses this asks for 8 leaves and one table each on levels 2 and 3; levels 0 and
    // 1 rely on their spares. Tables already pooled count towards the target, so repeated calls do
    // not pile up.
    const size_t wanted[kLevels + 1] = { 0, 0, 1, leaves / 1024 + 1, leaves };
    for (int level = 0; level <= kLevels; level++)
    {
        while (m_PoolCount[level] < wanted[level])
        {
            Table table = NewTable(level);
            if (table == NULL)
                return false;
            table[1] = reinterpret_cast<uintptr_t>(m_Pool[level]);
            m_Pool[level] = table;
            m_PoolCount[level]++;
        }
    }
    return Reserve();
}

bool PointerTable::Insert(const void* p)
{
    if (!CanHold(p) || !Reserve())
        return false;
    InsertReserved(p);
    return true;
}

void PointerTable::InsertReserved(const void* p)
{
    uintptr_t address = reinterpret_cast<uintptr_t>(p);
    // A table's count is its child tables (set bits in a leaf), so an insertion along an existing
    // path writes the leaf alone.
    if (m_Root == NULL)
    {
        m_Root = m_Spare[0];
        // The tree now owns the table; a spare still pointing to it would be handed out twice.
        m_Spare[0] = NULL;
    }
    Table table = m_Root;
    for (int level = 0; level < kLeafLevel; level++)
    {
        uintptr_t& slot = table[SlotIndex(address, level)];
        if (slot == 0)
        {
            slot = reinterpret_cast<uintptr_t>(m_Spare[level + 1]);
            m_Spare[level + 1] = NULL;
            table[0]++;
        }
        table = reinterpret_cast<Table>(slot);
    }
    uintptr_t& word = table[SlotIndex(address, kLeafLevel)];
    // A repeated address must not raise the count again, or the leaf would never reach zero in
    // Remove.
    if ((word & LeafBit(address)) != 0)
        return;
    word |= LeafBit(address);
    table[0]++;
}

bool PointerTable::Remove(const void* p)
{
    if (!CanHold(p) || m_Root == NULL)
        return false;
    uintptr_t address = reinterpret_cast<uintptr_t>(p);
    // Tables have no parent links, so the way down is kept for the unwinding. Nothing is changed
    // until the address is known to be registered.
    Table path[kLevels + 1];
    path[0] = m_Root;
    for (int level = 0; level < kLeafLevel; level++)
    {
        path[level + 1] = reinterpret_cast<Table>(path[level][SlotIndex(address, level)]);
        if (path[level + 1] == NULL)
            return false;
    }
    uintptr_t& word = path[kLeafLevel][SlotIndex(address, kLeafLevel)];
    if ((word & LeafBit(address)) == 0)
        return false;
    word &= ~LeafBit(address);

    // An emptied table leaves its parent, which then has one child fewer.
    for (int level = kLeafLevel; level >= 0; level--)
    {
        // A table that still has entries stays linked, so the counts above it remain right.
        // Removing the only address empties all five levels and resets m_Root.
        if (--path[level][0] != 0)
            break;
        if (level == 0)
            m_Root = NULL;
        else
            path[level - 1][SlotIndex(address, level - 1)] = 0;
        // Released only after its parent's slot is cleared, because the table may be freed here or
        // reused elsewhere in the tree.
        ReleaseTable(level, path[level]);
    }
    return true;
}

bool PointerTable::Contains(const void* p) const
{
    if (!CanHold(p))
        return false;
    uintptr_t address = reinterpret_cast<uintptr_t>(p);
    Table table = m_Root;
    // A missing table at any level means that no address in its range is registered.
    for (int level = 0; level < kLeafLevel && table != NULL; level++)
        table = reinterpret_cast<Table>(table[SlotIndex(address, level)]);
    if (table == NULL)
        return false;
    return (table[SlotIndex(address, kLeafLevel)] & LeafBit(address)) != 0;
}
