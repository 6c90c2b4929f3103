#pragma once

class PhysicsKitUserStream;
class btCollisionShape;

// A kit mesh made from a cooked stream: a triangle mesh or a convex hull.
class PhysicsKitMesh;

// Null (with the reason in error, when given) for a stream that is not a cooked mesh of that
// kind or whose contents do not agree with its counts.
PhysicsKitMesh* PhysicsKitCreateTriangleMesh(PhysicsKitUserStream& stream, const char** error = nullptr);
PhysicsKitMesh* PhysicsKitCreateConvexMesh(PhysicsKitUserStream& stream, const char** error = nullptr);
// Drops one reference: the mesh goes when its creator and every shape made from it let it go.
void PhysicsKitReleaseMesh(PhysicsKitMesh* mesh);
void PhysicsKitRetainMesh(PhysicsKitMesh* mesh);
int PhysicsKitLiveMeshCount();
bool PhysicsKitIsConvexMesh(const PhysicsKitMesh* mesh);
int PhysicsKitMeshVertexCount(const PhysicsKitMesh* mesh);
int PhysicsKitMeshTriangleCount(const PhysicsKitMesh* mesh);
// The corners of triangle t as the kit faces it; false past the triangles.
bool PhysicsKitMeshTriangle(const PhysicsKitMesh* mesh, int t, int corners[3]);

// The nearest hit of the segment from -> to on the mesh placed at the origin: the fraction of
// the segment and the surface normal there, turned towards the ray; false when nothing is hit.
bool PhysicsKitRaycastMesh(const PhysicsKitMesh* mesh, const float from[3], const float to[3], float& fraction, float normal[3]);

// The mesh's vertices (x, y, z each) and its Bullet shape, for the kit's mesh shapes.
const float* PhysicsKitMeshPositions(const PhysicsKitMesh* mesh);
btCollisionShape* PhysicsKitMeshBulletShape(const PhysicsKitMesh* mesh);
