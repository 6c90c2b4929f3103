/*
 * Turns the state of a Bullet world after a step into trigger and contact callbacks, by comparing
 * what overlaps or touches now with what PhysicsKitReportState remembers. Both passes gather the
 * present pairs, diff them, store the new state and then call the user's report in order of actor
 * serials. The state is stored even when no report is set, so a report installed later sees
 * running overlaps as stays, not enters. Remembered pairs hold raw pointers, so shapes and actors
 * must pass through the Forget functions before they are destroyed.
 */
#include "Platform/PhysicsKit/PhysicsKitReports.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitReportState.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Platform/PhysicsKit/PhysicsKitShapeBody.h"
#include "Platform/PhysicsKit/PhysicsKitWorld.h"

namespace PhysicsKitReportsDetail
{
// Manifold points closer than this count as touching.
const float kTouchDistance = 0.005f;

PhysicsKitReportState& StateOf(PhysicsKitScene& scene)
{
    std::unique_ptr<PhysicsKitReportState>& state = scene.GetWorld()->reports;
    if (!state)
        state.reset(new PhysicsKitReportState());
    return *state;
}

// Linear search in the actor's shape list. A shape that is not listed yields the list's length, so
// it must still be attached to its actor.
int ShapeIndex(const PhysicsKitShape& shape)
{
    const std::vector<PhysicsKitShape*>& shapes = shape.GetActor().GetBody()->kitShapes;
    return (int)(std::find(shapes.begin(), shapes.end(), &shape) - shapes.begin());
}

// The kit shape of a Bullet object's child (compound) or of a trigger's stand-in.
PhysicsKitShape* ShapeOf(const btCollisionObject* object, const btCollisionShape* shape, int index)
{
    if (shape != nullptr && shape->getUserPointer() != nullptr)
        return static_cast<PhysicsKitShape*>(shape->getUserPointer());
    const btCollisionShape* top = object->getCollisionShape();
    if (top->isCompound())
    {
        const btCompoundShape* compound = static_cast<const btCompoundShape*>(top);
        // The index names a child only within this range; anything else, such as -1, falls back to
        // the top shape's pointer, which may be null.
        if (index >= 0 && index < compound->getNumChildShapes())
            return static_cast<PhysicsKitShape*>(compound->getChildShape(index)->getUserPointer());
    }
    return static_cast<PhysicsKitShape*>(top->getUserPointer());
}

const PhysicsKitActorBody* BodyOf(const btCollisionObject* object)
{
    if (object->getUserIndex() == kPhysicsKitTriggerProxyTag)
        return nullptr;
    return static_cast<const PhysicsKitActorBody*>(object->getUserPointer());
}

// Tuples compare left to right: trigger actor, trigger shape, other actor, other shape. So (2, 0,
// 9, 0) comes before (2, 1, 3, 0), since the trigger's shape index decides before the other actor
// counts.
typedef std::tuple<unsigned, int, unsigned, int> PairOrder;

PairOrder OrderOf(const PhysicsKitShape* trigger, const PhysicsKitShape* other)
{
    return PairOrder(trigger->GetActor().GetSerial(), ShapeIndex(*trigger), other->GetActor().GetSerial(), ShapeIndex(*other));
}

// Filter and result of one contactTest call for one trigger. The set makes a shape with several
// contact points count once, but it iterates by address, so ReportTriggers has to sort by
// PairOrder afterwards.
class TriggerOverlapCollector : public btCollisionWorld::ContactResultCallback
{
public:
    TriggerOverlapCollector(const btCollisionObject* proxy, const PhysicsKitShape& trigger) : m_Proxy(proxy), m_Trigger(trigger) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const btCollisionObject* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == m_Proxy || object->getUserIndex() == kPhysicsKitTriggerProxyTag)
            return false;
        const PhysicsKitActorBody* body = BodyOf(object);
        return body != nullptr && body != m_Trigger.GetActor().GetBody() && (body->actorFlags & kPhysicsKitActorDisableCollision) == 0 &&
               (body->dynamic || m_Trigger.GetActor().IsDynamic());
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0, const btCollisionObjectWrapper* wrap1, int,
                             int index1) override
    {
        // Bullet also hands over points of shapes that are merely near; a distance of 0 or less is
        // an overlap.
        if (point.getDistance() > 0)
            return 0;
        bool firstIsTrigger = wrap0->getCollisionObject() == m_Proxy;
        const btCollisionObjectWrapper* other = firstIsTrigger ? wrap1 : wrap0;
        PhysicsKitShape* shape = ShapeOf(other->getCollisionObject(), other->getCollisionShape(), firstIsTrigger ? index1 : index0);
        if (shape != nullptr && !shape->IsTrigger() && PhysicsKitShapesMayTouch(m_Trigger, *shape))
            found.insert(shape);
        return 0;
    }

    std::set<PhysicsKitShape*> found;

