/*
 * Draws the emitter's particles as one quad each and works out the bounds of the whole cloud.
 * Render reads the particles from the emitter on the same game object, transforms the corners to
 * view space on the CPU, writes them straight into the dynamic vertex buffer and draws with an
 * identity view matrix. The billboard modes differ in the axes the quad is built on, and the
 * stretched modes pull it along the velocity. A table of texture frames, built from the tile
 * counts or set by the caller, picks the image by the particle's age.
 */
#include "Runtime/Filters/Particles/ParticleRenderer.h"

#include <math.h>
#include <stdint.h>

#include <string>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Filters/Particles/LegacyParticleSort.h"
#include "Runtime/Filters/Particles/ParticleEmitter.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// Groups three members of the renderer so that they are stored as one nested entry.
struct LegacyUVAnimation
{
    int xTile;
    int yTile;
    float cycles;
};

// Written directly into vertex buffer memory, so the field order and size must agree with
// kLegacyParticleChannels passed to GetChunk.
struct LegacyParticleVertex
{
    Vector3f position;
    Vector3f normal;
    ColorRGBA32 color;
    float uv[2];
};
// 12 bytes each for position and normal, 4 for the colour and 8 for the texture coordinates.
static_assert(sizeof(LegacyParticleVertex) == 36, "legacy particle vertex");

enum { kLegacyParticleChannels = 15 };

// Camera values needed to limit how large a particle may appear, gathered once per Render.
struct LegacyQuadParams
{
    float viewportWorldWidth;
    float farClip;
    float maxParticleSize;
    bool orthographic;

    // Returns half the edge length, capped at a share of the view's width at that depth. View
    // depth is negative in front of the camera, hence the minus. With width 200, far 100, share
    // 0.25 and depth -10 the cap is 5, so size 8 gives 2.5 and size 2 gives 1.
    float HalfSize(float depth, float size) const
    {
        const float largest = orthographic ? viewportWorldWidth * maxParticleSize : -(viewportWorldWidth * maxParticleSize / farClip) * depth;
        return 0.5f * (largest < size ? largest : size);
    }
};

// Very short vectors become zero, which avoids dividing by a length near zero.
Vector3f LegacyNormalizeSafe(const Vector3f& v)
{
    const float length = Magnitude(v);
    return length > 0.00001f ? v / length : Vector3f::zero;
}

// The normal is constant because the vertices are already in view space, where positive z points
// towards the viewer.
void WriteLegacyVertex(LegacyParticleVertex& out, const Vector3f& position, ColorRGBA32 color, float u, float v)
{
    out.position = position;
    out.normal = Vector3f(0.0f, 0.0f, 1.0f);
    out.color = color;
    out.uv[0] = u;
    out.uv[1] = v;
}
} // namespace

template<> struct SerializeTraits<LegacyUVAnimation>
{
    typedef LegacyUVAnimation value_type;
    static const char* GetTypeString(const void*) { return "UVAnimation"; }
    static constexpr bool MightContainPPtr() { return false; }
    static constexpr bool AllowTransferOptimization() { return true; }
    template<class TransferFunction>
    static void Transfer(LegacyUVAnimation& data, TransferFunction& transfer)
    {
        // These keys are part of the stored data and must keep their spelling, spaces included.
        transfer.Transfer(data.xTile, "x Tile", kSimpleEditorMask);
        transfer.Transfer(data.yTile, "y Tile", kSimpleEditorMask);
        transfer.Transfer(data.cycles, "cycles", kSimpleEditorMask);
    }
};

ParticleRenderer::ParticleRenderer(MemLabelId label, ObjectCreationMode mode)
    : Renderer(kRendererParticle, label, mode), m_StretchParticles(0), m_LengthScale(2.0f), m_VelocityScale(0.0f), m_MaxParticleSize(0.25f),
      m_XTile(1), m_YTile(1), m_Cycles(1.0f), m_CameraVelocityScale(0.0f), m_FrameCount(0)
{
    // Nothing is drawn until TransformChanged finds live particles.
    m_Renderable = false;
}

