/*
 * Keeps an editable list of points and draws it as a line with a width and colour blended from
 * start to end. The setters change the stored points or parameters and mark what depends on them;
 * UpdateTransformInfo later turns the points into local and world boxes. Render converts the
 * points to world space in temporary storage and passes them to DrawLineStrip, so no vertex data
 * is kept between draws.
 */
#include "Runtime/Camera/Renderers/Misc/LineRenderer.h"

#include "Runtime/Geometry/AABB.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/SerializedNames.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
const char* const kLineRendererSource = "Runtime/Filters/Misc/LineRenderer";
}

// Covers only the widths and colours. The pointers and the camera matrix are working values of a
// single draw and are not stored.
template<class TransferFunction>
void LineParameters::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(startWidth, "startWidth", kSimpleEditorMask);
    transfer.Transfer(endWidth, "endWidth", kSimpleEditorMask);
    transfer.Transfer(startColor, "m_StartColor", kSimpleEditorMask);
    transfer.Transfer(endColor, "m_EndColor", kSimpleEditorMask);
}

LineRenderer::LineRenderer(MemLabelId label, ObjectCreationMode mode)
    : Renderer(kRendererLine, label, mode), m_UseWorldSpace(0), m_Positions(0, kMemRenderer)
{
    // Stays off until Reset or AwakeAfterLoad has established that there are enough points to
    // draw.
    m_Renderable = false;
}

template<class TransferFunction>
void LineRenderer::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Positions, "m_Positions", kSimpleEditorMask);
    transfer.Transfer(m_Parameters, "m_Parameters", kSimpleEditorMask);
    // The flag is held as a byte but transferred as a bool, so it goes through a local that is
    // written back afterwards.
    bool useWorldSpace = m_UseWorldSpace != 0;
    transfer.Transfer(useWorldSpace, "m_UseWorldSpace");
    m_UseWorldSpace = useWorldSpace ? 1 : 0;
    transfer.Align();
}

IMPLEMENT_CLASS_HAS_INIT(LineRenderer)
IMPLEMENT_OBJECT_SERIALIZE(LineRenderer)

void LineRenderer::InitializeClass()
{
    // Links the field name m_WorldSpace to m_UseWorldSpace, the name that Transfer uses.
    RegisterFieldRename("LineRenderer", "m_WorldSpace", "m_UseWorldSpace");
}

// The default is a line of length 1 along z in world space. Two points are the least that can be
// drawn, so it is renderable at once.
void LineRenderer::Reset()
{
    Super::Reset();
    m_Positions.clear();
    m_Positions.push_back(Vector3f(0.0f, 0.0f, 0.0f));
    m_Positions.push_back(Vector3f(0.0f, 0.0f, 1.0f));
    m_UseWorldSpace = 1;
    m_Parameters.startColor = ColorRGBA32(255, 255, 255, 255);
    m_Parameters.endColor = ColorRGBA32(255, 255, 255, 255);
    m_Renderable = true;
}

void LineRenderer::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // A line needs two points to have a segment. SetVertexCount applies the same rule.
    SetRenderable(m_Positions.size() > 1);
    if ((awakeMode & kDidLoadFromDisk) == 0)
        MarkBoundsDirty();
}

void LineRenderer::SetVertexCount(int count)
{
    if (count < 0)
        count = 0;
    SetPendingUpdate(true);
    // Points added by growing start at the origin until SetPosition places them.
    m_Positions.resize_initialized(size_t(count), Vector3f(0.0f, 0.0f, 0.0f));
    SetRenderable(count > 1);
    MarkBoundsDirty();
}

void LineRenderer::SetPosition(int index, const Vector3f& position)
{
    SetPendingUpdate(true);
    // Valid indices run from 0 to the size minus 1. The negative test comes first because a
    // negative int cast to size_t would become a huge value. A bad index is logged and no point
    // changes.
    if (index < 0 || size_t(index) >= m_Positions.size())
        LogStringMode("LineRenderer.SetPosition index out of bounds!", kError, GetInstanceID());
    else
        m_Positions[size_t(index)] = position;
    MarkBoundsDirty();
}

