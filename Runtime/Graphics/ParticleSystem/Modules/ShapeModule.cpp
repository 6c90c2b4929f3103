/*
 * Places new particles on or in a shape and turns their velocity along it. AwakeMesh copies the
 * mesh into tables and seeds the generator, and Start then draws points from those tables without
 * touching the mesh. The mesh callbacks rebuild or empty the tables, so they must not overlap with
 * Start. Start refines what InitialModule::Start wrote, and must therefore follow it over the same
 * range of particles.
 */
#include "Runtime/Graphics/ParticleSystem/Modules/ShapeModule.h"

#include <algorithm>
#include <math.h>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Graphics/ParticleSystem/Modules/InitialModule.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

ShapeModule::ShapeModule()
    : ParticleSystemModule(true), m_Type(kCone), m_Radius(1.0f), m_Angle(25.0f), m_BoxX(1.0f), m_BoxY(1.0f), m_BoxZ(1.0f),
      m_PlacementMode(kVertex), m_RandomDirection(false), m_TotalArea(0.0f)
{
}

ShapeModule::~ShapeModule()
{
    // Unlinks the node so the mesh's user list keeps no pointer into a destroyed module.
    m_MeshNode.remove_from_list();
}

void ShapeModule::CheckConsistency()
{
    // The type is clamped first because the checks below branch on it.
    m_Type = std::min(std::max(m_Type, int(kSphere)), int(kMesh));
    if (m_Type == kMesh)
        m_PlacementMode = std::min(std::max(m_PlacementMode, int(kVertex)), int(kTriangle));
    // Relies on the enum order: values 0 to 3 are the sphere and hemisphere types.
    if (m_Type <= kHemiSphereShell)
        m_Radius = FloatMax(m_Radius, 0.01f);
    if (m_Type == kCone)
    {
        m_Angle = clamp(m_Angle, 0.0f, 90.0f);
        m_Radius = FloatMax(m_Radius, 0.0f);
    }
    if (m_Type == kBox)
    {
        m_BoxX = FloatMax(m_BoxX, 0.0f);
        m_BoxY = FloatMax(m_BoxY, 0.0f);
        m_BoxZ = FloatMax(m_BoxZ, 0.0f);
    }
}

void ShapeModule::SetMesh(Mesh* mesh)
{
    // Stores the reference only; AwakeMesh must follow to register with the new mesh and rebuild
    // the tables.
    m_Mesh = mesh;
}

void ShapeModule::AwakeMesh(Object& owner, const ParticleSystemSettings& roState)
{
    // Leaves the previous mesh's user list before joining another.
    m_MeshNode.remove_from_list();
    m_MeshNode.SetData(&owner);
    Mesh* mesh = m_Mesh.Resolve();
    if (mesh != NULL)
        mesh->AddObjectUser(m_MeshNode);
    // A null mesh is accepted here and leaves the tables empty.
    BuildMeshTables(mesh);
    m_Random.SetSeed(roState.randomSeed != 0 ? roState.randomSeed : NextShapeModuleSeed());
}

void ShapeModule::DidModifyMesh()
{
    BuildMeshTables(m_Mesh.Resolve());
}

void ShapeModule::DidDeleteMesh()
{
    // With the tables empty, MeshPoint returns false and Start leaves mesh particles as they were.
    m_MeshNode.remove_from_list();
    ClearMeshTables();
}

void ShapeModule::ClearMeshTables()
{
    m_Triangles.clear();
    m_Vertices.clear();
    m_Normals.clear();
    m_Colors.clear();
    m_TotalArea = 0.0f;
}

