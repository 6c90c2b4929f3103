#pragma once

#include <string>

class Object;
namespace Vorna
{
class GameObject;
class Component;
}

enum PrimitiveType
{
    kPrimitiveSphere = 0,
    kPrimitiveCapsule = 1,
    kPrimitiveCylinder = 2,
    kPrimitiveCube = 3,
    kPrimitivePlane = 4,
};

// The built-in resources and the mesh and renderer classes fill these once they exist; with a
// member null the resource counts as missing.
struct PrimitiveResourceHooks
{
    Object* (*getBuiltinResource)(int classID, const std::string& name);
    void (*setSharedMesh)(Vorna::Component* meshFilter, Object* mesh);
    void (*setMaterial)(Vorna::Component* renderer, int index, Object* material);
};
// Replaces the whole table: fill a copy of the current one to keep the other members.
void SetPrimitiveResourceHooks(const PrimitiveResourceHooks& hooks);
const PrimitiveResourceHooks& GetPrimitiveResourceHooks();

// A named active game object of the shape with its mesh filter, collider and mesh renderer; none
// for an unknown type. A missing built-in mesh or material is logged and left unassigned.
Vorna::GameObject* CreatePrimitive(int type);
