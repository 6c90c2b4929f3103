/*
 * Wraps one collision shape of an actor: it checks the description, builds the Bullet object
 * behind the shape, and answers volume, bounds, ray and distance queries. Boxes, spheres and
 * capsules are solved analytically from the stored dimensions in the shape's own space, while
 * height fields go through Bullet and meshes through the mesh helpers. The world pose is not
 * stored but derived from the body for each query. Edits to size, local pose or trigger state end
 * in the actor's RebuildCompound, whereas group and material are patched into the actor's
 * per-child arrays through childIndex. A wheel shape also joins the world's wheel list when built
 * and leaves it when destroyed.
 */
#include "Platform/PhysicsKit/PhysicsKitShape.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitBlockScope.h"
#include "Platform/PhysicsKit/PhysicsKitHeightField.h"
#include "Platform/PhysicsKit/PhysicsKitMesh.h"
#include "Platform/PhysicsKit/PhysicsKitMeshShape.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Platform/PhysicsKit/PhysicsKitShapeBody.h"
#include "Platform/PhysicsKit/PhysicsKitWorld.h"

namespace PhysicsKitShapeDetail
{
// Upper limit for a box's margin. It gives way once the smallest half extent drops below 0.16: a
// half extent of 0.08 yields 0.25 * 0.08 = 0.02.
const float kDefaultMargin = 0.04f;

// Range checks alone don't do this job, since infinity passes a test such as d > 0.
bool FiniteAll(const float* values, int count)
{
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(values[i]))
            return false;
    return true;
}

// The caller owns the result. Types other than box, sphere and capsule give null, and both callers
// use the result at once, so only those three may get here.
btConvexInternalShape* MakeBulletShape(const PhysicsKitActor& actor, PhysicsKitShapeType type, const float d[3])
{
    PhysicsKitBlockScope nearOthers(actor.GetBody()->scene->GetWorld()->blockPool);
    switch (type)
    {
        case kPhysicsKitShapeBox:
        {
            btBoxShape* box = new btBoxShape(btVector3(d[0], d[1], d[2]));
            // A margin never larger than a quarter of the thinnest side, so thin boxes keep their size.
            box->setMargin(std::min(kDefaultMargin, 0.25f * std::min(d[0], std::min(d[1], d[2]))));
            return box;
        }
        case kPhysicsKitShapeSphere: return new btSphereShape(d[0]);
        // Bullet's capsule stands along Y and takes the height without its caps, so the full
        // length is d[1] + 2 * d[0]. The bounds, ray and distance code rely on the same axis and
        // meaning.
        case kPhysicsKitShapeCapsule: return new btCapsuleShape(d[0], d[1]);
        default: break;
    }
    return nullptr;
}

// The body's transform belongs to the mass frame, so the inverse mass frame leads back to actor
// space before the local pose is applied. Without rotation, a body at x = 5 with a mass frame at x
// = 1 and a local pose at x = 2 puts the shape at 5 - 1 + 2 = 6.
btTransform ShapeWorldPose(const PhysicsKitShape& shape)
{
    const PhysicsKitActorBody& b = *shape.GetActor().GetBody();
    return b.body->getWorldTransform() * b.massFrame.inverse() * shape.GetBody()->local;
}

struct Vec3d
{
    double x, y, z;
};

// The pose only rotates and moves, so distances measured in local space hold in world space too.
Vec3d ToLocal(const btTransform& pose, const float p[3])
{
    btVector3 local = pose.invXform(btVector3(p[0], p[1], p[2]));
    return { local.x(), local.y(), local.z() };
}

