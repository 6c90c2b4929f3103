#pragma once

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Misc/RegisterAllClasses.h"

// A row of the class registration table, generated from ClassList.tsv into ClassListTable.cpp.
struct ListedClass
{
    int classID;
    const char* name;
    // Base and abstract flag of a class registered without factory.
    int baseClassID;
    bool isAbstract;
    // Null for a class whose library installs its functions (SetClassRegistrationFunction).
    ClassRegistrationFunction* registerClass;
    ClassRecordFunction* registerRecord;
    ClassCallback* initializeWithoutFactory;
};

// In registration order.
extern const ListedClass kListedClasses[];
extern const int kListedClassCount;
// One more than the highest listed class ID; the table checks it stays within the limit.
extern const int kListedClassIDBound;
const int kListedClassIDLimit = 4096;

// Registers the record of a listed class nobody has installed: its ID, name, base and abstract flag.
void RegisterListedRecordWithoutFactory(int classID);

template<int ClassID>
void InitializeListedClassWithoutFactory()
{
    RegisterListedRecordWithoutFactory(ClassID);
}
