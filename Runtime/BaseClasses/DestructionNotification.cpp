/*
 * Keeps track of which receivers want to hear of which object's destruction. Two maps hold each
 * pair in both directions, so that either side can leave without a search through all the others.
 * Each function that changes one map changes the other to match. An entry whose list runs empty is
 * erased.
 */
#include "Runtime/BaseClasses/DestructionNotification.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace
{
struct DestructionNotifications
{
    std::unordered_map<Object*, std::vector<DestructionReceiver*> > receiversOfObject;
    std::unordered_map<DestructionReceiver*, std::vector<Object*> > objectsOfReceiver;
};

DestructionNotifications& GetDestructionNotifications()
{
    static DestructionNotifications s_Notifications;
    return s_Notifications;
}

template<class Vector, class Value>
void EraseValue(Vector& values, const Value& value)
{
    // Removes every equal value and keeps the order of the others; a value that is not there
    // changes nothing.
    values.erase(std::remove(values.begin(), values.end(), value), values.end());
}
} // namespace

void AddDestructionNotification(Object* object, DestructionReceiver* receiver)
{
    if (object == nullptr || receiver == nullptr)
        return;
    DestructionNotifications& all = GetDestructionNotifications();
    std::vector<DestructionReceiver*>& receivers = all.receiversOfObject[object];
    // Checking one direction is enough, since both maps hold the same pairs. An entry just created
    // by the look-up above is empty, so it cannot leave here without a receiver.
    if (std::find(receivers.begin(), receivers.end(), receiver) != receivers.end())
        return;
    receivers.push_back(receiver);
    all.objectsOfReceiver[receiver].push_back(object);
}

void RemoveDestructionNotifications(DestructionReceiver* receiver)
{
    DestructionNotifications& all = GetDestructionNotifications();
    auto found = all.objectsOfReceiver.find(receiver);
    if (found == all.objectsOfReceiver.end())
        return;
    // The loop erases from the other map only, so the list it walks stays valid; its own entry
    // goes last.
    for (Object* object : found->second)
    {
        auto receivers = all.receiversOfObject.find(object);
        if (receivers == all.receiversOfObject.end())
            continue;
        EraseValue(receivers->second, receiver);
        if (receivers->second.empty())
            all.receiversOfObject.erase(receivers);
    }
    all.objectsOfReceiver.erase(found);
}

bool HasDestructionNotifications()
{
    // Relies on empty lists being erased at once: an entry left without receivers would make this
    // true.
    return !GetDestructionNotifications().receiversOfObject.empty();
}

void NotifyObjectDestroyed(Object* object)
{
    DestructionNotifications& all = GetDestructionNotifications();
    auto found = all.receiversOfObject.find(object);
    if (found == all.receiversOfObject.end())
        return;
    // Receivers may end or add notifications while they are told.
    std::vector<DestructionReceiver*> receivers;
    // The list is taken out and both maps are cleaned up before the first call. A receiver that
    // changes its notifications then meets consistent maps and cannot disturb the loop over this
    // local list.
    receivers.swap(found->second);
    all.receiversOfObject.erase(found);
    for (DestructionReceiver* receiver : receivers)
    {
        auto objects = all.objectsOfReceiver.find(receiver);
        if (objects == all.objectsOfReceiver.end())
            continue;
        EraseValue(objects->second, object);
        if (objects->second.empty())
            all.objectsOfReceiver.erase(objects);
    }
    // Receivers are told in the order they were added.
    for (DestructionReceiver* receiver : receivers)
        receiver->ObjectDestroyed(object);
}