double Clamp(double v, double lo, double hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// Smallest t >= 0 where origin + t * direction meets the sphere, from outside only.
bool RaySphere(const Vec3d& o, const Vec3d& d, const Vec3d& c, double r, double& t)
{
    Vec3d m = { o.x - c.x, o.y - c.y, o.z - c.z };
    // Solves a*t*t + 2*b*t + cc = 0; keeping b at half its usual size drops the factors 2 and 4.
    // From z = -5 along +Z at a unit sphere around the origin, b = -5, cc = 24 and disc = 1, so t
    // = 5 - 1 = 4.
    double b = m.x * d.x + m.y * d.y + m.z * d.z;
    double cc = m.x * m.x + m.y * m.y + m.z * m.z - r * r;
    if (cc < 0)
        return false;
    double a = d.x * d.x + d.y * d.y + d.z * d.z;
    double disc = b * b - a * cc;
    // With the origin outside, b > 0 means the ray points away from the centre and both roots lie
    // behind it.
    if (disc < 0 || b > 0)
        return false;
    t = (-b - std::sqrt(disc)) / a;
    return t >= 0;
}

// Receives triangles one by one from processAllTriangles and keeps the smallest squared distance
// to the point, which must be in the same space as the triangles.
class FieldClosestTriangle : public btTriangleCallback
{
public:
    explicit FieldClosestTriangle(const btVector3& point) : m_Point(point) {}
    void processTriangle(btVector3* triangle, int, int) override
    {
        btVoronoiSimplexSolver solver;
        btSubSimplexClosestResult result;
        solver.closestPtPointTriangle(m_Point, triangle[0], triangle[1], triangle[2], result);
        best = std::min(best, (double)(result.m_closestPointOnSimplex - m_Point).length2());
    }
    // Stays infinite if no triangle is delivered, so "nothing within reach" compares as farther
    // than any radius.
    double best = HUGE_VAL;

private:
    btVector3 m_Point;
};

// Squared distance from a point to the field's triangles that lie within reach of it.
double FieldSquaredDistance(const PhysicsKitShapeBody& body, const btTransform& pose, const float point[3], double reach)
{
    btCollisionShape* field = body.Collision();
    // Bullet's field is centred on its own origin, while the shape's pose refers to the first
    // sample; the offset joins the two.
    btTransform fieldPose = pose * body.fieldOffset;
    btVector3 local = fieldPose.invXform(btVector3(point[0], point[1], point[2]));
    FieldClosestTriangle closest(local);
    // The search area is a cube of half width reach, which encloses the sphere of that radius. Its
    // corners can bring in triangles farther away than reach, so callers still compare the result.
    btVector3 r((btScalar)reach, (btScalar)reach, (btScalar)reach);
    static_cast<btConcaveShape*>(field)->processAllTriangles(&closest, local - r, local + r);
    return closest.best;
}
} // namespace PhysicsKitShapeDetail

// At most one of the three sources is filled by the constructor, depending on the shape's type;
// before that the result is null.
btCollisionShape* PhysicsKitShapeBody::Collision() const
{
    if (heightField != nullptr)
        return PhysicsKitHeightField::GetCollisionShape(heightField);
    return shape ? static_cast<btCollisionShape*>(shape.get()) : concave.get();
}

using namespace PhysicsKitShapeDetail;

// The meaning of dimensions depends on the type. Boxes may be flat and a capsule may have height
// 0, which makes it a sphere, but radii must be positive. A mesh has to be of the kind its type
// names, because the constructor takes convex or concave from the type alone.
bool PhysicsKitIsValidShapeDesc(const PhysicsKitShapeDesc& desc)
{
    if (!FiniteAll(desc.dimensions, 3) || !FiniteAll(desc.localPosition, 3) || !FiniteAll(desc.localRotation, 4) || desc.group < 0 || desc.group >= 32 ||
        desc.materialIndex < 0)
        return false;
    const float* d = desc.dimensions;
    switch (desc.type)
    {
        case kPhysicsKitShapeBox: return d[0] >= 0 && d[1] >= 0 && d[2] >= 0;
        case kPhysicsKitShapeSphere: return d[0] > 0;
        case kPhysicsKitShapeCapsule: return d[0] > 0 && d[1] >= 0;
        case kPhysicsKitShapeHeightField: return desc.heightField != nullptr && d[0] > 0 && d[1] >= 0 && d[2] > 0;
        case kPhysicsKitShapeConvexMesh: return desc.mesh != nullptr && PhysicsKitIsConvexMesh(desc.mesh);
        case kPhysicsKitShapeTriangleMesh: return desc.mesh != nullptr && !PhysicsKitIsConvexMesh(desc.mesh);
        case kPhysicsKitShapeWheel: return desc.wheel != nullptr && PhysicsKitIsValidWheelDesc(*desc.wheel);
    }
    return false;
}

