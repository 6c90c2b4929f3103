#include "Runtime/BaseClasses/ConsistencyCheck.h"

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/InstanceIDLookup.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
enum { kGameObjectClassID = 1 };

struct ConsistencyPass
{
    const std::string* fileName;
    std::vector<ConsistencyFinding>* findings;
};

thread_local ConsistencyPass* t_Pass = NULL;

void CheckEach(const std::vector<Object*>& objects, bool gameObjects)
{
    const size_t count = objects.size();
    for (size_t i = 0; i < count; i++)
    {
        if (i + kObjectPrefetchDistance < count)
            __builtin_prefetch(objects[i + kObjectPrefetchDistance]);
        Object* object = objects[i];
        if (object != NULL && (object->GetClassID() == kGameObjectClassID) == gameObjects)
            object->CheckConsistency();
    }
}
} // namespace

std::vector<ConsistencyFinding> CheckConsistencyOfLoadedObjects(const std::vector<Object*>& objects, const std::string& fileName)
{
    std::vector<ConsistencyFinding> findings;
    ConsistencyPass pass = { &fileName, &findings };
    ConsistencyPass* outer = t_Pass;
    t_Pass = &pass;
    // A game object settles its component list before its components check their side of it.
    CheckEach(objects, true);
    CheckEach(objects, false);
    t_Pass = outer;
    return findings;
}

namespace
{
void Report(const Object& object, const std::string& problem, const char* file, int line, SInt32 contextInstanceID, int mode)
{
    if (t_Pass == NULL)
    {
        LogMessageString(problem, 0, file, line, mode, contextInstanceID);
        return;
    }
    ConsistencyFinding finding;
    finding.instanceID = object.GetInstanceID();
    finding.className = object.GetClassName();
    const char* name = object.GetName();
    // A component without a game object answers with its class name.
    finding.objectName = name != NULL && finding.className != name ? name : "";
    finding.problem = problem;
    std::string subject = finding.objectName.empty() ? finding.className : finding.className + " '" + finding.objectName + "'";
    LogMessageString(problem + " (" + subject + " in '" + *t_Pass->fileName + "')", 0, file, line, mode, contextInstanceID);
    t_Pass->findings->push_back(finding);
}
} // namespace

void ReportInconsistency(const Object& object, const std::string& problem, const char* file, int line, SInt32 contextInstanceID)
{
    Report(object, problem, file, line, contextInstanceID, kError);
}

void ReportOutOfRangeField(const Object& object, const char* field, long long value, long long used, const char* file, int line)
{
    Report(object, std::string(field) + " is " + std::to_string(value) + ", outside its range: using " + std::to_string(used) + ".", file, line,
           object.GetInstanceID(), kWarning);
}
