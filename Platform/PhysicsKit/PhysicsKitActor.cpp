/*
 * Runs kit actors on Bullet: each actor owns a record with a btRigidBody, its shapes, a compound
 * built from them and a mass frame. Bullet places a body by its centre of mass, so the code keeps
 * the rule body transform = actor pose * mass frame, and getters and setters convert through it.
 * Changes to shapes or mass go through RebuildCompound, which takes the body out of the world,
 * swaps its collision shape and reapplies the flags. Move targets, smooth forces and damping are
 * only stored when set; the pass before a step turns them into Bullet state, and the pass after it
 * moves the trigger proxies along.
 */
#include "Platform/PhysicsKit/PhysicsKitActor.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "Platform/PhysicsKit/PhysicsKitBlockScope.h"
#include "Platform/PhysicsKit/PhysicsKitQueries.h"
#include "Platform/PhysicsKit/PhysicsKitReports.h"
#include "Platform/PhysicsKit/PhysicsKitSDK.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Platform/PhysicsKit/PhysicsKitShapeBody.h"
#include "Platform/PhysicsKit/PhysicsKitWorld.h"

namespace PhysicsKitActorDetail
{
// Checked both when an actor is created and when a shape is added later. The error text in Create
// spells the number out, so change both together.
const int kMaxShapes = 256;

btVector3 Vec(const float v[3])
{
    return btVector3(v[0], v[1], v[2]);
}

void Put(const btVector3& v, float out[3])
{
    out[0] = v.x();
    out[1] = v.y();
    out[2] = v.z();
}

// The array order is x, y, z, w, which is also the order of Bullet's constructor; the getters
// write it back the same way.
btQuaternion Quat(const float q[4])
{
    return btQuaternion(q[0], q[1], q[2], q[3]);
}

// Setters call this before touching Bullet, because one NaN or infinity in a pose or velocity
// would spread through the broadphase and the solver to other bodies.
bool Finite(const float* values, int count)
{
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(values[i]))
            return false;
    return true;
}

// Child pairs of compounds: shape groups and ignored shape pairs decide per child.
bool ChildShapesMayTouch(const btCollisionShape* shape0, const btCollisionShape* shape1)
{
    const PhysicsKitShape* a = static_cast<const PhysicsKitShape*>(shape0->getUserPointer());
    const PhysicsKitShape* b = static_cast<const PhysicsKitShape*>(shape1->getUserPointer());
    // A child without a kit shape behind it has no group or ignore list to consult, so the pair is
    // let through.
    if (a == nullptr || b == nullptr)
        return true;
    return PhysicsKitShapesMayTouch(*a, *b);
}

// Seconds a slow body stays awake before it sleeps (the wake counter a wake-up gives by default).
const float kWakeCounter = 0.4f;

// These are process-wide Bullet globals, not settings of one world. Create installs them again for
// every actor, which is harmless because the values are the same each time.
void InstallKitGlobals()
{
    gCompoundChildShapePairCallback = ChildShapesMayTouch;
    gCompoundCompoundChildShapePairCallback = ChildShapesMayTouch;
    gDeactivationTime = kWakeCounter;
}

// Compares with a small tolerance, since a child transform is a product of inverses and rarely
// comes out as an exact identity. RebuildCompound uses the answer to drop the compound around a
// single shape.
bool IsIdentity(const btTransform& transform)
{
    const float tolerance = 1e-6f;
    const btMatrix3x3& basis = transform.getBasis();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (std::fabs(basis[r][c] - (r == c ? 1.0f : 0.0f)) > tolerance)
                return false;
    // Both sides are squared, which saves a square root: an offset of up to 1e-6 passes.
    return transform.getOrigin().length2() <= tolerance * tolerance;
}

// Computes R * diag(I) * R^T: scaled() multiplies the columns of the rotation by the principal
// moments, and the transpose brings the result back to world axes. The body's basis already
// includes the mass frame, so the moments line up with it.
btMatrix3x3 WorldInertia(const btRigidBody& body, const btVector3& massSpace)
{
    const btMatrix3x3& basis = body.getWorldTransform().getBasis();
    return basis.scaled(massSpace) * basis.transpose();
}
} // namespace PhysicsKitActorDetail

using namespace PhysicsKitActorDetail;

PhysicsKitActor::~PhysicsKitActor()
{
    // The world's total includes this actor's triggers, and AfterStep skips its work when that
    // total is zero, so the share must be taken back here.
    m_Body->scene->GetWorld()->triggerShapeCount -= m_Body->triggerCount;
    for (PhysicsKitShape* shape : m_Body->kitShapes)
    {
        // The shape's record owns the proxy, so the proxy has to leave the world before the
        // delete, or the world would keep a dangling pointer.
        if (shape->GetBody()->proxy && shape->GetBody()->proxy->getBroadphaseHandle() != nullptr)
            m_Body->scene->GetWorld()->world.removeCollisionObject(shape->GetBody()->proxy.get());
        delete shape;
    }
    m_Body->kitShapes.clear();
    // The pool is looked up first because the path to it runs through the record that is about to
    // be destroyed.
    PhysicsKitBodyPool& records = m_Body->scene->GetWorld()->recordPool;
    // The record was built with placement new in pool memory, so its destructor is called by hand
    // and the block then goes back to the pool.
    m_Body->~PhysicsKitActorBody();
    records.Give(m_Body);
}

