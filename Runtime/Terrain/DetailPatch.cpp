#include "Runtime/Terrain/DetailPatch.h"

#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

template<class TransferFunction>
void DetailPatch::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(bounds, "bounds");
    // Byte arrays are padded to 4 bytes after their data.
    transfer.Transfer(layerIndices, "layerIndices");
    transfer.Transfer(numberOfObjects, "numberOfObjects");
}

template void DetailPatch::Transfer<StreamWriteTransfer>(StreamWriteTransfer&);
template void DetailPatch::Transfer<StreamReadTransfer>(StreamReadTransfer&);
template void DetailPatch::Transfer<TypeTreeTransfer>(TypeTreeTransfer&);
template void DetailPatch::Transfer<PPtrRemapTransfer>(PPtrRemapTransfer&);