// Expects a description that passes PhysicsKitIsValidShapeDesc: the height field and wheel
// pointers are dereferenced without a test. The body allocated here belongs to the shape until the
// destructor deletes it.
PhysicsKitShape::PhysicsKitShape(PhysicsKitActor& actor, const PhysicsKitShapeDesc& desc)
    : userData(desc.userData), m_Actor(&actor), m_Type(desc.type), m_Flags(desc.flags), m_Group(desc.group), m_Material(desc.materialIndex),
      m_Body(new PhysicsKitShapeBody())
{
    std::copy(desc.dimensions, desc.dimensions + 3, m_Body->dimensions);
    if (desc.type == kPhysicsKitShapeHeightField)
    {
        m_Body->heightField = desc.heightField->CreateShape(desc.dimensions[0], desc.dimensions[1], desc.dimensions[2]);
        float centre[3];
        PhysicsKitHeightField::GetCentre(m_Body->heightField, centre);
        m_Body->fieldOffset.setOrigin(btVector3(centre[0], centre[1], centre[2]));
        // The user pointer leads from a Bullet object back to its kit shape, so each newly built
        // collision shape needs it.
        m_Body->Collision()->setUserPointer(this);
    }
    else if (desc.type == kPhysicsKitShapeConvexMesh || desc.type == kPhysicsKitShapeTriangleMesh)
        PhysicsKitMakeMeshShape(*m_Body, desc.mesh, desc.type == kPhysicsKitShapeConvexMesh, desc.meshFlags, this);
    else if (desc.type == kPhysicsKitShapeWheel)
    {
        m_Body->dimensions[0] = desc.wheel->radius;
        // A height of 0 lets the capsule formulas in GetWorldBounds and SquaredDistance treat the
        // wheel as a sphere.
        m_Body->dimensions[1] = m_Body->dimensions[2] = 0;
        m_Body->shape.reset(new btSphereShape(desc.wheel->radius));
        m_Body->shape->setUserPointer(this);
        m_Body->wheel.reset(new PhysicsKitWheel(*desc.wheel));
        // The list holds a plain pointer, which the destructor must take out again.
        actor.GetBody()->scene->GetWorld()->wheels.push_back(this);
    }
    else
    {
        m_Body->shape.reset(MakeBulletShape(actor, desc.type, desc.dimensions));
        m_Body->shape->setUserPointer(this);
    }
    const float* p = desc.localPosition;
    const float* q = desc.localRotation;
    // Rotations are passed as x, y, z, w. Normalizing keeps the pose free of scale, which the
    // local-space queries depend on.
    m_Body->local = btTransform(btQuaternion(q[0], q[1], q[2], q[3]).normalized(), btVector3(p[0], p[1], p[2]));
}

PhysicsKitShape::~PhysicsKitShape()
{
    PhysicsKitHeightField::ReleaseShape(m_Body->heightField);
    if (m_Body->wheel)
    {
        std::vector<PhysicsKitShape*>& wheels = m_Actor->GetBody()->scene->GetWorld()->wheels;
        wheels.erase(std::remove(wheels.begin(), wheels.end(), this), wheels.end());
    }
    // Copied out first because the field dies with the body. The mesh is let go only after the
    // body and its collision shapes have been deleted.
    PhysicsKitMesh* mesh = const_cast<PhysicsKitMesh*>(m_Body->mesh);
    delete m_Body;
    PhysicsKitReleaseMesh(mesh);
}

// Any one of the three trigger bits makes a trigger, so the compound is rebuilt only when the last
// one goes or the first one comes. Clearing 1 from flags 7 leaves 6, still a trigger, and nothing
// is rebuilt.
void PhysicsKitShape::SetFlag(uint32_t flag, bool value)
{
    bool wasTrigger = IsTrigger();
    m_Flags = value ? (m_Flags | flag) : (m_Flags & ~flag);
    if (wasTrigger != IsTrigger())
        m_Actor->RebuildCompound();
}

void PhysicsKitShape::SetGroup(int group)
{
    if (group < 0 || group >= 32)
        return;
    m_Group = group;
    std::vector<int>& groups = m_Actor->GetBody()->shapeGroups;
    // A trigger has childIndex -1 and no entry to patch; the value kept in m_Group is then the
    // only copy updated.
    if (m_Body->childIndex >= 0 && m_Body->childIndex < (int)groups.size())
        groups[m_Body->childIndex] = group;
}

