/*
 * Holds a game object's mesh reference and pushes it to the mesh renderer on the same object. The
 * push happens after loading, when a component is added and when the mesh is set, so the order in
 * which filter and renderer appear does not matter. Without a renderer the reference is just kept.
 */
#include "Runtime/Camera/Renderers/MeshFilter.h"

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Camera/Renderers/MeshRenderer.h"
#include "Runtime/Serialize/SerializedNames.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace
{
void OnDidAddComponent(Object* receiver, int, MessageData&)
{
    static_cast<MeshFilter*>(receiver)->AssignMeshToRenderer();
}

MeshRenderer* RendererOf(Vorna::GameObject* gameObject)
{
    // The lookup matches the exact class, which is what makes the static cast valid.
    return gameObject != nullptr ? static_cast<MeshRenderer*>(gameObject->QueryComponentExactType(MeshRenderer::GetClassIDStatic())) : nullptr;
}
} // namespace

MeshFilter::MeshFilter(MemLabelId label, ObjectCreationMode mode)
    : Vorna::Component(label, mode)
{
}

template<class TransferFunction>
void MeshFilter::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Mesh, "m_Mesh", kSimpleEditorMask);
}

void MeshFilter::InitializeClass()
{
    RegisterFieldRename("MeshFilter", "m_LodMesh", "m_Mesh");
    RegisterTypeNameConversion("PPtr<LodMesh>", "PPtr<Mesh>");
}

void MeshFilter::PostInitializeClass()
{
    RegisterMessageCallback(GetClassIDStatic(), kDidAddComponent, OnDidAddComponent, 0);
}

void MeshFilter::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    AssignMeshToRenderer();
}

void MeshFilter::SetSharedMesh(PPtr<Mesh> mesh)
{
    m_Mesh = mesh;
    if (MeshRenderer* renderer = RendererOf(GetGameObject()))
        renderer->SetSharedMesh(m_Mesh);
}

Mesh* MeshFilter::GetInstantiatedMesh()
{
    Mesh* instance = CreateMeshInstance(m_Mesh.Resolve(), this);
    // A newly made copy replaces the shared reference, so the renderer draws the same mesh the
    // caller receives.
    if (instance != nullptr && PPtr<Mesh>(instance) != m_Mesh)
        SetSharedMesh(PPtr<Mesh>(instance));
    return instance;
}

void MeshFilter::AssignMeshToRenderer()
{
    MeshRenderer* renderer = RendererOf(GetGameObject());
    // Skipping an equal reference avoids needless work, as this runs on several occasions for the
    // same mesh.
    if (renderer != nullptr && renderer->GetSharedMesh() != m_Mesh)
        renderer->SetSharedMesh(m_Mesh);
}

IMPLEMENT_CLASS_HAS_POSTINIT(MeshFilter)
IMPLEMENT_OBJECT_SERIALIZE(MeshFilter)
