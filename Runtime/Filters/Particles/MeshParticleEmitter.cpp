/*
 * Starts new particles on a mesh, using the index data of its first submesh. SetupParticles picks
 * a point and normal for each particle in one of three ways: the next vertex in turn, a random
 * point on a random triangle, or a random vertex. All three then share the code that applies
 * scale, rotation and emitter movement and derives the velocity. The vertex cursor lives on
 * between calls, so the systematic mode carries on where the last batch stopped.
 */
#include "Runtime/Filters/Particles/MeshParticleEmitter.h"

#include <math.h>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Random.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace
{
// A zero vector stays zero.
Vector3f MeshEmitterNormalizeFast(const Vector3f& v)
{
    const float sqr = Dot(v, v);
    return sqr > 0.0f ? v / sqrtf(sqr) : Vector3f::zero;
}

// A triangle that repeats an index has no area; strips use such triangles to join separate pieces.
// The index last must be at least 2.
bool DistinctTriangle(const UInt16* indices, int last)
{
    const UInt16 a = indices[last - 2], b = indices[last - 1], c = indices[last];
    return a != b && b != c && a != c;
}

// The strip triangle ending at a random index whose three indices differ; -1 when there is none.
int PickStripTriangle(Rand& random, const UInt16* indices, int indexCount, bool hasTriangle)
{
    // The search below ends only if some triangle has three different indices, so the caller has
    // to establish that first.
    if (!hasTriangle)
        return -1;
    int i = RangedRandom(random, 2, indexCount);
    if (DistinctTriangle(indices, i))
        return i;
    // Scans forward from a random start and draws a new start when it runs off the end. A triangle
    // that follows degenerate ones is therefore picked more often.
    for (;;)
    {
        for (i = RangedRandom(random, 2, indexCount); i < indexCount; ++i)
            if (DistinctTriangle(indices, i))
                return i;
    }
}
} // namespace

MeshParticleEmitter::MeshParticleEmitter(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_InterpolateTriangles(false), m_Systematic(false), m_MinNormalVelocity(0.0f), m_MaxNormalVelocity(0.0f),
      m_NextVertex(0)
{
}

template<class TransferFunction>
void MeshParticleEmitter::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_InterpolateTriangles, "m_InterpolateTriangles");
    transfer.Transfer(m_Systematic, "m_Systematic");
    // The two bools before this leave the stream unaligned for the floats that follow.
    transfer.Align();
    transfer.Transfer(m_MinNormalVelocity, "m_MinNormalVelocity");
    transfer.Transfer(m_MaxNormalVelocity, "m_MaxNormalVelocity");
    transfer.Transfer(m_Mesh, "m_Mesh");
}

IMPLEMENT_CLASS(MeshParticleEmitter)
IMPLEMENT_OBJECT_SERIALIZE(MeshParticleEmitter)

void MeshParticleEmitter::Reset()
{
    // m_Mesh and the vertex cursor are not touched here.
    Super::Reset();
    m_InterpolateTriangles = false;
    m_Systematic = false;
    m_MinNormalVelocity = 0.0f;
    m_MaxNormalVelocity = 0.0f;
}

