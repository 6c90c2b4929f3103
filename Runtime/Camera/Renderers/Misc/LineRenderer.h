/*
 * Declares a renderer whose points and line parameters are set through its methods and turned into
 * vertices only when it draws.
 */
#pragma once

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/Camera/Renderers/Misc/LineBuilder.h"
#include "Runtime/Camera/Renderers/Renderer.h"

struct ColorRGBAf;

// A polyline drawn as one camera-facing strip, rebuilt each time it is drawn.
class LineRenderer : public Renderer
{
    REGISTER_DERIVED_CLASS(LineRenderer, Renderer)
    DECLARE_OBJECT_SERIALIZE(LineRenderer)

public:
    LineRenderer(MemLabelId label, ObjectCreationMode mode);

    void AwakeAfterLoad(int awakeMode) override;
    void Reset() override;
    void UpdateTransformInfo() override;
    void TransformChanged() override;
    void Render(int subsetIndex, const ChannelAssigns& channels) override;

    // A negative count is taken as 0.
    void SetVertexCount(int count);
    // The index must be below the count given to SetVertexCount; setting a position never extends
    // the line.
    void SetPosition(int index, const Vector3f& position);
    void SetUseWorldSpace(bool useWorldSpace);
    bool GetUseWorldSpace() const { return m_UseWorldSpace != 0; }
    void SetWidth(float start, float end);
    void SetColors(const ColorRGBAf& start, const ColorRGBAf& end);
    const LineParameters& GetParameters() const { return m_Parameters; }
    const dynamic_array<Vector3f>& GetPositions() const { return m_Positions; }

    static void InitializeClass();
    static void CleanupClass() {}
    static void PostInitializeClass() {}

private:
    // Not 0 if m_Positions holds world coordinates, 0 if they are relative to the transform. The
    // constructor sets 0, Reset sets 1.
    UInt8 m_UseWorldSpace;
    LineParameters m_Parameters;
    dynamic_array<Vector3f> m_Positions;
};

int RegisterClass_LineRenderer();
