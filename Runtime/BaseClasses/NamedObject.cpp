#include "Runtime/BaseClasses/NamedObject.h"

#include <string.h>

#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

NamedObject::NamedObject(MemLabelId label, ObjectCreationMode mode)
    : EditorExtension(label, mode), m_Name(stl_allocator<char>(kMemSTL))
{
}

void NamedObject::SetName(const char* name)
{
    if (name == NULL)
        name = "";
    size_t length = strlen(name);
    if (m_Name.size() != length || memcmp(m_Name.data(), name, length) != 0)
        m_Name.assign(name, length);
}

template<class TransferFunction>
void NamedObject::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Name, "m_Name", kHideInEditorMask);
}

IMPLEMENT_CLASS(NamedObject)
IMPLEMENT_OBJECT_SERIALIZE(NamedObject)
