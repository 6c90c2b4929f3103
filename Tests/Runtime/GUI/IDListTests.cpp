/*
 * Checks that an IDList gives the same control IDs for the same sequence of hints in every frame.
 * ResetIdx rewinds the position, and CalculateNextFromHintList then searches from there on,
 * returning the ID of a matching entry or adding an entry with a fresh ID when none is left ahead.
 */
#include <gtest/gtest.h>

#include "Runtime/GUI/IDList.h"

TEST(IDList, TheSameHintsInTheSameOrderKeepTheirIDsAcrossFrames)
{
    IDList list;
    const int hints[] = { 5, 7, 5, 9 };
    std::vector<int> first;
    for (int frame = 0; frame < 3; frame++)
    {
        list.ResetIdx();
        std::vector<int> ids;
        for (int hint : hints)
            ids.push_back(list.CalculateNextFromHintList(hint));
        if (frame == 0)
            first = ids;
        EXPECT_EQ(first, ids);
    }
    EXPECT_EQ(4u, list.GetEntryCount());
    // Hint 5 comes twice and must give two IDs: the second search starts behind the first hit.
    EXPECT_NE(first[0], first[2]);
    // A new hint takes the counter's next value, never one handed out before.
    const int next = PeekNextGUIControlID();
    list.ResetIdx();
    EXPECT_EQ(next, list.CalculateNextFromHintList(11));
    EXPECT_EQ(next + 1, PeekNextGUIControlID());
}

TEST(IDList, SkipMovesToAKnownIDAndIgnoresAnUnknownOne)
{
    IDList list;
    const int a = list.CalculateNextFromHintList(1);
    const int b = list.CalculateNextFromHintList(2);
    list.CalculateNextFromHintList(3);
    list.ResetIdx();
    list.SkipToControlID(b);
    EXPECT_EQ(1, list.GetPosition());
    // The entry of a has index 0, behind the position 1, and a skip does not move backwards.
    list.SkipToControlID(a);
    EXPECT_EQ(1, list.GetPosition());
    list.SkipToControlID(123456);
    EXPECT_EQ(1, list.GetPosition());
    EXPECT_EQ(b, list.CalculateNextFromHintList(2));
}

TEST(IDList, AHintFoundWithIDZeroGetsAFreshEntry)
{
    IDList list;
    IDListRecord record = { &list, 0 };
    EXPECT_EQ(&list, IDListFromRecord(&record));
    EXPECT_EQ(nullptr, IDListFromRecord(nullptr));
    const int a = list.CalculateNextFromHintList(4);
    list.ResetIdx();
    EXPECT_EQ(a, list.CalculateNextFromHintList(4));
    // Past the entries: the same hint again is a new control.
    const int b = list.CalculateNextFromHintList(4);
    EXPECT_NE(a, b);
    EXPECT_EQ(2u, list.GetEntryCount());
    EXPECT_EQ(2, list.GetPosition());
}
