#pragma once

#include <functional>
#include <string>
#include <vector>

struct NSNotification
{
    std::string name;
    const void* object;
    // What the poster documents for the name; null for none.
    const void* userInfo = nullptr;
};

// The default notification centre: observers by name, called synchronously by post in the order
// they were added. The device-orientation notification also makes UIKit re-check the rotation.
class NSNotificationCenter
{
public:
    static NSNotificationCenter& defaultCenter();

    // An empty name observes every notification. Returns a token for removeObserver.
    int addObserverForName(const std::string& name, std::function<void(const NSNotification&)> block);
    void removeObserver(int token);
    void postNotificationName(const std::string& name, const void* object, const void* userInfo = nullptr);

    // Test control: forgets every observer.
    void reset();

private:
    NSNotificationCenter() = default;
    struct Observer
    {
        int token;
        std::string name;
        std::function<void(const NSNotification&)> block;
    };
    std::vector<Observer> m_Observers;
    int m_NextToken = 1;
};
