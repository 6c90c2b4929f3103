/*
 * Draws a particle system, along with sub-emitters that have no renderer of their own, as quads,
 * velocity streaks or mesh copies. Render gathers the systems, snapshots camera and settings into
 * ParticleDrawParams, sorts by distance if asked, and hands each store to the quad or mesh path.
 * Both paths get colours, sizes and frames from ComputeRenderValues, then fill dynamic vertex
 * chunks; large quad chunks are split over jobs. Mesh drawing depends on UpdateCachedMesh having
 * run after the mesh was set.
 */
#include "Runtime/Graphics/ParticleSystem/Renderer/ParticleSystemRenderer.h"

#include <math.h>
#include <string.h>

#include <vector>

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystem.h"
#include "Runtime/Graphics/ParticleSystem/SortParticles.h"
#include "Runtime/Graphics/ParticleSystem/Modules/UVModule.h"
#include "Runtime/Graphics/ParticleSystem/MinMaxGradient.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Threads/JobScheduler.h"

namespace
{
enum
{
    kParticleVertexChannels = 47,
    kParticlesPerQuadChunk = 5333,
    kParticlesForJobs = 1536,
    kParticlesPerJob = 1024,
    kMaxParticleJobs = 7,
};

// Quads and meshes are both written in this layout straight into chunk memory, so it must match
// kParticleVertexChannels. For quads, tangent carries the next sheet frame's uv and the blend
// factor; for meshes it is a real tangent.
struct ParticleQuadVertex
{
    Vector3f position;
    Vector3f normal;
    ColorRGBA32 color;
    float uv[2];
    float tangent[4];
};
static_assert(sizeof(ParticleQuadVertex) == 52, "particle vertex layout");

struct ParticleDrawParams
{
    Matrix4x4f view;
    Matrix4x4f world;
    Vector3f cameraVelocity;
    int renderMode;
    int tilesX;
    int tilesY;
    float maxParticleSize;
    float cameraVelocityScale;
    float lengthScale;
    float velocityScale;
    float viewportWorldWidth;
    float farClip;
    bool orthographic;
};

// The pointers are borrowed and must outlive the job. vertices points at the output for particle
// first, while store and values are indexed from the start of the whole store.
struct ParticleQuadJob
{
    const ParticleDrawParams* params;
    const ParticleStore* store;
    const ParticleRenderArrays* values;
    size_t first;
    size_t count;
    ParticleQuadVertex* vertices;
};

Vector3f NormalizeSafeVector(const Vector3f& v)
{
    const float length = Magnitude(v);
    return length > 1e-5f ? v / length : Vector3f(0.0f, 0.0f, 0.0f);
}

// Caps the size at a share of the view width, then halves it. In perspective the cap shrinks
// towards the eye; depth is a view-space z, negative in front of the camera, hence the minus. With
// width 200 at far clip 100, a share of 0.5 and depth -10, the cap is 10, so size 15 gives 5 and
// size 4 gives 2.
float ParticleHalfSize(const ParticleDrawParams& p, float depth, float size)
{
    const float largest = p.orthographic ? p.viewportWorldWidth * p.maxParticleSize
                                         : -(p.viewportWorldWidth * p.maxParticleSize / p.farClip) * depth;
    return 0.5f * (largest < size ? largest : size);
}

struct SheetCorners
{
    float uv[4][2];
    float next[4][2];
    float blend;
};

// Rows count down from the top of the sheet while v grows upwards. Tile 5 of a 4 x 2 sheet is
// column 1, row 1: u runs from 0.25 to 0.5 and v from 0 to 0.5. Corners go top left, top right,
// bottom right, bottom left.
void TileCorners(int tile, int tilesX, int tilesY, float out[4][2])
{
    const float w = 1.0f / float(tilesX);
    const float t = 1.0f / float(tilesY);
    const float u = float(tile % tilesX) * w;
    const float v = 1.0f - t - float(tile / tilesX) * t;
    out[0][0] = u;     out[0][1] = v + t;
    out[1][0] = u + w; out[1][1] = v + t;
    out[2][0] = u + w; out[2][1] = v;
    out[3][0] = u;     out[3][1] = v;
}

// sheetIndex is a fraction of the whole sheet: 0.3 on 4 x 2 tiles gives f = 2.4, so tile 2, next
// tile 3 and blend 0.4. Without sheet values each particle shows tile 0.
void SheetFrame(const ParticleDrawParams& p, const ParticleRenderArrays& values, size_t i, SheetCorners& out)
{
    const float f = values.sheetIndex != nullptr ? float(p.tilesX * p.tilesY) * values.sheetIndex[i] : 0.0f;
    const int tile = int(unsigned(f));
    out.blend = f - floorf(f);
    TileCorners(tile, p.tilesX, p.tilesY, out.uv);
    TileCorners(tile + 1, p.tilesX, p.tilesY, out.next);
}

void WriteQuadCorner(ParticleQuadVertex& v, const Vector3f& position, ColorRGBA32 color, const SheetCorners& sheet, int corner)
{
    v.position = position;
    v.normal = Vector3f(0.0f, 0.0f, 1.0f);
    v.color = color;
    v.uv[0] = sheet.uv[corner][0];
    v.uv[1] = sheet.uv[corner][1];
    v.tangent[0] = sheet.next[corner][0];
    v.tangent[1] = sheet.next[corner][1];
    v.tangent[2] = sheet.blend;
    v.tangent[3] = 0.0f;
}

// Writes four view-space vertices per particle. It only reads the shared inputs and writes its own
// vertex range, which is what lets several jobs run it at once over disjoint parts of a chunk.
void GenerateParticleQuads(const ParticleQuadJob& job)
{
    const ParticleDrawParams& p = *job.params;
    const ParticleStore& ps = *job.store;
    const ParticleRenderArrays& values = *job.values;
    ParticleQuadVertex* out = job.vertices;
    // These axes lay the quad flat in the world's xz plane and serve the mode that is neither
    // billboard, stretched nor vertical.
    Vector3f right(-1.0f, 0.0f, 0.0f), up(0.0f, 0.0f, 1.0f);
    if (p.renderMode == ParticleSystemRenderer::kVerticalBillboard)
    {
        up = Vector3f(0.0f, 1.0f, 0.0f);
        right = NormalizeSafeVector(Cross(up, p.view.MultiplyVector3(Vector3f(0.0f, 0.0f, 1.0f))));
    }
    for (size_t n = 0; n < job.count; ++n, out += 4)
    {
        const size_t i = job.first + n;
        const Vector3f pw = p.world.MultiplyPoint3(ps.position[i]);
        const Vector3f pv = p.view.MultiplyPoint3(pw);
        const ColorRGBA32 color = values.color[i];
        SheetCorners sheet;
        SheetFrame(p, values, i, sheet);
        if (p.renderMode == ParticleSystemRenderer::kStretched)
        {
            const Vector3f d = p.world.MultiplyVector3(ps.velocity[i] + ps.animatedVelocity[i]) - p.cameraVelocityScale * p.cameraVelocity;
            const float d2 = SqrMagnitude(d);
            // b is in units of d, so the streak is velocityScale * |d| + lengthScale * size long.
            // With |d| = 4, scales 0.5 and 2 and size 1, b = 0.5 + 2 / 4 = 1 and the tail sits 4
            // units behind. Almost at rest b is 0, and the quad has no area.
            const float b = d2 > 1e-5f ? p.velocityScale + p.lengthScale * values.size[i] / sqrtf(d2) : 0.0f;
            const Vector3f head = pv;
            const Vector3f tail = p.view.MultiplyPoint3(pw - b * d);
            const float h = ParticleHalfSize(p, tail.z, values.size[i]);
            const Vector3f dir = head - tail;
            // The x and y of head x dir. The eye is the view-space origin, so this is at right
            // angles to the line of sight and to the streak; leaving out z keeps the width
            // parallel to the screen. It vanishes for a streak pointing straight at the eye, hence
            // the test on el.
            float ex = head.y * dir.z - head.z * dir.y;
            float ey = head.z * dir.x - head.x * dir.z;
            const float el = sqrtf(ex * ex + ey * ey);
            const Vector3f o = el > 0.0f ? Vector3f(ex / el * h, ey / el * h, 0.0f) : Vector3f(0.0f, 0.0f, 0.0f);
            WriteQuadCorner(out[0], head + o, color, sheet, 0);
            WriteQuadCorner(out[1], tail + o, color, sheet, 1);
            WriteQuadCorner(out[2], tail - o, color, sheet, 2);
            WriteQuadCorner(out[3], head - o, color, sheet, 3);
            continue;
        }
        const float h = ParticleHalfSize(p, pv.z, values.size[i]);
        const float a = ps.rotation[i];
        // At rotation 0, c = h and s = 0, so corner 0 is the top left at (-h, +h). At a quarter
        // turn c = 0 and s = h move it to (+h, +h): positive angles turn clockwise on screen.
        const float c = h * cosf(a);
        const float s = h * sinf(a);
        if (p.renderMode == ParticleSystemRenderer::kBillboard)
        {
            WriteQuadCorner(out[0], Vector3f(pv.x - c + s, pv.y + c + s, pv.z), color, sheet, 0);
            WriteQuadCorner(out[1], Vector3f(pv.x + c + s, pv.y + c - s, pv.z), color, sheet, 1);
            WriteQuadCorner(out[2], Vector3f(pv.x + c - s, pv.y - c - s, pv.z), color, sheet, 2);
            WriteQuadCorner(out[3], Vector3f(pv.x - c - s, pv.y - c + s, pv.z), color, sheet, 3);
        }
        else
        {
            WriteQuadCorner(out[0], p.view.MultiplyPoint3(pw + c * right + s * up), color, sheet, 0);
            WriteQuadCorner(out[1], p.view.MultiplyPoint3(pw + c * up - s * right), color, sheet, 1);
            WriteQuadCorner(out[2], p.view.MultiplyPoint3(pw - c * right - s * up), color, sheet, 2);
            WriteQuadCorner(out[3], p.view.MultiplyPoint3(pw + s * right - c * up), color, sheet, 3);
        }
    }
}

void* ParticleQuadJobFunction(void* userData)
{
    GenerateParticleQuads(*static_cast<const ParticleQuadJob*>(userData));
    return nullptr;
}

// Fills a chunk, on the calling thread when there are fewer than 1536 particles. Otherwise 2500
// particles, say, become jobs of 1024, 1024 and 452, each with its own slice of vertices, four per
// particle.
void GenerateQuadChunk(const ParticleQuadJob& whole)
{
    if (whole.count < kParticlesForJobs)
    {
        GenerateParticleQuads(whole);
        return;
    }
    JobScheduler& scheduler = GetJobScheduler();
    ParticleQuadJob jobs[kMaxParticleJobs];
    const int group = scheduler.BeginGroup(8);
    size_t done = 0;
    for (int j = 0; j < kMaxParticleJobs && done < whole.count; ++j)
    {
        jobs[j] = whole;
        jobs[j].first = whole.first + done;
        jobs[j].count = j == kMaxParticleJobs - 1 ? whole.count - done : std::min<size_t>(kParticlesPerJob, whole.count - done);
        jobs[j].vertices = whole.vertices + done * 4;
        done += jobs[j].count;
        // A job the scheduler does not take is run here, so its vertices are still written.
        if (!scheduler.SubmitJob(group, &ParticleQuadJobFunction, &jobs[j], nullptr))
            GenerateParticleQuads(jobs[j]);
    }
    // The jobs array lives on this stack frame and the caller releases the chunk next, so all jobs
    // must be done before returning.
    scheduler.WaitForGroup(group);
}

// Renders one store whose colours, sizes and frames the given system computes.
void DrawParticleQuads(const ParticleSystem& system, const ParticleStore& ps, const ParticleDrawParams& params, const ChannelAssigns& channels)
{
    const size_t n = ps.array_size();
    std::vector<ColorRGBA32> colors(n);
    std::vector<float> sizes(n);
    std::vector<float> frames;
    ParticleRenderArrays values = { colors.data(), sizes.data(), nullptr };
    // sheetIndex stays null when the UV module is off, which SheetFrame takes as tile 0.
    if (const_cast<ParticleSystem&>(system).GetUVModule().GetEnabled())
    {
        frames.resize(n);
        values.sheetIndex = frames.data();
    }
    system.ComputeRenderValues(ps, values);

    GfxDevice& device = GetGfxDevice();
    DynamicVBO& vbo = device.GetDynamicVBO();
    for (size_t first = 0; first < n; first += kParticlesPerQuadChunk)
    {
        const size_t k = std::min<size_t>(kParticlesPerQuadChunk, n - first);
        void* vertices = nullptr;
        void* indices = nullptr;
        if (!vbo.GetChunk(kParticleVertexChannels, uint32_t(4 * k), 0, DynamicVBO::kDrawQuads, &vertices, &indices) || vertices == nullptr)
            return;
        const ParticleQuadJob job = { &params, &ps, &values, first, k, static_cast<ParticleQuadVertex*>(vertices) };
        GenerateQuadChunk(job);
        vbo.ReleaseChunk(uint32_t(4 * k), 0);
        // GenerateParticleQuads already applied the view matrix, so the device's must be identity
        // for the draw, or the view would act twice. It is put back after each chunk for whatever
        // draws next.
        device.SetViewMatrix(Matrix4x4f::identity);
        vbo.DrawChunk(channels, int(2 * k));
        device.SetViewMatrix(params.view);
    }
}

// values points into the three vectors, so it is good only while they live and keep their size; a
// copy of the struct would still point into the source's vectors.
struct ParticleValuesStorage
{
    std::vector<ColorRGBA32> colors;
    std::vector<float> sizes;
    std::vector<float> frames;
    ParticleRenderArrays values;
};

void ComputeParticleValues(const ParticleSystem& system, const ParticleStore& ps, ParticleValuesStorage& out)
{
    const size_t n = ps.array_size();
    out.colors.resize(n);
    out.sizes.resize(n);
    out.values.color = out.colors.data();
    out.values.size = out.sizes.data();
    out.values.sheetIndex = nullptr;
    if (const_cast<ParticleSystem&>(system).GetUVModule().GetEnabled())
    {
        out.frames.resize(n);
        out.values.sheetIndex = out.frames.data();
    }
    system.ComputeRenderValues(ps, out.values);
}

// One copy of the mesh per particle, in world space.
void DrawParticleMeshes(const ParticleStore& ps, const ParticleRenderArrays& values, const ParticleDrawParams& params, Mesh& mesh,
                        const dynamic_array<UInt16>& meshIndices, const ChannelAssigns& channels)
{
    const size_t n = ps.array_size();
    const uint32_t vertexCount = mesh.GetVertexCount();
    const uint32_t indexCount = uint32_t(meshIndices.size());
    // The limits keep perChunk at 1 or more: 32768 vertices give 65536 / 32768 - 1 = 1, and 16000
    // indices give 1 as well. One vertex more would give 0, and the loop below would never
    // advance.
    if (vertexCount == 0 || indexCount == 0 || vertexCount > 32768 || indexCount > 16000)
        return;
    // A mesh of 24 vertices and 36 indices allows 2729 copies by vertices and 887 by indices, so
    // 887 go in a chunk and their vertex numbers fit 16 bits.
    const size_t perChunk = std::min<size_t>(65536 / vertexCount - 1, 32000 / indexCount - 1);
    const VertexData& data = mesh.GetVertexData();
    const StrideIterator<Vector3f> positions = data.GetChannelIterator<Vector3f>(kShaderChannelVertex);
    const StrideIterator<Vector3f> normals = data.GetChannelIterator<Vector3f>(kShaderChannelNormal);
    const StrideIterator<Vector4f> tangents = data.GetChannelIterator<Vector4f>(kShaderChannelTangent);
    const StrideIterator<Vector2f> uvs = data.GetChannelIterator<Vector2f>(kShaderChannelTexCoord0);
    const StrideIterator<ColorRGBA32> colors = data.GetChannelIterator<ColorRGBA32>(kShaderChannelColor);
    if (positions.IsNull())
        return;
    GfxDevice& device = GetGfxDevice();
    DynamicVBO& vbo = device.GetDynamicVBO();
    for (size_t first = 0; first < n; first += perChunk)
    {
        const size_t k = std::min(perChunk, n - first);
        const Matrix4x4f view = device.GetViewMatrix();
        void* vertexMemory = nullptr;
        void* indexMemory = nullptr;
        if (!vbo.GetChunk(kParticleVertexChannels, uint32_t(k * vertexCount), uint32_t(k * indexCount), DynamicVBO::kDrawIndexedTriangles,
                          &vertexMemory, &indexMemory) || vertexMemory == nullptr || indexMemory == nullptr)
            return;
        ParticleQuadVertex* out = static_cast<ParticleQuadVertex*>(vertexMemory);
        UInt16* outIndices = static_cast<UInt16*>(indexMemory);
        for (size_t j = 0; j < k; ++j)
        {
            const size_t i = first + j;
            // axisOfRotation must be filled for this; Render calls EnsureAxisOfRotation in mesh
            // mode before it gets here.
            const Quaternionf q = AxisAngleToQuaternion(ps.axisOfRotation[i], ps.rotation[i]);
            const float s = values.size[i];
            Matrix4x4f trs;
            trs.SetTRS(ps.position[i], q, Vector3f(s, s, s));
            const Matrix4x4f m = params.world * trs;
            // A second matrix without the particle's size, so that normals and tangents turn with
            // the particle but do not scale with it.
            trs.SetTRS(ps.position[i], q, Vector3f(1.0f, 1.0f, 1.0f));
            const Matrix4x4f nm = params.world * trs;
            const ColorRGBA32 particleColor = values.color[i];
            for (uint32_t v = 0; v < vertexCount; ++v, ++out)
            {
                out->position = m.MultiplyPoint3(positions[v]);
                out->normal = normals.IsNull() ? Vector3f(0.0f, 0.0f, 0.0f) : nm.MultiplyVector3(normals[v]);
                const ColorRGBA32 meshColor = colors.IsNull() ? ColorRGBA32(255, 255, 255, 255) : colors[v];
                out->color = ColorRGBA32Multiply(particleColor, meshColor);
                out->uv[0] = uvs.IsNull() ? 0.0f : uvs[v].x;
                out->uv[1] = uvs.IsNull() ? 0.0f : uvs[v].y;
                const Vector4f t = tangents.IsNull() ? Vector4f(0.0f, 0.0f, 0.0f, 0.0f) : tangents[v];
                const Vector3f tt = nm.MultiplyVector3(Vector3f(t.x, t.y, t.z));
                out->tangent[0] = tt.x;
                out->tangent[1] = tt.y;
                out->tangent[2] = tt.z;
                out->tangent[3] = t.w;
            }
            // Each copy's indices are moved past the vertices of the copies before it: with 24
            // vertices, copy 2 adds 48.
            for (uint32_t x = 0; x < indexCount; ++x)
                *outIndices++ = UInt16(meshIndices[x] + j * vertexCount);
        }
        vbo.ReleaseChunk(uint32_t(k * vertexCount), uint32_t(k * indexCount));
        device.SetViewMatrix(view);
        vbo.DrawChunk(channels, int(k * (indexCount / 3)));
    }
}

// The renderer's system first, then depth first through the sub-emitters that no renderer of their own draws.
void CollectDrawnSystems(ParticleSystem& system, std::vector<ParticleSystem*>& out)
{
    // Ends the recursion when sub-emitters refer back to each other, and keeps a shared system
    // from being drawn twice.
    for (ParticleSystem* seen : out)
        if (seen == &system)
            return;
    out.push_back(&system);
    ParticleSystem* subs[kSubEmitterKindCount];
    system.GetSubEmitters(subs);
    for (int slot = 0; slot < kSubEmitterKindCount; ++slot)
    {
        ParticleSystem* sub = subs[slot];
        if (sub == nullptr)
            continue;
        // A system used in several slots is visited at its last one, which decides the drawing
        // order: slots A, B, A give B, then A.
        bool laterSlot = false;
        for (int later = slot + 1; later < kSubEmitterKindCount; ++later)
            laterSlot = laterSlot || subs[later] == sub;
        if (laterSlot)
            continue;
        Vorna::GameObject* go = sub->GetGameObject();
        if (go != nullptr && go->QueryComponent<ParticleSystemRenderer>() != nullptr)
            continue;
        CollectDrawnSystems(*sub, out);
    }
}
} // namespace