private:
    const btCollisionObject* m_Proxy;
    const PhysicsKitShape& m_Trigger;
};

void ReportTriggers(PhysicsKitScene& scene, PhysicsKitReportState& state)
{
    // With no trigger shapes left the pass still runs while pairs are remembered, so that they can
    // turn into leaves.
    if (scene.GetWorld()->triggerShapeCount == 0 && state.triggerPairs.empty())
        return;
    btDiscreteDynamicsWorld& world = scene.GetWorld()->world;
    std::vector<std::pair<PairOrder, std::pair<PhysicsKitShape*, PhysicsKitShape*>>> now;
    for (int a = 0; a < scene.GetActorCount(); ++a)
    {
        PhysicsKitActor* actor = scene.GetActor(a);
        for (int s = 0; s < actor->GetShapeCount(); ++s)
        {
            PhysicsKitShape* trigger = actor->GetShape(s);
            btCollisionObject* proxy = trigger->GetBody()->proxy.get();
            if (!trigger->IsTrigger() || proxy == nullptr)
                continue;
            TriggerOverlapCollector collector(proxy, *trigger);
            world.contactTest(proxy, collector);
            for (PhysicsKitShape* other : collector.found)
                now.push_back({ OrderOf(trigger, other), { trigger, other } });
        }
    }
    std::vector<std::pair<PairOrder, std::pair<PhysicsKitShape*, int>>> events;
    std::set<std::pair<const PhysicsKitShape*, const PhysicsKitShape*>> current;
    for (auto& entry : now)
    {
        current.insert(std::pair<const PhysicsKitShape*, const PhysicsKitShape*>(entry.second.first, entry.second.second));
    }
    for (auto& entry : now)
    {
        bool was = state.triggerPairs.count(std::pair<const PhysicsKitShape*, const PhysicsKitShape*>(entry.second.first, entry.second.second)) != 0;
        events.push_back({ entry.first, { entry.second.first, was ? kPhysicsKitTriggerStatusStay : kPhysicsKitTriggerStatusEnter } });
    }
    // A remembered pair not found this time has been left. OrderOf follows the stored pointers,
    // which is why PhysicsKitForgetShape must drop a shape's pairs before the shape dies.
    std::vector<std::pair<PairOrder, std::pair<const PhysicsKitShape*, const PhysicsKitShape*>>> left;
    for (auto& pair : state.triggerPairs)
        if (current.count(pair) == 0)
            left.push_back({ OrderOf(pair.first, pair.second), pair });
    state.triggerPairs.swap(current);
    if (state.triggerReport == nullptr)
        return;

    struct Event
    {
        PairOrder order;
        PhysicsKitShape* trigger;
        PhysicsKitShape* other;
        int status;
    };
    std::vector<Event> ordered;
    for (size_t i = 0; i < now.size(); ++i)
        ordered.push_back({ now[i].first, now[i].second.first, now[i].second.second, events[i].second.second });
    for (auto& entry : left)
        ordered.push_back({ entry.first, const_cast<PhysicsKitShape*>(entry.second.first), const_cast<PhysicsKitShape*>(entry.second.second), kPhysicsKitTriggerStatusLeave });
    std::stable_sort(ordered.begin(), ordered.end(), [](const Event& a, const Event& b) { return a.order < b.order; });
    // The status values double as bits of the trigger's flags: with 1 and 2 set but not 4, enters
    // and leaves are delivered and stays are dropped.
    for (const Event& event : ordered)
        if (event.trigger->GetFlags() & (uint32_t)event.status)
            state.triggerReport->OnTrigger(*event.trigger, *event.other, event.status);
}

