/*
 * Runs one Bullet-backed world for a scene: it owns actors, materials, cloths and settings, and
 * steps them through Simulate. The scene's PhysicsKitWorld hooks the free functions above it into
 * Bullet, so control passes from Simulate into the before-step callback, the pair filter and near
 * callback, the contact-added callback and, after the solver, the after-step callback. Those
 * functions find their way back to the scene through the user pointers of the collision objects or
 * the world's user info. They share state in the contact points, in the bouncePending and
 * slipMaterials flags and in the shape-pair map. Releasing an actor or a cloth must go through the
 * scene, which clears the references held elsewhere first.
 */
#include "Platform/PhysicsKit/PhysicsKitScene.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitAllocator.h"
#include "Platform/PhysicsKit/PhysicsKitCloth.h"
#include "Platform/PhysicsKit/PhysicsKitJoint.h"
#include "Platform/PhysicsKit/PhysicsKitMaterial.h"
#include "Platform/PhysicsKit/PhysicsKitReportState.h"
#include "Platform/PhysicsKit/PhysicsKitReports.h"
#include "Platform/PhysicsKit/PhysicsKitSDK.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Platform/PhysicsKit/PhysicsKitWorld.h"
#include "Platform/PhysicsKit/PhysicsKitWheel.h"

namespace
{
// Below this sliding speed at a contact (m/s) the static friction holds.
const float kStaticSlipSpeed = 0.01f;
// ReleaseActor also compares against this floor: an actor at or below it cannot have raised the
// world's count.
const int kMinSolverIterations = 10;

// The numerically larger of the two modes decides, so swapping the two materials gives the same
// result. With 0.2 and 0.8 the minimum is 0.2, the product 0.16, the maximum 0.8, and an unlisted
// mode gives the average, 0.5.
float CombineMaterialValues(float a, float b, int modeA, int modeB)
{
    switch (std::max(modeA, modeB))
    {
        case kPhysicsKitCombineMinimum: return std::min(a, b);
        case kPhysicsKitCombineMultiply: return a * b;
        case kPhysicsKitCombineMaximum: return std::max(a, b);
        default: return 0.5f * (a + b);
    }
}

// Gives null for an object whose user pointer was not set; callers test for that before they use
// the record.
const PhysicsKitActorBody* KitBodyOf(const btCollisionObject* object)
{
    return static_cast<const PhysicsKitActorBody*>(object->getUserPointer());
}

// An index outside the list, such as the -1 Bullet gives when there is no child shape, falls back
// to shape 0. A body with an empty list gets material 0, the scene's default.
int ShapeMaterialOf(const PhysicsKitActorBody& body, int shape)
{
    if (shape < 0 || shape >= (int)body.shapeMaterials.size())
        shape = 0;
    return body.shapeMaterials.empty() ? 0 : body.shapeMaterials[shape];
}

// World velocity of the body at a world point, spin included. Objects that are not rigid bodies
// and bodies with no inverse mass count as standing still.
btVector3 PointVelocity(const btCollisionObject* object, const btVector3& point)
{
    const btRigidBody* body = btRigidBody::upcast(object);
    if (body == nullptr || body->getInvMass() == 0)
        return btVector3(0, 0, 0);
    // Bullet wants the offset from the centre of mass in world axes, not a point in the body's
    // local frame.
    return body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition());
}

// Bullet has one friction coefficient per contact: an anisotropic material gives the second
// friction the share cos^2 of the angle between the slip and its direction (turned with the actor).
float AnisotropyWeight(const PhysicsKitMaterialDesc& material, const btCollisionObject* object, const btVector3& slip)
{
    // Below the slip speed there is no dependable direction to normalise, so the weight stays 0
    // and the first friction applies alone.
    if ((material.flags & kPhysicsKitMaterialAnisotropic) == 0 || slip.length2() < kStaticSlipSpeed * kStaticSlipSpeed)
        return 0.0f;
    btVector3 direction = object->getWorldTransform().getBasis() *
                          btVector3(material.dirOfAnisotropy[0], material.dirOfAnisotropy[1], material.dirOfAnisotropy[2]);
    // A zero direction cannot be normalised; such a material behaves as if it were isotropic.
    if (direction.length2() <= 0)
        return 0.0f;
    // The square drops the sign, so sliding forwards or backwards weighs the same. At 60 degrees
    // the cosine is 0.5 and the weight 0.25; along the direction it is 1, across it 0.
    float along = slip.normalized().dot(direction.normalized());
    return along * along;
}

// Weight 0 gives the primary value, weight 1 the second. With 0.6, 0.2 and a weight of 0.25 the
// result is 0.5.
float Blend(float primary, float second, float weight)
{
    return primary + (second - primary) * weight;
}

// Shared by ApplyContactMaterials, to skip the slip calculation, and by PhysicsKitBeforeStep, to
// skip the pass over kept contacts. Both must use the same test, or kept contacts would hold stale
// friction.
bool SlipMatters(const PhysicsKitMaterialDesc& material)
{
    return material.staticFriction != material.dynamicFriction || (material.flags & kPhysicsKitMaterialAnisotropic) != 0;
}