void PhysicsKitShape::SetMaterial(int index)
{
    if (index < 0)
        return;
    m_Material = index;
    std::vector<int>& materials = m_Actor->GetBody()->shapeMaterials;
    // Works like the group entry: only a shape that is a child of the compound has a slot here.
    if (m_Body->childIndex >= 0 && m_Body->childIndex < (int)materials.size())
        materials[m_Body->childIndex] = index;
}

void PhysicsKitShape::GetLocalPose(float position[3], float rotation[4]) const
{
    const btVector3& o = m_Body->local.getOrigin();
    btQuaternion q = m_Body->local.getRotation();
    position[0] = o.x(), position[1] = o.y(), position[2] = o.z();
    rotation[0] = q.x(), rotation[1] = q.y(), rotation[2] = q.z(), rotation[3] = q.w();
}

void PhysicsKitShape::SetLocalPose(const float position[3], const float rotation[4])
{
    if (!FiniteAll(position, 3) || !FiniteAll(rotation, 4))
        return;
    m_Body->local = btTransform(btQuaternion(rotation[0], rotation[1], rotation[2], rotation[3]).normalized(), btVector3(position[0], position[1], position[2]));
    m_Actor->RebuildCompound();
}

void PhysicsKitShape::GetGlobalPose(float position[3], float rotation[4]) const
{
    btTransform pose = ShapeWorldPose(*this);
    btQuaternion q = pose.getRotation();
    position[0] = pose.getOrigin().x(), position[1] = pose.getOrigin().y(), position[2] = pose.getOrigin().z();
    rotation[0] = q.x(), rotation[1] = q.y(), rotation[2] = q.z(), rotation[3] = q.w();
}

void PhysicsKitShape::SetGlobalPose(const float position[3], const float rotation[4])
{
    if (!FiniteAll(position, 3) || !FiniteAll(rotation, 4))
        return;
    btTransform shapePose(btQuaternion(rotation[0], rotation[1], rotation[2], rotation[3]).normalized(), btVector3(position[0], position[1], position[2]));
    // Solves actor * local = shape for the actor. With a local offset of x = 2 and a wanted shape
    // position of x = 10, the actor goes to x = 8. Other shapes of the same actor move along with
    // it.
    btTransform actorPose = shapePose * m_Body->local.inverse();
    btQuaternion q = actorPose.getRotation();
    const float p[3] = { (float)actorPose.getOrigin().x(), (float)actorPose.getOrigin().y(), (float)actorPose.getOrigin().z() };
    const float r[4] = { (float)q.x(), (float)q.y(), (float)q.z(), (float)q.w() };
    m_Actor->SetGlobalPose(p, r);
}

void PhysicsKitShape::GetDimensions(float dimensions[3]) const
{
    std::copy(m_Body->dimensions, m_Body->dimensions + 3, dimensions);
}

namespace PhysicsKitShapeDetail
{
// Builds a new Bullet shape instead of resizing the old one. The callers have already checked type
// and values, and they rebuild the compound afterwards.
void ReplaceShape(PhysicsKitShape& shape, PhysicsKitShapeBody& body, PhysicsKitShapeType type, const float d[3])
{
    std::copy(d, d + 3, body.dimensions);
    std::unique_ptr<btConvexInternalShape> made(MakeBulletShape(shape.GetActor(), type, d));
    made->setUserPointer(&shape);
    // A trigger's proxy is switched over while the old shape still exists. After the swap, made
    // holds the old shape and frees it on return.
    if (body.proxy)
        body.proxy->setCollisionShape(made.get());
    body.shape.swap(made);
}
} // namespace PhysicsKitShapeDetail

void PhysicsKitShape::SetDimensions(const float halfExtents[3])
{
    if (m_Type != kPhysicsKitShapeBox || !FiniteAll(halfExtents, 3) || !(halfExtents[0] >= 0 && halfExtents[1] >= 0 && halfExtents[2] >= 0))
        return;
    ReplaceShape(*this, *m_Body, m_Type, halfExtents);
    m_Actor->RebuildCompound();
}

void PhysicsKitShape::SetRadius(float radius)
{
    // Written as !(radius > 0) so that NaN is refused as well; infinity needs the separate test.
    if ((m_Type != kPhysicsKitShapeSphere && m_Type != kPhysicsKitShapeCapsule) || !(radius > 0) || !std::isfinite(radius))
        return;
    const float d[3] = { radius, m_Body->dimensions[1], m_Body->dimensions[2] };
    ReplaceShape(*this, *m_Body, m_Type, d);
    m_Actor->RebuildCompound();
}

