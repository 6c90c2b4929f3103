/*
 * Moves a capsule through a scene by sweeping it up, sideways and down, and shows it there as a
 * kinematic actor. The position in m_Desc is the one that counts: Move reads it, MoveWithStep
 * writes the result back, and PlaceActor brings the actor to it once the whole move is settled.
 * The sweeps leave out the controller's own actor, so its older pose cannot block the move. The
 * controller keeps a pointer to the scene and gives its actor back in Release, so the scene has to
 * outlive it.
 */
#include "Platform/PhysicsKit/PhysicsKitController.h"

#include <algorithm>
#include <cmath>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitQueries.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Platform/PhysicsKit/PhysicsKitTypes.h"

namespace PhysicsKitControllerDetail
{
// Sideways sweeps per pass; motion still left after the fourth is dropped.
const int kControllerMaxSlides = 4;
const int kControllerMaxSweepHits = 16;
// Stops this short of the skin so the next sweep never starts inside it.
const float kControllerBackOff = 0.001f;

float ControllerDot(const float a[3], const float b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

float ControllerLength(const float a[3])
{
    return std::sqrt(ControllerDot(a, a));
}

bool ControllerFiniteDesc(const PhysicsKitCapsuleControllerDesc& d)
{
    return std::isfinite(d.position[0]) && std::isfinite(d.position[1]) && std::isfinite(d.position[2]) && std::isfinite(d.slopeLimit) &&
           std::isfinite(d.skinWidth) && std::isfinite(d.stepOffset) && std::isfinite(d.radius) && std::isfinite(d.height);
}
} // namespace PhysicsKitControllerDetail

using namespace PhysicsKitControllerDetail;

bool PhysicsKitController::IsValid(const PhysicsKitCapsuleControllerDesc& desc)
{
    // The comparisons already turn NaN away, and the finite test adds infinity. Height may be 0,
    // which leaves a sphere, but radius may not.
    return ControllerFiniteDesc(desc) && desc.skinWidth >= 0 && desc.stepOffset >= 0 && desc.radius > 0 && desc.height >= 0 && desc.slopeLimit >= 0;
}

PhysicsKitController* PhysicsKitController::Create(PhysicsKitScene& scene, const PhysicsKitCapsuleControllerDesc& desc)
{
    if (!IsValid(desc))
        return nullptr;
    PhysicsKitShapeDesc shape;
    shape.type = kPhysicsKitShapeCapsule;
    shape.dimensions[0] = desc.radius;
    shape.dimensions[1] = desc.height;
    PhysicsKitActorDesc actorDesc;
    actorDesc.dynamic = true;
    actorDesc.bodyFlags = kPhysicsKitBodyKinematic;
    actorDesc.shapes = &shape;
    actorDesc.shapeCount = 1;
    for (int i = 0; i < 3; ++i)
        actorDesc.position[i] = (float)desc.position[i];
    // The controller is allocated only once the actor exists, so a refused actor leaves nothing to
    // free.
    PhysicsKitActor* actor = scene.CreateActor(actorDesc);
    if (actor == nullptr)
        return nullptr;
    PhysicsKitController* controller = new PhysicsKitController();
    controller->m_Scene = &scene;
    controller->m_Actor = actor;
    controller->m_Desc = desc;
    return controller;
}

void PhysicsKitController::Release(PhysicsKitController* controller)
{
    if (controller == nullptr)
        return;
    controller->m_Scene->ReleaseActor(controller->m_Actor);
    delete controller;
}

void PhysicsKitController::GetPosition(double position[3]) const
{
    std::copy(m_Desc.position, m_Desc.position + 3, position);
}

void PhysicsKitController::SetPosition(const double position[3])
{
    // A non-finite position is ignored whole, before m_Desc or the actor changes.
    if (!std::isfinite(position[0]) || !std::isfinite(position[1]) || !std::isfinite(position[2]))
        return;
    std::copy(position, position + 3, m_Desc.position);
    float p[3] = { (float)position[0], (float)position[1], (float)position[2] };
    m_Actor->SetGlobalPosition(p);
}

void PhysicsKitController::PlaceActor()
{
    // m_Desc keeps doubles, and the actor gets them narrowed to float. This goes through
    // MoveGlobalPosition, unlike the teleport in SetPosition.
    float p[3] = { (float)m_Desc.position[0], (float)m_Desc.position[1], (float)m_Desc.position[2] };
    m_Actor->MoveGlobalPosition(p);
}

void PhysicsKitController::RebuildShape()
{
    // Shapes keep their size: a new capsule replaces the old one, keeping its user data and group.
    PhysicsKitShape* old = m_Actor->GetShapeCount() > 0 ? m_Actor->GetShape(0) : nullptr;
    PhysicsKitShapeDesc shape;
    shape.type = kPhysicsKitShapeCapsule;
    shape.dimensions[0] = m_Desc.radius;
    shape.dimensions[1] = m_Desc.height;
    // These values have to be read before ReleaseShape gives the old shape up.
    if (old != nullptr)
    {
        shape.userData = old->userData;
        shape.group = old->GetGroup();
        shape.flags = old->GetFlags();
        m_Actor->ReleaseShape(old);
    }
    m_Actor->CreateShape(shape);
}

void PhysicsKitController::SetRadius(float radius)
{
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(radius > 0) || !std::isfinite(radius))
        return;
    m_Desc.radius = radius;
    RebuildShape();
}

