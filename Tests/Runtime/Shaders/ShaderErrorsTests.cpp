/*
 * Checks the list that collects shader compile messages. Entries go in through AddError with a
 * message, a line and a warning flag, and are read back sorted by line, then message, with repeats
 * merged. HasErrors depends on the flags of the stored entries.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Shaders/Base/ShaderErrors.h"

TEST(ShaderErrors, OrderedByLineThenMessage)
{
    ShaderErrors errors;
    errors.AddError("a", 5, false);
    errors.AddError("b", 2, false);
    errors.AddError("a", 1, false);
    errors.AddError("B", 2, true);

    std::vector<std::pair<int, std::string>> got;
    for (const ShaderError& e : errors.GetErrors())
        got.push_back(std::make_pair(e.line, e.message));
    const std::vector<std::pair<int, std::string>> expected = {
        { 1, "a" }, { 2, "B" }, { 2, "b" }, { 5, "a" }
    };
    EXPECT_EQ(expected, got);
    for (const ShaderError& e : errors.GetErrors())
        EXPECT_TRUE(e.file.empty());
}

TEST(ShaderErrors, SameLineAndMessageKeepsTheFirstEntry)
{
    ShaderErrors errors;
    errors.AddError("dup", 3, true);
    // The flag is not part of an entry's identity, so the second call is dropped and the first
    // severity stays.
    errors.AddError("dup", 3, false);
    ASSERT_EQ(1u, errors.GetCount());
    EXPECT_TRUE(errors.GetErrors().begin()->warning);
    EXPECT_FALSE(errors.HasErrors());

    ShaderErrors reversed;
    reversed.AddError("dup", 3, false);
    reversed.AddError("dup", 3, true);
    ASSERT_EQ(1u, reversed.GetCount());
    EXPECT_TRUE(reversed.HasErrors());
}

TEST(ShaderErrors, WarningsAloneAreNoErrorsAndClearEmpties)
{
    ShaderErrors errors;
    EXPECT_FALSE(errors.HasErrors());
    // Lines -1 and 0 are accepted like others.
    errors.AddError("w1", -1, true);
    errors.AddError("w2", 0, true);
    EXPECT_FALSE(errors.HasErrors());
    errors.AddError("e", 7, false);
    EXPECT_TRUE(errors.HasErrors());
    errors.Clear();
    EXPECT_TRUE(errors.IsEmpty());
    EXPECT_FALSE(errors.HasErrors());
}
