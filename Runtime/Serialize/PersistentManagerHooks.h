#pragma once

class Object;

// The calls the object model makes into the persistent manager. The persistent manager fills
// the table when it is created; until then nothing is loadable and no object has a file location.
struct PersistentManagerHooks
{
    // Reads, registers and awakes the object of a file-loaded instance ID; null when it cannot.
    Object* (*LoadObjectOnDemand)(int instanceID);
    bool (*CanLoadObject)(int instanceID);
    // Reads an object for a thread other than the main thread.
    Object* (*ReadObjectOnLoadingThread)(int instanceID);
    // Detaches an object from its file (mode 0 unload, 1 and 2 destroy).
    void (*DropPersistence)(int instanceID, int mode);
    // Relative to the file being read.
    int (*FileRefToInstanceID)(int fileID, int pathID);
    // Relative to the active file; (0, 0) when the object belongs to no file.
    void (*InstanceIDToFileRef)(int instanceID, int& fileID, int& pathID);
};

// Null restores the answers of a player without a persistent manager.
void SetPersistentManagerHooks(const PersistentManagerHooks* hooks);
const PersistentManagerHooks& GetPersistentManagerHooks();

// The instance ID of a (file ID, path ID) reference of the file being read; path ID 0 gives 0.
int LocalIDToInstanceID(int fileID, int pathID);
void InstanceIDToLocalID(int instanceID, int& fileID, int& pathID);
