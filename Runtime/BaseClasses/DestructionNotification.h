#pragma once

class Object;

// Something that holds raw pointers to objects it does not own and must drop them before the
// objects go away.
class DestructionReceiver
{
public:
    virtual ~DestructionReceiver() {}
    // Called from the destroyed object's destructor; the object must not be used beyond its address.
    virtual void ObjectDestroyed(Object* object) = 0;
};

// The receiver is told once when the object is destroyed (adding it twice tells it once).
void AddDestructionNotification(Object* object, DestructionReceiver* receiver);
// Ends every notification of the receiver.
void RemoveDestructionNotifications(DestructionReceiver* receiver);
bool HasDestructionNotifications();
// Tells and forgets the object's receivers; run by the object core's destructor.
void NotifyObjectDestroyed(Object* object);