void PhysicsKitController::SetHeight(float height)
{
    if (!(height >= 0) || !std::isfinite(height))
        return;
    m_Desc.height = height;
    RebuildShape();
}

void PhysicsKitController::SetStepOffset(float offset)
{
    if (offset >= 0 && std::isfinite(offset))
        m_Desc.stepOffset = offset;
}

void PhysicsKitController::SetCollision(bool enabled)
{
    // With this off, Sweep reports each motion as fully free, so a move passes through everything.
    // The step cancels itself then: 0.5 up is followed by 0.5 down.
    m_Collision = enabled;
    if (enabled)
        m_Actor->ClearActorFlag(kPhysicsKitActorDisableCollision);
    else
        m_Actor->RaiseActorFlag(kPhysicsKitActorDisableCollision);
}

// Returns a distance, not a fraction. The normal, shape and point are written only when blocked
// comes back true, so callers must test it before reading them.
float PhysicsKitController::Sweep(const float from[3], const float motion[3], uint32_t groups, bool& blocked, float normal[3], PhysicsKitShape*& shape,
                                  float point[3])
{
    blocked = false;
    float length = ControllerLength(motion);
    if (!(length > 0))
        return 0;
    if (!m_Collision)
        return length;
    float half = 0.5f * m_Desc.height;
    float start[3] = { from[0], from[1] - half, from[2] }, end[3] = { from[0], from[1] + half, from[2] };
    // A capsule of height 0 would have both cap centres in one place; this keeps a tiny distance
    // between them.
    if (half <= 0)
        end[1] += 1e-5f;
    PhysicsKitRaycastHit hits[kControllerMaxSweepHits];
    // The radius grows by the skin width, so the capsule halts with that gap still around it.
    int count = PhysicsKitCapsuleSweepIgnoring(*m_Scene, start, end, m_Desc.radius + m_Desc.skinWidth, motion, groups, m_Actor, hits, kControllerMaxSweepHits);
    for (int i = 0; i < count; ++i)
    {
        // The first hit that passes both tests ends the search, so the order in which the query
        // gives its hits matters.
        const PhysicsKitRaycastHit& hit = hits[i];
        if (hit.shape->IsTrigger())
            continue;
        // A surface the capsule leaves or slides along does not block.
        if (ControllerDot(hit.normal, motion) > -1e-4f * length)
            continue;
        blocked = true;
        std::copy(hit.normal, hit.normal + 3, normal);
        std::copy(hit.point, hit.point + 3, point);
        shape = hit.shape;
        // Clamped so that a very near hit cannot push the capsule backwards: a distance of 0.0004
        // gives 0, not -0.0006.
        return std::max(0.0f, hit.distance - kControllerBackOff);
    }
    return length;
}

float PhysicsKitController::SurfaceNormalY(const float point[3], const float centre[3], uint32_t groups, float contactNormalY) const
{
    // A capsule on an edge touches it with a slanted normal: the faces either side of the point tell.
    float best = -2;
    for (float side : { 0.05f, -0.05f })
    {
        float origin[3] = { point[0] + (centre[0] - point[0]) * side, point[1] + 0.02f, point[2] + (centre[2] - point[2]) * side };
        const float down[3] = { 0, -1, 0 };
        PhysicsKitRaycastHit hit;
        if (PhysicsKitRaycastClosest(*m_Scene, origin, down, 0.1f, groups, hit) && &hit.shape->GetActor() != m_Actor)
            best = std::max(best, hit.normal[1]);
    }
    return best > -2 ? best : contactNormalY;
}

void PhysicsKitController::Report(PhysicsKitShape* shape, const float point[3], const float normal[3])
{
    if (m_Desc.callback == nullptr || shape == nullptr)
        return;
    PhysicsKitControllerShapeHit hit;
    hit.controller = this;
    hit.shape = shape;
    for (int i = 0; i < 3; ++i)
    {
        hit.worldPos[i] = point[i];
        hit.worldNormal[i] = normal[i];
        hit.dir[i] = m_MoveDir[i];
    }
    // Direction and length describe the whole displacement given to Move, not the single sweep
    // that hit.
    hit.length = m_MoveLength;
    // This runs in the middle of a move: m_Desc.position still holds the start, and MoveWithStep
    // overwrites it when it ends. A move repeated without its step reports its hits again.
    m_Desc.callback->OnShapeHit(hit);
}

