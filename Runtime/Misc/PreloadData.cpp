/*
 * Builds and serializes PreloadData: the base class's data goes first, then the asset references
 * under the name "m_Assets", which PreloadLevelOperation later turns into instance IDs.
 */
#include "Runtime/Misc/Private/PreloadData.h"

#include "Runtime/BaseClasses/ObjectDefines.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

PreloadData::PreloadData(MemLabelId label, ObjectCreationMode mode)
    : NamedObject(label, mode)
{
}

template<class TransferFunction>
void PreloadData::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Assets, "m_Assets");
}

IMPLEMENT_CLASS(PreloadData)
IMPLEMENT_OBJECT_SERIALIZE(PreloadData)