void PhysicsKitShape::SetHeight(float height)
{
    if (m_Type != kPhysicsKitShapeCapsule || !(height >= 0) || !std::isfinite(height))
        return;
    // The radius is carried over, since ReplaceShape overwrites all three dimensions.
    const float d[3] = { m_Body->dimensions[0], height, m_Body->dimensions[2] };
    ReplaceShape(*this, *m_Body, m_Type, d);
    m_Actor->RebuildCompound();
}

float PhysicsKitShape::GetVolume() const
{
    const float* d = m_Body->dimensions;
    const float pi = 3.14159265358979f;
    switch (m_Type)
    {
        // The dimensions are half extents, hence the factor 2 * 2 * 2: half extents 1, 2 and 3
        // give 48.
        case kPhysicsKitShapeBox: return 8.0f * d[0] * d[1] * d[2];
        case kPhysicsKitShapeSphere: return 4.0f / 3.0f * pi * d[0] * d[0] * d[0];
        // Cylinder plus the two caps, which form one full sphere. Radius 1 and height 2 give pi *
        // (2 + 4/3), about 10.47.
        case kPhysicsKitShapeCapsule: return pi * d[0] * d[0] * (d[1] + 4.0f / 3.0f * d[0]);
        case kPhysicsKitShapeHeightField: return 0;
        case kPhysicsKitShapeWheel: return 0;
        default: return PhysicsKitMeshShapeVolume(*m_Body);
    }
}

void PhysicsKitShape::GetWorldBounds(float minimum[3], float maximum[3]) const
{
    btTransform pose = ShapeWorldPose(*this);
    if (m_Type == kPhysicsKitShapeHeightField || m_Body->mesh != nullptr)
    {
        btVector3 lo, hi;
        m_Body->Collision()->getAabb(pose * m_Body->fieldOffset, lo, hi);
        for (int i = 0; i < 3; ++i)
            minimum[i] = lo[i], maximum[i] = hi[i];
        return;
    }
    const btMatrix3x3& basis = pose.getBasis();
    const float* d = m_Body->dimensions;
    btVector3 extent;
    switch (m_Type)
    {
        // The absolute rotation matrix adds up what each box axis contributes to each world axis.
        // Half extents 2, 1, 1 turned 45 degrees about Z reach 0.707 * 2 + 0.707 * 1, about 2.12,
        // along world X.
        case kPhysicsKitShapeBox: extent = basis.absolute() * btVector3(d[0], d[1], d[2]); break;
        case kPhysicsKitShapeSphere: extent = btVector3(d[0], d[0], d[0]); break;
        default:
        {
            // Half the cylinder axis in world space, from the centre to a cap's centre; the radius
            // is then added in every direction. Upright with radius 0.5 and height 2, the capsule
            // reaches 1.5 up and down and 0.5 sideways.
            btVector3 axis = basis.getColumn(1) * (0.5f * d[1]);
            extent = axis.absolute() + btVector3(d[0], d[0], d[0]);
            break;
        }
    }
    btVector3 lo = pose.getOrigin() - extent;
    btVector3 hi = pose.getOrigin() + extent;
    for (int i = 0; i < 3; ++i)
    {
        minimum[i] = lo[i];
        maximum[i] = hi[i];
    }
}