// Validates the whole description before taking anything from a pool, so a null return leaves
// nothing to free. After that the order matters: record, Bullet body, actor, shapes, compound,
// mass, and last the entry into the world.
PhysicsKitActor* PhysicsKitActor::Create(PhysicsKitScene& scene, const PhysicsKitActorDesc& desc)
{
    InstallKitGlobals();
    PhysicsKitSDK& sdk = scene.GetSDK();
    // A dynamic actor may start without shapes and get them later through CreateShape; a static
    // one must have at least one.
    if (desc.shapeCount < 0 || desc.shapeCount > kMaxShapes || (desc.shapeCount > 0 && desc.shapes == nullptr) ||
        (desc.shapeCount == 0 && !desc.dynamic))
    {
        sdk.ReportError(1, "createActor: an actor needs 1 to 256 shapes", __FILE__, __LINE__);
        return nullptr;
    }
    // Writing the mass test as !(mass > 0) also rejects NaN, for which every comparison is false.
    // The mass of a static actor is not looked at.
    if (!Finite(desc.position, 3) || !Finite(desc.rotation, 4) || desc.group < 0 || desc.group >= 32 ||
        (desc.dynamic && !(desc.mass > 0 && std::isfinite(desc.mass))) || !std::isfinite(desc.linearDamping) || !std::isfinite(desc.angularDamping))
    {
        sdk.ReportError(1, "createActor: the actor description is not valid", __FILE__, __LINE__);
        return nullptr;
    }
    for (int i = 0; i < desc.shapeCount; ++i)
        if (!PhysicsKitIsValidShapeDesc(desc.shapes[i]))
        {
            sdk.ReportError(1, "createActor: a shape description is not valid", __FILE__, __LINE__);
            return nullptr;
        }

    PhysicsKitActorBody* kitBody = new (scene.GetWorld()->recordPool.Take()) PhysicsKitActorBody();
    kitBody->scene = &scene;
    kitBody->dynamic = desc.dynamic;
    kitBody->solverIterationCount = std::max(1, desc.solverIterationCount);
    kitBody->group = desc.group;
    kitBody->userData = desc.userData;
    kitBody->serial = scene.GetWorld()->nextActorSerial++;
    // Bullet reads mass 0 as immovable, so a static actor gets 0 whatever the description says,
    // and no body flags either.
    kitBody->mass = desc.dynamic ? desc.mass : 0.0f;
    kitBody->bodyFlags = desc.dynamic ? desc.bodyFlags : 0;
    kitBody->linearDamping = desc.linearDamping;
    kitBody->angularDamping = desc.angularDamping;
    kitBody->maxAngularVelocity = sdk.GetParameter(kPhysicsKitParamMaxAngularVelocity);
    kitBody->compound.reset(new btCompoundShape(false));

    // A static body's inverse inertia must be zero, as its inverse mass is, or contacts turn it.
    const btVector3 inertia = desc.dynamic ? btVector3(1, 1, 1) : btVector3(0, 0, 0);
    // There is no motion state: poses are read from and written to the body itself. The inertia
    // here is a placeholder for dynamic actors until the mass properties are applied.
    btRigidBody::btRigidBodyConstructionInfo info(kitBody->mass, nullptr, &kitBody->emptyShape, inertia);
    info.m_startWorldTransform = btTransform(Quat(desc.rotation), Vec(desc.position));
    PhysicsKitBodyPool& pool = scene.GetWorld()->bodyPool;
    kitBody->body = std::unique_ptr<btRigidBody, PhysicsKitBodyPool::Release>(new (pool.Take()) btRigidBody(info), PhysicsKitBodyPool::Release{ &pool });
    btRigidBody* body = kitBody->body.get();
    body->setUserPointer(kitBody);
    // With this flag Bullet calls the global contact-added callback for the contact points of this
    // body.
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // The parameters hold squared speeds while Bullet wants plain ones: 0.25 becomes 0.5. A
    // negative parameter counts as 0 rather than giving NaN.
    body->setSleepingThresholds(std::sqrt(std::max(0.0f, sdk.GetParameter(kPhysicsKitParamSleepLinearVelocitySquared))),
                                std::sqrt(std::max(0.0f, sdk.GetParameter(kPhysicsKitParamSleepAngularVelocitySquared))));
    // Bullet's own damping stays at zero because PrepareForStep applies the kit's damping; with
    // both, a body would be slowed twice.
    body->setDamping(0, 0);

    PhysicsKitActor* actor = new (scene.GetWorld()->actorPool.Take()) PhysicsKitActor(kitBody);
    kitBody->actor = actor;
    for (int i = 0; i < desc.shapeCount; ++i)
    {
        // The shape's constructor takes the actor, so the actor and its record must be complete by
        // now.
        PhysicsKitShape* shape = new PhysicsKitShape(*actor, desc.shapes[i]);
        kitBody->kitShapes.push_back(shape);
    }
    // The body is not in the world yet, so this only builds the collision shape and the trigger
    // proxies and leaves the body outside.
    actor->RebuildCompound();
    if (desc.dynamic)
    {
        if (desc.shapeCount > 0)
            actor->UpdateMassFromShapes(0.0f, desc.mass);
        // Has to come before the body enters the world: a kinematic body must already have lost
        // Bullet's static flag, or it would be added as a static one and not count as moving.
        actor->ApplyBodyFlags();
    }
    if (body->getBroadphaseHandle() == nullptr)
        actor->AddBodyToWorld();
    // Adding a body can make Bullet overwrite its gravity with the world's, so the flags and the
    // scene's gravity are applied once more.
    actor->ApplyBodyFlags();
    return actor;
}

// Sorts the shapes into three kinds: wheels get no collision object, triggers get a proxy object
// of their own, and the rest become children of a new compound. Call it after any change to the
// shapes or the mass frame, with the body's transform already matching that frame, because trigger
// poses are derived from both.
void PhysicsKitActor::RebuildCompound()
{
    PhysicsKitActorBody& b = *m_Body;
    btDiscreteDynamicsWorld& world = b.scene->GetWorld()->world;
    bool inWorld = b.body->getBroadphaseHandle() != nullptr;
    // Bullet caches pair data that depends on the collision shape. Taking the body out discards
    // it, so nothing stale survives the swap.
    if (inWorld)
        RemoveBodyFromWorld();
    b.compound.reset(new btCompoundShape(false));
    // Replaces this actor's share of the world's total: with 5 in the world, 2 of them here before
    // and 3 now, the total becomes 5 - 2 + 3 = 6.
    b.scene->GetWorld()->triggerShapeCount -= b.triggerCount;
    b.triggerCount = (int)std::count_if(b.kitShapes.begin(), b.kitShapes.end(), [](const PhysicsKitShape* shape) { return shape->IsTrigger(); });
    b.scene->GetWorld()->triggerShapeCount += b.triggerCount;
    // These two lists run parallel to the compound's children: childIndex is the index into all
    // three. They are cleared and filled together, and shapes outside the compound have childIndex
    // -1.
    b.shapeMaterials.clear();
    b.shapeGroups.clear();
    btTransform toMass = b.massFrame.inverse();
    for (PhysicsKitShape* shape : b.kitShapes)
    {
        PhysicsKitShapeBody& s = *shape->GetBody();
        if (s.wheel)
        {
            s.childIndex = -1;
            continue;
        }
        if (shape->IsTrigger())
        {
            s.childIndex = -1;
            if (!s.proxy)
            {
                s.proxy.reset(new btCollisionObject());
                s.proxy->setCollisionShape(s.Collision());
                // Body and proxy both point to the actor's record, so the user index is what tells
                // a trigger proxy from the real body.
                s.proxy->setUserPointer(m_Body);
                s.proxy->setUserIndex(kPhysicsKitTriggerProxyTag);
                // The proxy reports overlaps without pushing anything. Being static, it is not
                // moved by Bullet; SyncTriggerProxies has to carry it along with the actor.
                s.proxy->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_STATIC_OBJECT);
            }
            btTransform actorPose = b.body->getWorldTransform() * toMass;
            s.proxy->setWorldTransform(actorPose * s.local * s.fieldOffset);
            if (s.proxy->getBroadphaseHandle() == nullptr)
            {
                PhysicsKitBlockScope nearOthers(b.scene->GetWorld()->blockPool);
                world.addCollisionObject(s.proxy.get(), btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::AllFilter);
            }
            else
                world.updateSingleAabb(s.proxy.get());
            continue;
        }
        // A shape that has a proxy but is no longer a trigger gives it up here, leaving the world
        // first, and then joins the compound like any solid shape.
        if (s.proxy)
        {
            if (s.proxy->getBroadphaseHandle() != nullptr)
                world.removeCollisionObject(s.proxy.get());
            s.proxy.reset();
        }
        s.childIndex = b.compound->getNumChildShapes();
        // Shape poses are relative to the actor, but the compound's origin is the centre of mass.
        // A shape at x = 2 with the mass centre at x = 0.5 and no rotation or field offset becomes
        // a child at x = 1.5.
        b.compound->addChildShape(toMass * s.local * s.fieldOffset, s.Collision());
        b.shapeMaterials.push_back(shape->GetMaterial());
        b.shapeGroups.push_back(shape->GetGroup());
    }
    // An actor with only triggers or wheels, or with no shapes, still needs some collision shape
    // on its body; the record's empty one serves.
    btCollisionShape* used = &b.emptyShape;
    if (b.compound->getNumChildShapes() == 1 && IsIdentity(b.compound->getChildTransform(0)))
        used = b.compound->getChildShape(0); // a lone centred shape collides faster than a compound of one
    else if (b.compound->getNumChildShapes() > 0)
        used = b.compound.get();
    b.body->setCollisionShape(used);
    if (inWorld)
        AddBodyToWorld();
    // Entering the world can reset the gravity, and the mass frame or inertia may have changed
    // before this call, so everything derived from them is set again.
    ApplyBodyFlags();
}