// Friction (static while the contact does not slide, else dynamic) and restitution of a
// contact from its two shapes' materials and their combine modes.
void ApplyContactMaterials(btManifoldPoint& point, const btCollisionObject* object0, int shape0, const btCollisionObject* object1, int shape1)
{
    const PhysicsKitActorBody* body0 = KitBodyOf(object0);
    const PhysicsKitActorBody* body1 = KitBodyOf(object1);
    // Without a kit record on both sides the point keeps the friction and restitution it already
    // has.
    if (body0 == nullptr || body1 == nullptr)
        return;
    const PhysicsKitScene& scene = *body0->scene;
    const PhysicsKitMaterialDesc& m0 = scene.GetMaterialDescForContact(ShapeMaterialOf(*body0, shape0));
    const PhysicsKitMaterialDesc& m1 = scene.GetMaterialDescForContact(ShapeMaterialOf(*body1, shape1));

    // The slip is only worked out when static and dynamic friction differ or a material is anisotropic.
    bool sliding = true;
    // When neither material needs the slip, static and dynamic friction are equal in both, so
    // leaving sliding true and the weights at 0 picks the right value anyway.
    float weight0 = 0.0f, weight1 = 0.0f;
    if (SlipMatters(m0) || SlipMatters(m1))
    {
        btVector3 relative = PointVelocity(object0, point.getPositionWorldOnA()) - PointVelocity(object1, point.getPositionWorldOnB());
        // Takes the normal part out of the relative velocity; what remains is the slide along the
        // surface.
        btVector3 tangential = relative - point.m_normalWorldOnB * relative.dot(point.m_normalWorldOnB);
        sliding = tangential.length() >= kStaticSlipSpeed;
        weight0 = AnisotropyWeight(m0, object0, tangential);
        weight1 = AnisotropyWeight(m1, object1, tangential);
    }
    // The blend towards the second friction happens within each material first; only then are the
    // two materials combined by mode.
    float friction = sliding ? CombineMaterialValues(Blend(m0.dynamicFriction, m0.dynamicFrictionV, weight0), Blend(m1.dynamicFriction, m1.dynamicFrictionV, weight1),
                                                     m0.frictionCombineMode, m1.frictionCombineMode)
                             : CombineMaterialValues(Blend(m0.staticFriction, m0.staticFrictionV, weight0), Blend(m1.staticFriction, m1.staticFrictionV, weight1),
                                                     m0.frictionCombineMode, m1.frictionCombineMode);
    // A negative material value would otherwise reach the solver as negative friction.
    point.m_combinedFriction = std::max(0.0f, friction);
    point.m_combinedRestitution =
        std::max(0.0f, CombineMaterialValues(m0.restitution, m1.restitution, m0.restitutionCombineMode, m1.restitutionCombineMode));
}

// Restitution is the kit's own, so that it does not follow the step: Bullet's solver never
// bounces (its threshold is out of reach). A contact's first touch records the approach speed at
// the moment the surfaces meet in the point's persistent word; once the solver has stopped that
// approach, the pair gets back the combined bounciness of it. Both speeds are taken through what
// the step's integration keeps under constant gravity g (v^2 + 2 g x - g v dt), so a drop from a
// height rebounds to bounciness^2 of it whatever the step.
const uintptr_t kBounceTag = 0xB0;

// Acceleration, not force, and read from the body rather than the scene, because SetGravity leaves
// out actors whose gravity is disabled. Bodies with no inverse mass do not fall, so they give
// zero.
btVector3 GravityOf(const btCollisionObject* object)
{
    const btRigidBody* body = btRigidBody::upcast(object);
    return body != nullptr && body->getInvMass() != 0 ? body->getGravity() : btVector3(0, 0, 0);
}

// Speed of A away from B along the point's normal (negative while they close in).
float SeparatingSpeed(const btManifoldPoint& point, const btCollisionObject* a, const btCollisionObject* b)
{
    // The normal points from B towards A. A falling at 3 m/s onto a resting B with an upward
    // normal gives -3.
    return (PointVelocity(a, point.getPositionWorldOnA()) - PointVelocity(b, point.getPositionWorldOnB())).dot(point.m_normalWorldOnB);
}