template<class TransferFunction>
void ParticleRenderer::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_CameraVelocityScale, "m_CameraVelocityScale");
    transfer.Transfer(m_StretchParticles, "m_StretchParticles", kSimpleEditorMask);
    transfer.Transfer(m_LengthScale, "m_LengthScale", kSimpleEditorMask);
    transfer.Transfer(m_VelocityScale, "m_VelocityScale");
    transfer.Transfer(m_MaxParticleSize, "m_MaxParticleSize");
    // A temporary carries the values in both directions; the members are overwritten only when
    // reading.
    LegacyUVAnimation uv = { m_XTile, m_YTile, m_Cycles };
    transfer.Transfer(uv, "UV Animation");
    if (transfer.IsReading())
    {
        m_XTile = uv.xTile;
        m_YTile = uv.yTile;
        m_Cycles = uv.cycles;
    }
}

IMPLEMENT_CLASS(ParticleRenderer)
IMPLEMENT_OBJECT_SERIALIZE(ParticleRenderer)

void ParticleRenderer::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // The frame table is not stored, so it is rebuilt from the tile counts. Frames given through
    // SetUVFrames do not survive this.
    BuildUVFrames();
}

void ParticleRenderer::CheckConsistency()
{
    Super::CheckConsistency();
    // The negated test also catches NaN, here and for the cycles below.
    if (!(m_MaxParticleSize > 0.0f))
        m_MaxParticleSize = 0.0f;
    if (m_XTile < 2)
        m_XTile = 1;
    if (m_YTile < 2)
        m_YTile = 1;
    if (!(m_Cycles > 0.0f))
        m_Cycles = 0.0f;
}

void ParticleRenderer::Reset()
{
    Super::Reset();
    m_StretchParticles = 0;
    m_LengthScale = 2.0f;
    m_VelocityScale = 0.0f;
    m_MaxParticleSize = 0.25f;
    m_XTile = 1;
    m_YTile = 1;
    m_Cycles = 1.0f;
    m_CameraVelocityScale = 0.0f;
}

// Builds one rectangle per tile, replacing any frames set by hand. Tile counts are raised to at
// least 1 first, because they are used as divisors.
void ParticleRenderer::BuildUVFrames()
{
    if (m_XTile < 1)
        m_XTile = 1;
    if (m_YTile < 1)
        m_YTile = 1;
    // Frame indices are formed from the tile product: a sheet beyond 65536 tiles is refused.
    if (int64_t(m_XTile) * int64_t(m_YTile) > 65536)
    {
        LogMessageString("Texture sheet of " + std::to_string(m_XTile) + " x " + std::to_string(m_YTile) + " tiles exceeds 65536 tiles; using one tile", 0,
                         __FILE__, __LINE__, kError, GetInstanceID());
        m_XTile = 1;
        m_YTile = 1;
    }
    const int count = m_XTile * m_YTile;
    // A single tile is stored as zero frames, which tells Render to use the whole texture without
    // looking at the particle's age.
    m_FrameCount = count == 1 ? 0 : count;
    m_Frames.clear();
    m_Frames.resize_uninitialized(size_t(m_FrameCount));
    for (int j = 0; j < m_FrameCount; ++j)
    {
        Rectf& r = m_Frames[size_t(j)];
        r.x = float(j % m_XTile) / float(m_XTile);
        // Frames run left to right from the top row, while v grows upwards. On a 4 by 2 sheet
        // frame 0 has y 0.5, and frame 5 has x 0.25 and y 0.
        r.y = 1.0f - float(j / m_XTile + 1) / float(m_YTile);
        r.width = 1.0f / float(m_XTile);
        r.height = 1.0f / float(m_YTile);
    }
}

void ParticleRenderer::SetXTile(int tiles)
{
    if (tiles < 1)
        tiles = 1;
    // An unchanged count returns early, so frames set by hand stay in place; a changed one
    // replaces them.
    if (tiles == m_XTile)
        return;
    m_XTile = tiles;
    BuildUVFrames();
}