void PhysicsKitActor::AddBodyToWorld()
{
    PhysicsKitWorld& kit = *m_Body->scene->GetWorld();
    // Bullet moves the bodies added while not static, whatever they become later.
    m_Body->moving = !m_Body->body->isStaticObject();
    kit.world.movingBodyCount += m_Body->moving ? 1 : 0;
    PhysicsKitBlockScope nearOthers(kit.blockPool);
    kit.world.addRigidBody(m_Body->body.get());
}

void PhysicsKitActor::RemoveBodyFromWorld()
{
    PhysicsKitWorld& kit = *m_Body->scene->GetWorld();
    kit.world.removeRigidBody(m_Body->body.get());
    // Uses the remembered state, not the current flags, so the count goes down exactly when it
    // went up for this body.
    kit.world.movingBodyCount -= m_Body->moving ? 1 : 0;
    m_Body->moving = false;
}

// Bullet wants mass 0 for a kinematic body. The real mass and inertia stay in the record, so
// clearing the kinematic flag brings them back.
void PhysicsKitActor::ApplyMassProperties()
{
    PhysicsKitActorBody& b = *m_Body;
    if (!b.dynamic)
        return;
    if (b.bodyFlags & kPhysicsKitBodyKinematic)
        b.body->setMassProps(0, btVector3(0, 0, 0));
    else
        b.body->setMassProps(b.mass, b.massSpaceInertia);
    // setMassProps changes the inertia in body axes only; this refreshes the world-space inverse
    // that torques and contacts use.
    b.body->updateInertiaTensor();
}

// Pushes the record's flags into Bullet as a whole instead of tracking differences, so it can be
// called again at any time. It does nothing for static actors.
void PhysicsKitActor::ApplyBodyFlags()
{
    PhysicsKitActorBody& b = *m_Body;
    btRigidBody& body = *b.body;
    if (!b.dynamic)
        return;
    uint32_t f = b.bodyFlags;
    int collisionFlags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (f & kPhysicsKitBodyKinematic)
        collisionFlags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.actorFlags & kPhysicsKitActorDisableCollision)
        collisionFlags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    else
        collisionFlags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // Must come before the collision flags are written: setMassProps marks a body of mass 0 as
    // static, which would undo the kinematic state. It must also precede setGravity, which turns
    // the acceleration into a force using the current mass.
    ApplyMassProperties();
    body.setCollisionFlags(collisionFlags);
    if (f & kPhysicsKitBodyDisableGravity)
    {
        // The flag keeps Bullet from giving the body the world's gravity when it is added again;
        // the zero removes the gravity it already has.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    else
    {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        float gravity[3];
        b.scene->GetGravity(gravity);
        body.setGravity(Vec(gravity));
    }
    // The freezes are world axes; Bullet's factors are too.
    body.setLinearFactor(btVector3(f & kPhysicsKitBodyFrozenPositionX ? 0 : 1, f & kPhysicsKitBodyFrozenPositionY ? 0 : 1, f & kPhysicsKitBodyFrozenPositionZ ? 0 : 1));
    body.setAngularFactor(btVector3(f & kPhysicsKitBodyFrozenRotationX ? 0 : 1, f & kPhysicsKitBodyFrozenRotationY ? 0 : 1, f & kPhysicsKitBodyFrozenRotationZ ? 0 : 1));
}

PhysicsKitScene& PhysicsKitActor::GetScene() const
{
    return *m_Body->scene;
}

bool PhysicsKitActor::IsDynamic() const
{
    return m_Body->dynamic;
}

// A static actor does not count as sleeping here, although Bullet may keep its body in that
// activation state.
bool PhysicsKitActor::IsSleeping() const
{
    return m_Body->dynamic && m_Body->body->getActivationState() == ISLAND_SLEEPING;
}

