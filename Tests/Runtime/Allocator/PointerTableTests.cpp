/*
 * Checks a set of addresses that stores its members in tables allocated on demand. The caller
 * supplies the overhead counter, which the table keeps up to date, so the tests can see when table
 * memory is taken or released. Insert may allocate; Reserve allocates in advance so that a
 * following InsertReserved does not have to.
 */
#include "Runtime/Allocator/Private/PointerTable.h"

#include <gtest/gtest.h>
#include <stdint.h>

#include <vector>

namespace
{
const void* Address(uint64_t value)
{
    return reinterpret_cast<const void*>(uintptr_t(value));
}
} // namespace

TEST(PointerTable, RemembersAddressesAcrossTheWholeRange)
{
    size_t overhead = 0;
    PointerTable table(overhead);
    // The last entry, 2^57 - 8, is the highest multiple of 8 below the limit that the next test
    // probes.
    const uint64_t addresses[] = { 0x8, 0x1000, 0x55555555a000ull, 0x55555555a008ull, 0x7ffff7a00010ull,
                                   0x7ffffffffff8ull, 0x00ff000000000000ull, (1ull << 57) - 8 };
    for (uint64_t a : addresses)
        EXPECT_FALSE(table.Contains(Address(a)));
    for (uint64_t a : addresses)
        ASSERT_TRUE(table.Insert(Address(a)));
    for (uint64_t a : addresses)
    {
        EXPECT_TRUE(table.Contains(Address(a)));
        // The neighbour 8 bytes up must be absent, except after 0x55555555a000, whose neighbour is
        // itself in the list. For the last entry the neighbour is 2^57, which Contains must answer
        // with false.
        EXPECT_FALSE(table.Contains(Address(a + 8)) && a + 8 != 0x55555555a008ull);
    }
    EXPECT_GT(overhead, 0u);
    for (uint64_t a : addresses)
        EXPECT_TRUE(table.Remove(Address(a)));
    for (uint64_t a : addresses)
        EXPECT_FALSE(table.Contains(Address(a)));
    EXPECT_FALSE(table.Remove(Address(0x1000)));
}

TEST(PointerTable, RefusesWhatItCannotHold)
{
    size_t overhead = 0;
    PointerTable table(overhead);
    EXPECT_FALSE(table.Insert(Address(1ull << 57)));
    EXPECT_FALSE(table.Insert(Address(0xffff800000000000ull)));
    // 0x1004 is a multiple of 4 but not of 8, so it is refused rather than rounded to 0x1000.
    EXPECT_FALSE(table.Insert(Address(0x1004)));
    EXPECT_FALSE(table.Contains(Address(0x1004)));
    EXPECT_FALSE(table.Contains(nullptr));
    // Refusal happens before any table is allocated.
    EXPECT_EQ(0u, overhead);
}

TEST(PointerTable, InsertingTwiceCountsOnce)
{
    size_t overhead = 0;
    PointerTable table(overhead);
    ASSERT_TRUE(table.Insert(Address(0x2000)));
    ASSERT_TRUE(table.Insert(Address(0x2000)));
    ASSERT_TRUE(table.Insert(Address(0x2008)));
    // One Remove undoes both inserts, while the adjacent 0x2008 must survive it.
    EXPECT_TRUE(table.Remove(Address(0x2000)));
    EXPECT_FALSE(table.Contains(Address(0x2000)));
    EXPECT_TRUE(table.Contains(Address(0x2008)));
    EXPECT_TRUE(table.Remove(Address(0x2008)));
    EXPECT_FALSE(table.Contains(Address(0x2008)));
}

TEST(PointerTable, EmptiedTablesAreFreedDownToOneSparePerLevel)
{
    size_t overhead = 0;
    PointerTable table(overhead);
    ASSERT_TRUE(table.Reserve());
    // The baseline is read after Reserve because the spares stay allocated once the table is empty
    // again.
    size_t spares = overhead;
    std::vector<uint64_t> addresses;
    // A stride of 0x9000 spreads the addresses over about 70 MiB, so many tables are needed, and
    // the small offset varies the position. For i = 7 the address is 0x100000000 + 0x3F000 + 0x10
    // = 0x10003F010.
    for (uint64_t i = 0; i < 2000; i++)
        addresses.push_back(0x100000000ull + i * 0x9000 + (i % 5) * 8);
    for (uint64_t a : addresses)
        ASSERT_TRUE(table.Insert(Address(a)));
    EXPECT_GT(overhead, spares);
    for (uint64_t a : addresses)
        ASSERT_TRUE(table.Contains(Address(a)));
    for (uint64_t a : addresses)
        ASSERT_TRUE(table.Remove(Address(a)));
    EXPECT_EQ(spares, overhead);
}

TEST(PointerTable, ReservedInsertionNeedsNoMemory)
{
    size_t overhead = 0;
    PointerTable table(overhead);
    ASSERT_TRUE(table.Reserve());
    size_t reserved = overhead;
    // There is no result to test here, so Reserve must have succeeded beforehand.
    table.InsertReserved(Address(0x7f0000001000ull));
    EXPECT_TRUE(table.Contains(Address(0x7f0000001000ull)));
    EXPECT_EQ(reserved, overhead) << "the spares became the path";
}