// Each case finds t and an outward normal of any length in local space; the shared end checks the
// distance, normalizes and turns the normal into world space. The direction need not have unit
// length, but a zero one misses. On a miss, hit is left untouched.
bool PhysicsKitShape::Raycast(const float origin[3], const float direction[3], float maxDistance, PhysicsKitRaycastHit& hit) const
{
    if (!FiniteAll(origin, 3) || !FiniteAll(direction, 3) || !(maxDistance >= 0))
        return false;
    double length = std::sqrt((double)direction[0] * direction[0] + (double)direction[1] * direction[1] + (double)direction[2] * direction[2]);
    if (!(length > 0))
        return false;
    btTransform pose = ShapeWorldPose(*this);
    if (m_Type == kPhysicsKitShapeHeightField)
        return RaycastField(pose, origin, direction, length, maxDistance, hit);
    Vec3d o = ToLocal(pose, origin);
    // The transpose of a rotation is its inverse. A direction must not pick up the pose's
    // translation, so invXform would be wrong here. Dividing by length below makes t a distance in
    // world units.
    btVector3 localDirection = pose.getBasis().transpose() * btVector3(direction[0], direction[1], direction[2]);
    Vec3d dir = { localDirection.x() / length, localDirection.y() / length, localDirection.z() / length };
    const float* dims = m_Body->dimensions;
    double t = -1;
    Vec3d n = { 0, 0, 0 };
    unsigned faceID = 0;
    float u = 0, v = 0;
    switch (m_Type)
    {
        case kPhysicsKitShapeWheel: return false;
        case kPhysicsKitShapeConvexMesh:
        case kPhysicsKitShapeTriangleMesh:
        {
            const double po[3] = { o.x, o.y, o.z }, pd[3] = { dir.x, dir.y, dir.z };
            double normal[3];
            if (!PhysicsKitRaycastMeshShape(*m_Body, po, pd, maxDistance, t, normal, faceID, u, v))
                return false;
            n = { normal[0], normal[1], normal[2] };
            break;
        }
        case kPhysicsKitShapeBox:
        {
            double h[3] = { dims[0], dims[1], dims[2] };
            double po[3] = { o.x, o.y, o.z };
            double pd[3] = { dir.x, dir.y, dir.z };
            // Each axis gives the interval of t between its two faces; the ray is in the box from
            // the latest entry to the earliest exit. For half extents of 1 and a ray from x = -5
            // along +X, t1 = 4 and t2 = 6, so the hit is at 4 with normal -X.
            double enter = -HUGE_VAL, leave = HUGE_VAL;
            int axis = -1;
            double sign = 0;
            for (int i = 0; i < 3; ++i)
            {
                // A ray parallel to these faces would divide by almost zero. It either misses
                // outright or puts no limit on t.
                if (std::fabs(pd[i]) < 1e-15)
                {
                    if (po[i] < -h[i] || po[i] > h[i])
                        return false;
                    continue;
                }
                double t1 = (-h[i] - po[i]) / pd[i];
                double t2 = (h[i] - po[i]) / pd[i];
                // The low face is entered first unless the ray runs towards the negative side;
                // then the swap makes it the high face, with a positive normal.
                double s = -1;
                if (t1 > t2)
                    std::swap(t1, t2), s = 1;
                if (t1 > enter)
                    enter = t1, axis = i, sign = s;
                leave = std::min(leave, t2);
            }
            // A negative enter means the ray starts inside the box or has passed it. Starting
            // exactly on a face it enters gives 0, which counts as a hit.
            if (axis < 0 || enter > leave || enter < 0)
                return false;
            t = enter;
            double normal[3] = { 0, 0, 0 };
            normal[axis] = sign;
            n = { normal[0], normal[1], normal[2] };
            break;
        }
        case kPhysicsKitShapeSphere:
        {
            if (!RaySphere(o, dir, { 0, 0, 0 }, dims[0], t))
                return false;
            n = { o.x + dir.x * t, o.y + dir.y * t, o.z + dir.z * t };
            break;
        }
        case kPhysicsKitShapeCapsule:
        {
            double r = dims[0], half = 0.5 * dims[1];
            // Inside the capsule: no hit.
            double cy = Clamp(o.y, -half, half);
            if (o.x * o.x + (o.y - cy) * (o.y - cy) + o.z * o.z < r * r)
                return false;
            double best = HUGE_VAL;
            // Squared length of the direction across the axis. Near 0 the ray runs along the axis
            // and can only meet a cap.
            double a = dir.x * dir.x + dir.z * dir.z;
            if (a > 1e-15)
            {
                double b = o.x * dir.x + o.z * dir.z;
                double c = o.x * o.x + o.z * o.z - r * r;
                double disc = b * b - a * c;
                if (disc >= 0)
                {
                    double tc = (-b - std::sqrt(disc)) / a;
                    double y = o.y + dir.y * tc;
                    // The cylinder formula has no ends, so the hit counts only between the two cap
                    // centres.
                    if (tc >= 0 && y >= -half && y <= half)
                        best = tc;
                }
            }
            double ts;
            // Testing whole spheres is enough: the half of each that lies within the cylinder is
            // inside the capsule, so a ray can't reach it before the true surface, and the
            // smallest t wins.
            for (double capY : { -half, half })
                if (RaySphere(o, dir, { 0, capY, 0 }, r, ts) && ts < best)
                    best = ts;
            if (best == HUGE_VAL)
                return false;
            t = best;
            Vec3d p = { o.x + dir.x * t, o.y + dir.y * t, o.z + dir.z * t };
            // Points from the nearest spot on the axis to the hit: purely sideways on the
            // cylinder, away from the cap's centre on a cap.
            n = { p.x, p.y - Clamp(p.y, -half, half), p.z };
            break;
        }
        case kPhysicsKitShapeHeightField: return false;
    }
    if (t > maxDistance)
        return false;
    double nl = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    btVector3 worldNormal = nl > 0 ? pose.getBasis() * btVector3(n.x / nl, n.y / nl, n.z / nl) : btVector3(0, 1, 0);
    hit.shape = const_cast<PhysicsKitShape*>(this);
    hit.distance = (float)t;
    for (int i = 0; i < 3; ++i)
    {
        // Taken from the world-space ray itself, which avoids the rounding of a trip back through
        // the pose.
        hit.point[i] = (float)(origin[i] + direction[i] / length * t);
        hit.normal[i] = worldNormal[i];
    }
    hit.faceID = faceID;
    hit.u = u;
    hit.v = v;
    return true;
}

