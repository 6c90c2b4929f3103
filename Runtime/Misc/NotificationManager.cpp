/*
 * Delivers notification messages to native callbacks, keyed by the object that sent them. The
 * constructor numbers the registered notification messages, and that number picks the table in
 * which AddObserver, RemoveObserver and PostNotification work. Posts arrive through a function
 * installed by InitializeClass, which looks the manager up anew for each message and drops the
 * message when there is none.
 */
#include "Runtime/Misc/Private/NotificationManager.h"

#include <string.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageIdentifier.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
void PostToNotificationManager(const MessageIdentifier& message, Object* sender)
{
    NotificationManager* manager = GetNotificationManager();
    if (manager != NULL)
        manager->PostNotification(message, sender);
}
} // namespace

NotificationManager::NotificationManager(MemLabelId label, ObjectCreationMode mode) : GlobalGameManager(label, mode)
{
    // One table per entry of the sorted list. The inner search below stores an entry's position as
    // the messageID, so with a matching name in third place the ID is 2 and its observers live in
    // m_Tables[2].
    MessageIdentifier::SortedMessages sorted = MessageIdentifier::GetSortedMessages(true);
    m_Tables.resize(sorted.size(), ObserverTable(std::less<SInt32>(), stl_allocator<std::pair<const SInt32, Observer> >(kMemBaseObject)));

    MessageIdentifier::RegisteredMessages& registered = MessageIdentifier::GetRegisteredMessages();
    for (size_t i = 0; i < registered.size(); i++)
    {
        if (!registered[i]->IsNotification())
            continue;
        int index = 0;
        for (MessageIdentifier::SortedMessages::const_iterator s = sorted.begin(); s != sorted.end(); ++s, ++index)
        {
            if (strcmp(s->messageName, registered[i]->messageName) == 0)
            {
                registered[i]->messageID = index;
                break;
            }
        }
    }
}

NotificationManager::ObserverTable* NotificationManager::GetTable(const MessageIdentifier& message)
{
    // The unsigned cast lets one comparison reject negative IDs too: -1 turns into 4294967295,
    // which is past the end.
    if (!message.IsNotification() || (unsigned)message.messageID >= m_Tables.size())
    {
        ErrorString(Format("%s is not a notification message", message.messageName));
        return NULL;
    }
    return &m_Tables[message.messageID];
}

void NotificationManager::AddObserver(const MessageIdentifier& message, NotificationCallback callback, void* userData, Object* observed)
{
    ObserverTable* table = GetTable(message);
    if (table == NULL || callback == NULL)
        return;
    // An observer without an object goes under key 0, the key PostNotification uses for a null
    // sender; a post from a real sender does not fall back to it.
    Observer observer = { observed != NULL ? observed->GetInstanceID() : 0, userData, callback };
    table->insert(std::make_pair(observer.observedInstanceID, observer));
}

bool NotificationManager::RemoveObserver(const MessageIdentifier& message, void* userData)
{
    ObserverTable* table = GetTable(message);
    if (table == NULL)
        return false;
    bool removed = false;
    for (ObserverTable::iterator i = table->begin(); i != table->end();)
    {
        // Only userData is compared, so records with different callbacks or observed objects go
        // together. Erase returns the next record, so the iterator is not advanced again.
        if (i->second.userData == userData)
        {
            i = table->erase(i);
            removed = true;
        }
        else
            ++i;
    }
    return removed;
}

void NotificationManager::PostNotification(const MessageIdentifier& message, Object* sender)
{
    ObserverTable* table = GetTable(message);
    if (table == NULL)
        return;
    SInt32 key = sender != NULL ? sender->GetInstanceID() : 0;
    ObserverTable::iterator found = table->lower_bound(key);
    if (found == table->end() || found->first != key)
        return;
    // The callback may remove its own record.
    Observer observer = found->second;
    observer.callback(sender, observer.userData);
}

void NotificationManager::InitializeClass()
{
    Vorna::SetPostNotificationFunction(&PostToNotificationManager);
}

void NotificationManager::CleanupClass()
{
    Vorna::SetPostNotificationFunction(NULL);
}

NotificationManager* GetNotificationManager()
{
    return CastByClassID<NotificationManager>(GetManager(ManagerTable::kNotificationManager));
}

IMPLEMENT_CLASS_HAS_INIT(NotificationManager)
