#pragma once

#include <stdint.h>

class PhysicsKitMesh;
class PhysicsKitShapeBody;
class btTransform;
struct PhysicsKitRaycastHit;

// Convex and triangle-mesh shapes on a shared kit mesh: each shape gets its own Bullet shape
// around the mesh's data so that it can carry its own user pointer.
bool PhysicsKitMakeMeshShape(PhysicsKitShapeBody& body, const PhysicsKitMesh* mesh, bool convex, uint32_t meshFlags, void* owner);
// Nearest hit of a unit-direction ray given in the shape's space; the triangle and barycentric
// coordinates for triangle meshes.
bool PhysicsKitRaycastMeshShape(const PhysicsKitShapeBody& body, const double origin[3], const double direction[3], double maxDistance, double& t,
                                double normal[3], unsigned& faceID, float& u, float& v);
double PhysicsKitMeshShapeSquaredDistance(const PhysicsKitShapeBody& body, const double point[3]);
// Volume of the mesh's local box for convex meshes, 0 for triangle meshes.
float PhysicsKitMeshShapeVolume(const PhysicsKitShapeBody& body);