// Clips the ray to the field's world bounds, lets Bullet test the remaining segment, and converts
// the hit back to a distance along the full ray.
bool PhysicsKitShape::RaycastField(const btTransform& pose, const float origin[3], const float direction[3], double length, float maxDistance,
                                   PhysicsKitRaycastHit& hit) const
{
    btCollisionShape* field = m_Body->Collision();
    btTransform fieldPose = pose * m_Body->fieldOffset;
    // Only the part of the ray inside the field's bounds is cast, so long rays keep their precision.
    float lo[3], hi[3];
    GetWorldBounds(lo, hi);
    // Starting at 0 and maxDistance keeps the clipped part within the ray, even when it starts
    // inside the bounds.
    double d[3], enter = 0, leave = maxDistance;
    for (int i = 0; i < 3; ++i)
    {
        d[i] = direction[i] / length;
        if (std::fabs(d[i]) < 1e-12)
        {
            if (origin[i] < lo[i] || origin[i] > hi[i])
                return false;
            continue;
        }
        double t1 = (lo[i] - origin[i]) / d[i], t2 = (hi[i] - origin[i]) / d[i];
        enter = std::max(enter, std::min(t1, t2));
        leave = std::min(leave, std::max(t1, t2));
    }
    if (enter > leave)
        return false;
    // Thin bounds can make enter and leave almost meet. The small widening keeps a segment of
    // usable length, still held between 0 and maxDistance.
    enter = std::max(0.0, enter - 1e-3);
    leave = std::min((double)maxDistance, leave + 1e-3);
    btVector3 from((btScalar)(origin[0] + d[0] * enter), (btScalar)(origin[1] + d[1] * enter), (btScalar)(origin[2] + d[2] * enter));
    btVector3 to((btScalar)(origin[0] + d[0] * leave), (btScalar)(origin[1] + d[1] * leave), (btScalar)(origin[2] + d[2] * leave));
    // A temporary carrier for the shape and pose that rayTestSingle asks for; it is never added to
    // a world.
    btCollisionObject object;
    object.setCollisionShape(field);
    object.setWorldTransform(fieldPose);
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from), btTransform(btQuaternion::getIdentity(), to), &object, field, fieldPose,
                                    result);
    if (!result.hasHit())
        return false;
    btVector3 n = result.m_hitNormalWorld;
    if (n.length2() > 0)
        n.normalize();
    hit.shape = const_cast<PhysicsKitShape*>(this);
    // Bullet's fraction refers to the clipped segment. With enter = 10, leave = 20 and a fraction
    // of 0.25, the distance is 10 + 10 * 0.25 = 12.5.
    double distance = enter + (leave - enter) * result.m_closestHitFraction;
    hit.distance = (float)distance;
    for (int i = 0; i < 3; ++i)
    {
        hit.point[i] = (float)(origin[i] + d[i] * distance);
        hit.normal[i] = n[i];
    }
    hit.faceID = 0;
    hit.u = 0;
    hit.v = 0;
    return true;
}