// Stores the speed at which a new contact meets, for PhysicsKitAfterStep to turn into a bounce. It
// must run after ApplyContactMaterials, since it reads the combined restitution set there.
void RecordFirstTouch(btManifoldPoint& point, const btCollisionObject* a, const btCollisionObject* b)
{
    const PhysicsKitActorBody* body = KitBodyOf(a);
    // Only a point of age 0 with an empty word qualifies, so a contact that persists is not
    // recorded again and resting bodies do not keep bouncing.
    if (point.getLifeTime() != 0 || point.m_userPersistentData != nullptr || point.m_combinedRestitution <= 0 || body == nullptr)
        return;
    const float approach = -SeparatingSpeed(point, a, b);
    if (approach <= 0)
        return;
    // The gap still to close (or the overshoot already made) under the pair's relative gravity.
    const float closing = -(GravityOf(a) - GravityOf(b)).dot(point.m_normalWorldOnB);
    // The length of the step in progress, as Bullet passes it to collision detection.
    const float step = body->scene->GetWorld()->world.getDispatchInfo().m_timeStep;
    // With an approach of 3, closing gravity 10, a gap of 0.05 and a step of 0.02, this is sqrt(9
    // + 1 + 0.6), about 3.26. An overlap makes the distance negative and lowers the result: at
    // -0.05 it is sqrt(8.6), about 2.93. The clamp keeps the root's argument from going below
    // zero.
    const float atTouch = std::sqrt(std::max(0.0f, approach * approach + 2.0f * closing * point.getDistance() + closing * approach * step));
    // The parameter is stored as a negative speed, so -2 means a threshold of 2 m/s; a positive
    // setting becomes 0.
    const float threshold = std::max(0.0f, -body->scene->GetSDK().GetParameter(kPhysicsKitParamBounceThreshold));
    if (!(atTouch > threshold))
        return;
    // Copies the float's bits unchanged, so the speed comes back exactly in PhysicsKitAfterStep.
    uint32_t bits;
    memcpy(&bits, &atTouch, sizeof(bits));
    // The speed fills the upper 32 bits and the tag the lowest byte, which relies on 64-bit
    // pointers. A speed of 1.0 has the bits 0x3F800000 and gives 0x3F800000000000B0. The word is a
    // value, not an address, and must not be dereferenced.
    point.m_userPersistentData = reinterpret_cast<void*>((uintptr_t(bits) << 32) | kBounceTag);
    // Without this flag PhysicsKitAfterStep returns before it looks at any contact.
    body->scene->GetWorld()->bouncePending = true;
}

// After the solver: touches whose approach it stopped bounce with their combined bounciness.
void PhysicsKitAfterStep(btDynamicsWorld* world, btScalar step)
{
    PhysicsKitWorld& kit = *static_cast<PhysicsKitWorld*>(world->getWorldUserInfo());
    if (!kit.bouncePending)
        return;
    // Cleared before the loop, so that a touch still waiting for its landing can set it again for
    // the next step.
    kit.bouncePending = false;
    btDispatcher* dispatcher = world->getDispatcher();
    for (int m = 0; m < dispatcher->getNumManifolds(); ++m)
    {
        btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold->getNumContacts(); ++p)
        {
            btManifoldPoint& point = manifold->getContactPoint(p);
            const uintptr_t word = reinterpret_cast<uintptr_t>(point.m_userPersistentData);
            // Points without the tag in their lowest byte carry no recorded touch.
            if ((word & 0xFF) != kBounceTag)
                continue;
            // No impulse along the normal means the solver has not had to stop the pair yet.
            if (point.m_appliedImpulse <= 0)
            {
                // Still closing in on a speculative contact; a touch that never lands is forgotten.
                if (point.getLifeTime() > 8)
                    point.m_userPersistentData = nullptr;
                else
                    kit.bouncePending = true;
                continue;
            }
            // Emptied before the bounce is applied, so one touch bounces at most once, even when a
            // check below drops it.
            point.m_userPersistentData = nullptr;
            float atTouch;
            const uint32_t bits = uint32_t(word >> 32);
            memcpy(&atTouch, &bits, sizeof(atTouch));
            btRigidBody* a = const_cast<btRigidBody*>(btRigidBody::upcast(manifold->getBody0()));
            btRigidBody* b = const_cast<btRigidBody*>(btRigidBody::upcast(manifold->getBody1()));
            if (a == nullptr || b == nullptr)
                continue;
            // Gravity along the normal, positive when it pulls the pair together, with the same
            // sign as in RecordFirstTouch.
            const float closing = -(GravityOf(a) - GravityOf(b)).dot(point.m_normalWorldOnB);
            const float away = point.m_combinedRestitution * atTouch;
            // The speed gravity takes from the rebound within one step; gravity that pulls the
            // pair apart counts as 0.
            const float lift = std::max(0.0f, closing) * float(step);
            // The positive root of w*w - lift*w = away*away, the same energy balance as in
            // RecordFirstTouch, now for a pair moving apart. With away 2 and lift 0.2 it gives
            // about 2.10, slightly above 2 to make up for the step's gravity.
            const float wanted = 0.5f * (lift + std::sqrt(lift * lift + 4.0f * away * away));
            const float now = SeparatingSpeed(point, a, b);
            const btVector3& n = point.m_normalWorldOnB;
            // Speed gained along the normal per unit of impulse, with the spin of both bodies
            // counted. A body of mass 1 hit through its centre against an immovable one gives 1.
            const float denominator = a->computeImpulseDenominator(point.getPositionWorldOnA(), n) + b->computeImpulseDenominator(point.getPositionWorldOnB(), n);
            // A pair that already separates fast enough is not slowed down, and two immovable
            // bodies, with denominator 0, are not divided by.
            if (!(now < wanted) || !(denominator > 0))
                continue;
            // The impulse that raises the separating speed from now to wanted. Body a gets it as
            // it is and body b gets its opposite, so momentum is kept.
            const btVector3 impulse = n * ((wanted - now) / denominator);
            if (a->getInvMass() != 0)
                a->applyImpulse(impulse, point.getPositionWorldOnA() - a->getCenterOfMassPosition());
            if (b->getInvMass() != 0)
                b->applyImpulse(-impulse, point.getPositionWorldOnB() - b->getCenterOfMassPosition());
            // A step that carried the pair past the touch leaves them overlapping: they go back to
            // touching, so the bounce starts where the surfaces met, as with any step.
            const float depth = -(a->getWorldTransform()(point.m_localPointA) - b->getWorldTransform()(point.m_localPointB)).dot(n);
            const float inverseMasses = a->getInvMass() + b->getInvMass();
            if (depth > 0 && inverseMasses > 0)
            {
                // The push out of the overlap is shared by inverse mass. With masses 1 and 3 the
                // lighter body moves three quarters of the depth and the heavier one quarter, in
                // opposite directions; an immovable body leaves the whole move to the other.
                const btVector3 shift = n * depth;
                for (btRigidBody* body : { a, b })
                {
                    if (body->getInvMass() == 0)
                        continue;
                    btTransform pose = body->getWorldTransform();
                    pose.setOrigin(pose.getOrigin() + shift * ((body == a ? 1.0f : -1.0f) * body->getInvMass() / inverseMasses));
                    body->setWorldTransform(pose);
                    // Bullet builds motion-state poses from the interpolation transform, so it has
                    // to move together with the world transform.
                    body->setInterpolationWorldTransform(pose);
                }
            }
        }
    }
}