namespace PhysicsKitActorDetail
{
// Undoes the mass frame: with an unrotated body at x = 10.5 and the mass centre at x = 0.5, the
// actor is at x = 10. The identity flag saves an inverse and a product for actors whose frames
// coincide.
btTransform ActorPose(const PhysicsKitActorBody& b)
{
    return b.massFrameIdentity ? b.body->getWorldTransform() : b.body->getWorldTransform() * b.massFrame.inverse();
}

// The frame and its flag must change together, because ActorPose trusts the flag; use this instead
// of assigning massFrame.
void SetMassFrame(PhysicsKitActorBody& b, const btTransform& frame)
{
    b.massFrame = frame;
    b.massFrameIdentity = frame == btTransform::getIdentity();
}

void SyncTriggerProxies(PhysicsKitActorBody& b)
{
    // Most of the cost is in the pose and the bounds update, so an actor without proxies leaves
    // before either.
    if (std::none_of(b.kitShapes.begin(), b.kitShapes.end(), [](const PhysicsKitShape* shape) { return shape->GetBody()->proxy != nullptr; }))
        return;
    btTransform pose = ActorPose(b);
    btDiscreteDynamicsWorld& world = b.scene->GetWorld()->world;
    for (PhysicsKitShape* shape : b.kitShapes)
    {
        btCollisionObject* proxy = shape->GetBody()->proxy.get();
        if (proxy == nullptr)
            continue;
        proxy->setWorldTransform(pose * shape->GetBody()->local * shape->GetBody()->fieldOffset);
        if (proxy->getBroadphaseHandle() != nullptr)
            world.updateSingleAabb(proxy);
    }
}

// Moves the actor at once, without sweeping or producing velocity.
void Teleport(PhysicsKitActorBody& b, const btTransform& actorPose)
{
    btTransform pose = actorPose * b.massFrame;
    b.body->setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the gap between its interpolation transform
    // and its world transform. Setting both closes the gap, so a jump does not look like very fast
    // motion.
    b.body->setInterpolationWorldTransform(pose);
    // A move requested earlier would otherwise pull the actor away from its new pose at the next
    // step.
    b.hasMoveTarget = false;
    // The broadphase still holds the old bounds; refreshing them lets queries made before the next
    // step find the body in its new place.
    if (b.body->getBroadphaseHandle() != nullptr)
        b.scene->GetWorld()->world.updateSingleAabb(b.body.get());
    SyncTriggerProxies(b);
    if (b.dynamic)
        b.body->activate(true);
}
} // namespace PhysicsKitActorDetail

void PhysicsKitActor::GetGlobalPosition(float position[3]) const
{
    Put(ActorPose(*m_Body).getOrigin(), position);
}

void PhysicsKitActor::GetGlobalPose(float position[3], float rotation[4]) const
{
    const btTransform pose = ActorPose(*m_Body);
    Put(pose.getOrigin(), position);
    const btQuaternion q = pose.getRotation();
    rotation[0] = q.x();
    rotation[1] = q.y();
    rotation[2] = q.z();
    rotation[3] = q.w();
}

void PhysicsKitActor::GetGlobalOrientation(float rotation[4]) const
{
    btQuaternion q = ActorPose(*m_Body).getRotation();
    rotation[0] = q.x();
    rotation[1] = q.y();
    rotation[2] = q.z();
    rotation[3] = q.w();
}

void PhysicsKitActor::SetGlobalPose(const float position[3], const float rotation[4])
{
    if (!Finite(position, 3) || !Finite(rotation, 4))
        return;
    Teleport(*m_Body, btTransform(Quat(rotation), Vec(position)));
}

void PhysicsKitActor::SetGlobalPosition(const float position[3])
{
    if (!Finite(position, 3))
        return;
    // Reads the whole pose and replaces only the position, so the rotation is kept.
    btTransform pose = ActorPose(*m_Body);
    pose.setOrigin(Vec(position));
    Teleport(*m_Body, pose);
}

void PhysicsKitActor::SetGlobalOrientation(const float rotation[4])
{
    if (!Finite(rotation, 4))
        return;
    btTransform pose = ActorPose(*m_Body);
    pose.setRotation(Quat(rotation));
    Teleport(*m_Body, pose);
}

// Stores the target as an actor pose; nothing moves until PrepareForStep consumes it, and that
// happens only for kinematic bodies. A second call before the step replaces the first target.
void PhysicsKitActor::MoveGlobalPose(const float position[3], const float rotation[4])
{
    if (!m_Body->dynamic || !Finite(position, 3) || !Finite(rotation, 4))
        return;
    m_Body->moveTarget = btTransform(Quat(rotation), Vec(position));
    m_Body->hasMoveTarget = true;
    m_Body->body->activate(true);
}

void PhysicsKitActor::MoveGlobalPosition(const float position[3])
{
    float rotation[4];
    // Builds on a target that is still waiting, so that a position move and an orientation move
    // made before the same step combine instead of the later one cancelling the earlier.
    if (m_Body->hasMoveTarget)
    {
        btQuaternion q = m_Body->moveTarget.getRotation();
        rotation[0] = q.x(), rotation[1] = q.y(), rotation[2] = q.z(), rotation[3] = q.w();
    }
    else
        GetGlobalOrientation(rotation);
    MoveGlobalPose(position, rotation);
}

void PhysicsKitActor::MoveGlobalOrientation(const float rotation[4])
{
    float position[3];
    if (m_Body->hasMoveTarget)
        Put(m_Body->moveTarget.getOrigin(), position);
    else
        GetGlobalPosition(position);
    MoveGlobalPose(position, rotation);
}

void PhysicsKitActor::GetLinearVelocity(float velocity[3]) const
{
    Put(m_Body->body->getLinearVelocity(), velocity);
}

// The value is recorded by the pass before the step, ahead of the kit's damping and speed limit,
// and stays until the next such pass.
void PhysicsKitActor::GetLinearVelocityBeforeStep(float velocity[3]) const
{
    Put(m_Body->dynamic ? m_Body->velocityBeforeStep : btVector3(0, 0, 0), velocity);
}

void PhysicsKitActor::SetLinearVelocity(const float velocity[3])
{
    if (!m_Body->dynamic || !Finite(velocity, 3))
        return;
    m_Body->body->setLinearVelocity(Vec(velocity));
    m_Body->body->activate(true);
}

void PhysicsKitActor::GetAngularVelocity(float velocity[3]) const
{
    Put(m_Body->body->getAngularVelocity(), velocity);
}

void PhysicsKitActor::SetAngularVelocity(const float velocity[3])
{
    if (!m_Body->dynamic || !Finite(velocity, 3))
        return;
    m_Body->body->setAngularVelocity(Vec(velocity));
    m_Body->body->activate(true);
}

// Adds the spin's share, w x r, with r measured from the centre of mass and not from the actor's
// origin. Spinning at (0, 0, 2), a point 3 units along x from the centre gains (0, 6, 0).
void PhysicsKitActor::GetPointVelocity(const float point[3], float velocity[3]) const
{
    const btRigidBody& body = *m_Body->body;
    Put(body.getLinearVelocity() + body.getAngularVelocity().cross(Vec(point) - body.getCenterOfMassPosition()), velocity);
}

int PhysicsKitActor::GetSolverIterationCount() const
{
    return m_Body->solverIterationCount;
}