void ParticleRenderer::SetYTile(int tiles)
{
    if (tiles < 1)
        tiles = 1;
    if (tiles == m_YTile)
        return;
    m_YTile = tiles;
    BuildUVFrames();
}

// Needs no rebuild, since the cycles are applied in Render and not in the frame table.
void ParticleRenderer::SetCycles(float cycles)
{
    if (cycles < 0.0f)
        cycles = 0.0f;
    if (cycles != m_Cycles)
        m_Cycles = cycles;
}

// Copies the caller's rectangles, so the input may be released afterwards. Null or a count of zero
// or less goes back to the whole texture. The tile counts stay as they were.
void ParticleRenderer::SetUVFrames(const Rectf* frames, int count)
{
    m_Frames.clear();
    m_FrameCount = 0;
    // The byte size is formed in 64 bits, so a huge count cannot wrap around and pass the test.
    if (count <= 0 || frames == nullptr || uint64_t(count) * sizeof(Rectf) > 0xFFFFFFFFull)
        return;
    m_Frames.assign(frames, frames + count);
    m_FrameCount = count;
}

void ParticleRenderer::TransformChanged()
{
    Vorna::GameObject* go = GetGameObject();
    ParticleEmitter* emitter = go != nullptr ? go->QueryComponent<ParticleEmitter>() : nullptr;
    if (emitter != nullptr)
    {
        // An emitter without particles is taken out of rendering, and its bounds are left alone.
        const bool any = emitter->GetParticleCount() > 0;
        SetRenderable(any);
        if (any)
            MarkBoundsDirty();
    }
    else
        SetPendingUpdate(false);
    Renderer::TransformChanged();
}

// Fills in the matrix and both bounding boxes. The emitter's bounds cover particle centres only,
// so they are widened here to hold the drawn quads.
void ParticleRenderer::UpdateTransformInfo()
{
    RendererTransformInfo& info = m_TransformInfo;
    Transform* transform = GetEffectiveTransform();
    info.invScale = 1.0f;
    if (transform != nullptr)
        info.transformType = UInt32(transform->UpdateLocalToWorldMatrixCache(info.worldMatrix));
    else
    {
        info.worldMatrix.SetIdentity();
        info.transformType = kNoScaleTransform;
    }
    Vorna::GameObject* go = GetGameObject();
    ParticleEmitter* emitter = go != nullptr ? go->QueryComponent<ParticleEmitter>() : nullptr;
    if (emitter == nullptr)
    {
        info.worldAABB = AABB::zero;
        info.localAABB = AABB::zero;
        return;
    }
    // A copy, so the widening below does not pile up in the emitter's own bounds.
    MinMaxAABB box = emitter->GetInfo().bounds;
    if (m_StretchParticles == kStretched)
    {
        const ParticleArray& particles = emitter->GetParticles();
        for (size_t i = 0; i < particles.size(); ++i)
        {
            const Particle& p = particles[i];
            const float speed2 = SqrMagnitude(p.velocity);
            // Adds the tail of the streak, as Render draws it without camera velocity. With speed
            // 4, size 1, length scale 2 and velocity scale 0, the tail lies 4 * 2 / 4 = 2 units
            // behind. Nearly still particles have no tail.
            if (speed2 > 1e-5f)
                box.Encapsulate(p.position - p.velocity * (m_VelocityScale + m_LengthScale * p.size / sqrtf(speed2)));
        }
    }
    // Half the diagonal of the largest quad: a square of size 2 reaches 1.414 from its centre
    // however it is turned.
    const float pad = emitter->GetInfo().maxParticleSize * 0.70710677f;
    box.m_Min -= Vector3f(pad, pad, pad);
    box.m_Max += Vector3f(pad, pad, pad);
    const AABB bounds(box);
    const Vector3f position = transform != nullptr ? transform->GetPosition() : Vector3f::zero;
    const Quaternionf rotation = transform != nullptr ? transform->GetRotation() : Quaternionf::identity();
    // The box is already in the space the particles live in, so only the other one is derived.
    // Scale is left out, matching the unscaled matrix in Render.
    if (emitter->GetInfo().useWorldSpace)
    {
        info.worldAABB = bounds;
        info.localAABB = InverseTransformAABB(bounds, position, rotation);
    }
    else
    {
        info.localAABB = bounds;
        info.worldAABB = TransformAABB(bounds, position, rotation);
    }
}

