/*
 * Registers and serializes a component whose stored data is just that of its base class.
 */
#include "Runtime/Camera/Renderers/Pipeline.h"

#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

template<class TransferFunction>
void Pipeline::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
}

IMPLEMENT_CLASS(Pipeline)
IMPLEMENT_OBJECT_SERIALIZE(Pipeline)
