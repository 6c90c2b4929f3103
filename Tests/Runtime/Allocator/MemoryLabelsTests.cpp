/*
 * Pins the number and name of memory labels, the pairing of each ordinary label with its temporary
 * twin, and the null name given to numbers outside the built-in range.
 */
#include "Runtime/Allocator/MemoryMacros.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct LabelCase
{
    const MemLabelId* variable;
    int number;
    const char* name;
};

// Samples from both halves of the numbering. A twin lies 74 above its label: MemoryProfilerString
// is 39 and its twin 113.
const LabelCase kLabelCases[] = {
    { &kMemDefault, 0, "Default" },
    { &kMemPermanent, 1, "Permanent" },
    { &kMemNewDelete, 2, "NewDelete" },
    { &kMemBaseObject, 29, "BaseObject" },
    { &kMemTempOverflow, 34, "TempOverflow" },
    { &kMemMemoryProfilerString, 39, "MemoryProfilerString" },
    { &kMemSTL, 43, "STL" },
    { &kMemDynamicArray, 44, "DynamicArray" },
    { &kMemPoolAlloc, 47, "PoolAlloc" },
    { &kMemNavigation, 48, "Navigation" },
    { &kMemPS3RSXBuffers, 72, "PS3RSXBuffers" },
    { &kMemDefaultTemp, 74, "DefaultTemp" },
    { &kMemPermanentTemp, 75, "PermanentTemp" },
    { &kMemMemoryProfilerStringTemp, 113, "MemoryProfilerStringTemp" },
    { &kMemPS3RSXBuffersTemp, 146, "PS3RSXBuffersTemp" },
};
} // namespace

TEST(MemoryLabels, VariablesHoldTheirNumbersAndNames)
{
    InitializeMemoryLabels();
    for (const LabelCase& c : kLabelCases)
    {
        EXPECT_EQ(c.number, *c.variable) << c.name;
        ASSERT_NE(nullptr, GetMemoryLabelName(c.number));
        EXPECT_EQ(std::string(c.name), GetMemoryLabelName(c.number));
    }
}

TEST(MemoryLabels, EveryTemporaryTwinIsNamedAfterItsLabel)
{
    // Covers labels 0 to 72; the separator at 73 has no twin.
    for (int i = 0; i < kMemLabelSeparator; i++)
        EXPECT_EQ(std::string(GetMemoryLabelName(i)) + "Temp", GetMemoryLabelName(kMemFirstTempLabel + i)) << i;
}

TEST(MemoryLabels, SeparatorAndCustomLabels)
{
    EXPECT_EQ(std::string("MemLabelSeperator"), GetMemoryLabelName(73));
    // The last twin is 146, so 147 is the first number without a built-in name.
    EXPECT_EQ(nullptr, GetMemoryLabelName(147));
    EXPECT_EQ(nullptr, GetMemoryLabelName(-1));
}