// What one actor pair collects in a step, summed over its manifolds. bodies[0] has the lower
// serial, and normals and forces are turned to match.
struct PairGather
{
    const PhysicsKitActorBody* bodies[2];
    std::vector<PhysicsKitContactPoint> points;
    btVector3 normalForce = btVector3(0, 0, 0);
    btVector3 frictionForce = btVector3(0, 0, 0);
};

std::array<float, 6> VelocitiesBeforeStep(const PhysicsKitActorBody* b0, const PhysicsKitActorBody* b1)
{
    std::array<float, 6> velocities;
    b0->actor->GetLinearVelocityBeforeStep(velocities.data());
    b1->actor->GetLinearVelocityBeforeStep(velocities.data() + 3);
    return velocities;
}

// Reads the manifolds the step left in the dispatcher, but works per actor pair. The approach map
// is filled from any contact point, the touching map only from points within kTouchDistance, so a
// pair can approach for several steps before it touches.
void ReportContacts(PhysicsKitScene& scene, PhysicsKitReportState& state, float elapsed)
{
    btCollisionDispatcher& dispatcher = scene.GetWorld()->dispatcher;
    std::map<std::pair<unsigned, unsigned>, PairGather> now;
    std::map<std::pair<unsigned, unsigned>, std::array<float, 6>> approaching;
    // Turns impulses into average forces: an impulse of 0.5 over a step of 0.02 gives 25. A zero
    // step yields zero forces instead of a division by zero.
    float inverseStep = elapsed > 0 ? 1.0f / elapsed : 0.0f;
    // Without actor group pair flags every manifold would be passed over below: none is looked at.
    const int manifolds = scene.HasActorGroupPairFlags() ? dispatcher.getNumManifolds() : 0;
    for (int m = 0; m < manifolds; ++m)
    {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const PhysicsKitActorBody* b0 = BodyOf(manifold->getBody0());
        const PhysicsKitActorBody* b1 = BodyOf(manifold->getBody1());
        if (b0 == nullptr || b1 == nullptr || ((b0->actorFlags | b1->actorFlags) & kPhysicsKitActorDisableCollision))
            continue;
        // Pairs whose actor groups ask for nothing are not followed (they cost nothing).
        if (scene.GetActorGroupPairFlags(b0->group, b1->group) == 0)
            continue;
        // The key puts the lower serial first whatever order Bullet uses. With serials 7 and 3 the
        // key is (3, 7) and flip is true, so bodies and shapes are swapped and normals and
        // friction negated below.
        bool flip = b1->serial < b0->serial;
        std::pair<unsigned, unsigned> key = flip ? std::make_pair(b1->serial, b0->serial) : std::make_pair(b0->serial, b1->serial);
        // While the pair has points, the velocities first recorded are carried over from step to
        // step. Once it has none the entry is not renewed, and the next approach records fresh
        // ones.
        if (manifold->getNumContacts() > 0 && approaching.count(key) == 0)
        {
            auto known = state.approaching.find(key);
            approaching[key] = known != state.approaching.end() ? known->second : VelocitiesBeforeStep(flip ? b1 : b0, flip ? b0 : b1);
        }
        PairGather* gather = nullptr;
        for (int p = 0; p < manifold->getNumContacts(); ++p)
        {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Penetration has a negative distance and passes; 0.004 passes too, 0.006 does not.
            // The entry in now is made at the first point that passes, so its existence means the
            // pair touches.
            if (point.getDistance() > kTouchDistance)
                continue;
            if (gather == nullptr)
            {
                gather = &now[key];
                gather->bodies[0] = flip ? b1 : b0;
                gather->bodies[1] = flip ? b0 : b1;
            }
            PhysicsKitShape* s0 = ShapeOf(manifold->getBody0(), nullptr, point.m_index0);
            PhysicsKitShape* s1 = ShapeOf(manifold->getBody1(), nullptr, point.m_index1);
            // Bullet's normal points from its body B to its body A, which is already actor 1 to
            // actor 0 unless the pair is flipped.
            btVector3 normal = flip ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
            btVector3 where = 0.5f * (point.getPositionWorldOnA() + point.getPositionWorldOnB());
            PhysicsKitContactPoint record;
            record.shapes[0] = flip ? s1 : s0;
            record.shapes[1] = flip ? s0 : s1;
            record.flags = 0;
            for (int i = 0; i < 3; ++i)
            {
                record.point[i] = where[i];
                record.normal[i] = normal[i];
            }
            record.separation = point.getDistance();
            gather->points.push_back(record);
            gather->normalForce += normal * (point.m_appliedImpulse * inverseStep);
            btVector3 friction = point.m_lateralFrictionDir1 * point.m_appliedImpulseLateral1 + point.m_lateralFrictionDir2 * point.m_appliedImpulseLateral2;
            gather->frictionForce += (flip ? -friction : friction) * inverseStep;
        }
    }

    std::map<std::pair<unsigned, unsigned>, std::pair<const PhysicsKitActorBody*, const PhysicsKitActorBody*>> touching;
    for (auto& entry : now)
        touching[entry.first] = std::make_pair(entry.second.bodies[0], entry.second.bodies[1]);
    // Pairs remembered as touching but absent now have ended. When the group flags are all gone no
    // manifold was read, so every remembered pair lands here and is forgotten.
    std::map<std::pair<unsigned, unsigned>, std::pair<const PhysicsKitActorBody*, const PhysicsKitActorBody*>> ended;
    for (auto& entry : state.touching)
        if (touching.count(entry.first) == 0)
            ended.insert(entry);
    state.approaching.swap(approaching);
    std::map<std::pair<unsigned, unsigned>, std::pair<const PhysicsKitActorBody*, const PhysicsKitActorBody*>> previous;
    previous.swap(state.touching);
    state.touching = touching;
    if (state.contactReport == nullptr)
        return;

    std::set<std::pair<unsigned, unsigned>> keys;
    for (auto& entry : now)
        keys.insert(entry.first);
    for (auto& entry : ended)
        keys.insert(entry.first);
    for (const auto& key : keys)
    {
        auto gathered = now.find(key);
        const PhysicsKitActorBody* b0;
        const PhysicsKitActorBody* b1;
        uint32_t events;
        if (gathered != now.end())
        {
            b0 = gathered->second.bodies[0];
            b1 = gathered->second.bodies[1];
            // A pair with no active dynamic actor raises no touch event, except in the step it
            // starts. A new pair raises 2 and 8, and the mask below leaves just 8 if the groups
            // ask only for touches.
            bool awake = (b0->dynamic && b0->body->isActive()) || (b1->dynamic && b1->body->isActive());
            events = previous.count(key) ? 0u : (uint32_t)kPhysicsKitNotifyOnStartTouch;
            if (awake || events != 0)
                events |= kPhysicsKitNotifyOnTouch;
        }
        else
        {
            b0 = ended[key].first;
            b1 = ended[key].second;
            events = kPhysicsKitNotifyOnEndTouch;
        }
        events &= scene.GetActorGroupPairFlags(b0->group, b1->group);
        if (events == 0)
            continue;
        PhysicsKitContactPair pair;
        pair.actors[0] = b0->actor;
        pair.actors[1] = b1->actor;
        btVector3 normalForce(0, 0, 0), frictionForce(0, 0, 0);
        pair.points = nullptr;
        pair.pointCount = 0;
        if (gathered != now.end())
        {
            normalForce = gathered->second.normalForce;
            frictionForce = gathered->second.frictionForce;
            // The points belong to now, which dies with this function, so a report that needs them
            // later must copy them. An ended pair has null and 0 here.
            pair.points = gathered->second.points.data();
            pair.pointCount = (int)gathered->second.points.size();
        }
        for (int i = 0; i < 3; ++i)
        {
            pair.sumNormalForce[i] = normalForce[i];
            pair.sumFrictionForce[i] = frictionForce[i];
        }
        // state.approaching already holds this step's map, with an entry for each pair in now. A
        // start gets the velocities from when points first appeared, because the solver may have
        // slowed the actors before the touch is noticed.
        auto approach = state.approaching.find(key);
        const std::array<float, 6> velocities = (events & kPhysicsKitNotifyOnStartTouch) && approach != state.approaching.end()
                                                    ? approach->second
                                                    : VelocitiesBeforeStep(b0, b1);
        for (int i = 0; i < 3; ++i)
        {
            pair.velocities[0][i] = velocities[i];
            pair.velocities[1][i] = velocities[3 + i];
        }
        state.contactReport->OnContactNotify(pair, events);
    }
}
} // namespace PhysicsKitReportsDetail