uint32_t PhysicsKitController::MoveWithStep(const float displacement[3], uint32_t groups, float stepOffset, bool& steppedOntoSteep)
{
    steppedOntoSteep = false;
    uint32_t flags = 0;
    float position[3] = { (float)m_Desc.position[0], (float)m_Desc.position[1], (float)m_Desc.position[2] };
    float side[3] = { displacement[0], 0, displacement[2] };
    // Only sideways motion earns a step, so a purely vertical move is not lifted first.
    bool moving = ControllerLength(side) > 0;
    float step = moving ? stepOffset : 0;
    float normal[3], point[3];
    PhysicsKitShape* shape = nullptr;
    bool blocked;

    // Up: the upward part of the motion plus the step.
    float up = std::max(0.0f, displacement[1]) + step;
    float climbed = 0;
    if (up > 0)
    {
        float motion[3] = { 0, up, 0 };
        climbed = Sweep(position, motion, groups, blocked, normal, shape, point);
        position[1] += climbed;
        // A ceiling met only by the step's lift is neither flagged nor reported, since the caller
        // did not ask to rise.
        if (blocked && displacement[1] > 0)
        {
            flags |= kPhysicsKitControllerCollisionUp;
            Report(shape, point, normal);
        }
    }

    // Sides: slide along what blocks; slopes too steep to walk act as walls.
    float remaining[3] = { side[0], 0, side[2] };
    for (int slide = 0; slide < kControllerMaxSlides && ControllerLength(remaining) > 1e-6f; ++slide)
    {
        float length = ControllerLength(remaining);
        float moved = Sweep(position, remaining, groups, blocked, normal, shape, point);
        for (int i = 0; i < 3; ++i)
            position[i] += remaining[i] * (moved / length);
        if (!blocked)
            break;
        flags |= kPhysicsKitControllerCollisionSides;
        Report(shape, point, normal);
        float n[3] = { normal[0], normal[1], normal[2] };
        // A walkable slope keeps its normal, so sliding climbs it: (0.5, 0, 0) left against normal
        // (-0.6, 0.8, 0) becomes (0.32, 0.24, 0). With a limit of 0.707, the normal (-0.8, 0.6, 0)
        // is too steep and is flattened to (-1, 0, 0), which takes away all motion into it and
        // adds no height.
        if (n[1] < m_Desc.slopeLimit || n[1] < 0)
        {
            n[1] = 0;
            // A normal with no sideways part has nothing left after flattening; stopping here
            // avoids a division by zero.
            float l = ControllerLength(n);
            if (l < 1e-6f)
                break;
            for (float& c : n)
                c /= l;
        }
        float left = length - moved;
        for (int i = 0; i < 3; ++i)
            remaining[i] = remaining[i] * (left / length);
        // Taking out the part that points into the surface leaves the motion along it.
        float into = ControllerDot(remaining, n);
        for (int i = 0; i < 3; ++i)
            remaining[i] -= into * n[i];
    }

    // Down: what the up pass rose above the motion's own rise, then the motion's drop.
    float down = std::max(0.0f, climbed - std::max(0.0f, displacement[1])) + std::max(0.0f, -displacement[1]);
    if (down > 0)
    {
        float motion[3] = { 0, -down, 0 };
        float dropped = Sweep(position, motion, groups, blocked, normal, shape, point);
        position[1] -= dropped;
        if (blocked)
        {
            flags |= kPhysicsKitControllerCollisionDown;
            Report(shape, point, normal);
            // Dropping less than was climbed means the capsule landed on something higher: climbed
            // 0.5 and dropped 0.2 leaves it 0.3 up. Only such a landing is tested for steepness.
            if (step > 0 && dropped < climbed - 1e-4f && SurfaceNormalY(point, position, groups, normal[1]) < m_Desc.slopeLimit)
                steppedOntoSteep = true;
        }
    }
    // Written even when the landing was too steep; Move puts the start back in that case.
    for (int i = 0; i < 3; ++i)
        m_Desc.position[i] = position[i];
    return flags;
}

uint32_t PhysicsKitController::Move(const float displacement[3], uint32_t activeGroups, float minDistance, float)
{
    float length = ControllerLength(displacement);
    // The last test matters when minDistance is 0: it keeps a zero length out of the division
    // below.
    if (!std::isfinite(length) || length < minDistance || !(length > 0))
        return 0;
    for (int i = 0; i < 3; ++i)
        m_MoveDir[i] = displacement[i] / length;
    m_MoveLength = length;
    double start[3];
    GetPosition(start);
    bool steep;
    uint32_t flags = MoveWithStep(displacement, activeGroups, m_Desc.stepOffset, steep);
    if (steep)
    {
        // A step may not land on a slope too steep to walk: the move goes again without it.
        std::copy(start, start + 3, m_Desc.position);
        // With a step of 0 the steep result cannot be set, so one repeat is enough. The flags of
        // the first try are discarded.
        flags = MoveWithStep(displacement, activeGroups, 0, steep);
    }
    PlaceActor();
    return flags;
}
