#pragma once

#include "Runtime/BaseClasses/GameObject.h"

class Mesh;

// Names the mesh of a game object and hands it to the object's mesh renderer.
class MeshFilter : public Vorna::Component
{
    REGISTER_DERIVED_CLASS(MeshFilter, Vorna::Component)
    DECLARE_OBJECT_SERIALIZE(MeshFilter)

public:
    MeshFilter(MemLabelId label, ObjectCreationMode mode);
    ~MeshFilter() override {}

    void AwakeAfterLoad(int awakeMode) override;

    PPtr<Mesh> GetSharedMesh() const { return m_Mesh; }
    void SetSharedMesh(PPtr<Mesh> mesh);
    // The filter's own copy of its mesh, made on first use.
    Mesh* GetInstantiatedMesh();
    void AssignMeshToRenderer();

    static void InitializeClass();
    static void CleanupClass() {}
    static void PostInitializeClass();

private:
    PPtr<Mesh> m_Mesh;
};

int RegisterClass_MeshFilter();
