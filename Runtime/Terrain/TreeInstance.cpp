/*
 * Passes six fields of a placed tree to a transfer object, whose type decides whether they are
 * written, read, described or remapped. The camera distance is left out, so reading leaves it as
 * it was.
 */
#include "Runtime/Terrain/TreeInstance.h"

#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

template<class TransferFunction>
void TreeInstance::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(position, "position");
    transfer.Transfer(widthScale, "widthScale");
    transfer.Transfer(heightScale, "heightScale");
    transfer.Transfer(color, "color");
    transfer.Transfer(lightmapColor, "lightmapColor");
    transfer.Transfer(index, "index");
}

// The template body is visible only in this source file, so each transfer type used elsewhere
// needs an instantiation here to link.
template void TreeInstance::Transfer<StreamWriteTransfer>(StreamWriteTransfer&);
template void TreeInstance::Transfer<StreamReadTransfer>(StreamReadTransfer&);
template void TreeInstance::Transfer<TypeTreeTransfer>(TypeTreeTransfer&);
template void TreeInstance::Transfer<PPtrRemapTransfer>(PPtrRemapTransfer&);
