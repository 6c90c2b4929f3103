/*
 * Records where an object has been and draws those positions as a ribbon that shortens as they
 * age. A transform message sets m_Moved; TransformChanged then drops expired points, may record a
 * new one and handles self-destruction. Render draws the points and replaces m_TrailBounds with a
 * box measured from them, which UpdateTransformInfo publishes. m_Points and m_Times run in
 * parallel, newest first, and must be changed together.
 */
#include "Runtime/Camera/Renderers/Misc/TrailRenderer.h"

#include <algorithm>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

template<> struct SerializeTraits<TrailGradient>
{
    typedef TrailGradient value_type;
    static const char* GetTypeString(const void*) { return "Gradient"; }
    static constexpr bool MightContainPPtr() { return false; }
    static constexpr bool AllowTransferOptimization() { return true; }
    template<class TransferFunction>
    static void Transfer(TrailGradient& data, TransferFunction& transfer)
    {
        // The brackets are part of each field's name; this is not transferred as an array. Data
        // stored under these names depends on their exact spelling.
        transfer.Transfer(data.colors[0], "m_Color[0]");
        transfer.Transfer(data.colors[1], "m_Color[1]");
        transfer.Transfer(data.colors[2], "m_Color[2]");
        transfer.Transfer(data.colors[3], "m_Color[3]");
        transfer.Transfer(data.colors[4], "m_Color[4]");
    }
};

namespace
{
const char* const kTrailRendererSource = "Runtime/Filters/Misc/TrailRenderer";
const float kDestroyAtOnce = -100.0f;

// The cast relies on PostInitializeClass registering this callback for the TrailRenderer class ID.
void OnTrailTransformChanged(Object* receiver, int, MessageData&)
{
    static_cast<TrailRenderer*>(receiver)->OnTransformChanged();
}

Transform* TrailTransform(Renderer& renderer)
{
    Vorna::GameObject* gameObject = renderer.GetGameObject();
    return gameObject != nullptr ? gameObject->QueryComponent<Transform>() : nullptr;
}
} // namespace

TrailRenderer::TrailRenderer(MemLabelId label, ObjectCreationMode mode)
    : Renderer(kRendererTrail, label, mode), m_Moved(0), m_Time(5.0f), m_MinVertexDistance(0.1f), m_TrailBounds(AABB::zero), m_AutodestructState(0)
{
}

template<class TransferFunction>
void TrailRenderer::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Time, "m_Time", kSimpleEditorMask);
    // The widths are transferred one by one instead of through LineParameters, whose start and end
    // colours a trail does not use because it always supplies a gradient.
    transfer.Transfer(m_Parameters.startWidth, "m_StartWidth", kSimpleEditorMask);
    transfer.Transfer(m_Parameters.endWidth, "m_EndWidth", kSimpleEditorMask);
    transfer.Transfer(m_Colors, "m_Colors", kSimpleEditorMask);
    transfer.Transfer(m_MinVertexDistance, "m_MinVertexDistance");
    // States 1 and 2 are both written as true, so the armed state itself is not stored.
    bool autodestruct = m_AutodestructState != 0;
    transfer.Transfer(autodestruct, "m_Autodestruct");
    if (transfer.IsReading())
    {
        // An armed state survives a read of true.
        if (!autodestruct)
            m_AutodestructState = 0;
        else if (m_AutodestructState == 0)
            m_AutodestructState = 1;
    }
    transfer.Align();
}

IMPLEMENT_CLASS_HAS_POSTINIT(TrailRenderer)
IMPLEMENT_OBJECT_SERIALIZE(TrailRenderer)

void TrailRenderer::PostInitializeClass()
{
    RegisterMessageCallback(GetClassIDStatic(), kTransformChanged, OnTrailTransformChanged, kMessageParameterInt);
}

void TrailRenderer::Reset()
{
    Super::Reset();
    // Set as if the object had moved, so the next TransformChanged records a first point even for
    // an object at rest.
    m_Moved = 1;
    m_Points.clear();
    m_Times.clear();
    m_Time = 5.0f;
    m_MinVertexDistance = 0.1f;
    for (int i = 0; i < 4; ++i)
        m_Colors.colors[i] = ColorRGBA32(255, 255, 255, 255);
    // The tail colour has zero alpha and the other four are opaque white, so the default trail
    // fades over its last quarter.
    m_Colors.colors[4] = ColorRGBA32(255, 255, 255, 0);
}

