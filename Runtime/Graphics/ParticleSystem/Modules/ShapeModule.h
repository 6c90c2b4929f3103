#pragma once

#include <vector>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Graphics/ParticleSystem/Modules/ParticleSystemModule.h"
#include "Runtime/Math/Random.h"
#include "Runtime/Utilities/LinkedList.h"

class Mesh;
class Object;

// Where particles start and in which direction they fly.
class ShapeModule : public ParticleSystemModule
{
    DECLARE_PARTICLE_MODULE(ShapeModule, true)
public:
    enum Type
    {
        kSphere = 0,
        kSphereShell = 1,
        kHemiSphere = 2,
        kHemiSphereShell = 3,
        kCone = 4,
        kBox = 5,
        kMesh = 6,
    };
    enum Placement { kVertex = 0, kEdge = 1, kTriangle = 2 };

    // The triangle of the first submesh with its area.
    struct MeshTriangle
    {
        float area;
        UInt32 indices[3];
    };

    ShapeModule();
    ~ShapeModule() override;

    void CheckConsistency() override;
    // Resolves the mesh, registers with it, builds the triangle table and seeds the generator.
    void AwakeMesh(Object& owner, const ParticleSystemSettings& roState);
    // "OnDidModifyMesh" rebuilds what is kept of the mesh; "OnDidModifyMeshDelete" drops it.
    void DidModifyMesh();
    void DidDeleteMesh();
    void Start(const ParticleSystemSettings& roState, const ParticleSystemRuntime& state, ParticleStore& ps, const Matrix4x4f& matrix, size_t fromIndex, float t);

    int GetType() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    float GetRadius() const { return m_Radius; }
    void SetRadius(float value) { m_Radius = value; }
    float GetAngle() const { return m_Angle; }
    void SetAngle(float value) { m_Angle = value; }
    void SetBox(float x, float y, float z) { m_BoxX = x; m_BoxY = y; m_BoxZ = z; }
    Vector3f GetBox() const { return Vector3f(m_BoxX, m_BoxY, m_BoxZ); }
    int GetPlacementMode() const { return m_PlacementMode; }
    void SetPlacementMode(int mode) { m_PlacementMode = mode; }
    void SetMesh(Mesh* mesh);
    bool GetRandomDirection() const { return m_RandomDirection; }
    void SetRandomDirection(bool value) { m_RandomDirection = value; }
    const std::vector<MeshTriangle>& GetTriangles() const { return m_Triangles; }
    float GetTotalArea() const { return m_TotalArea; }
    Rand& GetRandom() { return m_Random; }

private:
    void BuildMeshTables(Mesh* mesh);
    void ClearMeshTables();
    bool MeshPoint(Vector3f& p, Vector3f& d, ColorRGBA32& c);

    int m_Type;
    float m_Radius;
    float m_Angle;
    float m_BoxX, m_BoxY, m_BoxZ;
    int m_PlacementMode;
    PPtr<Mesh> m_Mesh;
    bool m_RandomDirection;

    // What is kept of the mesh, so that jobs never touch it.
    std::vector<MeshTriangle> m_Triangles;
    float m_TotalArea;
    std::vector<Vector3f> m_Vertices;
    std::vector<Vector3f> m_Normals;
    std::vector<ColorRGBA32> m_Colors;
    ListNode<Object> m_MeshNode;
    Rand m_Random;
};