void ShapeModule::BuildMeshTables(Mesh* mesh)
{
    ClearMeshTables();
    if (mesh == NULL)
        return;
    mesh->GetVertices(m_Vertices);
    mesh->GetNormals(m_Normals);
    mesh->GetColors32(m_Colors);
    std::vector<UInt32> indices;
    if (mesh->GetSubMeshCount() > 0)
        mesh->GetSubMeshTriangles(0, indices);
    const size_t vertexCount = m_Vertices.size();
    // An incomplete triple at the end is ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        MeshTriangle tri;
        tri.indices[0] = indices[i];
        tri.indices[1] = indices[i + 1];
        tri.indices[2] = indices[i + 2];
        // Dropping triangles with bad indices here lets MeshPoint index the vertices without
        // checks.
        if (tri.indices[0] >= vertexCount || tri.indices[1] >= vertexCount || tri.indices[2] >= vertexCount)
            continue;
        const Vector3f& a = m_Vertices[tri.indices[0]];
        // Half the cross product's length is the area: legs of 3 and 4 at a right angle give 6.
        tri.area = Magnitude(Cross(m_Vertices[tri.indices[1]] - a, m_Vertices[tri.indices[2]] - a)) * 0.5f;
        m_Triangles.push_back(tri);
    }
    // Largest first lets the search in MeshPoint end early. The stable sort keeps equal areas in
    // mesh order, so a given seed picks the same triangles.
    std::stable_sort(m_Triangles.begin(), m_Triangles.end(), [](const MeshTriangle& l, const MeshTriangle& r) { return l.area > r.area; });
    for (const MeshTriangle& tri : m_Triangles)
        m_TotalArea += tri.area;
}

bool ShapeModule::MeshPoint(Vector3f& p, Vector3f& d, ColorRGBA32& c)
{
    const size_t vertexCount = m_Vertices.size();
    if (vertexCount == 0)
        return false;
    // Normals and colours count only when there is one per vertex, since they share the vertex
    // index.
    const bool hasNormals = m_Normals.size() == vertexCount;
    const bool hasColors = m_Colors.size() == vertexCount;
    if (m_PlacementMode == kVertex)
    {
        // Vertices are picked without regard to area, so dense parts of the mesh emit more.
        const int k = RangedRandom(m_Random, 0, int(vertexCount));
        p = m_Vertices[k];
        d = hasNormals ? m_Normals[k] : Vector3f(0.0f, 0.0f, 0.0f);
        c = hasColors ? m_Colors[k] : ColorRGBA32(255, 255, 255, 255);
        return true;
    }
    if (m_Triangles.empty())
        return false;
    // Picks a triangle in proportion to its area. With areas 3 and 1, a target of 2 stops at the
    // first and 3.5 at the second. If the total is 0, the first is taken.
    const float target = RangedRandom(m_Random, 0.0f, m_TotalArea);
    const MeshTriangle* chosen = &m_Triangles[0];
    float sum = 0.0f;
    for (const MeshTriangle& tri : m_Triangles)
    {
        sum += tri.area;
        if (sum >= target)
        {
            chosen = &tri;
            break;
        }
    }
    // Edge placement also uses the triangle chosen by area, then restricts the point to its edges.
    const Vector3f w = m_PlacementMode == kEdge ? RandomBarycentricCoordOnEdge(m_Random) : RandomBarycentricCoord(m_Random);
    const float weights[3] = { w.x, w.y, w.z };
    p = d = Vector3f(0.0f, 0.0f, 0.0f);
    // Blending in floats defers rounding to the single conversion at the end.
    ColorRGBAf color(0.0f, 0.0f, 0.0f, 0.0f);
    for (int k = 0; k < 3; ++k)
    {
        const UInt32 v = chosen->indices[k];
        p += m_Vertices[v] * weights[k];
        if (hasNormals)
            d += m_Normals[v] * weights[k];
        color += ColorRGBAf(hasColors ? m_Colors[v] : ColorRGBA32(255, 255, 255, 255)) * weights[k];
    }
    c = ColorRGBA32(color);
    return true;
}