// Serves every world: all it needs comes through the objects' user pointers.
bool PhysicsKitContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int, const btCollisionObjectWrapper* wrapper1,
                            int, int)
{
    // Bullet calls this only when at least one of the two objects has the custom material callback
    // flag. The materials come first because the touch record depends on the restitution they set.
    ApplyContactMaterials(point, wrapper0->getCollisionObject(), wrapper0->m_index, wrapper1->getCollisionObject(), wrapper1->m_index);
    RecordFirstTouch(point, wrapper0->getCollisionObject(), wrapper1->getCollisionObject());
    return true;
}

// Before each step: contacts kept from the last step choose static or dynamic friction anew
// (needed only while a material tells them apart or is anisotropic, or after materials changed).
void PhysicsKitBeforeStep(btDynamicsWorld* world, btScalar timeStep)
{
    PhysicsKitWorld& kit = *static_cast<PhysicsKitWorld*>(world->getWorldUserInfo());
    // Wheels step before the material checks, since the early return below would otherwise skip
    // them.
    if (!kit.wheels.empty())
        PhysicsKitStepWheels(kit.scene, kit.wheels, float(timeStep));
    const uint32_t generation = PhysicsKitMaterial::GetGeneration();
    if (generation != kit.materialGeneration)
    {
        // A new generation means some material changed. The slots are scanned again for one that
        // needs the slip, and this step goes on to refresh the contacts even if none does, so that
        // changed values reach contacts already made.
        kit.materialGeneration = generation;
        kit.slipMaterials = false;
        for (int i = 0; i < kit.scene.GetMaterialSlotCount(); ++i)
        {
            // Released materials leave null slots, which are passed over.
            const PhysicsKitMaterial* material = kit.scene.GetMaterialFromIndex(i);
            kit.slipMaterials |= material != nullptr && SlipMatters(material->GetDesc());
        }
    }
    else if (!kit.slipMaterials)
        return;
    btDispatcher* dispatcher = world->getDispatcher();
    int count = dispatcher->getNumManifolds();
    for (int m = 0; m < count; ++m)
    {
        btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold->getNumContacts(); ++p)
        {
            btManifoldPoint& point = manifold->getContactPoint(p);
            // The child indices stored in the point stand in for the wrappers of the contact-added
            // callback. First touches are not recorded here, as these contacts are already known.
            ApplyContactMaterials(point, manifold->getBody0(), point.m_index0, manifold->getBody1(), point.m_index1);
        }
    }
}

// Static actors never meet each other.
class PhysicsKitPairFilter : public btOverlapFilterCallback
{
public:
    // With a filter callback installed Bullet no longer applies its own group and mask test, so
    // this answer alone decides. A pair is kept if either actor is dynamic or either object has no
    // kit record.
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override
    {
        const btCollisionObject* object0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        const btCollisionObject* object1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        // Trigger stand-ins never make contacts; the reports test their overlaps.
        if (object0->getUserIndex() == kPhysicsKitTriggerProxyTag || object1->getUserIndex() == kPhysicsKitTriggerProxyTag)
            return false;
        const PhysicsKitActorBody* body0 = KitBodyOf(object0);
        const PhysicsKitActorBody* body1 = KitBodyOf(object1);
        return body0 == nullptr || body1 == nullptr || body0->dynamic || body1->dynamic;
    }
};