using namespace PhysicsKitReportsDetail;

void PhysicsKitReportStep(PhysicsKitScene& scene, float elapsed)
{
    PhysicsKitReportState& state = StateOf(scene);
    ReportTriggers(scene, state);
    ReportContacts(scene, state, elapsed);
}

bool PhysicsKitShapesMayTouch(const PhysicsKitShape& a, const PhysicsKitShape& b)
{
    const PhysicsKitActorBody* bodyA = a.GetActor().GetBody();
    const PhysicsKitActorBody* bodyB = b.GetActor().GetBody();
    if (bodyA == bodyB)
        return false;
    PhysicsKitScene& scene = *bodyA->scene;
    if (!scene.GetGroupCollisionFlag(a.GetGroup(), b.GetGroup()))
        return false;
    const std::map<std::vector<const void*>, uint32_t>& pairs = scene.GetWorld()->shapePairFlags;
    // With no pair flags at all, the two linear index searches below are avoided.
    if (pairs.empty())
        return true;
    return (scene.GetShapePairFlags(&a.GetActor(), ShapeIndex(a), &b.GetActor(), ShapeIndex(b)) & kPhysicsKitIgnorePair) == 0;
}

// The dropped trigger pairs raise no leave event. Call this while the shape is still in its
// actor's list, since its index is looked up there.
void PhysicsKitForgetShape(PhysicsKitScene& scene, const PhysicsKitShape& shape)
{
    PhysicsKitReportState& state = StateOf(scene);
    for (auto pair = state.triggerPairs.begin(); pair != state.triggerPairs.end();)
    {
        if (pair->first == &shape || pair->second == &shape)
            pair = state.triggerPairs.erase(pair);
        else
            ++pair;
    }
    // Shape-pair flags name shapes by index: entries of this shape go, later shapes move down.
    const void* body = shape.GetActor().GetBody();
    intptr_t index = ShapeIndex(shape);
    std::map<std::vector<const void*>, uint32_t>& flags = scene.GetWorld()->shapePairFlags;
    std::map<std::vector<const void*>, uint32_t> kept;
    for (auto& entry : flags)
    {
        // A key is body, index, body, index, with the indices stored as pointer values. When shape
        // 1 goes, an entry for index 1 is dropped and one for index 2 becomes index 1. Both sides
        // are checked because the actor may stand on either.
        std::vector<const void*> key = entry.first;
        bool drop = false;
        for (int side = 0; side < 2; ++side)
        {
            if (key[2 * side] != body)
                continue;
            intptr_t at = (intptr_t)key[2 * side + 1];
            if (at == index)
                drop = true;
            else if (at > index)
                key[2 * side + 1] = reinterpret_cast<const void*>(at - 1);
        }
        if (!drop)
            kept[key] = entry.second;
    }
    flags.swap(kept);
}