ParticleSystemRenderer::ParticleSystemRenderer(MemLabelId label, ObjectCreationMode mode)
    : Renderer(kRendererParticle, label, mode), m_RenderMode(0), m_SortMode(0), m_MaxParticleSize(0.5f), m_CameraVelocityScale(0.0f),
      m_VelocityScale(0.0f), m_LengthScale(2.0f), m_SortingFudge(0.0f), m_CachedMesh(nullptr), m_MeshIndices(0, kMemRenderer),
      m_ParticleBounds(Vector3f(0.0f, 0.0f, 0.0f), Vector3f(0.0f, 0.0f, 0.0f))
{
    // Stays off until TransformChanged finds a ParticleSystem on the same object.
    m_Renderable = false;
}

ParticleSystemRenderer::~ParticleSystemRenderer() {}

// The strings are the keys of the saved data, so renaming one loses that setting from existing
// data. The cached mesh and its indices are left out because AwakeAfterLoad rebuilds them.
template<class TransferFunction>
void ParticleSystemRenderer::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_RenderMode, "m_RenderMode");
    transfer.Transfer(m_MaxParticleSize, "m_MaxParticleSize");
    transfer.Transfer(m_CameraVelocityScale, "m_CameraVelocityScale");
    transfer.Transfer(m_VelocityScale, "m_VelocityScale");
    transfer.Transfer(m_LengthScale, "m_LengthScale");
    transfer.Transfer(m_SortingFudge, "m_SortingFudge");
    transfer.Transfer(m_SortMode, "m_SortMode");
    transfer.Transfer(m_Mesh, "m_Mesh");
}