void PhysicsKitActor::SetSolverIterationCount(int count)
{
    // Clamps to 1..255: 0 becomes 1 and 300 becomes 255. The scene then applies its solver
    // settings again, as the count belongs to this actor but the solver is shared.
    m_Body->solverIterationCount = std::min(255, std::max(1, count));
    m_Body->scene->ApplySolverSettings();
}

int PhysicsKitActor::GetGroup() const
{
    return m_Body->group;
}

void PhysicsKitActor::SetGroup(int group)
{
    // Groups run from 0 to 31; any other value leaves the group unchanged.
    if (group >= 0 && group < 32)
        m_Body->group = group;
}

void* PhysicsKitActor::GetUserData() const
{
    return m_Body->userData;
}

void PhysicsKitActor::SetUserData(void* data)
{
    m_Body->userData = data;
}

unsigned PhysicsKitActor::GetSerial() const
{
    return m_Body->serial;
}

uint32_t PhysicsKitActor::GetBodyFlags() const
{
    return m_Body->bodyFlags;
}

void PhysicsKitActor::RaiseBodyFlag(uint32_t flags)
{
    if (!m_Body->dynamic)
        return;
    bool wasKinematic = (m_Body->bodyFlags & kPhysicsKitBodyKinematic) != 0;
    m_Body->bodyFlags |= flags;
    ApplyBodyFlags();
    // Bullet keeps the old velocities when a body turns kinematic, so they are cleared, but only
    // on the change itself: raising the flag again does not stop a body that is already kinematic.
    if (!wasKinematic && (flags & kPhysicsKitBodyKinematic))
    {
        m_Body->body->setLinearVelocity(btVector3(0, 0, 0));
        m_Body->body->setAngularVelocity(btVector3(0, 0, 0));
    }
}

void PhysicsKitActor::ClearBodyFlag(uint32_t flags)
{
    if (!m_Body->dynamic)
        return;
    m_Body->bodyFlags &= ~flags;
    // A waiting move target is meaningful only while the actor is kinematic, so it is dropped
    // along with that flag.
    m_Body->hasMoveTarget = m_Body->hasMoveTarget && (m_Body->bodyFlags & kPhysicsKitBodyKinematic) != 0;
    ApplyBodyFlags();
}

uint32_t PhysicsKitActor::GetActorFlags() const
{
    return m_Body->actorFlags;
}

void PhysicsKitActor::RaiseActorFlag(uint32_t flags)
{
    m_Body->actorFlags |= flags;
    ApplyBodyFlags();
}

void PhysicsKitActor::ClearActorFlag(uint32_t flags)
{
    m_Body->actorFlags &= ~flags;
    ApplyBodyFlags();
}

float PhysicsKitActor::GetMass() const
{
    return m_Body->dynamic ? m_Body->mass : 0.0f;
}

// Changes the mass alone. The inertia tensor keeps its value until UpdateMassFromShapes or
// SetMassSpaceInertiaTensor replaces it.
void PhysicsKitActor::SetMass(float mass)
{
    if (!m_Body->dynamic || !(mass > 0) || !std::isfinite(mass))
        return;
    m_Body->mass = mass;
    ApplyMassProperties();
}

// Derives mass, centre of mass and principal inertia from the solid shapes. A positive totalMass
// wins over density; if neither gives a positive mass, the current one stays. The actor's pose and
// velocities are preserved while the body's origin moves to the new centre of mass.
void PhysicsKitActor::UpdateMassFromShapes(float density, float totalMass)
{
    PhysicsKitActorBody& b = *m_Body;
    if (!b.dynamic)
        return;
    std::vector<PhysicsKitShape*> solid;
    // Triggers, wheels and height fields add no mass.
    for (PhysicsKitShape* shape : b.kitShapes)
        if (!shape->IsTrigger() && shape->GetWheel() == nullptr && shape->GetBody()->heightField == nullptr)
            solid.push_back(shape);
    // Read before the mass frame changes, since the pose is computed from the old frame.
    btTransform actorPose = ActorPose(b);
    if (solid.empty())
    {
        if (totalMass > 0)
            b.mass = totalMass;
        SetMassFrame(b, btTransform::getIdentity());
        // With no solid shape to derive it from, the frame returns to the actor's origin and the
        // inertia becomes 1 on each axis; density has nothing to act on.
        b.massSpaceInertia = btVector3(1, 1, 1);
    }
    else
    {
        std::vector<btScalar> masses;
        float volume = 0;
        for (PhysicsKitShape* shape : solid)
            volume += shape->GetVolume();
        float mass = totalMass > 0 ? totalMass : density * volume;
        if (!(mass > 0))
            mass = b.mass;
        btCompoundShape local(false);
        for (PhysicsKitShape* shape : solid)
        {
            local.addChildShape(shape->GetBody()->local, shape->GetBody()->Collision());
            // Splits the mass by volume: 10 units over volumes 3 and 1 give 7.5 and 2.5. If the
            // volumes add up to zero, the shapes share it equally.
            masses.push_back(volume > 0 ? mass * shape->GetVolume() / volume : mass / solid.size());
        }
        btTransform principal;
        btVector3 inertia;
        // Bullet returns the centre of mass and the principal axes as one transform, along with
        // the moments about those axes. That is why a diagonal of three numbers is enough for the
        // inertia.
        local.calculatePrincipalAxisTransform(masses.data(), principal, inertia);
        b.mass = mass;
        SetMassFrame(b, principal);
        // Bullet treats a moment of zero as infinite resistance to turning; the small floor keeps
        // every axis able to rotate.
        b.massSpaceInertia = btVector3(std::max(inertia.x(), btScalar(1e-6f)), std::max(inertia.y(), btScalar(1e-6f)), std::max(inertia.z(), btScalar(1e-6f)));
    }
    btVector3 linear = b.body->getLinearVelocity();
    btVector3 angular = b.body->getAngularVelocity();
    // Restores the rule body = actor pose * mass frame before RebuildCompound places the children
    // and proxies by it.
    b.body->setWorldTransform(actorPose * b.massFrame);
    b.body->setInterpolationWorldTransform(actorPose * b.massFrame);
    RebuildCompound();
    b.body->setLinearVelocity(linear);
    b.body->setAngularVelocity(angular);
}

void PhysicsKitActor::GetCMassLocalPosition(float position[3]) const
{
    Put(m_Body->massFrame.getOrigin(), position);
}

// Moves the centre of mass within the actor while the actor stays where it is: its pose is read
// with the old frame, then the body is placed with the new one.
void PhysicsKitActor::SetCMassOffsetLocalPosition(const float position[3])
{
    if (!m_Body->dynamic || !Finite(position, 3))
        return;
    btTransform pose = ActorPose(*m_Body);
    SetMassFrame(*m_Body, btTransform(m_Body->massFrame.getBasis(), Vec(position)));
    m_Body->body->setWorldTransform(pose * m_Body->massFrame);
    m_Body->body->setInterpolationWorldTransform(pose * m_Body->massFrame);
    RebuildCompound();
}