// Groups and ignored pairs are decided per compound child; a pair none of whose children may
// meet loses its contacts here.
bool PhysicsKitPairTouches(const PhysicsKitActorBody& body0, const PhysicsKitActorBody& body1)
{
    // Stops at the first child pair that may touch; a pair of which one compound has no children
    // is refused. The user pointers are dereferenced directly, so child shapes must carry their
    // PhysicsKitShape.
    for (int i = 0; i < body0.compound->getNumChildShapes(); ++i)
        for (int j = 0; j < body1.compound->getNumChildShapes(); ++j)
        {
            const PhysicsKitShape* a = static_cast<const PhysicsKitShape*>(body0.compound->getChildShape(i)->getUserPointer());
            const PhysicsKitShape* b = static_cast<const PhysicsKitShape*>(body1.compound->getChildShape(j)->getUserPointer());
            if (PhysicsKitShapesMayTouch(*a, *b))
                return true;
        }
    return false;
}

// Group and shape-pair switches are read every step, so changing them acts at once; a pair
// switched off loses its contacts. While the scene has no switch set, the pair's actors are not
// looked at.
void PhysicsKitNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info)
{
    // The cast relies on the callback being installed only on a PhysicsKitDispatcher, as the
    // PhysicsKitWorld constructor does.
    if (!static_cast<PhysicsKitDispatcher&>(dispatcher).scene.EveryShapePairMayTouch())
    {
        const PhysicsKitActorBody* body0 = KitBodyOf(static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject));
        const PhysicsKitActorBody* body1 = KitBodyOf(static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject));
        if (body0 != nullptr && body1 != nullptr && !PhysicsKitPairTouches(*body0, *body1))
        {
            if (pair.m_algorithm != nullptr)
            {
                // The algorithm owns the pair's contacts, and its memory belongs to the
                // dispatcher, hence a destructor call followed by a free instead of delete. The
                // null lets Bullet create a new algorithm once the pair may touch again.
                pair.m_algorithm->~btCollisionAlgorithm();
                dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
                pair.m_algorithm = nullptr;
            }
            return;
        }
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Key of the shape-pair map, the same whichever actor is named first: shape 2 of A with shape 0 of
// B gives {A, 2, B, 0} from both call orders if A's body has the lower address. The bodies sit at
// positions 0 and 2, which ReleaseActor relies on.
std::vector<const void*> ShapePairKey(PhysicsKitActor* actor1, int shape1, PhysicsKitActor* actor2, int shape2)
{
    const void* body1 = actor1->GetBody();
    const void* body2 = actor2->GetBody();
    // Shape indices ride in the key as small pointers; the order of the two actors is fixed.
    const void* s1 = reinterpret_cast<const void*>((intptr_t)shape1);
    const void* s2 = reinterpret_cast<const void*>((intptr_t)shape2);
    // std::less gives a consistent order for unrelated pointers, which the plain operator does not
    // promise.
    if (std::less<const void*>()(body2, body1))
        return { body2, s2, body1, s1 };
    return { body1, s1, body2, s2 };
}

// Groups serve as array indices and as bit positions in 32-bit masks, where a shift by 32 or more
// would be undefined.
bool ValidGroup(int group)
{
    return group >= 0 && group < 32;
}

bool FiniteValues(const float* values, int count)
{
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(values[i]))
            return false;
    return true;
}

} // namespace

// Builds the Bullet world and connects the callbacks above to it. The owner is still under
// construction at this point, so its lists must not be used from here.
PhysicsKitWorld::PhysicsKitWorld(PhysicsKitScene& owner)
    : scene(owner), actorPool(sizeof(PhysicsKitActor)), bodyPool(sizeof(btRigidBody)), recordPool(sizeof(PhysicsKitActorBody)), blockPool(kPhysicsKitBlockRoom), dispatcher(&configuration, owner), world(owner, &dispatcher, &broadphase, &solver, &configuration)
{
    // This is one global in Bullet, shared by all worlds; each world stores the same function, so
    // creating another changes nothing.
    gContactAddedCallback = PhysicsKitContactAdded;
    // The pair cache keeps only the raw pointer, so the filter has to stay alive as long as the
    // cache uses it.
    filter.reset(new PhysicsKitPairFilter());
    dispatcher.setNearCallback(PhysicsKitNearCallback);
    world.getPairCache()->setOverlapFilterCallback(filter.get());
    // The last argument chooses the callback before the step (true) or after it (false). Both
    // registrations pass this as the world's user info, which the callbacks cast back.
    world.setInternalTickCallback(PhysicsKitBeforeStep, this, true);
    world.setInternalTickCallback(PhysicsKitAfterStep, this, false);
}

PhysicsKitWorld::~PhysicsKitWorld()
{
}

// The comma expression calls PhysicsKitInstallAllocator before the world is built. m_World is
// declared ahead of the actor and material lists, so those do not exist yet while it is
// constructed.
PhysicsKitScene::PhysicsKitScene(PhysicsKitSDK& sdk) : m_SDK(sdk), m_World((PhysicsKitInstallAllocator(), new PhysicsKitWorld(*this)))
{
    // All bits set lets all groups collide, in agreement with m_EveryGroupCollides starting as
    // true.
    std::fill(m_GroupCollision, m_GroupCollision + 32, 0xFFFFFFFFu);
    memset(m_ActorGroupPairFlags, 0, sizeof(m_ActorGroupPairFlags));
    // Slot 0 is the fallback of GetMaterialDescForContact, so it has to be filled before any
    // contact can arise.
    m_Materials.push_back(new PhysicsKitMaterial(0, PhysicsKitMaterialDesc()));
    SetGravity(m_Gravity);
    ApplySolverSettings();
}

