/*
 * Runs an emitter with a collider on the same object against a fake floor and checks where the
 * particles end up. Emitter Update leads into the collider, which casts rays through the physics
 * manager; the fixture puts a double in that slot, which answers from a plane equation and records
 * what it was asked. Tests then look at the surviving particles, the recorded rays, or the
 * messages a probe component gathered. The probe's state is static and is reset before a test
 * starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/RaycastHit.h"
#include "Runtime/Filters/Particles/EllipsoidParticleEmitter.h"
#include "Runtime/Filters/Particles/WorldParticleCollider.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Quaternion.h"
#include "Tests/Runtime/Filters/Particles/LegacyParticleTestSupport.h"

namespace
{
// A floor at y = 0 with normal +y, hit by every downward ray that reaches it on the admitted layer 0.
class FloorPhysicsDouble : public GameManager
{
public:
    FloorPhysicsDouble() : GameManager(kMemBaseObject, CreateAndRegister) {}
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, int layerMask) override
    {
        // Recorded before any test of the ray, so misses and masked casts count too. Both vectors
        // grow together, so the same index in each belongs to one cast.
        rays.push_back(ray);
        distances.push_back(maxDistance);
        // Level and rising rays leave here, which also keeps the division below from meeting a
        // zero.
        if ((layerMask & 1) == 0 || ray.m_Direction.y >= 0.0f)
            return false;
        // Solves origin.y + t x direction.y = 0. From y = 1.3 straight down with a unit direction,
        // t is 1.3. It equals a distance just when the direction has unit length.
        const float t = -ray.m_Origin.y / ray.m_Direction.y;
        if (t < 0.0f || t > maxDistance)
            return false;
        hit.point = ray.m_Origin + t * ray.m_Direction;
        hit.normal = Vector3f(0, 1, 0);
        hit.distance = t;
        hit.faceID = 0;
        hit.u = hit.v = 0;
        hit.collider = floor;
        return true;
    }
    std::vector<Ray> rays;
    std::vector<float> distances;
    Vorna::Component* floor = nullptr;
};

class WorldParticleColliderTest : public LegacyParticleTest
{
protected:
    void SetUp() override
    {
        LegacyParticleTest::SetUp();
        // These are static and outlast a test. Without the reset, the flag set by the clearing
        // test would empty the emitter in later ones.
        CollisionProbe::messages.clear();
        CollisionProbe::clearsParticles = false;
        m_Object = MakeObject({ "EllipsoidParticleEmitter", "WorldParticleCollider", "CollisionProbe" });
        m_Emitter = m_Object->QueryComponent<EllipsoidParticleEmitter>();
        m_Emitter->SetEmit(false);
        m_Collider = m_Object->QueryComponent<WorldParticleCollider>();
        m_Collider->Reset();
        m_FloorObject = MakeObject({ "CollisionProbe" });
        // The double reports this component as the collider it hit, which is how the second
        // message finds the floor's object.
        m_Physics.floor = m_FloorObject->QueryComponent<CollisionProbe>();
        SetManager(ManagerTable::kPhysicsManager, &m_Physics);
    }

    // One falling particle of size 1, 0.3 above the floor at 10 units per second.
    void DropOne(const Vector3f& at = Vector3f(0, 0.3f, 0))
    {
        const ScriptParticle p = Record(at, 1.0f, Vector3f(0, -10, 0));
        m_Emitter->SetParticles(&p, 1);
    }

    FloorPhysicsDouble m_Physics;
    Vorna::GameObject* m_Object = nullptr;
    Vorna::GameObject* m_FloorObject = nullptr;
    EllipsoidParticleEmitter* m_Emitter = nullptr;
    WorldParticleCollider* m_Collider = nullptr;
};
} // namespace

TEST_F(WorldParticleColliderTest, AFallingParticleBouncesOffTheFloorAndRestsJustAboveIt)
{
    DropOne();
    m_Emitter->Update(0.1f);
    ASSERT_EQ(1, m_Emitter->GetParticleCount());
    const Particle& p = m_Emitter->GetParticles()[0];
    // The fall of 10 comes back as 5, so half the speed survives with the settings left by Reset.
    EXPECT_NEAR(5.0f, p.velocity.y, 1e-5f);
    EXPECT_NEAR(0.0f, p.velocity.x, 1e-6f);
    // Half the size, 0.5, above the floor plus a gap of 0.01, which keeps the particle from
    // touching the plane again at once.
    EXPECT_NEAR(0.51f, p.position.y, 1e-5f);
    ASSERT_EQ(1u, m_Physics.rays.size());
    // The ray starts one step back along the velocity, 0.3 + 10 x 0.1 = 1.3, and its length is
    // that step plus half the size, 1 + 0.5 = 1.5.
    EXPECT_NEAR(1.3f, m_Physics.rays[0].m_Origin.y, 1e-5f);
    EXPECT_NEAR(1.5f, m_Physics.distances[0], 1e-5f);
    EXPECT_TRUE(CollisionProbe::messages.empty());
}

TEST_F(WorldParticleColliderTest, OneHitSendsTwoMessagesOwnObjectFirst)
{
    m_Collider->SetSendCollisionMessage(true);
    DropOne();
    m_Emitter->Update(0.1f);
    ASSERT_EQ(2u, CollisionProbe::messages.size());
    EXPECT_EQ(m_Object->GetInstanceID(), CollisionProbe::messages[0].receiver);
    EXPECT_EQ(m_FloorObject->GetInstanceID(), CollisionProbe::messages[0].argument);
    EXPECT_EQ(m_FloorObject->GetInstanceID(), CollisionProbe::messages[1].receiver);
    EXPECT_EQ(m_Object->GetInstanceID(), CollisionProbe::messages[1].argument);
}

TEST_F(WorldParticleColliderTest, AHandlerThatClearsTheArrayEndsThePassCleanly)
{
    m_Collider->SetSendCollisionMessage(true);
    CollisionProbe::clearsParticles = true;
    // Three particles would each hit. When the first message empties the array two are still to be
    // visited, so a loop that kept its old count would run past the end.
    const ScriptParticle records[3] = { Record(Vector3f(0, 0.3f, 0), 1.0f, Vector3f(0, -10, 0)), Record(Vector3f(1, 0.3f, 0), 1.0f, Vector3f(0, -10, 0)),
                                        Record(Vector3f(2, 0.3f, 0), 1.0f, Vector3f(0, -10, 0)) };
    m_Emitter->SetParticles(records, 3);
    m_Emitter->Update(0.1f);
    EXPECT_EQ(0, m_Emitter->GetParticleCount());
}

TEST_F(WorldParticleColliderTest, BounceEnergyAndKillSpeedDecideWhoStays)
{
    // The impact speed is 10. A bounce of 0 leaves speed 0, which stays at a limit of 0 and goes
    // at 1. A loss of 10 uses up the energy. The negative limits show that size counts and not
    // sign: a bounce of 0.5 leaves 5, which is below 6 but not below 4.
    const struct { float bounce, energyLoss, killSpeed; int kept; } cases[] = {
        { 1.0f, 0.0f, 0.0f, 1 }, { 0.0f, 0.0f, 0.0f, 1 }, { 0.0f, 0.0f, 1.0f, 0 }, { 0.5f, 10.0f, 0.0f, 0 }, { 0.5f, 0.0f, -6.0f, 0 }, { 0.5f, 0.0f, -4.0f, 1 },
    };
    for (const auto& c : cases)
    {
        m_Collider->SetBounceFactor(c.bounce);
        m_Collider->SetCollisionEnergyLoss(c.energyLoss);
        m_Collider->SetMinKillVelocity(c.killSpeed);
        DropOne();
        m_Emitter->Update(0.1f);
        EXPECT_EQ(c.kept, m_Emitter->GetParticleCount()) << c.bounce << " " << c.energyLoss << " " << c.killSpeed;
        // Index 0 exists just when the particle was kept. A full bounce turns -10 into +10.
        if (c.kept == 1 && c.bounce == 1.0f)
        {
            EXPECT_NEAR(10.0f, m_Emitter->GetParticles()[0].velocity.y, 1e-5f);
        }
    }
}

TEST_F(WorldParticleColliderTest, LayerMaskZeroAndRestingParticlesHitNothing)
{
    m_Collider->SetCollidesWith(0);
    DropOne();
    m_Emitter->Update(0.1f);
    EXPECT_NEAR(-10.0f, m_Emitter->GetParticles()[0].velocity.y, 1e-5f);
    // Accepts no cast or a single one, since the collider may skip the ray for an empty mask or
    // let the physics refuse it.
    EXPECT_EQ(0, m_Physics.rays.empty() ? 0 : int(m_Physics.rays.size()) - 1);

    m_Collider->SetCollidesWith(0xFFFFFFFFu);
    const ScriptParticle resting = Record(Vector3f(0, 0.2f, 0));
    m_Emitter->SetParticles(&resting, 1);
    const size_t rays = m_Physics.rays.size();
    m_Emitter->Update(0.1f);
    // A particle at rest has no path to sweep, so no ray is added although the mask now admits the
    // floor.
    EXPECT_EQ(rays, m_Physics.rays.size());
}

TEST_F(WorldParticleColliderTest, ALocalSpaceEmitterCastsThroughItsRotationAndPositionOnly)
{
    Transform* transform = m_Object->QueryComponent<Transform>();
    transform->SetPosition(Vector3f(0, 2, 0));
    transform->SetRotation(AxisAngleToQuaternion(Vector3f(0, 0, 1), 3.1415927f));
    transform->SetLocalScale(Vector3f(3, 3, 3));
    m_Emitter->SetUseWorldSpace(false);
    // Local (0, 1.7, 0) moving +y is world (0, 0.3, 0) moving -y.
    const ScriptParticle p = Record(Vector3f(0, 1.7f, 0), 1.0f, Vector3f(0, 10, 0));
    m_Emitter->SetParticles(&p, 1);
    m_Emitter->Update(0.1f);
    ASSERT_EQ(1, m_Emitter->GetParticleCount());
    const Particle& q = m_Emitter->GetParticles()[0];
    // World height 0.51 goes back through the half turn and the offset of 2 to local 1.49, and the
    // upward world speed of 5 becomes -5. With the scale of 3 applied, the start would have been
    // at 2 - 5.1 = -3.1, below the floor.
    EXPECT_NEAR(2.0f - 0.51f, q.position.y, 1e-4f);
    EXPECT_NEAR(-5.0f, q.velocity.y, 1e-4f);
}
