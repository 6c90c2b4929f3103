/*
 * Expands a polyline into a triangle strip that faces the camera and draws it through the device's
 * shared dynamic buffer. DrawLineStrip obtains the buffer memory and the camera matrix, has
 * BuildLineStrip fill in two vertices per point, then releases the chunk and draws it.
 * ScopedLinePoints gives callers storage for the points they pass in.
 */
#include "Runtime/Camera/Renderers/Misc/LineBuilder.h"

#include <math.h>

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Math/Vector3.h"

namespace
{
// Expects t from 0 to 1 and five colours. The scale is just under 4 * 65536, so t = 1 gives k = 3
// and k + 1 stays on the last colour. For t = 0.3, g is 78642, so k is 1 and f is 51: the result
// lies 51/256 of the way from colour 1 to colour 2.
ColorRGBA32 GradientColor(const ColorRGBA32* gradient, float t)
{
    const int g = int(t * 262143.0f);
    const int k = g >> 16;
    const int f = (g >> 8) & 0xFF;
    const ColorRGBA32& a = gradient[k];
    const ColorRGBA32& b = gradient[k + 1];
    // An arithmetic shift floors a negative step as well.
    auto channel = [f](int from, int to) { return UInt8(from + ((f * (to - from)) >> 8)); };
    return ColorRGBA32(channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a));
}
} // namespace

void BuildLineStrip(const LineParameters& parameters, const Vector3f* points, int count)
{
    const Matrix4x4f& camera = parameters.cameraMatrix;
    LineStripVertex* out = parameters.outVertices;
    const ColorRGBAf startColor(parameters.startColor), endColor(parameters.endColor);
    Vector3f direction(0.0f, 0.0f, 0.0f);
    Vector3f next = count > 0 ? camera.MultiplyPoint3(points[0]) : Vector3f(0.0f, 0.0f, 0.0f);
    for (int i = 0; i < count; ++i)
    {
        // Each point is transformed once: the value computed as the next point is reused here. The
        // last point has no successor and keeps the direction of the segment before it.
        const Vector3f p = next;
        if (i < count - 1)
        {
            next = camera.MultiplyPoint3(points[i + 1]);
            direction = p - next;
        }
        const float t = count > 1 ? float(i) / float(count - 1) : 0.0f;
        // With widths 1 and 3 and five points, the second point has t = 0.25, a width of 1.5 and a
        // half width of 0.75.
        const float halfWidth = (t * parameters.endWidth + (1.0f - t) * parameters.startWidth) * 0.5f;
        // The camera sits at the origin of this space, so p is also the viewing ray. The cross
        // product of p and the direction points sideways on screen; only its x and y are used, so
        // both vertices keep the point's depth.
        float sx = p.y * direction.z - p.z * direction.y;
        float sy = p.z * direction.x - p.x * direction.z;
        const float length = sqrtf(sx * sx + sy * sy);
        // Zero length occurs for coinciding points or a segment along the viewing ray. The
        // division is skipped and both vertices fall on the point.
        if (length > 0.0f)
        {
            sx = sx / length * halfWidth;
            sy = sy / length * halfWidth;
        }
        ColorRGBA32 color;
        if (parameters.gradient != nullptr)
            color = GradientColor(parameters.gradient, t);
        else
            color = ColorRGBA32(startColor * (1.0f - t) + endColor * t);
        out[0].position = Vector3f(p.x - sx, p.y - sy, p.z);
        out[0].color = color;
        out[0].u = t;
        out[0].v = 1.0f;
        out[1].position = Vector3f(p.x + sx, p.y + sy, p.z);
        out[1].color = color;
        out[1].u = t;
        out[1].v = 0.0f;
        out += 2;
        // Grows by the point as passed in, before the camera transform and without the line width.
        if (parameters.bounds != nullptr)
            parameters.bounds->Encapsulate(points[i]);
    }
    if (parameters.bounds != nullptr && count > 0)
        parameters.bounds->Encapsulate(points[count - 1]);
}

ScopedLinePoints::ScopedLinePoints(int count, const char* file, int line) : m_Points(m_Stack)
{
    if (count > kLineStackPointLimit)
        m_Points = static_cast<Vector3f*>(MallocWithLabel(size_t(count) * sizeof(Vector3f), kDefaultMemoryAlignment, kMemRendererTemp,
                                                          kAllocateOptionNone, file, line));
}

ScopedLinePoints::~ScopedLinePoints()
{
    // The pointer itself tells whether the heap was used, so no separate flag is needed.
    if (m_Points != m_Stack)
        FreeWithLabel(m_Points, kMemRendererTemp);
}

bool DrawLineStrip(LineParameters& parameters, const Vector3f* points, int count, const MaterialPropertyBlock* properties, const ChannelAssigns& channels)
{
    RenderManager* manager = GetRenderManagerPtr();
    Camera* camera = manager != nullptr ? manager->GetCurrentCamera() : nullptr;
    if (camera == nullptr || count < 2)
        return false;
    GfxDevice& device = GetGfxDevice();
    DynamicVBO& vbo = device.GetDynamicVBO();
    const uint32_t vertexCount = uint32_t(count) * 2;
    void* vertices = nullptr;
    void* indices = nullptr;
    // On failure the caller's bounds have not been touched, which TrailRenderer relies on.
    if (!vbo.GetChunk(kLineStripChannels, vertexCount, 0, DynamicVBO::kDrawTriangleStrip, &vertices, &indices) || vertices == nullptr)
        return false;
    parameters.outVertices = static_cast<LineStripVertex*>(vertices);
    parameters.cameraMatrix = camera->GetWorldToCameraMatrix();
    BuildLineStrip(parameters, points, count);
    // The chunk's memory is written only between GetChunk and ReleaseChunk, so the pointer is not
    // left behind.
    parameters.outVertices = nullptr;
    vbo.ReleaseChunk(vertexCount, 0);

    const Matrix4x4f savedView = device.GetViewMatrix();
    // The vertices are already in camera space, so the view matrix must be identity for this draw
    // and is put back afterwards.
    device.SetViewMatrix(Matrix4x4f::identity);
    if (properties != nullptr)
        device.SetMaterialProperties(*properties);
    // A strip has two triangles fewer than vertices: 4 points give 8 vertices and 6 triangles.
    vbo.DrawChunk(channels, int(vertexCount) - 2);
    device.SetViewMatrix(savedView);
    return true;
}
