/*
 * Before a tree is rendered, reads the wind at its mesh renderer's world bounds and hands it to
 * the shader as a per-renderer property, with PostInitializeClass setting up the property name and
 * the callback.
 */
#include "Runtime/Terrain/Drawing/Tree.h"

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Camera/Renderers/MeshRenderer.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Base/MaterialPropertyBlock.h"
#include "Runtime/Terrain/Drawing/WindZone.h"

namespace
{
FastPropertyName s_TreeWindProperty;

// The cast holds because PostInitializeClass registers this callback under the Tree class ID.
void TreeWillRenderObject(Object* receiver, int, MessageData&)
{
    static_cast<Tree*>(receiver)->OnWillRenderObject();
}
} // namespace

template<class TransferFunction>
void Tree::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
}

IMPLEMENT_CLASS_HAS_POSTINIT(Tree)
IMPLEMENT_OBJECT_SERIALIZE(Tree)

void Tree::PostInitializeClass()
{
    s_TreeWindProperty.Init("_Wind");
    RegisterMessageCallback(GetClassIDStatic(), kWillRenderObject, &TreeWillRenderObject, 0);
}

void Tree::OnWillRenderObject()
{
    Vorna::GameObject* go = GetGameObject();
    MeshRenderer* renderer = go != nullptr ? go->QueryComponentExactType<MeshRenderer>() : nullptr;
    if (renderer == nullptr)
        return;
    const Vector4f wind = GetWindForce(renderer->GetWorldAABB());
    MaterialPropertyBlock& block = renderer->GetCustomProperties();
    // The block holds just the wind afterwards: clearing also drops other custom properties set on
    // this renderer.
    block.Clear();
    block.AddVector(s_TreeWindProperty.index, wind.GetPtr());
}
