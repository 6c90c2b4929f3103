#pragma once

#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Serialize/SerializeTraits.h"

class ChannelAssigns;
class MaterialPropertyBlock;
class MinMaxAABB;
struct Vector3f;

// One vertex of a line or trail strip: position, colour and uv (channel mask 13).
struct LineStripVertex
{
    Vector3f position;
    ColorRGBA32 color;
    float u, v;
};

static_assert(sizeof(LineStripVertex) == 24, "the strip's vertex layout");
enum { kLineStripChannels = 0x01 | 0x04 | 0x08 };

// What BuildLineStrip reads and where it writes; the widths and colours are serialized.
struct LineParameters
{
    DECLARE_SERIALIZE_NO_PPTR(LineParameters)
public:
    LineStripVertex* outVertices = nullptr;
    MinMaxAABB* bounds = nullptr;
    // Five colours from the first point to the last; the two colours below are not used then.
    const ColorRGBA32* gradient = nullptr;
    ColorRGBA32 startColor;
    ColorRGBA32 endColor;
    Matrix4x4f cameraMatrix = Matrix4x4f::identity;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
};

// Writes 2 * count camera-facing strip vertices for the points and grows the bounds by them.
void BuildLineStrip(const LineParameters& parameters, const Vector3f* points, int count);

// The stack holds the world points of lines up to this size (count * 12 + 15 below 2000 bytes).
enum { kLineStackPointLimit = 165 };

// The world points of one draw: on the stack up to the limit, else from the renderer's
// temporary label (recorded with the given source and line), freed at the end of the draw.
class ScopedLinePoints
{
public:
    ScopedLinePoints(int count, const char* file, int line);
    ~ScopedLinePoints();
    ScopedLinePoints(const ScopedLinePoints&) = delete;
    ScopedLinePoints& operator=(const ScopedLinePoints&) = delete;
    Vector3f& operator[](int i) { return m_Points[i]; }
    Vector3f* Get() { return m_Points; }
    bool IsOnStack() const { return m_Points == m_Stack; }

private:
    Vector3f m_Stack[kLineStackPointLimit];
    Vector3f* m_Points;
};

// Builds the strip of the points in the current camera's space into the device's dynamic
// buffer and draws it with an identity view, the custom properties applied when there are any.
// Nothing is drawn without a current camera or a buffer chunk; false then.
bool DrawLineStrip(LineParameters& parameters, const Vector3f* points, int count, const MaterialPropertyBlock* properties, const ChannelAssigns& channels);