void MeshParticleEmitter::SetupParticles(ParticleArray& particles, const Vector3f& emitterVelocity, const Matrix3x3f& rotation,
                                         int firstIndex)
{
    Mesh* mesh = m_Mesh;
    // This and the checks that follow return before any particle is written, so the new entries
    // stay as the caller made them.
    if (mesh == nullptr || mesh->GetSubMeshCount() == 0)
        return;
    const SubMesh& sub = mesh->GetSubMesh(0);
    const UInt16* indices = mesh->GetSubMeshIndices(0);
    const int indexCount = int(sub.indexCount);
    if (indexCount == 0 || indices == nullptr)
        return;
    const VertexData& data = mesh->GetVertexData();
    const StrideIterator<Vector3f> positions = data.GetChannelIterator<Vector3f>(kShaderChannelVertex);
    const StrideIterator<Vector3f> normals = data.GetChannelIterator<Vector3f>(kShaderChannelNormal);
    const int vertexCount = int(mesh->GetVertexCount());
    if (positions.IsNull() || vertexCount == 0)
        return;

    // Stays the identity when there is no game object or transform.
    Matrix4x4f scale;
    scale.SetIdentity();
    Vorna::GameObject* go = GetGameObject();
    if (Transform* transform = go != nullptr ? go->QueryComponent<Transform>() : nullptr)
        transform->GetWorldScaleMatrix(scale);
    const Matrix3x3f scale3(scale);
    // A transform scaled to zero has no normal matrix: Invert leaves zeros, so normals become zero.
    Matrix3x3f normalMatrix = rotation * scale3;
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale: without
    // rotation, scale (2, 1, 1) turns (1, 1, 0) into (0.5, 1, 0), still at right angles to the
    // stretched edge (2, -1, 0).
    normalMatrix.InvertTranspose();

    const bool strip = sub.isTriStrip != 0;
    bool stripHasTriangle = false;
    // Done once per call and only for the mode that needs it; the result guards the endless loop
    // in PickStripTriangle.
    if (strip && m_InterpolateTriangles && !m_Systematic)
        for (int i = 2; i < indexCount && !stripHasTriangle; ++i)
            stripHasTriangle = DistinctTriangle(indices, i);
    const int triangleCount = indexCount / 3;

    Rand& random = GetMeshEmitterRandom();
    const float dt = GetTimeManager().GetDeltaTime();
    const Vector3f path = m_EmitterPosition - m_PreviousEmitterPosition;
    for (size_t n = size_t(firstIndex); n < particles.size(); ++n)
    {
        Particle& p = particles[n];
        Vector3f point, normal;
        if (m_Systematic)
        {
            // The cursor may come from a mesh with more vertices, so it is checked before use.
            if (m_NextVertex >= vertexCount || m_NextVertex < 0)
                m_NextVertex = 0;
            const int v = m_NextVertex;
            // Wraps after the last vertex: with 4 vertices, cursor 3 is used and 0 is stored.
            m_NextVertex = v + 1 < vertexCount ? v + 1 : 0;
            point = positions[v];
            normal = normals.IsNull() ? Vector3f::zero : normals[v];
            SetupEnergy(random, p);
        }
        else if (m_InterpolateTriangles)
        {
            // Set before the triangle is drawn, while the random vertex mode sets it after its
            // pick; changing the order changes which random numbers each value receives.
            SetupEnergy(random, p);
            int a, b, c;
            if (strip)
            {
                const int last = PickStripTriangle(random, indices, indexCount, stripHasTriangle);
                if (last < 0)
                {
                    // With no usable triangle the particle goes back to its default state and adds
                    // nothing to the bounds.
                    p = Particle();
                    continue;
                }
                a = indices[last - 2], b = indices[last - 1], c = indices[last];
            }
            else
            {
                if (triangleCount == 0)
                {
                    p = Particle();
                    continue;
                }
                // Each triangle has the same chance whatever its area, so finely divided regions
                // receive more particles.
                const int t = RangedRandom(random, 0, triangleCount);
                a = indices[3 * t], b = indices[3 * t + 1], c = indices[3 * t + 2];
            }
            // Indices come from mesh data and may exceed the vertex count; reading the channels
            // with them would run out of range.
            if (a >= vertexCount || b >= vertexCount || c >= vertexCount)
            {
                p = Particle();
                continue;
            }
            // The weights add up to 1, which keeps the point inside the triangle: (0.5, 0.5, 0) is
            // the middle of edge a-b.
            const Vector3f w = RandomBarycentricCoord(random);
            point = w.x * positions[a] + w.y * positions[b] + w.z * positions[c];
            normal = normals.IsNull() ? Vector3f::zero : w.x * normals[a] + w.y * normals[b] + w.z * normals[c];
        }
        else
        {
            // Draws from all vertices of the mesh, including those the first submesh does not use.
            const int v = RangedRandom(random, 0, vertexCount);
            point = positions[v];
            normal = normals.IsNull() ? Vector3f::zero : normals[v];
            SetupEnergy(random, p);
        }
        const float flight = RangedRandom(random, 0.0f, dt);
        const float along = Random01(random);
        p.position = m_PreviousEmitterPosition + flight * emitterVelocity + along * path +
                     rotation.MultiplyVector3(scale3.MultiplyVector3(point));
        // Blended or scaled normals lose their unit length, so they are normalized before the
        // speed is applied. A missing normal channel gives zero and thus no push.
        const Vector3f worldNormal = MeshEmitterNormalizeFast(normalMatrix.MultiplyVector3(normal));
        const float normalSpeed = RangedRandom(random, m_MinNormalVelocity, m_MaxNormalVelocity);
        p.velocity = emitterVelocity + normalSpeed * worldNormal +
                     rotation.MultiplyVector3(Scale(m_RndVelocity, RandomPointInsideUnitSphere(random)));
        SetupRotationColorSize(random, p);
        m_Info.bounds.Encapsulate(p.position);
    }
}
