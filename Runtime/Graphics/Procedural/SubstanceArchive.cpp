/*
 * Serializes the package as one byte array after the base object's fields; the array starts empty,
 * under the resource memory label, and its contents are not interpreted.
 */
#include "Runtime/Graphics/Procedural/SubstanceArchive.h"

#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

SubstanceArchive::SubstanceArchive(MemLabelId label, ObjectCreationMode mode) : NamedObject(label, mode), m_PackageData(0, kMemResource)
{
}

template<class TransferFunction>
void SubstanceArchive::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_PackageData, "m_PackageData");
}

IMPLEMENT_CLASS(SubstanceArchive)
IMPLEMENT_OBJECT_SERIALIZE(SubstanceArchive)