IMPLEMENT_CLASS(ParticleSystemRenderer)
IMPLEMENT_OBJECT_SERIALIZE(ParticleSystemRenderer)

void ParticleSystemRenderer::Reset()
{
    Super::Reset();
    m_RenderMode = 0;
    m_SortMode = 0;
    m_MaxParticleSize = 0.5f;
    m_CameraVelocityScale = 0.0f;
    m_VelocityScale = 0.0f;
    m_LengthScale = 2.0f;
    m_SortingFudge = 0.0f;
    m_Mesh = PPtr<Mesh>();
    m_ParticleBounds = AABB(Vector3f(0.0f, 0.0f, 0.0f), Vector3f(0.0f, 0.0f, 0.0f));
}

void ParticleSystemRenderer::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    UpdateCachedMesh();
}

void ParticleSystemRenderer::CheckConsistency()
{
    Super::CheckConsistency();
    // Written as a negated test so that NaN also ends up as 0.
    if (!(m_MaxParticleSize > 0.0f))
        m_MaxParticleSize = 0.0f;
}

// Flattens the mesh's single sub-mesh into a triangle list for DrawParticleMeshes to repeat per
// particle. With no mesh, or any other number of sub-meshes, m_CachedMesh stays null and Render
// draws nothing in mesh mode.
void ParticleSystemRenderer::UpdateCachedMesh()
{
    m_CachedMesh = nullptr;
    Mesh* mesh = m_Mesh;
    if (mesh == nullptr)
        return;
    if (mesh->GetSubMeshCount() != 1)
    {
        m_MeshIndices.clear();
        return;
    }
    m_CachedMesh = mesh;
    m_MeshIndices.clear();
    const SubMesh& sub = mesh->GetSubMesh(0);
    const UInt16* indices = mesh->GetSubMeshIndices(0);
    if (indices == nullptr)
        return;
    if (!sub.isTriStrip)
    {
        m_MeshIndices.assign(indices, indices + sub.indexCount);
        return;
    }
    // Odd positions swap the first two indices to keep the winding: the strip 0, 1, 2, 3 gives (0,
    // 1, 2) and (2, 1, 3). Testing j + 2, instead of subtracting 2 from the unsigned count, avoids
    // wrap-around for counts below 2.
    for (UInt32 j = 0; j + 2 < sub.indexCount; ++j)
    {
        const UInt16 a = indices[j], b = indices[j + 1], c = indices[j + 2];
        if (a == b || b == c || a == c)
            continue;
        m_MeshIndices.push_back((j & 1) == 0 ? a : b);
        m_MeshIndices.push_back((j & 1) == 0 ? b : a);
        m_MeshIndices.push_back(c);
    }
}

