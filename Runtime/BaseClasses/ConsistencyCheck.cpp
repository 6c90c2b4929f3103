/*
 * Runs the consistency checks over a batch of loaded objects and gathers what they report. The
 * entry point publishes a pass record through a thread-local pointer, so the checks can call the
 * report functions without being handed the file name or the result list. Both report functions
 * end in Report, which logs the problem and, while a pass is set, also records it.
 */
#include "Runtime/BaseClasses/ConsistencyCheck.h"

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/InstanceIDLookup.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{

struct ConsistencyPass
{
    const std::string* fileName;
    std::vector<ConsistencyFinding>* findings;
};

// NULL outside a pass. It points to a local of CheckConsistencyOfLoadedObjects, so it must not
// outlive that call.
thread_local ConsistencyPass* t_Pass = NULL;

// A game object settles its component list before its components check their side of it: the
// game objects first, then the rest, kept aside so that the second pass reads only them.
void CheckGameObjectsFirst(const std::vector<Object*>& objects)
{
    std::vector<Object*> rest;
    rest.reserve(objects.size());
    for (size_t i = 0; i < objects.size(); i++)
    {
        // The bound is needed because the pointer itself is read from the vector here; the
        // prefetch of what it points to is just a hint and may be given NULL.
        if (i + kObjectPrefetchDistance < objects.size())
            __builtin_prefetch(objects[i + kObjectPrefetchDistance]);
        Object* object = objects[i];
        if (object == NULL)
            continue;
        if (object->GetClassID() == ClassID(GameObject))
            object->CheckConsistency();
        else
            rest.push_back(object);
    }
    // NULL entries were skipped above, so each pointer here can be called.
    for (size_t i = 0; i < rest.size(); i++)
    {
        if (i + kObjectPrefetchDistance < rest.size())
            __builtin_prefetch(rest[i + kObjectPrefetchDistance]);
        rest[i]->CheckConsistency();
    }
}
} // namespace

std::vector<ConsistencyFinding> CheckConsistencyOfLoadedObjects(const std::vector<Object*>& objects, const std::string& fileName)
{
    std::vector<ConsistencyFinding> findings;
    ConsistencyPass pass = { &fileName, &findings };
    // A check may load further objects and start a pass inside this one. The outer record is put
    // back afterwards, so later findings go to the right file and list.
    ConsistencyPass* outer = t_Pass;
    t_Pass = &pass;
    CheckGameObjectsFirst(objects);
    t_Pass = outer;
    return findings;
}

namespace
{
void Report(const Object& object, const std::string& problem, const char* file, int line, SInt32 contextInstanceID, int mode)
{
    // Outside a pass there is no file to name and no list to fill: the bare problem is logged and
    // nothing is recorded.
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
    // Builds a subject such as "Light 'Lamp'", or just "Light" without a name. The suffix goes to
    // the log only; the finding keeps the plain problem, as it has the names in its own fields.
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
    // Gives for example "m_Mode is 7, outside its range: using 0." The value itself is replaced by
    // the caller, as KeepFieldInRange does.
    Report(object, std::string(field) + " is " + std::to_string(value) + ", outside its range: using " + std::to_string(used) + ".", file, line,
           object.GetInstanceID(), kWarning);
}
