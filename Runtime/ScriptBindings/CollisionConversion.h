#pragma once

#include "Runtime/Mono/MonoTypes.h"

struct CollisionRecord;

// The managed Collision of a collision record as its receiver sees it: while the record is
// flipped the partner is side 0, the normals turn and this and other collider swap.
MonoObject* ConvertCollisionToScripting(const CollisionRecord& record);

// Installs the conversion as the script dispatch's collision-argument hook.
void InstallCollisionConversion();
