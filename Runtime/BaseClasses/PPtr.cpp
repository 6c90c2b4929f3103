#include "Runtime/BaseClasses/PPtr.h"

#include "Runtime/Serialize/PersistentManagerHooks.h"

Object* ReadPersistentObject(SInt32 instanceID)
{
    if (instanceID <= 0)
        return NULL;
    return GetPersistentManagerHooks().LoadObjectOnDemand(instanceID);
}

Object* ResolvePPtr(SInt32 instanceID, int classID)
{
    if (instanceID == 0)
        return NULL;
    Object* object = InstanceIDToObject(instanceID);
    if (object == NULL)
        object = ReadPersistentObject(instanceID);
    // A reference read from damaged data must not hand out an object of another class.
    if (object != NULL && classID != 0 && !object->DerivesFromClassID(classID))
        return NULL;
    return object;
}