// Only notes the movement; the position is read later, in TransformChanged.
void TrailRenderer::OnTransformChanged()
{
    m_Moved = 1;
    SetTransformDirty();
}

void TrailRenderer::TransformChanged()
{
    Renderer::TransformChanged();
    const float now = float(GetTimeManager().GetCurTime());
    // The oldest point is at the back, so the loop can stop at the first one still alive. With a
    // trail time of 5, a point recorded at 2 goes once the time has passed 7.
    while (!m_Times.empty() && m_Times.back() + m_Time < now)
    {
        m_Times.pop_back();
        m_Points.pop_back();
    }
    if (m_Moved)
    {
        Transform* transform = TrailTransform(*this);
        if (transform != nullptr)
        {
            const Vector3f position = transform->GetPosition();
            // Compares squares to avoid a square root: at a minimum distance of 0.1, a move of
            // 0.05 gives 0.0025 against 0.01 and records nothing. The empty test must come first,
            // as front() needs an element; after this block there is one.
            if (m_Points.empty() || SqrMagnitude(m_Points.front() - position) > m_MinVertexDistance * m_MinVertexDistance)
            {
                m_Points.push_front(position);
                m_Times.push_front(now);
            }
            MinMaxAABB box(m_TrailBounds);
            box.Encapsulate(m_Points.front());
            m_TrailBounds = AABB(box);
        }
    }
    MarkBoundsDirty();
    // Self-destruction is armed only after the trail has had more than two points, so a new object
    // with a short trail is not destroyed at once. When an armed trail shrinks to two points or
    // fewer during play, its game object is destroyed.
    if (m_Points.size() > 2)
    {
        if (m_AutodestructState != 0)
            m_AutodestructState = 2;
    }
    else if (m_AutodestructState == 2 && IsGamePlaying())
    {
        if (Vorna::GameObject* gameObject = GetGameObject())
            DestroyObjectDelayed(gameObject, kDestroyAtOnce);
    }
    // Set whether or not the object moved, because points also expire with time alone.
    SetPendingUpdate(true);
    m_Moved = 0;
}

void TrailRenderer::UpdateTransformInfo()
{
    RendererTransformInfo& info = m_TransformInfo;
    Transform* transform = TrailTransform(*this);
    info.invScale = 1.0f;
    if (transform != nullptr)
    {
        info.transformType = UInt32(transform->UpdateLocalToWorldMatrixCache(info.worldMatrix));
        // The trail bounds are in world space. The local box undoes position and rotation but not
        // scale.
        info.localAABB = InverseTransformAABB(m_TrailBounds, transform->GetPosition(), transform->GetRotation());
    }
    else
    {
        info.worldMatrix.SetIdentity();
        info.transformType = kNoScaleTransform;
        info.localAABB = m_TrailBounds;
    }
    info.worldAABB = m_TrailBounds;
}

void TrailRenderer::Render(int, const ChannelAssigns& channels)
{
    const int n = int(m_Points.size());
    if (n < 2 || !IsGfxDevice())
        return;
    ScopedLinePoints points(n, kTrailRendererSource, 104);
    for (int i = 0; i < n; ++i)
        points[i] = m_Points[size_t(i)];
    // The newest recorded point can lag behind the object by up to the minimum distance. Replacing
    // it in the copy joins the ribbon to the object without altering the recorded trail.
    if (Transform* transform = TrailTransform(*this))
        points[0] = transform->GetPosition();

    MinMaxAABB box;
    LineParameters parameters = m_Parameters;
    parameters.bounds = &box;
    parameters.gradient = m_Colors.colors;
    // If nothing was drawn, the box has enclosed no points, so the previous bounds are kept.
    if (!DrawLineStrip(parameters, points.Get(), n, GetCustomPropertiesIfAny(), channels))
        return;
    // The box covers only the centre line, so it grows by the larger width. Widths of 1 and 3 add
    // 3 on each side, while the ribbon reaches at most 1.5 from its centre. Assigning a new box
    // lets the bounds shrink as points expire.
    const float grow = std::max(m_Parameters.startWidth, m_Parameters.endWidth);
    m_TrailBounds = AABB(box.GetCenter(), box.GetExtent() + Vector3f(grow, grow, grow));
}