// Order matters: cloths and joints refer to actors and go first, then the actors, while the world
// and its pools still exist. The world itself is destroyed after this body, as a member.
PhysicsKitScene::~PhysicsKitScene()
{
    while (!m_Cloths.empty())
        ReleaseCloth(m_Cloths.back());
    PhysicsKitJoint::OrphanAll(*this);
    while (!m_Actors.empty())
        ReleaseActor(m_Actors.back());
    // Released slots are null, which delete accepts.
    for (PhysicsKitMaterial* material : m_Materials)
        delete material;
}

void PhysicsKitScene::SetGravity(const float gravity[3])
{
    // Bad values are refused before anything is stored, so the former gravity stays in force.
    if (!FiniteValues(gravity, 3))
    {
        m_SDK.ReportError(1, "setGravity: the gravity is not finite", __FILE__, __LINE__);
        return;
    }
    std::copy(gravity, gravity + 3, m_Gravity);
    m_World->world.setGravity(btVector3(gravity[0], gravity[1], gravity[2]));
    // Bullet's own setGravity passes the value on only to bodies that are awake; the loop reaches
    // sleeping ones too and respects the flag that disables gravity.
    for (PhysicsKitActor* actor : m_Actors)
        if (actor->IsDynamic() && (actor->GetBodyFlags() & kPhysicsKitBodyDisableGravity) == 0)
            actor->GetBody()->body->setGravity(btVector3(gravity[0], gravity[1], gravity[2]));
}

void PhysicsKitScene::GetGravity(float gravity[3]) const
{
    std::copy(m_Gravity, m_Gravity + 3, gravity);
}

void PhysicsKitScene::SetTiming(float maxTimestep, int maxIterations, int method)
{
    m_MaxTimestep = maxTimestep;
    m_MaxIterations = maxIterations;
    m_TimingMethod = method;
}

void PhysicsKitScene::GetTiming(float& maxTimestep, int& maxIterations, int& method) const
{
    maxTimestep = m_MaxTimestep;
    maxIterations = m_MaxIterations;
    method = m_TimingMethod;
}

void PhysicsKitScene::SetGroupCollisionFlag(int group1, int group2, bool enable)
{
    if (!ValidGroup(group1) || !ValidGroup(group2))
        return;
    // Both masks change together to stay symmetric. Switching off 1 and 3 clears bit 3 of mask 1
    // and bit 1 of mask 3; a group paired with itself touches one bit.
    if (enable)
    {
        m_GroupCollision[group1] |= 1u << group2;
        m_GroupCollision[group2] |= 1u << group1;
    }
    else
    {
        m_GroupCollision[group1] &= ~(1u << group2);
        m_GroupCollision[group2] &= ~(1u << group1);
    }
    // Worked out here, on a rare change, because the near callback asks for it once per
    // overlapping pair.
    m_EveryGroupCollides = std::all_of(m_GroupCollision, m_GroupCollision + 32, [](uint32_t mask) { return mask == 0xFFFFFFFFu; });
}

bool PhysicsKitScene::GetGroupCollisionFlag(int group1, int group2) const
{
    if (!ValidGroup(group1) || !ValidGroup(group2))
        return true;
    return (m_GroupCollision[group1] >> group2 & 1u) != 0;
}

bool PhysicsKitScene::EveryShapePairMayTouch() const
{
    // The map counts by its entries, not their flags: a pair set to 0 keeps its entry, so the near
    // callback goes on checking children until its actor is released.
    return m_EveryGroupCollides && m_World->shapePairFlags.empty();
}

void PhysicsKitScene::SetActorGroupPairFlags(int group1, int group2, uint32_t flags)
{
    if (!ValidGroup(group1) || !ValidGroup(group2))
        return;
    m_ActorGroupPairFlags[group1][group2] = flags;
    m_ActorGroupPairFlags[group2][group1] = flags;
    const uint32_t* all = &m_ActorGroupPairFlags[0][0];
    // Scans all 1024 cells, so clearing the last flagged pair turns the reports' shortcut back on.
    m_HasActorGroupPairFlags = std::any_of(all, all + 32 * 32, [](uint32_t value) { return value != 0; });
}

uint32_t PhysicsKitScene::GetActorGroupPairFlags(int group1, int group2) const
{
    if (!ValidGroup(group1) || !ValidGroup(group2))
        return 0;
    return m_ActorGroupPairFlags[group1][group2];
}

