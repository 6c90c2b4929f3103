#pragma once

#include <set>
#include <vector>

#include "Runtime/Allocator/STLAllocator.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Mono/MonoTypes.h"

class MonoScript;

// The project-wide script manager of manager slot 5: the project's scripts and the managed class
// that stands for each engine class. It has no class ID of its own.
class ScriptingManager : public GlobalGameManager
{
public:
    typedef std::set<PPtr<MonoScript>, std::less<PPtr<MonoScript> >, stl_allocator<PPtr<MonoScript> > > Scripts;

    ScriptingManager(MemLabelId label, ObjectCreationMode mode);
    ~ScriptingManager() override;

    // Maps every registered class ID to the nearest managed class of its class chain.
    virtual void RebuildClassIDToScriptingClass();
    // A new managed object of the class without running a constructor; null for a null class.
    virtual MonoObject* InstantiateClass(MonoClass* klass) = 0;

    // No bounds check: callers pass registered class IDs.
    MonoClass* ClassIDToScriptingClass(int classID) const { return m_ClassIDToClass[classID]; }
    int GetClassTableSize() const { return (int)m_ClassIDToClass.size(); }

    Scripts& GetScripts() { return m_Scripts; }

protected:
    // Refreshes the process-wide pointers to the class table and the class allocators.
    void PublishClassTables(MonoVTable** allocators);

    Scripts m_Scripts;
    std::vector<MonoClass*> m_ClassIDToClass;
};

// Slot 5 typed as the script manager; the pointer form gives null when there is none.
ScriptingManager& GetScriptingManager();
ScriptingManager* GetScriptingManagerPtr();

// The first elements of the manager's class table and class allocators, for code without the
// manager; null (and size 0) while there is no table.
extern MonoClass** gClassIDToScriptingClass;
extern MonoVTable** gClassIDToScriptingAllocator;
extern int gScriptingClassTableSize;
