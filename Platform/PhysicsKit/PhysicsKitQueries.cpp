/*
 * Answers ray, overlap and sweep questions about a scene's shapes. Rays and overlaps first ask
 * Bullet's broad phase for nearby objects, expand those into kit shapes, sort them by creation
 * order and filter them by group before an exact test. Sweeps instead run Bullet's convex sweep
 * with a collector that maps each hit back to a kit shape, and FinishSweep then sorts, thins and
 * writes the results. Both ways rely on user pointers: a collision object's names its actor body
 * and a Bullet shape's names its kit shape. Bad input, such as non-finite coordinates or an empty
 * group mask, yields no hits.
 */
#include "Platform/PhysicsKit/PhysicsKitQueries.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Platform/PhysicsKit/PhysicsKitShapeBody.h"
#include "Platform/PhysicsKit/PhysicsKitWorld.h"

namespace PhysicsKitQueriesDetail
{
// Rays longer than this are cut for the broad phase only; the exact tests take the full length.
const float kBroadphaseRayLength = 1e9f;

// Stops NaN and infinity before they reach Bullet, where they would spoil bounds and comparisons.
bool QueryFinite(const float* values, int count)
{
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(values[i]))
            return false;
    return true;
}

btVector3 V(const float v[3])
{
    return btVector3(v[0], v[1], v[2]);
}

// A shape with its place in creation order (actor serial, then index among the actor's shapes).
struct OrderedShape
{
    unsigned serial;
    int index;
    PhysicsKitShape* shape;
    // Serial decides first and index breaks ties: (3, 5) comes before (4, 0). This makes the
    // result order independent of how the broad phase visits its objects.
    bool operator<(const OrderedShape& other) const { return serial != other.serial ? serial < other.serial : index < other.index; }
};

// The kit shapes a broad-phase object stands for: a trigger's stand-in, or an actor's solid shapes.
void ShapesOf(const btCollisionObject* object, std::vector<OrderedShape>& shapes)
{
    // Objects without an actor body stand for no kit shape and add nothing.
    const PhysicsKitActorBody* body = static_cast<const PhysicsKitActorBody*>(object->getUserPointer());
    if (body == nullptr)
        return;
    for (int i = 0; i < (int)body->kitShapes.size(); ++i)
    {
        PhysicsKitShape* shape = body->kitShapes[i];
        bool stand = object->getUserIndex() == kPhysicsKitTriggerProxyTag;
        if (stand ? shape == object->getCollisionShape()->getUserPointer() : !shape->IsTrigger())
            shapes.push_back({ body->serial, i, shape });
    }
}

bool Passes(const PhysicsKitShape& shape, uint32_t groups, bool raycast)
{
    // The shift binds tighter than the mask: groups 5 holds groups 0 and 2, so group 2 gives 5 >>
    // 2 & 1 = 1 and passes, while group 1 gives 0. The group must be below 32 for the shift to be
    // defined.
    if ((groups >> shape.GetGroup() & 1u) == 0)
        return false;
    // The not-raycastable flag counts only when the caller asks for ray rules; overlap checks
    // ignore it.
    return !raycast || !shape.GetFlag(kPhysicsKitShapeNotRaycastable);
}