void PhysicsKitForgetActor(PhysicsKitScene& scene, const PhysicsKitActor& actor)
{
    for (int i = 0; i < actor.GetShapeCount(); ++i)
        PhysicsKitForgetShape(scene, *actor.GetShape(i));
    PhysicsKitReportState& state = StateOf(scene);
    const PhysicsKitActorBody* body = actor.GetBody();
    // Touching pairs go without an end-touch event. The approach map holds serials and numbers, no
    // pointers, and the next report step rebuilds it.
    for (auto entry = state.touching.begin(); entry != state.touching.end();)
    {
        if (entry->second.first == body || entry->second.second == body)
            entry = state.touching.erase(entry);
        else
            ++entry;
    }
}

// The report is kept as a plain pointer and not deleted here, so it must stay alive until it is
// replaced. With null, overlaps are still tracked but not reported.
void PhysicsKitScene::SetUserTriggerReport(PhysicsKitTriggerReport* report)
{
    StateOf(*this).triggerReport = report;
}

PhysicsKitTriggerReport* PhysicsKitScene::GetUserTriggerReport() const
{
    // The const getter does not create the state; a scene that has none yet answers null.
    return m_World->reports ? m_World->reports->triggerReport : nullptr;
}

void PhysicsKitScene::SetUserContactReport(PhysicsKitContactReport* report)
{
    StateOf(*this).contactReport = report;
}

PhysicsKitContactReport* PhysicsKitScene::GetUserContactReport() const
{
    return m_World->reports ? m_World->reports->contactReport : nullptr;
}
