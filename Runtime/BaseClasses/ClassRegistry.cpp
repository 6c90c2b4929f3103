/*
 * Holds the class records by ID and by name, runs the per-class callbacks and builds the bit table
 * behind IsDerivedFromClassID. Classes and callbacks are registered first, bases before the
 * classes derived from them; InitializeAllClasses then creates the instance-ID map, runs the
 * initialize callbacks and computes the table from the records. Until that is done, derivation
 * queries answer false. CleanupAllClasses drops the callbacks and the instance-ID map, while
 * records and names stay usable.
 */
#include "Runtime/BaseClasses/BaseObject.h"

#include <map>
#include <string.h>

#include "Runtime/BaseClasses/DynamicBitSet.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
// Compares the text; the default order for char pointers would compare addresses.
struct CStringLess
{
    bool operator()(const char* a, const char* b) const { return strcmp(a, b) < 0; }
};

// Nodes of a std::map never move, so pointers to records, kept as base links and in the direct
// table, stay valid as more classes are added.
typedef std::map<int, Object::RTTI> RTTIMap;
// The keys point into the className of the records and are not copies, so a record's name must not
// change once it is entered.
typedef std::map<const char*, int, CStringLess> StringToClassIDMap;

struct ClassCallbacks
{
    ClassCallback* initialize;
    ClassCallback* postInitialize;
    ClassCallback* cleanup;
    bool IsFree() const { return initialize == NULL && postInitialize == NULL && cleanup == NULL; }
};
typedef std::vector<ClassCallbacks> ClassCallbackTable;

// Records live for the whole process.
RTTIMap& GetRTTIMap()
{
    static RTTIMap* s_Map = new RTTIMap;
    return *s_Map;
}

// The records of class IDs below kDirectClassIDs by number, for the look-ups of every object made.
const int kDirectClassIDs = 1024;
// A null slot means that no class has that ID.
std::vector<Object::RTTI*>& GetDirectRTTI()
{
    static std::vector<Object::RTTI*>* s_Table = new std::vector<Object::RTTI*>(kDirectClassIDs, NULL);
    return *s_Table;
}

StringToClassIDMap& GetStringToClassIDMap()
{
    static StringToClassIDMap* s_Map = new StringToClassIDMap;
    return *s_Map;
}

ClassCallbackTable* s_ClassCallbacks = NULL;
// Negative means not set: the class count is then taken from the highest registered ID.
int s_MaximumClassCount = -1;
DynamicBitSet* s_IsDerivedFrom = NULL;
DynamicBitSet* s_RegisteredClasses = NULL;
// A single zero word for ms_IsDerivedFromBits to point at when there is no table, so that it is
// never null.
UInt32 s_NoDerivationBits = 0;

// In class ID order.
void CallClassCallbacks(ClassCallback* ClassCallbacks::*which)
{
    if (s_ClassCallbacks == NULL)
        return;
    // Walks by index and reads the size each round, so a callback may register further callbacks
    // even if that reallocates the table.
    for (size_t i = 0; i < s_ClassCallbacks->size(); i++)
    {
        if ((*s_ClassCallbacks)[i].*which != NULL)
            ((*s_ClassCallbacks)[i].*which)();
    }
}

const std::string& EmptyClassName()
{
    // Callers get a reference, so the empty name needs a string that outlives them.
    static const std::string* s_Empty = new std::string;
    return *s_Empty;
}
} // namespace

UInt32* Object::ms_IsDerivedFromBits = &s_NoDerivationBits;
int Object::ms_ClassCount = 0;

void RegisterClassCallbacks(int classID, ClassCallback* initialize, ClassCallback* postInitialize, ClassCallback* cleanup)
{
    if (classID < 0)
    {
        ErrorString(Format("ClassID: %d is not a valid class ID", classID));
        return;
    }
    if (s_ClassCallbacks == NULL)
        s_ClassCallbacks = new ClassCallbackTable;
    // The table is indexed by class ID, so gaps are filled with empty entries that
    // CallClassCallbacks passes over.
    if ((size_t)classID >= s_ClassCallbacks->size())
    {
        ClassCallbacks none = { NULL, NULL, NULL };
        s_ClassCallbacks->resize(classID + 1, none);
    }
    ClassCallbacks& entry = (*s_ClassCallbacks)[classID];
    // A duplicate is reported, and the newer callbacks then replace the older ones.
    if (!entry.IsFree())
        LogMessageString(Format("ClassID: %d is already registered. ClassID's have to be unique", classID), 0, __FILE__, __LINE__, kGraveError);
    entry.initialize = initialize;
    entry.postInitialize = postInitialize;
    entry.cleanup = cleanup;
}

void RegisterMaximumClassID(int count)
{
    s_MaximumClassCount = count;
}

void Object::RegisterClass(int classID, int baseClassID, const char* name, int size, FactoryFunction* factory, bool isAbstract)
{
    RTTIMap& records = GetRTTIMap();
    // The first registration of an ID wins; later ones are ignored, even with different data.
    if (records.find(classID) != records.end())
        return;
    // The link is looked up once, here. A base registered later is not connected, which would cut
    // the class off from its ancestors. A class naming itself as base becomes a root.
    RTTI* base = baseClassID != classID ? ClassIDToRTTI(baseClassID) : NULL;
    RTTI& record = records[classID];
    record.base = base;
    record.factory = factory;
    record.classID = classID;
    record.className = name ? name : "";
    record.size = size;
    record.isAbstract = isAbstract;
    if (classID >= 0 && classID < kDirectClassIDs)
        GetDirectRTTI()[classID] = &record;
    // insert keeps an existing key, so of two classes with the same name the first registered is
    // the one found by name.
    GetStringToClassIDMap().insert(std::make_pair(record.className.c_str(), classID));
}

