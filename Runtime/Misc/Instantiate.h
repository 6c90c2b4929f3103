#pragma once

#include <utility>
#include <vector>

#include "Runtime/Allocator/STLAllocator.h"
#include "Runtime/Utilities/BaseTypes.h"

class Object;
struct Vector3f;
struct Quaternionf;

// (source instance ID, copy instance ID), sorted by source.
typedef std::vector<std::pair<SInt32, SInt32>, stl_allocator<std::pair<SInt32, SInt32> > > TempRemapTable;

// A game object is copied with its components and whole subtree, a component with its game object.
Object* Instantiate(Object& source, const Vector3f& position, const Quaternionf& rotation);
// Named and awake, without placement.
Object* CloneObject(Object& source);
// Named and placed, not yet awake.
Object* InstantiateObject(Object& source, const Vector3f& position, const Quaternionf& rotation, TempRemapTable& remap);
void AwakeAndActivateClonedObjects(const TempRemapTable& remap);
// Produces and fills the copies; returns the copy of the source.
Object* CloneObjectImpl(Object& source, TempRemapTable& remap);
