/*
 * Keeps a table from engine class ID to managed class and publishes its address, along with that
 * of the class allocators, in three globals. A rebuild sizes the table, fills it by climbing the
 * superclasses of each class, then publishes it. Wrapper creation reads the globals without asking
 * the manager, so they must be refreshed whenever the table is reallocated.
 */
#include "Runtime/Mono/ScriptingManager.h"

#include <algorithm>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"

MonoClass** gClassIDToScriptingClass = NULL;
MonoVTable** gClassIDToScriptingAllocator = NULL;
int gScriptingClassTableSize = 0;

ScriptingManager::ScriptingManager(MemLabelId label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode), m_Scripts(std::less<PPtr<MonoScript> >(), stl_allocator<PPtr<MonoScript> >(kMemScriptManager))
{
    SetManager(ManagerTable::kMonoManager, this);
}

ScriptingManager::~ScriptingManager()
{
    // The globals are cleared only while they still point at this manager's table; one published
    // by another manager stays in place.
    if (gClassIDToScriptingClass == m_ClassIDToClass.data())
    {
        gClassIDToScriptingClass = NULL;
        gClassIDToScriptingAllocator = NULL;
        gScriptingClassTableSize = 0;
    }
}

void ScriptingManager::PublishClassTables(MonoVTable** allocators)
{
    gClassIDToScriptingClass = m_ClassIDToClass.empty() ? NULL : m_ClassIDToClass.data();
    gClassIDToScriptingAllocator = m_ClassIDToClass.empty() ? NULL : allocators;
    gScriptingClassTableSize = (int)m_ClassIDToClass.size();
}

void ScriptingManager::RebuildClassIDToScriptingClass()
{
    std::vector<SInt32> classIDs;
    Object::FindAllDerivedClasses(0, classIDs, false);
    int size = 0;
    // The highest ID plus one, so that an ID is its own index: IDs 0, 4 and 20 give 21 entries,
    // with null in the gaps.
    for (size_t i = 0; i < classIDs.size(); i++)
        size = std::max(size, classIDs[i] + 1);
    m_ClassIDToClass.assign(size, NULL);

    MonoClass* objectClass = FindClassInAllAssemblies("VornaEngine", "Object");
    if (objectClass != NULL)
    {
        for (size_t i = 0; i < classIDs.size(); i++)
        {
            int classID = classIDs[i];
            for (;;)
            {
                const char* name = Object::ClassIDToString(classID).c_str();
                MonoClass* klass = FindClassInAllAssemblies("VornaEngine", name);
                if (klass == NULL)
                    klass = FindClassInAllAssemblies("VornaEditor", name);
                if (klass != NULL && mono_class_is_subclass_of(klass, objectClass, true))
                {
                    // Stored under the ID the search began with, though the match may belong to a
                    // superclass.
                    m_ClassIDToClass[classIDs[i]] = klass;
                    break;
                }
                if (classID == 0)
                    break;
                classID = Object::GetSuperClassID(classID);
            }
        }
    }
    // No allocators go with the new table yet, and without them ObjectToScriptingObject makes no
    // wrappers.
    PublishClassTables(NULL);
}

ScriptingManager& GetScriptingManager()
{
    return *GetScriptingManagerPtr();
}

ScriptingManager* GetScriptingManagerPtr()
{
    return static_cast<ScriptingManager*>(GetManager(ManagerTable::kMonoManager));
}