void Object::RegisterClassRecord()
{
    // No class is registered under -1, so the base stays null, and without a factory
    // CreateObjectByClassID returns null for ID 0.
    RegisterClass(0, -1, "Object", sizeof(Object), NULL, true);
}

void Object::InitializeAllClasses()
{
    CreateInstanceIDMapIfNeeded();
    // Runs before the records are counted, so that classes registered by a callback still get into
    // the table.
    CallClassCallbacks(&ClassCallbacks::initialize);

    RTTIMap& records = GetRTTIMap();
    // The map is ordered by ID, so the last record has the highest; with no records the count
    // becomes 0.
    int highest = records.empty() ? -1 : records.rbegin()->first;
    int count;
    if (s_MaximumClassCount < 0)
        count = highest + 1;
    else
    {
        count = s_MaximumClassCount;
        // Classes with IDs at or above the preset count are left out of the table, and derivation
        // queries about them answer false.
        if (highest + 1 > count)
            LogMessage("Predefined maximum classID is too low. Please change RegisterMaximumClassID in RegisterAllClasses to the highest possible classID used in a player + 1.", 0, __FILE__, __LINE__, kGraveError);
    }

    // Readers of the old table see no derivation while it is rebuilt (start-up only).
    ms_ClassCount = 0;
    ms_IsDerivedFromBits = &s_NoDerivationBits;
    delete s_IsDerivedFrom;
    delete s_RegisteredClasses;
    // One row per class and one column per possible base. With a count of 100, class 4 deriving
    // from class 2 is bit 4 * 100 + 2 = 402, which is bit 18 of word 12.
    s_IsDerivedFrom = new DynamicBitSet((size_t)count * count);
    s_RegisteredClasses = new DynamicBitSet(count);

    for (RTTIMap::iterator i = records.begin(); i != records.end() && i->first < count; ++i)
    {
        if (i->first < 0)
            continue;
        size_t derived = (size_t)i->first;
        s_RegisteredClasses->Set(derived);
        // Starts at the class itself, so every class in the table derives from itself.
        for (RTTI* base = &i->second; base != NULL; base = base->base)
        {
            // A base outside the table gets no bit, but the walk goes on to that base's own bases.
            if (base->classID >= 0 && base->classID < count)
                s_IsDerivedFrom->Set(derived * count + base->classID);
        }
    }

    ms_IsDerivedFromBits = s_IsDerivedFrom->GetWords() ? s_IsDerivedFrom->GetWords() : &s_NoDerivationBits;
    // Set last: readers check IDs against the count first, and only a non-zero count lets them
    // reach the bits.
    ms_ClassCount = count;
}

void Object::CallPostInitializeClasses()
{
    CallClassCallbacks(&ClassCallbacks::postInitialize);
}

void Object::CleanupAllClasses()
{
    // The callbacks run while the instance-ID map still exists, so they can look up and destroy
    // objects.
    CallClassCallbacks(&ClassCallbacks::cleanup);
    delete s_ClassCallbacks;
    s_ClassCallbacks = NULL;
    DestroyInstanceIDMap();
}

Object::RTTI* Object::ClassIDToRTTI(int classID)
{
    if (classID >= 0 && classID < kDirectClassIDs)
        return GetDirectRTTI()[classID];
    RTTIMap& records = GetRTTIMap();
    RTTIMap::iterator i = records.find(classID);
    return i != records.end() ? &i->second : NULL;
}

bool Object::IsCreatableClass(int classID)
{
    RTTI* rtti = ClassIDToRTTI(classID);
    return rtti != NULL && rtti->factory != NULL && !rtti->isAbstract;
}

const std::string& Object::ClassIDToString(int classID)
{
    RTTI* rtti = ClassIDToRTTI(classID);
    return rtti ? rtti->className : EmptyClassName();
}

int Object::StringToClassID(const char* name)
{
    if (name == NULL)
        return -1;
    StringToClassIDMap& names = GetStringToClassIDMap();
    StringToClassIDMap::iterator i = names.find(name);
    return i != names.end() ? i->second : -1;
}

int Object::GetSuperClassID(int classID)
{
    RTTI* rtti = ClassIDToRTTI(classID);
    // 0 is returned for an unregistered class and for a root alike, and it is also Object's own
    // ID, so a walk up the bases has to stop there.
    return rtti && rtti->base ? rtti->base->classID : 0;
}

void Object::FindAllDerivedClasses(int baseClassID, std::vector<SInt32>& out, bool onlyNonAbstract)
{
    RTTIMap& records = GetRTTIMap();
    for (RTTIMap::iterator i = records.begin(); i != records.end(); ++i)
    {
        // Relies on the table, so nothing is found before InitializeAllClasses. The base class
        // itself is included, and IDs are appended in ascending order.
        if (!IsDerivedFromClassID(i->first, baseClassID))
            continue;
        if (onlyNonAbstract && i->second.isAbstract)
            continue;
        out.push_back(i->first);
    }
}