void LineRenderer::SetUseWorldSpace(bool useWorldSpace)
{
    m_UseWorldSpace = useWorldSpace ? 1 : 0;
    SetPendingUpdate(true);
    MarkBoundsDirty();
}

void LineRenderer::SetWidth(float start, float end)
{
    m_Parameters.startWidth = start;
    m_Parameters.endWidth = end;
    MarkBoundsDirty();
}

// Leaves the bounds alone, since colours do not affect the extent. The new colours show at the
// next draw, which rebuilds the strip.
void LineRenderer::SetColors(const ColorRGBAf& start, const ColorRGBAf& end)
{
    m_Parameters.startColor = ColorRGBA32(start);
    m_Parameters.endColor = ColorRGBA32(end);
}

void LineRenderer::UpdateTransformInfo()
{
    RendererTransformInfo& info = m_TransformInfo;
    Transform* transform = GetEffectiveTransform();
    // The matrix and the boxes have separate dirty flags, so a changed point does not by itself
    // recompute the matrix.
    if (m_TransformDirty)
    {
        info.invScale = 1.0f;
        if (transform != nullptr)
            info.transformType = UInt32(transform->UpdateLocalToWorldMatrixCache(info.worldMatrix));
        else
        {
            info.worldMatrix.SetIdentity();
            info.transformType = kNoScaleTransform;
        }
    }
    if (!m_BoundsDirty)
        return;
    MinMaxAABB box;
    for (const Vector3f& p : m_Positions)
        box.Encapsulate(p);
    // With no points the box has enclosed nothing, so a zero box is used instead of converting it.
    const AABB bounds = m_Positions.empty() ? AABB::zero : AABB(box);
    const Matrix4x4f localToWorld = transform != nullptr ? transform->GetLocalToWorldMatrix() : Matrix4x4f::identity;
    // The points are in one space only, so the box for the other is derived through the matrix. In
    // world-space mode the world box is exact and the local one is converted; otherwise it is the
    // other way round.
    if (m_UseWorldSpace)
    {
        info.worldAABB = bounds;
        info.localAABB = transform != nullptr ? TransformAABBByMatrix(bounds, transform->GetWorldToLocalMatrix()) : bounds;
    }
    else
    {
        info.localAABB = bounds;
        info.worldAABB = TransformAABBByMatrix(bounds, localToWorld);
    }
}

void LineRenderer::TransformChanged()
{
    Renderer::TransformChanged();
    if (m_BoundsDirty)
        MarkBoundsDirty();
}

void LineRenderer::Render(int, const ChannelAssigns& channels)
{
    const int n = int(m_Positions.size());
    // Tested before the temporary storage is created, so a line too short to draw costs no
    // allocation.
    if (n < 2 || !IsGfxDevice())
        return;
    ScopedLinePoints points(n, kLineRendererSource, 67);
    Transform* transform = GetGameObject() != nullptr ? GetGameObject()->QueryComponent<Transform>() : nullptr;
    // DrawLineStrip expects world-space points. Local points are used unchanged if there is no
    // transform.
    for (int i = 0; i < n; ++i)
        points[i] = (m_UseWorldSpace || transform == nullptr) ? m_Positions[size_t(i)] : transform->TransformPoint(m_Positions[size_t(i)]);

    MinMaxAABB bounds;
    // Works on a copy because DrawLineStrip writes the output pointer and camera matrix into it,
    // and because bounds points to a local that ends with this call. A null gradient selects the
    // start and end colours.
    LineParameters parameters = m_Parameters;
    parameters.bounds = &bounds;
    parameters.gradient = nullptr;
    DrawLineStrip(parameters, points.Get(), n, GetCustomPropertiesIfAny(), channels);
}
