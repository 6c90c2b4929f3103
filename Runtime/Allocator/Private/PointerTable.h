#pragma once

#include <stddef.h>
#include <stdint.h>

// Answers whether an address was registered: a radix table over 57-bit addresses at 8-byte
// granularity. Tables are made zero-filled when first needed and freed when they empty again.
// Not synchronised; the owning allocator locks around it.
class PointerTable
{
public:
    enum { kLevels = 4, kGranularityShift = 3, kAddressBits = 57 };

    // Table bytes are added to and removed from overheadBytes.
    explicit PointerTable(size_t& overheadBytes);
    ~PointerTable();
    PointerTable(const PointerTable&) = delete;
    PointerTable& operator=(const PointerTable&) = delete;

    // Makes sure the next InsertReserved cannot fail for want of memory.
    bool Reserve();
    // Sets aside the tables about this many more addresses would need, so that the insertions
    // take ready tables. Best effort: false when memory ran out on the way.
    bool ReserveFor(size_t addresses);
    // False when the address cannot be held or memory for a table is missing.
    bool Insert(const void* p);
    // Only after a successful Reserve with no insertion in between.
    void InsertReserved(const void* p);
    bool Remove(const void* p);
    bool Contains(const void* p) const;

    static bool CanHold(const void* p);

private:
    // A table is its count word followed by its slots (child addresses, or bitmap words for a leaf).
    typedef uintptr_t* Table;
    Table NewTable(int level);
    void ReleaseTable(int level, Table table);
    void FreeTree(int level, Table table);
    // A table of the level: the spare pool's first, else a new one.
    Table TakeTable(int level);

    Table m_Root;
    Table m_Spare[kLevels + 1];
    // Zero-filled tables set aside by ReserveFor, chained through their first slot.
    Table m_Pool[kLevels + 1];
    size_t m_PoolCount[kLevels + 1];
    size_t& m_OverheadBytes;
};