void PhysicsKitActor::GetCMassLocalOrientation(float rotation[4]) const
{
    btQuaternion q = m_Body->massFrame.getRotation();
    rotation[0] = q.x(), rotation[1] = q.y(), rotation[2] = q.z(), rotation[3] = q.w();
}

void PhysicsKitActor::SetCMassOffsetLocalOrientation(const float rotation[4])
{
    if (!m_Body->dynamic || !Finite(rotation, 4))
        return;
    btTransform pose = ActorPose(*m_Body);
    btTransform frame = m_Body->massFrame;
    // Normalized because the length of the caller's quaternion is not checked; the position of the
    // mass frame is kept.
    frame.setRotation(Quat(rotation).normalized());
    SetMassFrame(*m_Body, frame);
    m_Body->body->setWorldTransform(pose * m_Body->massFrame);
    m_Body->body->setInterpolationWorldTransform(pose * m_Body->massFrame);
    RebuildCompound();
}

void PhysicsKitActor::GetCMassGlobalPosition(float position[3]) const
{
    Put(m_Body->body->getCenterOfMassPosition(), position);
}

void PhysicsKitActor::GetMassSpaceInertiaTensor(float inertia[3]) const
{
    Put(m_Body->massSpaceInertia, inertia);
}

void PhysicsKitActor::SetMassSpaceInertiaTensor(const float inertia[3])
{
    // Zero is accepted: Bullet takes it as no rotation about that principal axis.
    if (!m_Body->dynamic || !Finite(inertia, 3) || !(inertia[0] >= 0 && inertia[1] >= 0 && inertia[2] >= 0))
        return;
    m_Body->massSpaceInertia = Vec(inertia);
    ApplyMassProperties();
}

float PhysicsKitActor::GetLinearDamping() const
{
    return m_Body->linearDamping;
}

// Only stored here; PrepareForStep uses it. A negative or non-finite value is ignored.
void PhysicsKitActor::SetLinearDamping(float damping)
{
    if (std::isfinite(damping) && damping >= 0)
        m_Body->linearDamping = damping;
}

float PhysicsKitActor::GetAngularDamping() const
{
    return m_Body->angularDamping;
}

void PhysicsKitActor::SetAngularDamping(float damping)
{
    if (std::isfinite(damping) && damping >= 0)
        m_Body->angularDamping = damping;
}

float PhysicsKitActor::GetMaxAngularVelocity() const
{
    return m_Body->maxAngularVelocity;
}

void PhysicsKitActor::SetMaxAngularVelocity(float value)
{
    if (std::isfinite(value) && value >= 0)
        m_Body->maxAngularVelocity = value;
}

float PhysicsKitActor::GetSleepLinearVelocity() const
{
    return m_Body->body->getLinearSleepingThreshold();
}

void PhysicsKitActor::SetSleepLinearVelocity(float value)
{
    // Bullet sets both thresholds in one call, so the angular one is read and passed back
    // unchanged.
    if (std::isfinite(value) && value >= 0)
        m_Body->body->setSleepingThresholds(value, m_Body->body->getAngularSleepingThreshold());
}

float PhysicsKitActor::GetSleepAngularVelocity() const
{
    return m_Body->body->getAngularSleepingThreshold();
}

void PhysicsKitActor::SetSleepAngularVelocity(float value)
{
    if (std::isfinite(value) && value >= 0)
        m_Body->body->setSleepingThresholds(m_Body->body->getLinearSleepingThreshold(), value);
}

namespace PhysicsKitActorDetail
{
// The common gate for pushes: static and kinematic actors ignore them, and so does a push with a
// non-finite component.
bool CanPush(const PhysicsKitActorBody& b, const float* values, int count)
{
    return b.dynamic && (b.bodyFlags & kPhysicsKitBodyKinematic) == 0 && Finite(values, count);
}

// Modes differ in what the vector means and when it acts. Forces and accelerations last for the
// step, impulses and velocity changes act at once, and the smooth modes gather in the record until
// PrepareForStep spreads them over a step. An unknown mode does nothing.
void PushLinear(PhysicsKitActorBody& b, const btVector3& force, int mode)
{
    btRigidBody& body = *b.body;
    switch (mode)
    {
        case kPhysicsKitForce: body.applyCentralForce(force); break;
        case kPhysicsKitImpulse: body.applyCentralImpulse(force); break;
        // Writing the velocity directly bypasses Bullet's factors, so the linear factor is applied
        // by hand to keep frozen axes still.
        case kPhysicsKitVelocityChange: body.setLinearVelocity(body.getLinearVelocity() + force * body.getLinearFactor()); break;
        case kPhysicsKitSmoothImpulse: b.smoothForce += force; break;
        case kPhysicsKitSmoothVelocityChange: b.smoothForce += force * b.mass; break;
        case kPhysicsKitAcceleration: body.applyCentralForce(force * b.mass); break;
        default: break;
    }
}

// Mirrors PushLinear with the world-space inertia in the place of the mass, since angular
// acceleration depends on the axis. The tensor is taken at the body's orientation at the time of
// the call.
void PushAngular(PhysicsKitActorBody& b, const btVector3& torque, int mode)
{
    btRigidBody& body = *b.body;
    switch (mode)
    {
        case kPhysicsKitForce: body.applyTorque(torque); break;
        case kPhysicsKitImpulse: body.applyTorqueImpulse(torque); break;
        case kPhysicsKitVelocityChange: body.setAngularVelocity(body.getAngularVelocity() + torque * body.getAngularFactor()); break;
        case kPhysicsKitSmoothImpulse: b.smoothTorque += torque; break;
        case kPhysicsKitSmoothVelocityChange: b.smoothTorque += WorldInertia(body, b.massSpaceInertia) * torque; break;
        case kPhysicsKitAcceleration: body.applyTorque(WorldInertia(body, b.massSpaceInertia) * torque); break;
        default: break;
    }
}
} // namespace PhysicsKitActorDetail

void PhysicsKitActor::AddForce(const float force[3], int mode, bool wakeUp)
{
    if (!CanPush(*m_Body, force, 3))
        return;
    PushLinear(*m_Body, Vec(force), mode);
    if (wakeUp)
        m_Body->body->activate(true);
}

