/*
 * Runs a terrain layer's texture reference, tile size and tile offset through whichever transfer
 * it is given, in that fixed order.
 */
#include "Runtime/Terrain/SplatPrototype.h"

#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

template<class TransferFunction>
void SplatPrototype::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(texture, "texture");
    transfer.Transfer(tileSize, "tileSize");
    transfer.Transfer(tileOffset, "tileOffset");
}

// The template body is visible only here, so a further transfer type needs its own line or linking
// fails.
template void SplatPrototype::Transfer<StreamWriteTransfer>(StreamWriteTransfer&);
template void SplatPrototype::Transfer<StreamReadTransfer>(StreamReadTransfer&);
template void SplatPrototype::Transfer<TypeTreeTransfer>(TypeTreeTransfer&);
template void SplatPrototype::Transfer<PPtrRemapTransfer>(PPtrRemapTransfer&);