// Checks everything it needs before touching the device, then builds and draws all quads in a
// single chunk. It can also reorder the emitter's particles.
void ParticleRenderer::Render(int, const ChannelAssigns& channels)
{
    Vorna::GameObject* go = GetGameObject();
    ParticleEmitter* emitter = go != nullptr ? go->QueryComponent<ParticleEmitter>() : nullptr;
    if (emitter == nullptr || emitter->GetParticleCount() == 0 || !IsGfxDevice())
        return;
    // The final else branch below would take an unknown mode, so values outside the known range
    // are turned away here.
    if (m_StretchParticles < kBillboard || m_StretchParticles > kVerticalBillboard)
        return;
    RenderManager* manager = GetRenderManagerPtr();
    Camera* camera = manager != nullptr ? manager->GetCurrentCamera() : nullptr;
    if (camera == nullptr)
        return;

    int mode = m_StretchParticles;
    // These axes lay horizontal billboards flat in the x-z plane of the particles' space.
    Vector3f up(0.0f, 0.0f, 1.0f), right(1.0f, 0.0f, 0.0f);
    if (mode == kVerticalBillboard)
    {
        up = Vector3f(0.0f, 1.0f, 0.0f);
        Vorna::GameObject* cameraObject = camera->GetGameObject();
        Transform* cameraTransform = cameraObject != nullptr ? cameraObject->QueryComponent<Transform>() : nullptr;
        const Vector3f forward = cameraTransform != nullptr ? RotateVectorByQuat(cameraTransform->GetRotation(), Vector3f(0.0f, 0.0f, 1.0f))
                                                            : Vector3f(0.0f, 0.0f, 1.0f);
        // Keeps the quad upright and turned sideways to the camera. If the camera looks straight
        // up or down, the cross product vanishes, right becomes zero and the quads have no width.
        right = LegacyNormalizeSafe(Cross(up, forward));
    }

    GfxDevice& device = GetGfxDevice();
    // Kept so that the device's view matrix can be put back after drawing.
    const Matrix4x4f view = device.GetViewMatrix();
    Matrix4x4f m = view;
    Vector3f cameraVelocity = camera->GetVelocity();
    const bool worldSpace = emitter->GetInfo().useWorldSpace;
    Transform* transform = go->QueryComponent<Transform>();
    // For local particles the transform goes into the matrix, and the camera velocity is turned
    // into the same space because it is subtracted from particle velocities below.
    if (!worldSpace && transform != nullptr)
    {
        m = view * transform->GetWorldMatrixWithoutScale();
        cameraVelocity = transform->InverseTransformDirection(cameraVelocity);
    }
    LegacyQuadParams params;
    params.viewportWorldWidth = camera->GetFarPlaneWorldWidth();
    params.farClip = camera->GetFar();
    params.maxParticleSize = m_MaxParticleSize;
    params.orthographic = camera->GetOrthographic();

    ParticleArray& particles = emitter->GetParticles();
    // Sorts the emitter's own array in place, using view depth from m, so the matrix must be final
    // by now.
    if (mode == kSortedBillboard)
        SortLegacyParticlesByDepth(particles, m);
    const size_t n = particles.size();
    // Frames shown over a whole life: 8 frames and 1.5 cycles give 12.
    const float framesTotal = float(floor(double(float(m_FrameCount) * m_Cycles)));

    DynamicVBO& vbo = device.GetDynamicVBO();
    void* vertexMemory = nullptr;
    void* indexMemory = nullptr;
    // Asks for four vertices per particle and no indices. A failure can return directly, because
    // the view matrix has not been changed yet.
    if (!vbo.GetChunk(kLegacyParticleChannels, uint32_t(4 * n), 0, DynamicVBO::kDrawQuads, &vertexMemory, &indexMemory) || vertexMemory == nullptr)
        return;
    // Sorting and the choice of axes are done, so from here these modes share the corner code of
    // the plain and the horizontal billboard.
    if (mode == kSortedBillboard)
        mode = kBillboard;
    else if (mode == kVerticalBillboard)
        mode = kHorizontalBillboard;

    LegacyParticleVertex* out = static_cast<LegacyParticleVertex*>(vertexMemory);
    // Once one particle has a rotation, the rest of the loop uses the sine and cosine path. For
    // plain billboards an angle of zero gives the same corners there.
    bool rotated = false;
    for (size_t i = 0; i < n; ++i, out += 4)
    {
        const Particle& particle = particles[i];
        float x = 0.0f, y = 0.0f, w = 1.0f, h = 1.0f;
        if (m_FrameCount > 0)
        {
            // Remaining share of life, from 1 at birth down to 0. The tests below turn the NaN of
            // 0 / 0 into 0 and cut the surplus energy of fresh particles to 1.
            float t = particle.energy / particle.startEnergy;
            if (!(t >= 0.0f))
                t = 0.0f;
            if (t > 1.0f)
                t = 1.0f;
            const float step = framesTotal * (1.0f - t);
            // Converting a float too large for the integer type is undefined, so such values fall
            // back to frame 0.
            const uint64_t frame = step < 1.8e19f ? uint64_t(step) : 0;
            // The remainder repeats the sheet: with 8 frames and 12 in total, a share of 0.25
            // gives step 9 and so frame 1.
            const Rectf& r = m_Frames[size_t(frame % uint64_t(m_FrameCount))];
            x = r.x, y = r.y, w = r.width, h = r.height;
        }
        const ColorRGBA32 color = particle.color;
        const Vector3f p = m.MultiplyPoint3(particle.position);
        if (!rotated && particle.rotation != 0.0f && (mode == kBillboard || mode == kHorizontalBillboard))
            rotated = true;
        Vector3f c0, c1, c2, c3;
        if (mode == kBillboard)
        {
            // p is in view space, so the quad faces the camera when it is spread along x and y
            // alone.
            const float half = params.HalfSize(p.z, particle.size);
            if (!rotated)
            {
                c0 = Vector3f(p.x - half, p.y + half, p.z);
                c1 = Vector3f(p.x + half, p.y + half, p.z);
                c2 = Vector3f(p.x + half, p.y - half, p.z);
                c3 = Vector3f(p.x - half, p.y - half, p.z);
            }
            else
            {
                // Turns the corners clockwise on screen by an angle in radians. At a quarter turn
                // c is 0 and s is half, so c0 moves from the upper left to the upper right.
                const float c = half * cosf(particle.rotation);
                const float s = half * sinf(particle.rotation);
                c0 = Vector3f(p.x - c + s, p.y + c + s, p.z);
                c1 = Vector3f(p.x + c + s, p.y + c - s, p.z);
                c2 = Vector3f(p.x + c - s, p.y - c - s, p.z);
                c3 = Vector3f(p.x - c - s, p.y + s - c, p.z);
            }
        }
        else if (mode == kHorizontalBillboard)
        {
            // The corners are laid out in the particles' space and transformed one by one, since
            // this quad does not face the camera by itself.
            const Vector3f& q = particle.position;
            if (!rotated)
            {
                // The size cap is taken at a depth moved away from the viewer by half the quad's
                // diagonal, which makes it a little looser than at the centre.
                const float half = params.HalfSize(p.z - 0.70710677f * particle.size, particle.size);
                c0 = m.MultiplyPoint3(q - half * right + half * up);
                c1 = m.MultiplyPoint3(q + half * right + half * up);
                c2 = m.MultiplyPoint3(q + half * right - half * up);
                c3 = m.MultiplyPoint3(q - half * right - half * up);
            }
            else
            {
                const float half = params.HalfSize(p.z, particle.size);
                const float c = half * cosf(particle.rotation);
                const float s = half * sinf(particle.rotation);
                c0 = m.MultiplyPoint3(q + (s - c) * right + (c + s) * up);
                c1 = m.MultiplyPoint3(q + (c + s) * right + (c - s) * up);
                c2 = m.MultiplyPoint3(q + (c - s) * right - (c + s) * up);
                c3 = m.MultiplyPoint3(q - (c + s) * right + (s - c) * up);
            }
        }
        else
        {
            const Vector3f d = particle.velocity - m_CameraVelocityScale * cameraVelocity;
            const float d2 = SqrMagnitude(d);
            // Chosen so that b times d has the length velocity scale * speed + length scale *
            // size. With speed 10, size 0.5 and scales 0.1 and 2, b is 0.2 and the streak is 2
            // long. Slow particles get 0, which avoids the division.
            const float b = d2 > 1e-5f ? m_VelocityScale + m_LengthScale * particle.size / sqrtf(d2) : 0.0f;
            if (mode == kStretched)
            {
                const Vector3f head = p;
                // The streak trails behind the particle, against its motion relative to the scaled
                // camera velocity.
                const Vector3f tail = m.MultiplyPoint3(particle.position - b * d);
                const float half = params.HalfSize(tail.z, particle.size);
                const Vector3f dir = head - tail;
                // The x and y of the cross product of head and dir, a direction at right angles to
                // both the streak and the line from the eye. It spreads the width so that the
                // streak turns towards the viewer.
                const float ex = head.y * dir.z - head.z * dir.y;
                const float ey = head.z * dir.x - head.x * dir.z;
                const float el = sqrtf(ex * ex + ey * ey);
                // A streak of no length, or one pointing straight at the eye, gets zero width and
                // covers no area.
                const Vector3f o = el > 0.0f ? Vector3f(ex / el * half, ey / el * half, 0.0f) : Vector3f::zero;
                c0 = head + o;
                c1 = tail + o;
                c2 = tail - o;
                c3 = head - o;
            }
            else
            {
                const Vector3f a = p;
                // Here the quad reaches forward along the motion, unlike the branch above, and its
                // width is taken from the screen direction alone.
                const Vector3f e2 = m.MultiplyPoint3(particle.position + b * d);
                float ex = e2.x - a.x, ey = e2.y - a.y;
                // If both ends nearly coincide on screen, the x axis stands in as direction, so
                // the division below has a usable length.
                if (ex * ex + ey * ey < 1e-5f)
                    ex = 1.0f, ey = 0.0f;
                const float el = sqrtf(ex * ex + ey * ey);
                const float half = params.HalfSize(e2.z, particle.size);
                const Vector3f normal(-ey / el * half, ex / el * half, 0.0f);
                c0 = a + normal;
                c1 = e2 + normal;
                c2 = e2 - normal;
                c3 = a - normal;
            }
        }
        // The corners run from upper left to upper right, lower right and lower left. In the
        // stretched modes u grows from the particle's position to the other end of the streak.
        WriteLegacyVertex(out[0], c0, color, x, y + h);
        WriteLegacyVertex(out[1], c1, color, x + w, y + h);
        WriteLegacyVertex(out[2], c2, color, x + w, y);
        WriteLegacyVertex(out[3], c3, color, x, y);
    }
    // The chunk is handed back with the number of vertices written before it is drawn; out must
    // not be used after this.
    vbo.ReleaseChunk(uint32_t(4 * n), 0);
    // The vertices are already in view space, so the device must not apply the view a second time.
    device.SetViewMatrix(Matrix4x4f::identity);
    if (const MaterialPropertyBlock* properties = GetCustomPropertiesIfAny())
        device.SetMaterialProperties(*properties);
    vbo.DrawChunk(channels, int(2 * n));
    // Puts the camera's view back for whatever is drawn next.
    device.SetViewMatrix(view);
}
