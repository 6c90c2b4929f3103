#pragma once

#include <stddef.h>

#include <vector>

#include "Runtime/Mono/MonoTypes.h"
#include "Runtime/Utilities/BaseTypes.h"

// The control IDs of one GUI owner: a control asking with the same hint in the same order every
// frame keeps its ID. IDs come from one counter shared by all lists and are never reused.
class IDList
{
public:
    IDList() : m_Idx(0) {}

    void ResetIdx() { m_Idx = 0; }
    int CalculateNextFromHintList(int hint);
    // From the position on, the first entry with the ID becomes the position; none: no change.
    void SkipToControlID(int id);

    int GetPosition() const { return m_Idx; }
    size_t GetEntryCount() const { return m_IDs.size(); }

private:
    struct Entry
    {
        int hint;
        int id;
    };
    int m_Idx;
    std::vector<Entry> m_IDs;
};

// The next ID the counter hands out (1 at start).
int PeekNextGUIControlID();

// The record a managed IDList points at: the list first, then the pinned handle of the managed
// wrapper (the shape of a script behaviour's GUI state).
struct IDListRecord
{
    IDList* controlIDs;
    UInt32 idListHandle;
};
// The list behind a managed IDList's native pointer; null for a null pointer or list.
inline IDList* IDListFromRecord(void* record)
{
    return record != NULL ? static_cast<IDListRecord*>(record)->controlIDs : NULL;
}

// The global list of the in-game windows and its managed wrapper (null before it is made).
IDList& GetInGameWindowsIDList();
MonoObject* GetInGameWindowsManagedIDList();
// Binds a new managed IDList to the windows list (each time the engine assembly loads).
void CreateInGameWindowsIDList();
// Drops the managed wrapper of the windows list (before the script runtime stops).
void ReleaseInGameWindowsIDList();
