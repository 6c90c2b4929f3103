#include "Runtime/Serialize/PersistentManagerHooks.h"

#include <stddef.h>

namespace
{
Object* NothingLoadable(int) { return NULL; }
bool CannotLoad(int) { return false; }
void NoPersistence(int, int) {}
int NoFileRef(int, int) { return 0; }
void NoLocalID(int, int& fileID, int& pathID)
{
    fileID = 0;
    pathID = 0;
}

const PersistentManagerHooks kNoPersistentManager = {
    NothingLoadable, CannotLoad, NothingLoadable, NoPersistence, NoFileRef, NoLocalID,
};

PersistentManagerHooks s_Hooks = kNoPersistentManager;
} // namespace

void SetPersistentManagerHooks(const PersistentManagerHooks* hooks)
{
    s_Hooks = hooks ? *hooks : kNoPersistentManager;
    // A partly filled table keeps the empty answers for the calls it leaves out.
    if (s_Hooks.LoadObjectOnDemand == NULL)
        s_Hooks.LoadObjectOnDemand = NothingLoadable;
    if (s_Hooks.CanLoadObject == NULL)
        s_Hooks.CanLoadObject = CannotLoad;
    if (s_Hooks.ReadObjectOnLoadingThread == NULL)
        s_Hooks.ReadObjectOnLoadingThread = NothingLoadable;
    if (s_Hooks.DropPersistence == NULL)
        s_Hooks.DropPersistence = NoPersistence;
    if (s_Hooks.FileRefToInstanceID == NULL)
        s_Hooks.FileRefToInstanceID = NoFileRef;
    if (s_Hooks.InstanceIDToFileRef == NULL)
        s_Hooks.InstanceIDToFileRef = NoLocalID;
}

const PersistentManagerHooks& GetPersistentManagerHooks()
{
    return s_Hooks;
}

int LocalIDToInstanceID(int fileID, int pathID)
{
    if (pathID == 0)
        return 0;
    return s_Hooks.FileRefToInstanceID(fileID, pathID);
}

void InstanceIDToLocalID(int instanceID, int& fileID, int& pathID)
{
    s_Hooks.InstanceIDToFileRef(instanceID, fileID, pathID);
}
