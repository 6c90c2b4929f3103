/*
 * Gives each kit shape its own Bullet shape over a shared mesh, and answers ray, distance and
 * volume questions about it in the shape's own space. PhysicsKitMakeMeshShape fills the body and
 * takes a mesh reference; the other functions read the mesh back from that body and return a miss,
 * infinity or zero if there is none. Convex meshes go through Bullet's ray and GJK tests, while
 * triangle meshes are walked triangle by triangle in double precision. The convex ray test first
 * uses the distance function to rule out origins inside the hull.
 */
#include "Platform/PhysicsKit/PhysicsKitMeshShape.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "Platform/PhysicsKit/PhysicsKitMesh.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Platform/PhysicsKit/PhysicsKitShapeBody.h"

namespace PhysicsKitMeshShapeDetail
{
// Doubles keep the products of the triangle tests more exact than the float vertices they start
// from.
struct MeshD3
{
    double x, y, z;
};

MeshD3 MeshSub(const MeshD3& a, const MeshD3& b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
MeshD3 MeshAdd(const MeshD3& a, const MeshD3& b) { return { a.x + b.x, a.y + b.y, a.z + b.z }; }
MeshD3 MeshMul(const MeshD3& a, double s) { return { a.x * s, a.y * s, a.z * s }; }
double MeshDot(const MeshD3& a, const MeshD3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
MeshD3 MeshCross(const MeshD3& a, const MeshD3& b) { return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x }; }

MeshD3 MeshVertex(const PhysicsKitMesh* mesh, int index)
{
    // Vertex 2 starts at float 6. The index is not checked here; mesh creation has already bounded
    // the stored corners.
    const float* p = PhysicsKitMeshPositions(mesh) + size_t(index) * 3;
    return { p[0], p[1], p[2] };
}

// Closest point on triangle abc to p.
MeshD3 MeshClosestOnTriangle(const MeshD3& p, const MeshD3& a, const MeshD3& b, const MeshD3& c)
{
    // Finds which region of the triangle p projects into: a corner, an edge or the inside. The
    // corner and edge tests reuse the dot products d1 to d6, and each return relies on the earlier
    // regions having been ruled out.
    MeshD3 ab = MeshSub(b, a), ac = MeshSub(c, a), ap = MeshSub(p, a);
    double d1 = MeshDot(ab, ap), d2 = MeshDot(ac, ap);
    if (d1 <= 0 && d2 <= 0)
        return a;
    MeshD3 bp = MeshSub(p, b);
    double d3 = MeshDot(ab, bp), d4 = MeshDot(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return b;
    // Edge ab. With a (0,0,0), b (4,0,0), c (0,4,0) and p (1,-2,0), d1 is 4, d3 is -12 and vc is
    // -128, so the share along ab is 4 / 16 and the result is (1,0,0).
    double vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return MeshAdd(a, MeshMul(ab, d1 / (d1 - d3)));
    MeshD3 cp = MeshSub(p, c);
    double d5 = MeshDot(ab, cp), d6 = MeshDot(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return c;
    double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return MeshAdd(a, MeshMul(ac, d2 / (d2 - d6)));
    // Edge bc, measured from b towards c.
    double va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return MeshAdd(b, MeshMul(MeshSub(c, b), (d4 - d3) / ((d4 - d3) + (d5 - d6))));
    // Inside the face: va, vb and vc are the unscaled weights of a, b and c, and dividing by their
    // sum makes them add up to 1.
    double denom = 1.0 / (va + vb + vc);
    return MeshAdd(a, MeshAdd(MeshMul(ab, vb * denom), MeshMul(ac, vc * denom)));
}
} // namespace PhysicsKitMeshShapeDetail

using namespace PhysicsKitMeshShapeDetail;

bool PhysicsKitMakeMeshShape(PhysicsKitShapeBody& body, const PhysicsKitMesh* mesh, bool convex, uint32_t meshFlags, void* owner)
{
    // The requested kind must match the mesh, because the static_cast below depends on it. Nothing
    // in the body has changed when this returns false.
    if (mesh == nullptr || PhysicsKitIsConvexMesh(mesh) != convex || PhysicsKitMeshBulletShape(mesh) == nullptr)
        return false;
    body.mesh = mesh;
    body.meshFlags = meshFlags;
    // The body's reference keeps the mesh alive while its shapes use it; it has to be matched by
    // one PhysicsKitReleaseMesh.
    PhysicsKitRetainMesh(const_cast<PhysicsKitMesh*>(mesh));
    if (convex)
    {
        // A separate hull per shape, as the user pointer belongs to the Bullet shape and the
        // shared one cannot name several owners.
        btConvexHullShape* hull = new btConvexHullShape(PhysicsKitMeshPositions(mesh), PhysicsKitMeshVertexCount(mesh), 3 * int(sizeof(float)));
        hull->setMargin(0.0f);
        hull->setUserPointer(owner);
        body.shape.reset(hull);
    }
    else
    {
        btBvhTriangleMeshShape* shared = static_cast<btBvhTriangleMeshShape*>(PhysicsKitMeshBulletShape(mesh));
        // The wrapper only adds a scale, here 1, and refers to the shared shape, so the bounding
        // tree is built once per mesh however many shapes use it.
        btScaledBvhTriangleMeshShape* scaled = new btScaledBvhTriangleMeshShape(shared, btVector3(1, 1, 1));
        scaled->setUserPointer(owner);
        body.concave.reset(scaled);
    }
    return true;
}

// Direction must have unit length for t to be a distance. Outputs are meaningful only when true is
// returned.
bool PhysicsKitRaycastMeshShape(const PhysicsKitShapeBody& body, const double origin[3], const double direction[3], double maxDistance, double& t,
                                double normal[3], unsigned& faceID, float& u, float& v)
{
    const PhysicsKitMesh* mesh = body.mesh;
    if (mesh == nullptr)
        return false;
    const MeshD3 o = { origin[0], origin[1], origin[2] }, d = { direction[0], direction[1], direction[2] };
    if (PhysicsKitIsConvexMesh(mesh))
    {
        // A ray from inside a convex shape does not hit it.
        if (PhysicsKitMeshShapeSquaredDistance(body, origin) <= 0)
            return false;
        const float from[3] = { float(o.x), float(o.y), float(o.z) };
        const float to[3] = { float(o.x + d.x * maxDistance), float(o.y + d.y * maxDistance), float(o.z + d.z * maxDistance) };
        float fraction = 0, n[3];
        if (!(maxDistance > 0) || !PhysicsKitRaycastMesh(mesh, from, to, fraction, n))
            return false;
        // The cast gives a share of the segment: 0.25 with a maxDistance of 20 is t = 5.
        t = fraction * maxDistance;
        std::copy(n, n + 3, normal);
        // A hull has no triangles to name, so the face and the barycentric coordinates are zero.
        faceID = 0;
        u = v = 0;
        return true;
    }
    // Both faces are hit; the nearest triangle wins.
    bool found = false;
    const int count = PhysicsKitMeshTriangleCount(mesh);
    for (int i = 0; i < count; ++i)
    {
        int c[3];
        PhysicsKitMeshTriangle(mesh, i, c);
        const MeshD3 a = MeshVertex(mesh, c[0]), e1 = MeshSub(MeshVertex(mesh, c[1]), a), e2 = MeshSub(MeshVertex(mesh, c[2]), a);
        // Möller-Trumbore test: the hit is solved for as a + bu * e1 + bv * e2, without computing
        // the plane first.
        const MeshD3 p = MeshCross(d, e2);
        const double det = MeshDot(e1, p);
        // A determinant near zero means the ray runs along the triangle's plane or the triangle
        // has no area; dividing by it would be meaningless.
        if (std::fabs(det) < 1e-18)
            continue;
        const MeshD3 s = MeshSub(o, a);
        const double bu = MeshDot(s, p) / det;
        if (bu < 0 || bu > 1)
            continue;
        const MeshD3 q = MeshCross(s, e1);
        const double bv = MeshDot(d, q) / det;
        // bu and bv are the weights of the second and third corners and the first gets 1 - bu -
        // bv, so a sum above 1 lies beyond the far edge.
        if (bv < 0 || bu + bv > 1)
            continue;
        const double hitT = MeshDot(e2, q) / det;
        // t is compared only once found is set, since the caller may pass it uninitialised. On
        // equal distances the lower triangle index stays.
        if (hitT < 0 || hitT > maxDistance || (found && hitT >= t))
            continue;
        found = true;
        t = hitT;
        faceID = unsigned(i);
        u = float(bu);
        v = float(bv);
        MeshD3 n = MeshCross(e1, e2);
        // The winding gives one fixed normal; turning it against the ray lets hits on the back
        // face also report a normal facing the origin.
        if (MeshDot(n, d) > 0)
            n = MeshMul(n, -1);
        normal[0] = n.x, normal[1] = n.y, normal[2] = n.z;
    }
    return found;
}

// A convex mesh is solid, so a point inside it is at distance 0. A triangle mesh is only a
// surface, so a point enclosed by it still gets the distance to the nearest triangle.
double PhysicsKitMeshShapeSquaredDistance(const PhysicsKitShapeBody& body, const double point[3])
{
    const PhysicsKitMesh* mesh = body.mesh;
    if (mesh == nullptr)
        return HUGE_VAL;
    const MeshD3 p = { point[0], point[1], point[2] };
    if (PhysicsKitIsConvexMesh(mesh))
    {
        // The point becomes a sphere of radius 0, so that GJK can measure it against the hull.
        btSphereShape dot(0);
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver penetration;
        btGjkPairDetector detector(&dot, body.shape.get(), &simplex, &penetration);
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = btTransform(btQuaternion::getIdentity(), btVector3(btScalar(p.x), btScalar(p.y), btScalar(p.z)));
        // The point is already in the shape's space, so the hull stays at the identity.
        input.m_transformB = btTransform::getIdentity();
        btPointCollector result;
        detector.getClosestPoints(input, result, nullptr);
        // Touching, inside, and no result at all are treated alike as zero distance.
        if (!result.m_hasResult || result.m_distance <= 0)
            return 0;
        return double(result.m_distance) * result.m_distance;
    }
    // Stays infinite for a mesh without triangles.
    double best = HUGE_VAL;
    const int count = PhysicsKitMeshTriangleCount(mesh);
    for (int i = 0; i < count; ++i)
    {
        int c[3];
        PhysicsKitMeshTriangle(mesh, i, c);
        const MeshD3 closest = MeshClosestOnTriangle(p, MeshVertex(mesh, c[0]), MeshVertex(mesh, c[1]), MeshVertex(mesh, c[2]));
        const MeshD3 gap = MeshSub(p, closest);
        best = std::min(best, MeshDot(gap, gap));
    }
    return best;
}

float PhysicsKitMeshShapeVolume(const PhysicsKitShapeBody& body)
{
    // This is the volume of the bounding box, not of the hull: a tetrahedron that spans 1 x 1 x 1
    // gives 1, though it fills only a sixth of that.
    if (body.mesh == nullptr || !PhysicsKitIsConvexMesh(body.mesh))
        return 0;
    const float* p = PhysicsKitMeshPositions(body.mesh);
    const int count = PhysicsKitMeshVertexCount(body.mesh);
    // Starting from reversed infinities lets the first vertex set both bounds.
    float lo[3] = { HUGE_VALF, HUGE_VALF, HUGE_VALF }, hi[3] = { -HUGE_VALF, -HUGE_VALF, -HUGE_VALF };
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < 3; ++k)
        {
            lo[k] = std::min(lo[k], p[3 * i + k]);
            hi[k] = std::max(hi[k], p[3 * i + k]);
        }
    return count > 0 ? (hi[0] - lo[0]) * (hi[1] - lo[1]) * (hi[2] - lo[2]) : 0;
}
