/*
 * Finds where the named fields of a managed value type lie, so that native code can address them
 * inside raw struct memory. Resolve must succeed before offsets are used.
 */
#include "Runtime/ScriptBindings/Private/ScriptingValueLayout.h"

#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

// Mono counts field offsets from the object header, which an unboxed value lacks. With an 8-byte
// header, offset 20 becomes 12.
int ScriptingValueFieldOffset(MonoClass* klass, const char* name)
{
    MonoClassField* field = mono_class_get_field_from_name(klass, name);
    return field != NULL ? (int)mono_field_get_offset(field) - (int)sizeof(MonoObject) : -1;
}

ScriptingValueLayout::ScriptingValueLayout(const char* typeName, std::initializer_list<const char*> fieldNames)
    : m_TypeName(typeName), m_FieldNames(fieldNames), m_Offsets(fieldNames.size(), -1), m_Class(NULL)
{
}

bool ScriptingValueLayout::Resolve(MonoClass* klass)
{
    if (klass == NULL)
    {
        ErrorString(Format("%s: the engine API class VornaEngine.%s is not loaded", m_TypeName.c_str(), m_TypeName.c_str()));
        return false;
    }
    if (klass == m_Class)
        return true;
    // Collected aside, so a missing field leaves the earlier class and offsets intact.
    std::vector<int> offsets;
    for (const char* name : m_FieldNames)
    {
        offsets.push_back(ScriptingValueFieldOffset(klass, name));
        if (offsets.back() < 0)
        {
            ErrorString(Format("%s: the managed record lacks one of its fields", m_TypeName.c_str()));
            return false;
        }
    }
    m_Offsets = offsets;
    m_Class = klass;
    return true;
}

// The write barrier tells the garbage collector about the new reference; a plain store could go
// unnoticed.
void ScriptingValueLayout::WriteObject(char* value, int field, MonoObject* object) const
{
    mono_gc_wbarrier_generic_store(value + m_Offsets[field], object);
}
