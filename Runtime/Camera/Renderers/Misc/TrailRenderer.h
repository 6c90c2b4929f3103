#pragma once

#include <deque>

#include "Runtime/Camera/Renderers/Misc/LineBuilder.h"
#include "Runtime/Camera/Renderers/Renderer.h"

// The five colours of a trail from the object to its tail.
struct TrailGradient
{
    ColorRGBA32 colors[5];
};

// A fading ribbon behind a moving object: world positions recorded while it moves, forgotten
// after the trail time, drawn as a camera-facing strip from the object to the oldest point.
class TrailRenderer : public Renderer
{
    REGISTER_DERIVED_CLASS(TrailRenderer, Renderer)
    DECLARE_OBJECT_SERIALIZE(TrailRenderer)

public:
    TrailRenderer(MemLabelId label, ObjectCreationMode mode);

    void Reset() override;
    void UpdateTransformInfo() override;
    void TransformChanged() override;
    void Render(int subsetIndex, const ChannelAssigns& channels) override;

    float GetTime() const { return m_Time; }
    void SetTime(float time) { m_Time = time; }
    float GetStartWidth() const { return m_Parameters.startWidth; }
    void SetStartWidth(float width) { m_Parameters.startWidth = width; }
    float GetEndWidth() const { return m_Parameters.endWidth; }
    void SetEndWidth(float width) { m_Parameters.endWidth = width; }
    float GetMinVertexDistance() const { return m_MinVertexDistance; }
    void SetMinVertexDistance(float distance) { m_MinVertexDistance = distance; }
    bool GetAutodestruct() const { return m_AutodestructState != 0; }
    void SetAutodestruct(bool autodestruct) { m_AutodestructState = autodestruct ? 1 : 0; }
    // 0 off, 1 on and waiting, 2 the trail has had more than two points.
    int GetAutodestructState() const { return m_AutodestructState; }
    const TrailGradient& GetColors() const { return m_Colors; }
    size_t GetPointCount() const { return m_Points.size(); }
    // Newest first.
    const std::deque<Vector3f>& GetPoints() const { return m_Points; }
    const AABB& GetTrailBounds() const { return m_TrailBounds; }

    // The "OnTransformChanged" message.
    void OnTransformChanged();

    static void InitializeClass() {}
    static void CleanupClass() {}
    static void PostInitializeClass();

private:
    UInt8 m_Moved;
    LineParameters m_Parameters;
    std::deque<Vector3f> m_Points;
    std::deque<float> m_Times;
    float m_Time;
    float m_MinVertexDistance;
    TrailGradient m_Colors;
    AABB m_TrailBounds;
    SInt32 m_AutodestructState;
};

int RegisterClass_TrailRenderer();
