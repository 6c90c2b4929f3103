/*
 * Posts notifications through the shared center and records which observers hear them, in one list
 * so that order shows too. The center outlives the test, so it is reset at both ends; the
 * observers refer to local variables.
 */
#include "Platform/UIKit/NSNotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(NSNotificationCenterTests, ObserversByNameInOrderAndRemovable)
{
    NSNotificationCenter& center = NSNotificationCenter::defaultCenter();
    center.reset();
    std::vector<std::string> seen;
    const int a = center.addObserverForName("kVornaViewWillRotate", [&](const NSNotification& n) { seen.push_back("a " + n.name); });
    // An empty name observes notifications of every name posted here.
    center.addObserverForName("", [&](const NSNotification& n) { seen.push_back("all " + n.name); });
    // An observer that removes another while the notification is being delivered.
    int self = 0;
    // The id is known only after this call returns, so the lambda takes self by reference and
    // reads it at delivery.
    self = center.addObserverForName("kVornaViewDidRotate", [&](const NSNotification&) {
        seen.push_back("once");
        center.removeObserver(self);
    });
    center.postNotificationName("kVornaViewWillRotate", nullptr);
    center.postNotificationName("kVornaViewDidRotate", nullptr);
    center.postNotificationName("kVornaViewDidRotate", nullptr);
    center.removeObserver(a);
    center.postNotificationName("kVornaViewWillRotate", nullptr);
    EXPECT_EQ((std::vector<std::string>{"a kVornaViewWillRotate", "all kVornaViewWillRotate", "all kVornaViewDidRotate",
                                        "once", "all kVornaViewDidRotate", "all kVornaViewWillRotate"}),
              seen);
    center.reset();
}
}