void PhysicsKitActor::AddLocalForce(const float force[3], int mode, bool wakeUp)
{
    if (!CanPush(*m_Body, force, 3))
        return;
    // Local means the actor's axes. The body's own basis also contains the rotation of the mass
    // frame and would turn the force wrongly.
    PushLinear(*m_Body, ActorPose(*m_Body).getBasis() * Vec(force), mode);
    if (wakeUp)
        m_Body->body->activate(true);
}

void PhysicsKitActor::AddTorque(const float torque[3], int mode, bool wakeUp)
{
    if (!CanPush(*m_Body, torque, 3))
        return;
    PushAngular(*m_Body, Vec(torque), mode);
    if (wakeUp)
        m_Body->body->activate(true);
}

void PhysicsKitActor::AddLocalTorque(const float torque[3], int mode, bool wakeUp)
{
    if (!CanPush(*m_Body, torque, 3))
        return;
    PushAngular(*m_Body, ActorPose(*m_Body).getBasis() * Vec(torque), mode);
    if (wakeUp)
        m_Body->body->activate(true);
}

void PhysicsKitActor::AddForceAtPos(const float force[3], const float position[3], int mode, bool wakeUp)
{
    if (!CanPush(*m_Body, force, 3) || !Finite(position, 3))
        return;
    btVector3 f = Vec(force);
    // The lever arm starts at the centre of mass, so a force through that point gives no torque.
    btVector3 arm = Vec(position) - m_Body->body->getCenterOfMassPosition();
    // Velocity changes and accelerations at a point act as impulses and forces of the mass.
    int linearMode = mode;
    // Scaling by the mass first lets one vector serve both parts. With mass 2, a velocity change
    // of 3 becomes an impulse of 6, and the torque is the arm crossed with 6.
    if (mode == kPhysicsKitVelocityChange)
        f *= m_Body->mass, linearMode = kPhysicsKitImpulse;
    else if (mode == kPhysicsKitSmoothVelocityChange)
        f *= m_Body->mass, linearMode = kPhysicsKitSmoothImpulse;
    else if (mode == kPhysicsKitAcceleration)
        f *= m_Body->mass, linearMode = kPhysicsKitForce;
    PushLinear(*m_Body, f, linearMode);
    PushAngular(*m_Body, arm.cross(f), linearMode);
    if (wakeUp)
        m_Body->body->activate(true);
}

void PhysicsKitActor::WakeUp(float wakeCounter)
{
    if (!m_Body->dynamic)
        return;
    // Must come first: activating resets the deactivation time to zero, which would wipe out the
    // value set below.
    m_Body->body->activate(true);
    // Bullet counts up to the sleep time while the body is slow: start so that it stays awake
    // for the counter's seconds.
    if (std::isfinite(wakeCounter))
        m_Body->body->setDeactivationTime(kWakeCounter - std::max(0.0f, wakeCounter));
}

void PhysicsKitActor::PutToSleep()
{
    if (!m_Body->dynamic)
        return;
    // Velocities are cleared so that the body does not resume its old motion when something wakes
    // it.
    m_Body->body->setLinearVelocity(btVector3(0, 0, 0));
    m_Body->body->setAngularVelocity(btVector3(0, 0, 0));
    m_Body->body->setActivationState(ISLAND_SLEEPING);
}

// Returns null, with an error reported, for an invalid description or a full actor. The mass is
// not recomputed here; call UpdateMassFromShapes if the new shape should count.
PhysicsKitShape* PhysicsKitActor::CreateShape(const PhysicsKitShapeDesc& desc)
{
    if (!PhysicsKitIsValidShapeDesc(desc) || (int)m_Body->kitShapes.size() >= kMaxShapes)
    {
        m_Body->scene->GetSDK().ReportError(1, "createShape: the shape description is not valid", __FILE__, __LINE__);
        return nullptr;
    }
    PhysicsKitShape* shape = new PhysicsKitShape(*this, desc);
    m_Body->kitShapes.push_back(shape);
    RebuildCompound();
    if (m_Body->dynamic)
        m_Body->body->activate(true);
    return shape;
}

void PhysicsKitActor::ReleaseShape(PhysicsKitShape* shape)
{
    auto found = std::find(m_Body->kitShapes.begin(), m_Body->kitShapes.end(), shape);
    if (found == m_Body->kitShapes.end())
        return;
    // Runs while the shape is still alive and listed, so that whatever the scene keeps about it
    // can be let go. A shape that belongs to another actor never gets this far.
    PhysicsKitForgetShape(*m_Body->scene, *shape);
    m_Body->kitShapes.erase(found);
    if (shape->GetBody()->proxy && shape->GetBody()->proxy->getBroadphaseHandle() != nullptr)
        m_Body->scene->GetWorld()->world.removeCollisionObject(shape->GetBody()->proxy.get());
    RebuildCompound();
    // Comes after the rebuild, because until then the body's collision shape may still refer to
    // this one.
    delete shape;
    if (m_Body->dynamic)
        m_Body->body->activate(true);
}

int PhysicsKitActor::GetShapeCount() const
{
    return (int)m_Body->kitShapes.size();
}

PhysicsKitShape* PhysicsKitActor::GetShape(int index) const
{
    return index >= 0 && index < GetShapeCount() ? m_Body->kitShapes[index] : nullptr;
}

int PhysicsKitActor::GetShapeMaterial(int shape) const
{
    return shape >= 0 && shape < GetShapeCount() ? m_Body->kitShapes[shape]->GetMaterial() : -1;
}

int PhysicsKitActor::GetShapeGroup(int shape) const
{
    return shape >= 0 && shape < GetShapeCount() ? m_Body->kitShapes[shape]->GetGroup() : -1;
}

namespace PhysicsKitActorDetail
{
// Bullet keeps a body's activation state protected and away from its pose and velocities.
struct ActivationStateOf : btCollisionObject
{
    // The pointer to member is named through the derived class, which grants access to the
    // protected field, but its type belongs to btCollisionObject. It therefore applies to any
    // collision object without a cast.
    static const int* In(const btCollisionObject& object) { return &(object.*(&ActivationStateOf::m_activationState1)); }
};

// The step's pass fetches these many actors ahead: the actor, its record, its Bullet body.
const int kFetchActor = 12, kFetchRecord = 8, kFetchBody = 4;

// Each stage needs the pointer that the stage before it brought into the cache. Actor 12 is
// fetched at i = 0, its record at i = 4 and its body at i = 8, so all are near by i = 12. The
// distances must keep this descending order.
void FetchAhead(const PhysicsKitScene& scene, int i)
{
    const int count = scene.GetActorCount();
    if (i + kFetchActor < count)
        __builtin_prefetch(scene.GetActor(i + kFetchActor));
    if (i + kFetchRecord < count)
        scene.GetActor(i + kFetchRecord)->FetchRecord();
    if (i + kFetchBody < count)
        scene.GetActor(i + kFetchBody)->FetchBody();
}
} // namespace PhysicsKitActorDetail

