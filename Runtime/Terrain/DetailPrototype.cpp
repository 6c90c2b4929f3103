#include "Runtime/Terrain/DetailPrototype.h"

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

DetailPrototype::DetailPrototype()
    : minWidth(1.0f), maxWidth(2.0f), minHeight(1.0f), maxHeight(2.0f), noiseSpread(10.0f), bendFactor(1.0f),
      healthyColor(67.0f / 255.0f, 249.0f / 255.0f, 42.0f / 255.0f, 1.0f),
      dryColor(205.0f / 255.0f, 188.0f / 255.0f, 26.0f / 255.0f, 1.0f), lightmapFactor(1.0f), renderMode(2),
      usePrototypeMesh(0)
{
}

template<class TransferFunction>
void DetailPrototype::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(2);
    transfer.TransferWithTypeString(prototype, "prototype", "PPtr<GameObject>");
    transfer.Transfer(prototypeTexture, "prototypeTexture");
    transfer.Transfer(minWidth, "minWidth");
    transfer.Transfer(maxWidth, "maxWidth");
    transfer.Transfer(minHeight, "minHeight");
    transfer.Transfer(maxHeight, "maxHeight");
    transfer.Transfer(noiseSpread, "noiseSpread");
    transfer.Transfer(bendFactor, "bendFactor");
    transfer.Transfer(healthyColor, "healthyColor");
    transfer.Transfer(dryColor, "dryColor");
    transfer.Transfer(lightmapFactor, "lightmapFactor");
    transfer.Transfer(renderMode, "renderMode");
    transfer.Transfer(usePrototypeMesh, "usePrototypeMesh");
}

template void DetailPrototype::Transfer<StreamWriteTransfer>(StreamWriteTransfer&);
template void DetailPrototype::Transfer<StreamReadTransfer>(StreamReadTransfer&);
template void DetailPrototype::Transfer<TypeTreeTransfer>(TypeTreeTransfer&);
template void DetailPrototype::Transfer<PPtrRemapTransfer>(PPtrRemapTransfer&);
