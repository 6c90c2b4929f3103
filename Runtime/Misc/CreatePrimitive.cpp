/*
 * Builds game objects for the basic shapes from a recipe table, and fills them with built-in
 * resources through a table of function pointers. CreatePrimitive picks the recipe by type,
 * creates the object with its components, then assigns the mesh, resets the collider and assigns
 * the material.
 */
#include "Runtime/Misc/CreatePrimitive.h"

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Utilities/LogAssert.h"

using Vorna::Component;
using Vorna::GameObject;

namespace
{
struct PrimitiveRecipe
{
    const char* name;
    const char* collider;
    const char* mesh;
};

// Indexed directly by PrimitiveType, so the rows must keep the order of the enum: type 2 is the
// cylinder, which shares the capsule's collider class.
const PrimitiveRecipe kPrimitiveRecipes[] = {
    { "Sphere", "SphereCollider", "New-Sphere.fbx" },
    { "Capsule", "CapsuleCollider", "New-Capsule.fbx" },
    { "Cylinder", "CapsuleCollider", "New-Cylinder.fbx" },
    { "Cube", "BoxCollider", "Cube.fbx" },
    { "Plane", "MeshCollider", "New-Plane.fbx" },
};


PrimitiveResourceHooks s_ResourceHooks = {};

Object* BuiltinResourceOrReport(int classID, const char* name)
{
    Object* resource = s_ResourceHooks.getBuiltinResource ? s_ResourceHooks.getBuiltinResource(classID, name) : nullptr;
    if (resource == nullptr)
        ErrorString(std::string("The built-in resource ") + name + " is missing.");
    return resource;
}
} // namespace

void SetPrimitiveResourceHooks(const PrimitiveResourceHooks& hooks)
{
    s_ResourceHooks = hooks;
}

const PrimitiveResourceHooks& GetPrimitiveResourceHooks()
{
    return s_ResourceHooks;
}

GameObject* CreatePrimitive(int type)
{
    if (type < 0 || type >= (int)(sizeof(kPrimitiveRecipes) / sizeof(kPrimitiveRecipes[0])))
        return nullptr;
    const PrimitiveRecipe& recipe = kPrimitiveRecipes[type];
    // The list ends with a null entry in place of a count.
    const char* const components[] = { "MeshFilter", recipe.collider, "MeshRenderer", nullptr };
    GameObject* gameObject = CreateGameObject(recipe.name, components);
    if (gameObject == nullptr)
        return nullptr;

    if (Component* meshFilter = gameObject->QueryComponent(ClassID(MeshFilter)))
    {
        Object* mesh = BuiltinResourceOrReport(ClassID(Mesh), recipe.mesh);
        if (mesh != nullptr && s_ResourceHooks.setSharedMesh)
            s_ResourceHooks.setSharedMesh(meshFilter, mesh);
    }
    // Comes after the mesh step, so a collider reset that looks at the mesh filter finds the mesh
    // already assigned.
    if (Component* collider = gameObject->QueryComponent(ClassID(Collider)))
        ResetAndAwake(*collider);
    if (Component* renderer = gameObject->QueryComponent(ClassID(Renderer)))
    {
        Object* material = BuiltinResourceOrReport(ClassID(Material), "Default-Diffuse.mat");
        // Without a setter the material is found but left unassigned, and nothing is logged.
        if (material != nullptr && s_ResourceHooks.setMaterial)
            s_ResourceHooks.setMaterial(renderer, 0, material);
    }
    return gameObject;
}