void PhysicsKitScene::SetShapePairFlags(PhysicsKitActor* actor1, int shape1, PhysicsKitActor* actor2, int shape2, uint32_t flags)
{
    if (actor1 == nullptr || actor2 == nullptr || shape1 < 0 || shape1 >= actor1->GetShapeCount() || shape2 < 0 ||
        shape2 >= actor2->GetShapeCount())
        return;
    // Overwrites flags set earlier for the pair, in either order of two actors.
    m_World->shapePairFlags[ShapePairKey(actor1, shape1, actor2, shape2)] = flags;
}

uint32_t PhysicsKitScene::GetShapePairFlags(PhysicsKitActor* actor1, int shape1, PhysicsKitActor* actor2, int shape2) const
{
    // Indices need no range check here: one that SetShapePairFlags refused has no entry and reads
    // as 0.
    if (actor1 == nullptr || actor2 == nullptr)
        return 0;
    auto found = m_World->shapePairFlags.find(ShapePairKey(actor1, shape1, actor2, shape2));
    return found == m_World->shapePairFlags.end() ? 0 : found->second;
}

PhysicsKitMaterial* PhysicsKitScene::CreateMaterial(const PhysicsKitMaterialDesc& desc)
{
    // Takes the lowest released slot, starting at 1. With slots 0 to 3 and 2 released, the new
    // material gets index 2; without a hole it gets 4. A shape that still holds a reused index
    // takes on the new material.
    for (size_t i = 1; i < m_Materials.size(); ++i)
        if (m_Materials[i] == nullptr)
        {
            m_Materials[i] = new PhysicsKitMaterial((int)i, desc);
            return m_Materials[i];
        }
    m_Materials.push_back(new PhysicsKitMaterial((int)m_Materials.size(), desc));
    return m_Materials.back();
}

void PhysicsKitScene::ReleaseMaterial(PhysicsKitMaterial* material)
{
    // Material 0 cannot be released, which keeps the fallback in GetMaterialDescForContact valid.
    if (material == nullptr || material->GetMaterialIndex() == 0)
        return;
    int index = material->GetMaterialIndex();
    // The slot must hold this very pointer, so a material belonging to another scene is left
    // alone.
    if (index < (int)m_Materials.size() && m_Materials[index] == material)
    {
        // The slot is emptied rather than erased, since erasing would shift the indices that
        // shapes hold.
        m_Materials[index] = nullptr;
        delete material;
    }
}

PhysicsKitMaterial* PhysicsKitScene::GetMaterialFromIndex(int index) const
{
    if (index < 0 || index >= (int)m_Materials.size())
        return nullptr;
    return m_Materials[index];
}

int PhysicsKitScene::GetMaterialCount() const
{
    return (int)std::count_if(m_Materials.begin(), m_Materials.end(), [](PhysicsKitMaterial* m) { return m != nullptr; });
}

const PhysicsKitMaterialDesc& PhysicsKitScene::GetMaterialDescForContact(int index) const
{
    PhysicsKitMaterial* material = GetMaterialFromIndex(index);
    return material != nullptr ? material->GetDesc() : m_Materials[0]->GetDesc();
}

PhysicsKitActor* PhysicsKitScene::CreateActor(const PhysicsKitActorDesc& desc)
{
    PhysicsKitActor* actor = PhysicsKitActor::Create(*this, desc);
    if (actor == nullptr)
        return nullptr;
    // Appending keeps the creation order on which repeatable stepping rests.
    m_Actors.push_back(actor);
    // Only the new actor can raise the world's count: no need to look at the others.
    if (actor->GetSolverIterationCount() > m_World->world.getSolverInfo().m_numIterations)
        ApplySolverSettings();
    return actor;
}

// Unhooks the actor from the list, joints, reports, pair flags, cloths and world, in that order,
// and only then destroys it. A pointer the scene does not hold, null included, is ignored.
void PhysicsKitScene::ReleaseActor(PhysicsKitActor* actor)
{
    auto found = std::find(m_Actors.begin(), m_Actors.end(), actor);
    if (found == m_Actors.end())
        return;
    // Erased first, so the ApplySolverSettings call at the end no longer counts this actor.
    m_Actors.erase(found);
    PhysicsKitJoint::DetachActor(*this, *actor);
    PhysicsKitForgetActor(*this, *actor);
    const PhysicsKitActorBody* body = actor->GetBody();
    // Keys hold body addresses. An entry left behind could apply to a later actor whose body lands
    // at the same address.
    for (auto pair = m_World->shapePairFlags.begin(); pair != m_World->shapePairFlags.end();)
    {
        if (pair->first[0] == body || pair->first[2] == body)
            pair = m_World->shapePairFlags.erase(pair);
        else
            ++pair;
    }
    for (PhysicsKitCloth* cloth : m_Cloths)
        cloth->ForgetActor(actor);
    actor->RemoveBodyFromWorld();
    // Only an actor at the world's count, above the least, can have set it.
    const bool setTheCount = actor->GetSolverIterationCount() >= m_World->world.getSolverInfo().m_numIterations &&
                             actor->GetSolverIterationCount() > kMinSolverIterations;
    // The memory belongs to the world's pool, so the destructor is called by hand and the block
    // given back. The count is compared above because the actor can no longer be read afterwards.
    // With counts of 10 and 30, releasing the 30 brings the world back to 10, while releasing the
    // 10 needs no rescan.
    actor->~PhysicsKitActor();
    m_World->actorPool.Give(actor);
    if (setTheCount)
        ApplySolverSettings();
}

