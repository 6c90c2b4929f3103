/*
 * Stores the fields of the component base and adds none of its own to the serialized data.
 */
#include "Runtime/Camera/Lighting/LightProbeGroup.h"

#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

template<class TransferFunction>
void LightProbeGroup::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
}

IMPLEMENT_CLASS(LightProbeGroup)
IMPLEMENT_OBJECT_SERIALIZE(LightProbeGroup)
