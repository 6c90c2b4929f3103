#pragma once

#include <string.h>
#include <initializer_list>
#include <string>
#include <vector>

#include "Runtime/Mono/MonoTypes.h"

// Offset of a field inside the unboxed value of a value type; -1 when the class has no such field.
int ScriptingValueFieldOffset(MonoClass* klass, const char* name);

// Where the named fields of an engine API value type lie inside its unboxed value, read from the
// runtime so that the native side does not assume the managed layout; read again when the class
// changes (a reloaded domain). Fields are indexed in the order they are named.
class ScriptingValueLayout
{
public:
    ScriptingValueLayout(const char* typeName, std::initializer_list<const char*> fieldNames);

    // False (logged) while the class is null or lacks one of the fields.
    bool Resolve(MonoClass* klass);
    MonoClass* GetClass() const { return m_Class; }

    template<class T>
    void Write(char* value, int field, const T& fieldValue) const
    {
        memcpy(value + m_Offsets[field], &fieldValue, sizeof(T));
    }
    // Stores the reference through the collector's write barrier.
    void WriteObject(char* value, int field, MonoObject* object) const;

private:
    std::string m_TypeName;
    std::vector<const char*> m_FieldNames;
    std::vector<int> m_Offsets;
    MonoClass* m_Class;
};
