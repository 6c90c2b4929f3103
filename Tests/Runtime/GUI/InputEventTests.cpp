/*
 * Checks the default values of an InputEvent and that copying and assigning give each event its
 * own command name string.
 */
#include <gtest/gtest.h>

#include "Runtime/GUI/InputEvent.h"

TEST(InputEvent, ADefaultEventIsIgnoreWithNothingSet)
{
    InputEvent event;
    EXPECT_EQ(InputEvent::kIgnore, event.type);
    EXPECT_EQ(0.0f, event.mousePosition.x);
    EXPECT_EQ(0, event.button);
    EXPECT_EQ(nullptr, event.commandName);
}

TEST(InputEvent, CopiesOwnTheirCommandName)
{
    InputEvent a;
    a.type = InputEvent::kKeyDown;
    a.keyCode = 97;
    a.SetCommandName("Copy");
    InputEvent b(a);
    ASSERT_NE(nullptr, b.commandName);
    EXPECT_NE(a.commandName, b.commandName);
    EXPECT_STREQ("Copy", b.commandName);
    EXPECT_EQ(97, b.keyCode);

    InputEvent c;
    c.SetCommandName("Old");
    c = a;
    EXPECT_STREQ("Copy", c.commandName);
    EXPECT_NE(a.commandName, c.commandName);
    // Self-assignment must not lose the string, which is both source and target here.
    c = c;
    EXPECT_STREQ("Copy", c.commandName);
    InputEvent none;
    // A null name replaces the old string instead of leaving it in place.
    c = none;
    EXPECT_EQ(nullptr, c.commandName);
}