float PhysicsKitShape::SquaredDistance(const float point[3]) const
{
    if (m_Type == kPhysicsKitShapeHeightField)
    {
        float lo[3], hi[3];
        GetWorldBounds(lo, hi);
        // The largest distance along any axis to the far side of the bounds, so the search cube
        // covers the whole field and the nearest triangle can't be left out.
        double reach = 0;
        for (int i = 0; i < 3; ++i)
            reach = std::max(reach, std::max(std::fabs((double)point[i] - lo[i]), std::fabs((double)point[i] - hi[i])));
        return (float)FieldSquaredDistance(*m_Body, ShapeWorldPose(*this), point, reach);
    }
    Vec3d p = ToLocal(ShapeWorldPose(*this), point);
    const float* d = m_Body->dimensions;
    double dx, dy, dz;
    switch (m_Type)
    {
        case kPhysicsKitShapeBox:
            // Clamping gives the nearest point of the box, so an axis on which the point lies
            // within the box adds 0. For half extents of 1, the point (3, 0, 2) gives 4 + 0 + 1 =
            // 5.
            dx = p.x - Clamp(p.x, -d[0], d[0]);
            dy = p.y - Clamp(p.y, -d[1], d[1]);
            dz = p.z - Clamp(p.z, -d[2], d[2]);
            return (float)(dx * dx + dy * dy + dz * dz);
        case kPhysicsKitShapeSphere:
        {
            double distance = std::max(0.0, std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z) - d[0]);
            return (float)(distance * distance);
        }
        case kPhysicsKitShapeConvexMesh:
        case kPhysicsKitShapeTriangleMesh:
        {
            const double local[3] = { p.x, p.y, p.z };
            return (float)PhysicsKitMeshShapeSquaredDistance(*m_Body, local);
        }
        default:
        {
            // Serves capsules, and wheels as capsules of height 0: distance to the axis segment
            // minus the radius, held at 0 inside.
            double half = 0.5 * d[1];
            dy = p.y - Clamp(p.y, -half, half);
            double distance = std::max(0.0, std::sqrt(p.x * p.x + dy * dy + p.z * p.z) - d[0]);
            return (float)(distance * distance);
        }
    }
}

bool PhysicsKitShape::CheckOverlapSphere(const float center[3], float radius) const
{
    if (!FiniteAll(center, 3) || !(radius >= 0) || !std::isfinite(radius))
        return false;
    if (m_Type == kPhysicsKitShapeHeightField)
        return FieldSquaredDistance(*m_Body, ShapeWorldPose(*this), center, radius) <= (double)radius * radius;
    return SquaredDistance(center) <= radius * radius;
}

void PhysicsKitShape::SetCCDSkeleton(const float* points, int pointCount, const unsigned*, int)
{
    // Bullet sweeps a sphere: the skeleton's inner radius around the shape's centre.
    float radius = 0;
    float smallest = HUGE_VALF;
    for (int i = 0; i < pointCount; ++i)
    {
        float x = points[3 * i], y = points[3 * i + 1], z = points[3 * i + 2];
        float distance = std::sqrt(x * x + y * y + z * z);
        smallest = std::min(smallest, distance);
        radius = std::max(radius, distance);
    }
    // The nearest point's distance, but at least half the farthest: distances of 0.2 and 1 give
    // 0.5. Without points the radius is 0 and HasCCDSkeleton reports false.
    m_CCDRadius = pointCount > 0 ? std::max(smallest, 0.5f * radius) : 0;
    PhysicsKitActorBody& b = *m_Actor->GetBody();
    if (b.dynamic && m_CCDRadius > 0)
    {
        b.body->setCcdSweptSphereRadius(m_CCDRadius);
        // Bullet sweeps the sphere only when the body moves farther than this in one step, so
        // slower motion avoids the extra cost.
        b.body->setCcdMotionThreshold(m_CCDRadius);
    }
}

PhysicsKitMesh* PhysicsKitShape::GetMesh() const
{
    // Null for a shape that was not made from a mesh.
    return const_cast<PhysicsKitMesh*>(m_Body->mesh);
}

uint32_t PhysicsKitShape::GetMeshFlags() const
{
    return m_Body->meshFlags;
}

PhysicsKitWheel* PhysicsKitShape::GetWheel() const
{
    return m_Body->wheel.get();
}
