/*
 * Routes script fields of type AnimationCurve through the native curve's own serialization. Three
 * hooks, for writing, reading and describing the field, sit in one table that
 * InstallAnimationCurveFieldHooks registers; each works on the curve it is given or, for null, on
 * a local default one.
 */
#include "Runtime/Animation/AnimationCurveScriptFields.h"

#include "Runtime/Animation/AnimationCurve.h"
#include "Runtime/Mono/MonoScriptFields.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace
{
// A field walked without an instance transfers a default curve.
AnimationCurve& CurveOfField(void* curve, AnimationCurve& placeholder)
{
    return curve != NULL ? *static_cast<AnimationCurve*>(curve) : placeholder;
}

void WriteCurveField(void* curve, StreamWriteTransfer& transfer, const char* name, TransferMetaFlags metaFlags)
{
    AnimationCurve placeholder;
    transfer.Transfer(CurveOfField(curve, placeholder), name, metaFlags);
}

void ReadCurveField(void* curve, StreamReadTransfer& transfer, const char* name, TransferMetaFlags metaFlags)
{
    // With a null curve the data is still read, into the placeholder, and dropped on return.
    AnimationCurve placeholder;
    transfer.Transfer(CurveOfField(curve, placeholder), name, metaFlags);
}

// The node carries no data address: the native curve lies outside the script's instance.
void CurveFieldTypeTree(void* curve, TypeTreeTransfer& transfer, const char* name, TransferMetaFlags metaFlags)
{
    AnimationCurve placeholder;
    transfer.BeginTransfer(name, AnimationCurve::GetTypeString(), NULL, metaFlags);
    CurveOfField(curve, placeholder).Transfer(transfer);
    transfer.EndTransfer();
}

// Registered by address, so the table has static storage and outlives the installing call.
const AnimationCurveFieldHooks kCurveFieldHooks = { WriteCurveField, ReadCurveField, CurveFieldTypeTree };
} // namespace

void InstallAnimationCurveFieldHooks()
{
    SetAnimationCurveFieldHooks(&kCurveFieldHooks);
}
