/*
 * Checks that window keys posted by PostWindowKey wait in the main run loop and reach the
 * installed handler only when the loop runs, in posting order. The handler is looked up at
 * delivery, so a key that comes up while none is set is lost.
 */
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/NativeWindow.h"
#include "Platform/UIKit/UIKitTestControl.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
class NativeWindowTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetUIKitForTests();
        loop.useManualClock(100);
    }
    void TearDown() override
    {
        // The handlers capture local variables of the tests by reference, so none may stay
        // installed after a test ends.
        SetWindowKeyHandler(nullptr);
        ResetUIKitForTests();
    }
    NSRunLoop& loop = NSRunLoop::mainRunLoop();
};

TEST_F(NativeWindowTests, PostedKeysReachTheKeyHandlerFromTheRunLoopInOrder)
{
    std::vector<std::pair<int, bool>> keys;
    SetWindowKeyHandler([&](int key, bool down) { keys.emplace_back(key, down); });
    PostWindowKey(27, true);
    PostWindowKey(27, false);
    PostWindowKey(273, true);
    EXPECT_TRUE(keys.empty()) << "not before the run loop delivers";
    // Three runs are enough even if each returns after a single key.
    for (int i = 0; i < 3; ++i)
        loop.runInMode(kCFRunLoopDefaultMode, 0.01, true);
    const std::vector<std::pair<int, bool>> expected = {{27, true}, {27, false}, {273, true}};
    EXPECT_EQ(expected, keys);
}

TEST_F(NativeWindowTests, AKeyPostedWithoutAHandlerIsDropped)
{
    SetWindowKeyHandler(nullptr);
    PostWindowKey(27, true);
    // The key counts as a handled source although nobody received it, so it has left the queue
    // before the second handler is set.
    EXPECT_EQ(kCFRunLoopRunHandledSource, loop.runInMode(kCFRunLoopDefaultMode, 1, true));
    std::vector<int> keys;
    SetWindowKeyHandler([&](int key, bool) { keys.push_back(key); });
    loop.runInMode(kCFRunLoopDefaultMode, 0.01, true);
    EXPECT_TRUE(keys.empty());
}
} // namespace