// Only gathers the objects; returning true keeps the walk going.
class AabbCandidates : public btBroadphaseAabbCallback
{
public:
    bool process(const btBroadphaseProxy* proxy) override
    {
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    std::vector<const btCollisionObject*> objects;
};

// The constructor fills the base class fields that Bullet's tree walk reads for its slab test, so
// they have to be set before rayTest is called.
class RayCandidates : public btBroadphaseRayCallback
{
public:
    RayCandidates(const btVector3& from, const btVector3& to)
    {
        btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i)
        {
            // A zero component gets a huge inverse instead of a division by zero. Direction (0,
            // -1, 0) gives inverses (large, -1, large) and signs (0, 1, 0); the sign picks which
            // side of a box the ray enters.
            m_rayDirectionInverse[i] = direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        // The direction has unit length, so this is the length of the segment, beyond which boxes
        // are skipped.
        m_lambda_max = direction.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override
    {
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    std::vector<const btCollisionObject*> objects;
};

// Returns the shapes of objects whose broad-phase box meets lo to hi. That is only a first
// selection, so callers still have to test each shape.
std::vector<PhysicsKitShape*> CandidatesInBox(const PhysicsKitScene& scene, const btVector3& lo, const btVector3& hi, uint32_t groups, bool raycast)
{
    AabbCandidates candidates;
    // The const_cast is there because the query goes through non-const access to the world; the
    // test itself only reads the tree.
    const_cast<PhysicsKitScene&>(scene).GetWorld()->broadphase.aabbTest(lo, hi, candidates);
    std::vector<OrderedShape> shapes;
    for (const btCollisionObject* object : candidates.objects)
        ShapesOf(object, shapes);
    std::sort(shapes.begin(), shapes.end());
    std::vector<PhysicsKitShape*> kept;
    kept.reserve(shapes.size());
    for (const OrderedShape& entry : shapes)
        if (Passes(*entry.shape, groups, raycast))
            kept.push_back(entry.shape);
    return kept;
}

// Every hit of the ray, in creation order.
void RayHits(const PhysicsKitScene& scene, const float origin[3], const float direction[3], float maxDistance, uint32_t groups,
             std::vector<PhysicsKitRaycastHit>& hits)
{
    // Cleared before the checks, so rejected input leaves an empty list and not the previous
    // results.
    hits.clear();
    // Written as !(x >= 0) so that NaN is refused along with negatives. Infinity passes and means
    // an unlimited ray.
    if (!QueryFinite(origin, 3) || !QueryFinite(direction, 3) || !(maxDistance >= 0) || groups == 0)
        return;
    btVector3 d = V(direction);
    // A zero direction cannot be normalised.
    if (!(d.length2() > 0))
        return;
    btVector3 from = V(origin);
    // A length of 250 stays 250, while 5e9 or infinity becomes 1e9, which keeps the end point
    // finite.
    btVector3 to = from + d.normalized() * std::min(maxDistance == HUGE_VALF ? kBroadphaseRayLength : maxDistance, kBroadphaseRayLength);
    RayCandidates candidates(from, to);
    const_cast<PhysicsKitScene&>(scene).GetWorld()->broadphase.rayTest(from, to, candidates);
    std::vector<OrderedShape> shapes;
    for (const btCollisionObject* object : candidates.objects)
        ShapesOf(object, shapes);
    std::sort(shapes.begin(), shapes.end());
    for (const OrderedShape& entry : shapes)
    {
        if (!Passes(*entry.shape, groups, true))
            continue;
        PhysicsKitRaycastHit hit;
        // The exact test takes the caller's own values and not the cut segment.
        if (entry.shape->Raycast(origin, direction, maxDistance, hit))
            hits.push_back(hit);
    }
}

// Fills a sweep hit; sweeps report no face or barycentric coordinates, so those are zeroed.
void SetHit(PhysicsKitRaycastHit& hit, PhysicsKitShape* shape, const btVector3& point, const btVector3& normal, float distance)
{
    hit.shape = shape;
    for (int i = 0; i < 3; ++i)
    {
        hit.point[i] = point[i];
        hit.normal[i] = normal[i];
    }
    hit.faceID = 0;
    hit.distance = distance;
    hit.u = 0;
    hit.v = 0;
}

// Gathers every hit instead of the closest one. addSingleResult returns 1 and leaves
// m_closestHitFraction alone, so Bullet does not shorten the sweep after a hit and objects further
// along are still reported.
class SweepCollector : public btCollisionWorld::ConvexResultCallback
{
public:
    SweepCollector(uint32_t groups, const PhysicsKitActorBody* self) : m_Groups(groups), m_Self(self) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const btCollisionObject* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return m_Self == nullptr || object->getUserPointer() != m_Self;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        const btCollisionObject* object = result.m_hitCollisionObject;
        const PhysicsKitActorBody* body = static_cast<const PhysicsKitActorBody*>(object->getUserPointer());
        if (body == nullptr)
            return 1;
        PhysicsKitShape* shape = nullptr;
        if (object->getUserIndex() == kPhysicsKitTriggerProxyTag)
            shape = static_cast<PhysicsKitShape*>(object->getCollisionShape()->getUserPointer());
        else if (object->getCollisionShape()->isCompound())
        {
            // Compound hits carry the child index in the triangle-index field.
            const btCompoundShape* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
            int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
            if (child >= 0 && child < compound->getNumChildShapes())
                shape = static_cast<PhysicsKitShape*>(compound->getChildShape(child)->getUserPointer());
        }
        else
            shape = static_cast<PhysicsKitShape*>(object->getCollisionShape()->getUserPointer());
        // Passing true means sweeps also leave out shapes flagged as not raycastable.
        if (shape == nullptr || !Passes(*shape, m_Groups, true))
            return 1;
        // A local normal is turned by the object's rotation only; a direction must not be
        // translated.
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Despite its name, Bullet gives m_hitPointLocal in world space for these sweeps, so it is
        // stored unchanged.
        hits.push_back({ result.m_hitFraction, shape, result.m_hitPointLocal, normal });
        return 1;
    }

    struct Hit
    {
        // Share of the motion covered at contact, from 0 to 1.
        float fraction;
        PhysicsKitShape* shape;
        btVector3 point;
        btVector3 normal;
    };
    std::vector<Hit> hits;

private:
    uint32_t m_Groups;
    const PhysicsKitActorBody* m_Self;
};

// Writes at most maxHits entries to out, nearest first, and returns how many. With length 10 and
// hits A 0.5, B 0.2, A 0.3, the result is B at 2 and A at 3; the farther hit on A is dropped.
int FinishSweep(std::vector<SweepCollector::Hit>& hits, float length, PhysicsKitRaycastHit* out, int maxHits)
{
    // The sort has to come before the duplicate check, since that check keeps the first hit it
    // meets for each shape. Being stable, it leaves equal fractions in the order they arrived.
    std::stable_sort(hits.begin(), hits.end(), [](const SweepCollector::Hit& a, const SweepCollector::Hit& b) { return a.fraction < b.fraction; });
    // One hit per shape: its nearest.
    std::vector<const PhysicsKitShape*> seen;
    int count = 0;
    for (const SweepCollector::Hit& hit : hits)
    {
        // Tested before writing, so out is never written past its capacity.
        if (count >= maxHits)
            break;
        if (std::find(seen.begin(), seen.end(), hit.shape) != seen.end())
            continue;
        seen.push_back(hit.shape);
        SetHit(out[count++], hit.shape, hit.point, hit.normal, hit.fraction * length);
    }
    return count;
}

// Bullet's capsule lies along its local Y axis around its centre, so the pose turns Y onto the
// axis and sits at the midpoint: ends (0,0,0) and (4,0,0) give the origin (2,0,0).
btTransform CapsulePose(const btVector3& start, const btVector3& end)
{
    btVector3 axis = end - start;
    btQuaternion rotation = btQuaternion::getIdentity();
    // Coinciding ends have no axis to normalise; the capsule is then a sphere and any rotation
    // will do.
    if (axis.length2() > 0)
    {
        btVector3 up(0, 1, 0);
        btVector3 direction = axis.normalized();
        // The helper normalises its arguments in place, hence the named locals. It also copes with
        // an axis pointing straight down, where the shortest arc is not unique.
        rotation = shortestArcQuatNormalize2(up, direction);
    }
    return btTransform(rotation, 0.5f * (start + end));
}
} // namespace PhysicsKitQueriesDetail

using namespace PhysicsKitQueriesDetail;

// Leaves hit untouched when nothing is struck.
bool PhysicsKitRaycastClosest(const PhysicsKitScene& scene, const float origin[3], const float direction[3], float maxDistance, uint32_t groups,
                              PhysicsKitRaycastHit& hit)
{
    std::vector<PhysicsKitRaycastHit> hits;
    RayHits(scene, origin, direction, maxDistance, groups, hits);
    if (hits.empty())
        return false;
    // min_element returns the first of equal values, so at equal distance the shape created
    // earlier wins.
    hit = *std::min_element(hits.begin(), hits.end(), [](const PhysicsKitRaycastHit& a, const PhysicsKitRaycastHit& b) { return a.distance < b.distance; });
    return true;
}

bool PhysicsKitRaycastAny(const PhysicsKitScene& scene, const float origin[3], const float direction[3], float maxDistance, uint32_t groups)
{
    std::vector<PhysicsKitRaycastHit> hits;
    RayHits(scene, origin, direction, maxDistance, groups, hits);
    // Gathers the full list and does not stop at the first hit, so it costs as much as the other
    // ray queries.
    return !hits.empty();
}

void PhysicsKitRaycastAll(const PhysicsKitScene& scene, const float origin[3], const float direction[3], float maxDistance, uint32_t groups,
                          std::vector<PhysicsKitRaycastHit>& hits)
{
    // The hits come in creation order, not by distance; a caller that needs the nearest first has
    // to sort them.
    RayHits(scene, origin, direction, maxDistance, groups, hits);
}

// Compares boxes, not the round sphere. With radius 1 at the origin, a shape whose box starts at
// (0.9, 0.9, 0.9) is listed, although that corner is about 1.56 away.
void PhysicsKitOverlapSphereBounds(const PhysicsKitScene& scene, const float center[3], float radius, uint32_t groups, std::vector<PhysicsKitShape*>& shapes)
{
    shapes.clear();
    if (!QueryFinite(center, 3) || !(radius >= 0) || !std::isfinite(radius) || groups == 0)
        return;
    btVector3 c = V(center), r(radius, radius, radius);
    for (PhysicsKitShape* shape : CandidatesInBox(scene, c - r, c + r, groups, false))
    {
        float lo[3], hi[3];
        // One object's broad-phase box can cover several shapes of an actor, so each shape's own
        // bounds are compared again.
        shape->GetWorldBounds(lo, hi);
        bool meets = true;
        for (int i = 0; i < 3; ++i)
            meets = meets && lo[i] <= center[i] + radius && hi[i] >= center[i] - radius;
        if (meets)
            shapes.push_back(shape);
    }
}

// The box query narrows the list and CheckOverlapSphere decides. Input that the box query rejects
// gives an empty list and so false.
bool PhysicsKitCheckSphere(const PhysicsKitScene& scene, const float center[3], float radius, uint32_t groups)
{
    std::vector<PhysicsKitShape*> shapes;
    PhysicsKitOverlapSphereBounds(scene, center, radius, groups, shapes);
    for (PhysicsKitShape* shape : shapes)
        if (shape->CheckOverlapSphere(center, radius))
            return true;
    return false;
}

bool PhysicsKitCheckCapsule(const PhysicsKitScene& scene, const float start[3], const float end[3], float radius, uint32_t groups)
{
    if (!QueryFinite(start, 3) || !QueryFinite(end, 3) || !(radius >= 0) || !std::isfinite(radius) || groups == 0)
        return false;
    btVector3 a = V(start), b = V(end), r(radius, radius, radius);
    // The box around both end points, grown by the radius in the query below, holds the whole
    // capsule.
    btVector3 lo = a, hi = a;
    lo.setMin(b);
    hi.setMax(b);
    float length = (b - a).length();
    // With neither radius nor length the capsule is a single point, which the sphere check
    // handles.
    if (radius <= 0 && length <= 0)
        return PhysicsKitCheckSphere(scene, start, 0, groups);
    // Bullet's height is the distance between the cap centres, so the whole capsule is length + 2
    // * radius long. The tiny minimum radius keeps a bare segment usable as a capsule.
    btCapsuleShape capsule(std::max(radius, 1e-6f), length);
    btTransform pose = CapsulePose(a, b);
    for (PhysicsKitShape* shape : CandidatesInBox(scene, lo - r, hi + r, groups, false))
    {
        // The GJK test below works on convex shapes only; triangle meshes keep theirs in concave
        // and have nothing here.
        if (!shape->GetBody()->shape)
        {
            if (shape->GetBody()->heightField == nullptr &&
                (shape->SquaredDistance(start) <= radius * radius || shape->SquaredDistance(end) <= radius * radius))
                return true;
            continue;
        }
        float p[3], q[4];
        shape->GetGlobalPose(p, q);
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver penetration;
        btGjkPairDetector detector(&capsule, shape->GetBody()->shape.get(), &simplex, &penetration);
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = pose;
        // GJK needs both poses in the same space, so the shape's world pose is used next to the
        // capsule's.
        input.m_transformB = btTransform(btQuaternion(q[0], q[1], q[2], q[3]), V(p));
        btPointCollector result;
        detector.getClosestPoints(input, result, nullptr);
        // Exact contact at distance 0 counts as an overlap.
        if (result.m_hasResult && result.m_distance <= 0)
            return true;
    }
    return false;
}

// Moves the capsule along motion and returns the number of hits written. The length of motion is
// the sweep's length, so hit distances run from 0 to that length.
int PhysicsKitCapsuleSweep(const PhysicsKitScene& scene, const float start[3], const float end[3], float radius, const float motion[3], uint32_t groups,
                           PhysicsKitRaycastHit* hits, int maxHits)
{
    if (!QueryFinite(start, 3) || !QueryFinite(end, 3) || !QueryFinite(motion, 3) || !(radius >= 0) || !std::isfinite(radius) || groups == 0 ||
        maxHits <= 0)
        return 0;
    btVector3 a = V(start), b = V(end), m = V(motion);
    float length = m.length();
    if (!(length > 0))
        return 0;
    btCapsuleShape capsule(radius, (b - a).length());
    btTransform from = CapsulePose(a, b);
    btTransform to = from;
    // Only the origin moves; with the same rotation at both ends the capsule slides without
    // turning.
    to.setOrigin(from.getOrigin() + m);
    // No actor is excluded, so a caller's own body can turn up among the hits.
    SweepCollector collector(groups, nullptr);
    const_cast<PhysicsKitScene&>(scene).GetWorld()->world.convexSweepTest(&capsule, from, to, collector);
    return FinishSweep(collector.hits, length, hits, maxHits);
}

// Works like PhysicsKitCapsuleSweep, but leaves out one actor, for instance the one the capsule
// stands for. The radius must be above 0 here, and a null ignore excludes nobody.
int PhysicsKitCapsuleSweepIgnoring(const PhysicsKitScene& scene, const float start[3], const float end[3], float radius, const float motion[3],
                                   uint32_t groups, const PhysicsKitActor* ignore, PhysicsKitRaycastHit* hits, int maxHits)
{
    if (!QueryFinite(start, 3) || !QueryFinite(end, 3) || !QueryFinite(motion, 3) || !(radius > 0) || !std::isfinite(radius) || groups == 0 ||
        maxHits <= 0)
        return 0;
    btVector3 a = V(start), b = V(end), m = V(motion);
    float length = m.length();
    if (!(length > 0))
        return 0;
    btCapsuleShape capsule(radius, (b - a).length());
    btTransform from = CapsulePose(a, b);
    btTransform to = from;
    to.setOrigin(from.getOrigin() + m);
    // The exclusion acts in needsCollision, before the exact test, so the ignored actor costs
    // little and takes up none of the maxHits entries.
    SweepCollector collector(groups, ignore != nullptr ? ignore->GetBody() : nullptr);
    const_cast<PhysicsKitScene&>(scene).GetWorld()->world.convexSweepTest(&capsule, from, to, collector);
    return FinishSweep(collector.hits, length, hits, maxHits);
}

// Sweeps the actor's solid convex shapes from their present poses and changes nothing in the
// scene. The actor must belong to a scene, as the world is reached through its body.
int PhysicsKitSweepActor(const PhysicsKitActor& actor, const float motion[3], PhysicsKitRaycastHit* hits, int maxHits)
{
    if (!QueryFinite(motion, 3) || maxHits <= 0)
        return 0;
    btVector3 m = V(motion);
    float length = m.length();
    if (!(length > 0))
        return 0;
    const PhysicsKitActorBody* body = actor.GetBody();
    // All 32 bits are set, so no group is filtered out; passing the body keeps the actor from
    // hitting itself.
    SweepCollector collector(0xFFFFFFFFu, body);
    // Each solid child sweeps on its own: Bullet sweeps convex shapes only.
    for (PhysicsKitShape* shape : body->kitShapes)
    {
        if (shape->IsTrigger() || !shape->GetBody()->shape)
            continue;
        float p[3], q[4];
        // The shape's world pose already includes its offset within the actor, so each child
        // starts where it really is.
        shape->GetGlobalPose(p, q);
        btTransform from(btQuaternion(q[0], q[1], q[2], q[3]), V(p));
        btTransform to = from;
        to.setOrigin(from.getOrigin() + m);
        // All children feed the same collector. Their motion is the same, so the fractions can be
        // compared, and FinishSweep reports an obstacle struck by two children once, at the nearer
        // contact.
        body->scene->GetWorld()->world.convexSweepTest(shape->GetBody()->shape.get(), from, to, collector);
    }
    return FinishSweep(collector.hits, length, hits, maxHits);
}
