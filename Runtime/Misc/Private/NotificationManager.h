#pragma once

#include <map>
#include <vector>

#include "Runtime/Allocator/STLAllocator.h"
#include "Runtime/BaseClasses/GameManager.h"

struct MessageIdentifier;

// Delivers the notification-only messages from one object to the observers registered for
// exactly that object; at most one observer (the first registered) per post.
class NotificationManager : public GlobalGameManager
{
    REGISTER_DERIVED_CLASS(NotificationManager, GlobalGameManager)

public:
    typedef void (*NotificationCallback)(Object* sender, void* userData);

    struct Observer
    {
        SInt32 observedInstanceID;
        void* userData;
        NotificationCallback callback;
    };

    // Numbers the notification-only messages among themselves, in name order.
    NotificationManager(MemLabelId label, ObjectCreationMode mode);

    // A null observed object is keyed 0.
    void AddObserver(const MessageIdentifier& message, NotificationCallback callback, void* userData, Object* observed);
    bool RemoveObserver(const MessageIdentifier& message, void* userData);
    void PostNotification(const MessageIdentifier& message, Object* sender);

    static void InitializeClass();
    static void CleanupClass();

private:
    typedef std::multimap<SInt32, Observer, std::less<SInt32>, stl_allocator<std::pair<const SInt32, Observer> > > ObserverTable;

    // Null for a message that is not a numbered notification (reported).
    ObserverTable* GetTable(const MessageIdentifier& message);

    std::vector<ObserverTable> m_Tables;
};

// The manager in its manager-table slot; null when there is none.
NotificationManager* GetNotificationManager();

int RegisterClass_NotificationManager();
