/*
 * Gives GUI controls stable IDs by matching each request's hint against recorded entries while a
 * position moves forward through the list. A match reuses the stored ID; a miss takes a new one
 * from the counter and appends it. ResetIdx has to rewind the position before a new pass, or
 * earlier entries are not found again.
 */
#include "Runtime/GUI/IDList.h"

#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"

namespace
{
int s_NextControlID = 1;
IDList s_InGameWindowsIDList;
IDListRecord s_InGameWindows = { &s_InGameWindowsIDList, 0 };
}

static_assert(offsetof(IDListRecord, controlIDs) == offsetof(MonoBehaviour::GUIState, controlIDs),
              "a behaviour's GUI state and the windows record start with the list");

// Entries jumped over stay behind the position. With hints 5 and 7 stored, asking for 7 moves the
// position to 2, so asking for 5 afterwards appends a new entry.
int IDList::CalculateNextFromHintList(int hint)
{
    for (size_t i = m_Idx < 0 ? 0 : size_t(m_Idx); i < m_IDs.size(); i++)
    {
        if (m_IDs[i].hint != hint)
            continue;
        m_Idx = int(i) + 1;
        if (m_IDs[i].id != 0)
            return m_IDs[i].id;
        break;
    }
    const int id = s_NextControlID++;
    m_IDs.push_back(Entry { hint, id });
    m_Idx = int(m_IDs.size());
    return id;
}

void IDList::SkipToControlID(int id)
{
    for (size_t i = m_Idx < 0 ? 0 : size_t(m_Idx); i < m_IDs.size(); i++)
    {
        if (m_IDs[i].id == id)
        {
            // Stops on the entry, not after it, so the next request with its hint returns this
            // same ID.
            m_Idx = int(i);
            return;
        }
    }
}

int PeekNextGUIControlID()
{
    return s_NextControlID;
}

IDList& GetInGameWindowsIDList()
{
    return s_InGameWindowsIDList;
}

MonoObject* GetInGameWindowsManagedIDList()
{
    return s_InGameWindows.idListHandle != 0 ? mono_gchandle_get_target(s_InGameWindows.idListHandle) : NULL;
}

void CreateInGameWindowsIDList()
{
    ReleaseInGameWindowsIDList();
    MonoClass* idListClass = GetCommonClass(CommonScriptingClasses::kIDList);
    MonoClassField* pointer = idListClass != NULL ? mono_class_get_field_from_name(idListClass, "m_Ptr") : NULL;
    if (pointer == NULL)
        return;
    MonoObject* idList = mono_object_new(mono_domain_get(), idListClass);
    if (idList == NULL)
        return;
    mono_runtime_object_init(idList);
    void* record = &s_InGameWindows;
    // Mono takes the address of the value to store, hence the pointer to a pointer.
    mono_field_set_value(idList, pointer, &record);
    s_InGameWindows.idListHandle = mono_gchandle_new(idList, true);
}

void ReleaseInGameWindowsIDList()
{
    if (s_InGameWindows.idListHandle == 0)
        return;
    mono_gchandle_free(s_InGameWindows.idListHandle);
    s_InGameWindows.idListHandle = 0;
}
