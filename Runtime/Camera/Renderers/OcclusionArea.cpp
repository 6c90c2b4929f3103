/*
 * Gives the occlusion area its defaults and its serialized form. The constructor and Reset set the
 * same values, a unit box around a zero center, so a change to one default has to be made in both.
 */
#include "Runtime/Camera/Renderers/OcclusionArea.h"

#include "Runtime/Serialize/SerializedNames.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

OcclusionArea::OcclusionArea(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode)
    , m_Size(1.0f, 1.0f, 1.0f)
    , m_Center(0.0f, 0.0f, 0.0f)
    , m_TargetResolution(0)
    , m_IsViewVolume(true)
    , m_IsTargetVolume(true)
{
}

void OcclusionArea::InitializeClass()
{
    // Data saved under m_Resolution is read into m_TargetResolution; the new name must match the
    // string used in Transfer.
    RegisterFieldRename("OcclusionArea", "m_Resolution", "m_TargetResolution");
}

void OcclusionArea::Reset()
{
    Super::Reset();
    m_Size = Vector3f(1.0f, 1.0f, 1.0f);
    m_Center = Vector3f(0.0f, 0.0f, 0.0f);
    m_TargetResolution = 0;
    m_IsViewVolume = true;
    m_IsTargetVolume = true;
}

template<class TransferFunction>
void OcclusionArea::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_Size, "m_Size");
    transfer.Transfer(m_Center, "m_Center");
    transfer.Transfer(m_IsViewVolume, "m_IsViewVolume");
    transfer.Transfer(m_IsTargetVolume, "m_IsTargetVolume");
    // Pads the stream after the two bools so that the 32-bit integer starts aligned.
    transfer.Align();
    transfer.TransferWithTypeString(m_TargetResolution, "m_TargetResolution", "SInt32");
}

IMPLEMENT_CLASS_HAS_INIT(OcclusionArea)
IMPLEMENT_OBJECT_SERIALIZE(OcclusionArea)
