/*
 * Walks the list of engine classes and registers each through the function installed for it, else
 * through the one in the list, else with callbacks alone. The records follow the same preference,
 * but are made on demand and base first, by RegisterRecordOf and
 * RegisterListedRecordWithoutFactory calling each other up the chain of bases. Both paths read the
 * two installed tables, so these must be filled before registration starts.
 */
#include "Runtime/Misc/RegisterAllClasses.h"

#include <stddef.h>

#include "Runtime/Misc/ListedClass.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
// Zero-initialised, so higher libraries may fill them from their static initialisers.
ClassRegistrationFunction* s_InstalledRegistration[kListedClassIDLimit];
ClassRecordFunction* s_InstalledRecord[kListedClassIDLimit];

const ListedClass* FindListedClass(int classID)
{
    for (int i = 0; i < kListedClassCount; i++)
    {
        if (kListedClasses[i].classID == classID)
            return &kListedClasses[i];
    }
    return NULL;
}

void RegisterRecordOf(int classID)
{
    // A record that exists is left as it is, so several classes can ask for the same base.
    if (Object::ClassIDToRTTI(classID) != NULL)
        return;
    if (classID == Object::GetClassIDStatic())
    {
        Object::RegisterClassRecord();
        return;
    }
    const ListedClass* listed = FindListedClass(classID);
    if (listed == NULL)
        return;
    // The table is indexed only after the ID was found in the list.
    if (s_InstalledRecord[classID] != NULL)
        s_InstalledRecord[classID]();
    else if (listed->registerRecord != NULL)
        listed->registerRecord();
    else
        RegisterListedRecordWithoutFactory(classID);
}
} // namespace

// The class has no objects yet: size 0 and no factory.
void RegisterListedRecordWithoutFactory(int classID)
{
    const ListedClass* listed = FindListedClass(classID);
    if (listed == NULL || Object::ClassIDToRTTI(classID) != NULL)
        return;
    // The base's record must exist before this class names it as its base. The climb ends at a
    // class already recorded or at Object.
    RegisterRecordOf(listed->baseClassID);
    Object::RegisterClass(listed->classID, listed->baseClassID, listed->name, 0, NULL, listed->isAbstract);
}

void RegisterAllClasses()
{
    RegisterMaximumClassID(kListedClassIDBound);
    for (int i = 0; i < kListedClassCount; i++)
    {
        const ListedClass& listed = kListedClasses[i];
        if (s_InstalledRegistration[listed.classID] != NULL)
            s_InstalledRegistration[listed.classID]();
        else if (listed.registerClass != NULL)
            listed.registerClass();
        else
            RegisterClassCallbacks(listed.classID, listed.initializeWithoutFactory, NULL, NULL);
    }
}

bool SetClassRegistrationFunction(int classID, ClassRegistrationFunction* registerClass, ClassRecordFunction* registerRecord)
{
    // This test also keeps an arbitrary ID from being used as an index into the tables.
    if (FindListedClass(classID) == NULL)
    {
        ErrorString(Format("Class ID %d is not in the class registration list", classID));
        return false;
    }
    // With just one function, a class could be registered one way and recorded another.
    if ((registerClass == NULL) != (registerRecord == NULL))
    {
        ErrorString(Format("Class ID %d needs both a registration and a record function", classID));
        return false;
    }
    s_InstalledRegistration[classID] = registerClass;
    s_InstalledRecord[classID] = registerRecord;
    return true;
}