void PhysicsKitActor::FetchRecord() const
{
    // Two separate addresses, as the record is larger than what one prefetch covers and the step
    // also uses the smooth sums.
    __builtin_prefetch(m_Body);
    __builtin_prefetch(&m_Body->smoothTorque);
}

void PhysicsKitActor::FetchBody() const
{
    const btRigidBody* body = m_Body->body.get();
    __builtin_prefetch(&body->getWorldTransform());
    __builtin_prefetch(ActivationStateOf::In(*body));
    __builtin_prefetch(&body->getLinearVelocity());
    __builtin_prefetch(&body->getAngularVelocity());
}

namespace PhysicsKitActorDetail
{
// The kit's work on a dynamic actor's body before a step that takes time.
void PrepareForStep(PhysicsKitActorBody& b, btRigidBody& body, float elapsed)
{
    if (b.bodyFlags & kPhysicsKitBodyKinematic)
    {
        // Bullet turns the distance to the target into the kinematic body's velocity.
        if (b.hasMoveTarget)
        {
            // Sets the world transform but leaves the interpolation transform behind, unlike
            // Teleport: the gap between them is what becomes the velocity, so the body pushes and
            // carries what it touches.
            body.setWorldTransform(b.moveTarget * b.massFrame);
            b.hasMoveTarget = false;
            body.activate(true);
        }
        return;
    }
    // A sleeping body keeps its smooth sums; they act in the first step after it wakes.
    if (!body.isActive())
        return;
    // Dividing by the step's length makes the force deliver the stored impulse over the step: 6
    // over 0.02 seconds is a force of 300, and 300 * 0.02 = 6.
    if (!b.smoothForce.isZero())
        body.applyCentralForce(b.smoothForce / elapsed);
    if (!b.smoothTorque.isZero())
        body.applyTorque(b.smoothTorque / elapsed);
    // The factor is 1 - elapsed * damping: 0.5 over 0.02 seconds leaves 99% of the velocity. The
    // floor at 0 stops the body when the product exceeds 1, where it would otherwise reverse.
    if (b.linearDamping > 0)
        body.setLinearVelocity(body.getLinearVelocity() * std::max(0.0f, 1.0f - elapsed * b.linearDamping));
    if (b.angularDamping > 0)
        body.setAngularVelocity(body.getAngularVelocity() * std::max(0.0f, 1.0f - elapsed * b.angularDamping));
    b.smoothForce.setZero();
    b.smoothTorque.setZero();
    btVector3 angular = body.getAngularVelocity();
    float length = angular.length();
    // Scales the vector so that the axis is kept: a spin of 10 with a limit of 7 is multiplied by
    // 0.7. The test for a positive length avoids dividing by zero.
    if (length > b.maxAngularVelocity && length > 0)
        body.setAngularVelocity(angular * (b.maxAngularVelocity / length));
}

// The joined pass reads and writes most of each Bullet body: all of it is fetched.
void FetchWholeBody(const PhysicsKitScene& scene, int i)
{
    if (i + kFetchBody >= scene.GetActorCount())
        return;
    // The cast serves only to step through the body's addresses, one prefetch per 64 bytes;
    // nothing is read through it.
    const char* body = reinterpret_cast<const char*>(scene.GetActor(i + kFetchBody)->GetBody()->body.get());
    for (size_t offset = 0; offset < sizeof(btRigidBody); offset += 64)
        __builtin_prefetch(body + offset);
}
} // namespace PhysicsKitActorDetail

// The kit's pass alone. A step of zero length still records the velocities but skips the
// preparation, which divides by elapsed.
void PhysicsKitActor::BeforeStep(PhysicsKitScene& scene, float elapsed)
{
    for (int i = 0; i < scene.GetActorCount(); ++i)
    {
        FetchAhead(scene, i);
        PhysicsKitActorBody& b = *scene.GetActor(i)->GetBody();
        if (!b.dynamic)
            continue;
        b.velocityBeforeStep = b.body->getLinearVelocity();
        if (elapsed > 0)
            PrepareForStep(b, *b.body, elapsed);
    }
}

// Joins the kit's pass with Bullet's per-body passes, so each body is brought into the cache once.
// elapsed must be greater than zero. The step that follows must not run the same Bullet passes
// again, or gravity would be counted twice.
void PhysicsKitActor::BeforeStepWithBullet(PhysicsKitScene& scene, float elapsed, bool predictMotion)
{
    for (int i = 0; i < scene.GetActorCount(); ++i)
    {
        FetchAhead(scene, i);
        FetchWholeBody(scene, i);
        PhysicsKitActorBody& b = *scene.GetActor(i)->GetBody();
        btRigidBody& body = *b.body;
        if (b.dynamic)
        {
            b.velocityBeforeStep = body.getLinearVelocity();
            PrepareForStep(b, body, elapsed);
        }
        // A body outside the world would not be visited by Bullet, so its part ends here.
        if (body.getBroadphaseHandle() == nullptr)
            continue;
        // Bullet's own passes, as they treat this body.
        if (body.getActivationState() != ISLAND_SLEEPING && body.isKinematicObject())
            body.saveKinematicState(elapsed);
        // Stands for Bullet's list of non-static bodies, which is fixed when a body is added;
        // hence the remembered state and not the current flags.
        if (!b.moving)
            continue;
        if (body.isActive())
            body.applyGravity();
        if (predictMotion && !body.isStaticOrKinematicObject())
        {
            body.applyDamping(elapsed);
            // Comes after gravity and damping, because the predicted transform depends on the
            // velocity they leave.
            body.predictIntegratedTransform(elapsed, body.getInterpolationWorldTransform());
        }
    }
}

// Carries the trigger proxies to where the step left their actors. Sleeping bodies have not moved,
// and poses set by hand were already synchronized by Teleport.
void PhysicsKitActor::AfterStep(PhysicsKitScene& scene, float)
{
    if (scene.GetWorld()->triggerShapeCount == 0)
        return;
    for (int i = 0; i < scene.GetActorCount(); ++i)
    {
        PhysicsKitActorBody& b = *scene.GetActor(i)->GetBody();
        if (b.dynamic && b.body->isActive())
            SyncTriggerProxies(b);
    }
}

int PhysicsKitActor::LinearSweep(const float motion[3], PhysicsKitRaycastHit* hits, int maxHits) const
{
    return PhysicsKitSweepActor(*this, motion, hits, maxHits);
}
