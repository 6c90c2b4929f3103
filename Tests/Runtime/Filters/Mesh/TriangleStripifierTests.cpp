/*
 * Checks strip building by turning strips back into triangle lists and comparing the triangles
 * with the input, so the order in which triangles come out doesn't matter. StripOf and ListOf make
 * the two conversions, and TriangleSet reduces a list to triangles that compare by vertices and
 * winding. The small cases also pin exact strips, and seeded random grids cover irregular meshes.
 * The last test checks the radix sorter alone, against std::stable_sort.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "Runtime/Filters/Mesh/TriangleStripifier.h"
#include "Tests/Runtime/Filters/Mesh/MeshTestSupport.h"

namespace
{
std::vector<uint32_t> StripOf(const std::vector<uint32_t>& list)
{
    std::vector<uint32_t> strip;
    EXPECT_EQ(1, Stripify(list.data(), uint32_t(list.size()), strip));
    return strip;
}

std::vector<uint32_t> ListOf(const std::vector<uint32_t>& strip)
{
    // The strip reader takes 16-bit indices, so an index of 65536 or more would be cut short here.
    std::vector<uint16_t> narrow(strip.begin(), strip.end());
    std::vector<uint32_t> list;
    AppendStripAsTriangles(narrow.data(), uint32_t(narrow.size()), list);
    return list;
}

// A triangle rotated to start at its smallest index: equal for equal windings.
std::vector<uint32_t> Canonical(uint32_t a, uint32_t b, uint32_t c)
{
    // Rotation keeps the winding: (2, 0, 1) and (1, 2, 0) both become (0, 1, 2), while the
    // mirrored (0, 2, 1) stays as it is and compares unequal.
    if (b < a && b < c)
        return { b, c, a };
    if (c < a && c < b)
        return { c, a, b };
    return { a, b, c };
}

std::multiset<std::vector<uint32_t> > TriangleSet(const std::vector<uint32_t>& list)
{
    // A multiset, so that a triangle emitted twice doesn't match a list that holds it once.
    std::multiset<std::vector<uint32_t> > set;
    for (size_t i = 0; i + 2 < list.size(); i += 3)
        set.insert(Canonical(list[i], list[i + 1], list[i + 2]));
    return set;
}
} // namespace

TEST(TriangleStripifier, TheSmallCases)
{
    struct Case
    {
        std::vector<uint32_t> list;
        std::vector<uint32_t> strip;
    };
    // In the third case 1, 5, 5 joins two separate triangles. Three joining indices put 5, 3, 4 at
    // position 6, an even one, where the winding isn't flipped.
    const Case cases[] = {
        { { 0, 1, 2 }, { 2, 0, 1 } },
        { { 0, 1, 2, 2, 1, 3 }, { 3, 2, 1, 0 } },
        { { 0, 1, 2, 3, 4, 5 }, { 2, 0, 1, 1, 5, 5, 5, 3, 4 } },
        { { 0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5, 4, 5, 6 }, { 0, 1, 2, 3, 4, 5, 6 } },
    };
    for (const Case& c : cases)
    {
        std::vector<uint32_t> strip = StripOf(c.list);
        EXPECT_EQ(c.strip, strip);
        EXPECT_EQ(TriangleSet(c.list), TriangleSet(ListOf(strip)));
    }
    EXPECT_EQ((std::vector<uint32_t>{ 2, 0, 1 }), ListOf({ 2, 0, 1 }));
    // Windows at odd positions swap their first two indices: (2, 1, 0) at position 1 comes out as
    // (1, 2, 0).
    EXPECT_EQ((std::vector<uint32_t>{ 3, 2, 1, 1, 2, 0 }), ListOf({ 3, 2, 1, 0 }));
    EXPECT_EQ((std::vector<uint32_t>{ 2, 0, 1, 5, 3, 4 }), ListOf({ 2, 0, 1, 1, 5, 5, 5, 3, 4 }));
}

TEST(TriangleStripifier, AnEdgeOfThreeTrianglesIsRefused)
{
    // All three triangles use the edge 0-1. The refusal must leave the caller's output as it was,
    // hence the two marker values.
    const std::vector<uint32_t> list = { 0, 1, 2, 1, 0, 3, 0, 1, 4 };
    std::vector<uint32_t> output = { 9, 9 };
    EXPECT_EQ(0, Stripify(list.data(), uint32_t(list.size()), output));
    EXPECT_EQ((std::vector<uint32_t>{ 9, 9 }), output);
    TriangleStripifier stripifier;
    EXPECT_FALSE(stripifier.Init(3, nullptr, list.data()));
    StripifyResult result;
    EXPECT_FALSE(stripifier.Compute(result));
}

TEST(TriangleStripifier, RepeatedIndicesMakeDegenerateWindows)
{
    // Windows (0, 1, 1) and (1, 1, 2) are degenerate, which leaves (1, 2, 3). The conversion
    // returns the indices written, 3, and not the triangles.
    const uint16_t strip[5] = { 0, 1, 1, 2, 3 };
    EXPECT_EQ(1u, CountStripTriangles(strip, 5));
    uint16_t out16[3];
    EXPECT_EQ(3u, ConvertStripToTriangleList(strip, 5, out16));
    EXPECT_EQ((std::vector<uint16_t>{ 1, 2, 3 }), std::vector<uint16_t>(out16, out16 + 3));
    EXPECT_EQ(0u, CountStripTriangles(strip, 2));
}

TEST(TriangleStripifier, RandomGridMeshesComeBackWithEveryTriangleOnceAndItsWinding)
{
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round)
    {
        const int width = 1 + int(random() % 9), height = 1 + int(random() % 7);
        std::vector<SInt32> grid = GridTriangles(width, height);
        std::vector<uint32_t> list;
        // Drop some triangles, flip the diagonal of some cells, shuffle the order.
        std::vector<std::vector<uint32_t> > triangles;
        for (size_t t = 0; t < grid.size(); t += 6)
        {
            // The cell's corners in winding order are a, b, d, c, so both splits below, along a-d
            // or b-c, face the same way.
            const uint32_t a = grid[t], b = grid[t + 1], d = grid[t + 2], c = grid[t + 5];
            if (random() % 2)
                triangles.insert(triangles.end(), { { a, b, d }, { a, d, c } });
            else
                triangles.insert(triangles.end(), { { a, b, c }, { b, d, c } });
        }
        std::shuffle(triangles.begin(), triangles.end(), random);
        // Drops at most a third: of 6 triangles, 0 to 2 go. The shuffle before it makes the holes
        // fall anywhere in the grid.
        const size_t kept = std::max<size_t>(1, triangles.size() - random() % (triangles.size() / 3 + 1));
        for (size_t t = 0; t < kept; ++t)
        {
            const int rotation = int(random() % 3);
            for (int k = 0; k < 3; ++k)
                list.push_back(triangles[t][(k + rotation) % 3]);
        }
        std::vector<uint32_t> strip = StripOf(list);
        EXPECT_EQ(TriangleSet(list), TriangleSet(ListOf(strip))) << "round " << round;
        std::vector<uint16_t> narrow(strip.begin(), strip.end());
        // Only windows with three different indices count, so joins between strips must add none.
        EXPECT_EQ(kept, CountStripTriangles(narrow.data(), uint32_t(narrow.size()))) << "round " << round;
    }
}

TEST(RadixSorter, SuccessiveSortsOrderByTheLastKeyFirst)
{
    std::mt19937 random(5);
    std::vector<uint32_t> first(500), second(500);
    for (size_t i = 0; i < first.size(); ++i)
    {
        // Keys run from -3 to 3 as unsigned bit patterns, which the signed flag of the first sort
        // must put in numeric order.
        first[i] = uint32_t(random() % 7) - 3;
        second[i] = random() % 300;
    }
    RadixSorter sorter;
    sorter.Sort(first.data(), 500, true);
    const uint32_t* ranks = sorter.Sort(second.data(), 500, false);
    std::vector<uint32_t> expected(500);
    for (uint32_t i = 0; i < 500; ++i)
        expected[i] = i;
    // The second sort starts from the ranks of the first, so equal second keys stay ordered by the
    // first key, and full ties by index. With 500 values below 300, ties are certain.
    std::stable_sort(expected.begin(), expected.end(), [&](uint32_t a, uint32_t b) {
        return second[a] != second[b] ? second[a] < second[b] : int32_t(first[a]) < int32_t(first[b]);
    });
    EXPECT_EQ(expected, std::vector<uint32_t>(ranks, ranks + 500));
}