PhysicsKitJoint* PhysicsKitScene::CreateJoint(const PhysicsKitJointDesc& desc)
{
    return PhysicsKitJoint::Create(*this, desc);
}

void PhysicsKitScene::ReleaseJoint(PhysicsKitJoint* joint)
{
    PhysicsKitJoint::Release(joint);
}

// The parameters are squared speeds and Bullet takes plain ones: 0.0225 becomes 0.15, and a
// negative value becomes 0. The loop covers the actors that exist now.
void PhysicsKitScene::ApplySleepThresholds()
{
    float linear = std::sqrt(std::max(0.0f, m_SDK.GetParameter(kPhysicsKitParamSleepLinearVelocitySquared)));
    float angular = std::sqrt(std::max(0.0f, m_SDK.GetParameter(kPhysicsKitParamSleepAngularVelocitySquared)));
    for (PhysicsKitActor* actor : m_Actors)
        actor->GetBody()->body->setSleepingThresholds(linear, angular);
}

void PhysicsKitScene::ApplySolverSettings()
{
    // Bullet solves a whole world with one count: the largest of its actors, and at least 10
    // (fewer lets a box resting on a slope creep).
    int iterations = kMinSolverIterations;
    for (PhysicsKitActor* actor : m_Actors)
        iterations = std::max(iterations, actor->GetSolverIterationCount());
    btContactSolverInfo& info = m_World->world.getSolverInfo();
    info.m_numIterations = iterations;
    // Split impulse corrects overlap apart from the real velocities, so pushing bodies out adds no
    // speed that would spoil the kit's own bounce. The threshold of 0 on the next line applies it
    // to shallow overlaps too.
    info.m_splitImpulse = 1;
    info.m_splitImpulsePenetrationThreshold = 0.0f;
    // The kit bounces contacts itself (PhysicsKitAfterStep), with parameter 4 as its threshold.
    info.m_restitutionVelocityThreshold = FLT_MAX;
}

void PhysicsKitScene::Simulate(float elapsed)
{
    // Written as a negated comparison so that NaN is refused along with negative times; infinity
    // needs the second test.
    if (!(elapsed >= 0) || !std::isfinite(elapsed))
    {
        m_SDK.ReportError(1, "simulate: the elapsed time must be 0 or more", __FILE__, __LINE__);
        return;
    }
    if (elapsed == 0)
    {
        // With no time passing only collision detection runs, so this pass has to be called
        // directly.
        PhysicsKitActor::BeforeStep(*this, elapsed);
        m_World->world.performDiscreteCollisionDetection();
    }
    else
    {
        // Bullet's step runs the passes before it (PhysicsKitDynamicsWorld), unless too short to step.
        if (btFuzzyZero(elapsed))
        {
            PhysicsKitActor::BeforeStep(*this, elapsed);
            PhysicsKitJoint::BeforeStep(*this, elapsed);
        }
        // Zero substeps puts Bullet in variable-step mode: one step of exactly the elapsed time,
        // with nothing carried over to the next call.
        m_World->world.stepSimulation(elapsed, 0, elapsed);
        PhysicsKitActor::AfterStep(*this, elapsed);
        PhysicsKitJoint::AfterStep(*this, elapsed);
    }
    // Reports also follow a call with 0 elapsed, and come after the passes above so that they see
    // the finished step. Cloths move last, against the actors' new poses.
    PhysicsKitReportStep(*this, elapsed);
    if (elapsed > 0)
        for (PhysicsKitCloth* cloth : m_Cloths)
            cloth->Simulate(elapsed, m_Gravity);
}

PhysicsKitCloth* PhysicsKitScene::CreateCloth(const PhysicsKitClothDesc& desc)
{
    // The negated comparisons also refuse NaN. A thickness of 0 is accepted, a density of 0 is
    // not.
    if (desc.clothMesh == nullptr || !(desc.thickness >= 0) || !(desc.density > 0))
    {
        m_SDK.ReportError(1, "createCloth: the cloth description is not valid", __FILE__, __LINE__);
        return nullptr;
    }
    PhysicsKitCloth* cloth = new PhysicsKitCloth(*this, desc);
    m_Cloths.push_back(cloth);
    return cloth;
}

void PhysicsKitScene::ReleaseCloth(PhysicsKitCloth* cloth)
{
    auto found = std::find(m_Cloths.begin(), m_Cloths.end(), cloth);
    if (found == m_Cloths.end())
        return;
    // Removed from the list before it is deleted, so ReleaseActor cannot call ForgetActor on a
    // dead cloth.
    m_Cloths.erase(found);
    delete cloth;
}

bool PhysicsKitScene::FetchResults(int, bool)
{
    return true;
}

int PhysicsKitScene::GetManifoldCount() const
{
    // A manifold can exist with no contact points in it, so this may exceed the number of pairs
    // that really touch.
    return m_World->dispatcher.getNumManifolds();
}