void ParticleSystemRenderer::SetParticleBounds(const AABB& bounds)
{
    m_ParticleBounds = bounds;
    SetPendingUpdate(true);
}

// The particle bounds are kept in world space while the renderer wants local ones, so position and
// rotation are undone, though not scale. Without a transform they are returned as they are.
AABB ParticleSystemRenderer::ComputeLocalAABB()
{
    Transform* transform = GetEffectiveTransform();
    if (transform == nullptr)
        return m_ParticleBounds;
    return InverseTransformAABB(m_ParticleBounds, transform->GetPosition(), transform->GetRotation());
}

void ParticleSystemRenderer::UpdateLocalAABB()
{
    m_TransformInfo.localAABB = ComputeLocalAABB();
}

// The local box is derived from world bounds through the transform, so a move puts it out of date
// even when no particle has changed.
void ParticleSystemRenderer::TransformChanged()
{
    Vorna::GameObject* go = GetGameObject();
    if (go != nullptr && go->QueryComponent<ParticleSystem>() != nullptr)
    {
        SetRenderable(true);
        MarkBoundsDirty();
    }
    else
        SetPendingUpdate(false);
    Renderer::TransformChanged();
}

void ParticleSystemRenderer::Render(int, const ChannelAssigns& channels)
{
    Vorna::GameObject* go = GetGameObject();
    ParticleSystem* system = go != nullptr ? go->QueryComponent<ParticleSystem>() : nullptr;
    if (system == nullptr || !IsGfxDevice())
        return;
    RenderManager* manager = GetRenderManagerPtr();
    Camera* camera = manager != nullptr ? manager->GetCurrentCamera() : nullptr;
    if (camera == nullptr)
        return;
    std::vector<ParticleSystem*> systems;
    CollectDrawnSystems(*system, systems);
    // DrawParticleMeshes reads the axes and a merge for mesh mode includes them, so the stores
    // must have them first.
    if (m_RenderMode == kMesh)
        for (ParticleSystem* s : systems)
            s->EnsureAxisOfRotation();
    if (system->GetParticleCount() == 0)
        return;
    if (m_RenderMode < 0 || m_RenderMode > kMesh)
        return;

    GfxDevice& device = GetGfxDevice();
    ParticleDrawParams params;
    params.view = device.GetViewMatrix();
    // Particles of a world-space system are already placed, so only a local one needs its
    // transform.
    params.world = system->IsWorldSpace() ? Matrix4x4f::identity : system->GetRuntime().localToWorld;
    params.cameraVelocity = camera->GetVelocity();
    params.renderMode = m_RenderMode;
    params.tilesX = system->GetRuntime().numTilesX;
    params.tilesY = system->GetRuntime().numTilesY;
    params.maxParticleSize = m_MaxParticleSize;
    params.cameraVelocityScale = m_CameraVelocityScale;
    params.lengthScale = m_LengthScale;
    params.velocityScale = m_VelocityScale;
    params.viewportWorldWidth = camera->GetFarPlaneWorldWidth();
    params.farClip = camera->GetFar();
    params.orthographic = camera->GetOrthographic();

    ParticleStore merged;
    void* block = nullptr;
    if (m_SortMode == kParticleSortByDistance)
    {
        size_t total = 0;
        for (ParticleSystem* s : systems)
            total += s->GetParticleStore().array_size();
        const Matrix4x4f m = params.view * params.world;
        // Merging is needed only when sub-systems hold particles too; otherwise the system's own
        // store is sorted in place, which reorders its particles.
        if (total > system->GetParticleStore().array_size())
        {
            const bool axes = m_RenderMode == kMesh;
            // merged works inside this one block, which Render itself frees at the end, so there
            // must be no return in between. A non-null block also marks the merged path below.
            block = VORNA_MALLOC_ALIGNED(kMemRendererTemp, ParticleStore::GetBlockSize(total, axes), 16);
            merged.array_assign_external(block, total, axes);
            size_t offset = 0;
            for (ParticleSystem* s : systems)
            {
                merged.array_merge_preallocated(s->GetParticleStore(), offset);
                offset += s->GetParticleStore().array_size();
            }
            SortParticles(merged, m, kParticleSortByDistance);
        }
        else
            SortParticles(system->GetParticleStore(), m, kParticleSortByDistance);
    }

    if (m_RenderMode != kMesh)
    {
        // Merged particles no longer show which system they came from, so the main system computes
        // the values for them all. Unmerged stores each use their own system.
        if (block != nullptr)
            DrawParticleQuads(*system, merged, params, channels);
        else
            for (ParticleSystem* s : systems)
                if (s->GetParticleCount() > 0)
                    DrawParticleQuads(*s, s->GetParticleStore(), params, channels);
    }
    else if (m_CachedMesh != nullptr)
    {
        if (block != nullptr)
        {
            ParticleValuesStorage values;
            ComputeParticleValues(*system, merged, values);
            DrawParticleMeshes(merged, values.values, params, *m_CachedMesh, m_MeshIndices, channels);
        }
        else
            for (ParticleSystem* s : systems)
                if (s->GetParticleCount() > 0)
                {
                    ParticleValuesStorage values;
                    ComputeParticleValues(*s, s->GetParticleStore(), values);
                    DrawParticleMeshes(s->GetParticleStore(), values.values, params, *m_CachedMesh, m_MeshIndices, channels);
                }
    }
    if (block != nullptr)
        FreeWithLabel(block, kMemRendererTemp);
}
