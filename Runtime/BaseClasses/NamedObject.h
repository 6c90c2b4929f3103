#pragma once

#include <string>

#include "Runtime/Allocator/STLAllocator.h"
#include "Runtime/BaseClasses/EditorExtension.h"

// A string whose storage is under the "STL" label.
typedef std::basic_string<char, std::char_traits<char>, stl_allocator<char> > VornaStr;

// Base of every asset that carries its own serialized name "m_Name".
class NamedObject : public EditorExtension
{
    REGISTER_DERIVED_ABSTRACT_CLASS(NamedObject, EditorExtension)
    DECLARE_OBJECT_SERIALIZE(NamedObject)

public:
    NamedObject(MemLabelId label, ObjectCreationMode mode);

    const char* GetName() const override { return m_Name.c_str(); }
    // An equal name changes nothing.
    void SetName(const char* name) override;

protected:
    VornaStr m_Name;
};

int RegisterClass_NamedObject();
