/*
 * Keeps the observers of one shared centre and calls the matching ones on the thread that posts. A
 * post works from a snapshot of tokens, so blocks may change the list while it runs, and an
 * orientation post ends by having the view controllers re-check the rotation.
 */
#include "Platform/UIKit/NSNotificationCenter.h"

#include "Platform/UIKit/UIDevice.h"
#include "Platform/UIKit/UIViewController.h"

#include <algorithm>

NSNotificationCenter& NSNotificationCenter::defaultCenter()
{
    static NSNotificationCenter* center = new NSNotificationCenter;
    return *center;
}

int NSNotificationCenter::addObserverForName(const std::string& name, std::function<void(const NSNotification&)> block)
{
    // Tokens start at 1, so 0 tells the caller that nothing was registered.
    if (!block)
        return 0;
    const int token = m_NextToken++;
    m_Observers.push_back(Observer{token, name, std::move(block)});
    return token;
}

void NSNotificationCenter::removeObserver(int token)
{
    m_Observers.erase(std::remove_if(m_Observers.begin(), m_Observers.end(),
                                     [token](const Observer& o) { return o.token == token; }),
                      m_Observers.end());
}

void NSNotificationCenter::postNotificationName(const std::string& name, const void* object, const void* userInfo)
{
    const NSNotification notification{name, object, userInfo};
    // Observers may add or remove observers while they run: each one is looked up afresh.
    std::vector<int> tokens;
    for (const Observer& o : m_Observers)
        if (o.name.empty() || o.name == name)
            tokens.push_back(o.token);
    for (int token : tokens)
    {
        // The copy keeps the callable alive if the block removes its own observer; a token removed
        // meanwhile finds no block and is skipped.
        std::function<void(const NSNotification&)> block;
        for (const Observer& o : m_Observers)
            if (o.token == token)
                block = o.block;
        if (block)
            block(notification);
    }
    if (name == UIDeviceOrientationDidChangeNotification)
        UIViewController::attemptRotationToDeviceOrientation();
}

void NSNotificationCenter::reset()
{
    m_Observers.clear();
}