void ShapeModule::Start(const ParticleSystemSettings& roState, const ParticleSystemRuntime& state, ParticleStore& ps, const Matrix4x4f& matrix, size_t fromIndex, float t)
{
    // The emitter scale vector is (1, 1, 1): positions are not scaled.
    const size_t count = ps.array_size();
    for (size_t i = fromIndex; i < count; ++i)
    {
        Vector3f p(0.0f, 0.0f, 0.0f);
        Vector3f d(0.0f, 0.0f, 1.0f);
        switch (m_Type)
        {
        case kSphere:
        case kHemiSphere:
            p = RandomPointInsideUnitSphere(m_Random) * m_Radius;
            // Mirroring folds the lower half onto the upper without another draw.
            if (m_Type == kHemiSphere)
                p.z = fabsf(p.z);
            d = p;
            break;
        case kSphereShell:
        case kHemiSphereShell:
            p = RandomUnitVector(m_Random) * m_Radius;
            if (m_Type == kHemiSphereShell)
                p.z = fabsf(p.z);
            d = p;
            break;
        case kCone:
        {
            const Vector2f u = RandomPointInsideUnitCircle(m_Random);
            p = Vector3f(m_Radius * u.x, m_Radius * u.y, 0.0f);
            const Vector2f w = RandomPointInsideUnitCircle(m_Random);
            // Degrees to radians: 25 gives about 0.436, so a draw on the circle's rim tilts the
            // direction 25 degrees from the z axis.
            const float a = m_Angle / 360.0f * 2.0f * 3.1415927f;
            const float s = sinf(a);
            d = Vector3f(s * w.x, s * w.y, cosf(a));
            break;
        }
        case kBox:
            // Takes half extents, so a side of 1 spans -0.5 to 0.5. The direction stays along z.
            p = RandomPointInsideCube(m_Random, Vector3f(m_BoxX * 0.5f, m_BoxY * 0.5f, m_BoxZ * 0.5f));
            break;
        case kMesh:
        {
            ColorRGBA32 c;
            // Without a usable mesh point the particle keeps its start colour, position, velocity
            // and axis.
            if (!MeshPoint(p, d, c))
                continue;
            ps.color[i] = ColorRGBA32Multiply(ps.color[i], c);
            break;
        }
        default:
            break;
        }

        if (m_RandomDirection)
            d = RandomUnitVector(m_Random);
        const float length = Magnitude(d);
        // A direction too short to normalise becomes zero and stops the particle, as with a mesh
        // lacking normals when random direction is off.
        d = length > 1e-5f ? d / length : Vector3f(0.0f, 0.0f, 0.0f);
        // Only the length of the existing velocity survives; its direction is replaced.
        ps.velocity[i] = matrix.MultiplyVector3(d * Magnitude(ps.velocity[i]));
        ps.position[i] += matrix.MultiplyVector3(p);
        if (ps.UsesAxisOfRotation())
        {
            const Vector3f forward(0.0f, 0.0f, 1.0f);
            // The cross product vanishes as d nears the z axis. Within about 6 degrees (squared
            // sine 0.01) the offset p is tried, and then a fixed y axis, so Normalize never gets a
            // near-zero vector.
            Vector3f axis = Cross(-d, forward);
            if (SqrMagnitude(axis) <= 0.01f)
                axis = Cross(-p, forward);
            if (SqrMagnitude(axis) <= 0.01f)
                axis = Vector3f(0.0f, 1.0f, 0.0f);
            ps.axisOfRotation[i] = Normalize(axis);
        }
    }
}

template<class TransferFunction>
void ShapeModule::Transfer(TransferFunction& transfer)
{
    TransferEnabled(transfer);
    transfer.Transfer(m_Type, "type");
    transfer.Transfer(m_Radius, "radius");
    transfer.Transfer(m_Angle, "angle");
    transfer.Transfer(m_BoxX, "boxX");
    transfer.Transfer(m_BoxY, "boxY");
    transfer.Transfer(m_BoxZ, "boxZ");
    transfer.Transfer(m_PlacementMode, "placementMode");
    transfer.Transfer(m_Mesh, "m_Mesh");
    transfer.Transfer(m_RandomDirection, "randomDirection");
    // Pads after the bool so that the data behind it starts aligned.
    transfer.Align();
}

INSTANTIATE_PARTICLE_MODULE(ShapeModule)
