#pragma once

#include <string>
#include <vector>

#include "Runtime/Utilities/BaseTypes.h"

class Object;

// One repair or drop made by the consistency checks of a loaded object.
struct ConsistencyFinding
{
    SInt32 instanceID;
    std::string className;
    // The object's name, else empty.
    std::string objectName;
    std::string problem;
};

// Runs the consistency checks of objects just read from one file, before any of them is awakened:
// game objects (their component lists) first, then the others. What is inconsistent is dropped or
// repaired, each time with one error naming the object and the file; the findings are returned.
std::vector<ConsistencyFinding> CheckConsistencyOfLoadedObjects(const std::vector<Object*>& objects, const std::string& fileName);

// For the checks: logs the problem as an error with the object as context; while a pass runs on
// this thread the line also names the object and the file, and the finding is recorded.
void ReportInconsistency(const Object& object, const std::string& problem, const char* file, int line, SInt32 contextInstanceID);

// For the checks of serialized enum and format fields: a value outside the field's set is logged
// once as a warning naming the field and the value used instead (in a pass also the object and
// the file, and recorded as a finding, so the data tool refuses it).
void ReportOutOfRangeField(const Object& object, const char* field, long long value, long long used, const char* file, int line);

// Sets value to fallback, with the warning above, unless it lies in [low, high].
template<class T>
bool KeepFieldInRange(const Object& object, T& value, T low, T high, T fallback, const char* field)
{
    if (value >= low && value <= high)
        return true;
    ReportOutOfRangeField(object, field, (long long)value, (long long)fallback, __FILE__, __LINE__);
    value = fallback;
    return false;
}
