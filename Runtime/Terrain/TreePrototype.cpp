/*
 * Passes a prototype's prefab reference and bend factor to a transfer object, with one body for
 * each direction and purpose.
 */
#include "Runtime/Terrain/TreePrototype.h"

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

template<class TransferFunction>
void TreePrototype::Transfer(TransferFunction& transfer)
{
    // The type name is spelled out without the Vorna namespace that the C++ type carries.
    transfer.TransferWithTypeString(prefab, "prefab", "PPtr<GameObject>");
    transfer.Transfer(bendFactor, "bendFactor");
}

// A further transfer type needs its own line here, or its callers fail to link.
template void TreePrototype::Transfer<StreamWriteTransfer>(StreamWriteTransfer&);
template void TreePrototype::Transfer<StreamReadTransfer>(StreamReadTransfer&);
template void TreePrototype::Transfer<TypeTreeTransfer>(TypeTreeTransfer&);
template void TreePrototype::Transfer<PPtrRemapTransfer>(PPtrRemapTransfer&);
