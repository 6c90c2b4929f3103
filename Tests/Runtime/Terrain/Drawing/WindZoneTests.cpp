/*
 * Checks the force that wind zones exert on a box and how a tree passes that force to its mesh
 * renderer. Enabled zones sit in one global list, and GetWindForce adds up their contributions: a
 * direction scaled by strength in xyz, turbulence in w. Since the list is shared, a test has to
 * start with it empty. Many expectations use time 0 and a box centred at x = z = 0, where the
 * pulse peaks and the numbers stay simple.
 */
#include "Runtime/Terrain/Drawing/WindZone.h"

#include <math.h>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Camera/Renderers/SkinnedMeshRenderer.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Base/MaterialPropertyBlock.h"
#include "Runtime/Terrain/Drawing/Tree.h"
#include "Tests/Runtime/Terrain/Drawing/TerrainDrawingTestSupport.h"

using Vorna::GameObject;

namespace
{
// Pulse of a default zone at phase 0, where all three cosines are 1: 1 + 3 * 0.333 * 0.5 = 1.4995.
// The factor is 0.333 and not an exact third, since 1.5 would miss the 1e-5 tolerance.
const float kDefaultPulse = 1.0f + 3.0f * 0.333f * 0.5f;

class WindZoneTest : public TerrainDrawingTest
{
protected:
    void SetUp() override
    {
        TerrainDrawingTest::SetUp();
        // A zone left over from another test would add to the forces measured here. A fatal
        // failure in SetUp also makes gtest skip the test body.
        ASSERT_TRUE(WindZone::GetWindZones().empty());
    }

    WindZone* NewZone(const Vector3f& position, int mode = WindZone::kDirectional)
    {
        // Created inactive, so that position and mode are in place before Activate.
        GameObject* go = Keep(NewGameObject("Wind", { Transform::GetClassIDStatic(), WindZone::GetClassIDStatic() }, false));
        TransformOf(go)->SetPosition(position);
        WindZone* zone = go->QueryComponent<WindZone>();
        zone->SetMode(mode);
        go->Activate();
        return zone;
    }

    // The extent is half the size, so the default box is 2 units wide on each axis.
    static AABB Box(const Vector3f& center, const Vector3f& extent = Vector3f(1.0f, 1.0f, 1.0f)) { return AABB(center, extent); }

    static void ExpectForce(const Vector4f& expected, const Vector4f& actual)
    {
        EXPECT_NEAR(expected.x, actual.x, 1e-5f);
        EXPECT_NEAR(expected.y, actual.y, 1e-5f);
        EXPECT_NEAR(expected.z, actual.z, 1e-5f);
        EXPECT_NEAR(expected.w, actual.w, 1e-5f);
    }
};
} // namespace

TEST_F(WindZoneTest, DefaultsAndFieldsTravelInTheirOrder)
{
    WindZone* zone = NewZone(Vector3f(0, 0, 0));
    EXPECT_EQ(0, zone->GetMode());
    EXPECT_FLOAT_EQ(20.0f, zone->GetRadius());
    EXPECT_FLOAT_EQ(1.0f, zone->GetWindMain());
    EXPECT_FLOAT_EQ(1.0f, zone->GetWindTurbulence());
    EXPECT_FLOAT_EQ(0.5f, zone->GetWindPulseMagnitude());
    EXPECT_FLOAT_EQ(0.01f, zone->GetWindPulseFrequency());
    EXPECT_TRUE(zone->GetEnabled());

    TypeTree tree;
    BuildTypeTree(*zone, tree);
    std::vector<std::string> names;
    for (const TypeTree& child : tree)
        names.push_back(child.m_Name);
    // Comparing the whole list catches a field that is added, dropped or moved.
    const std::vector<std::string> expected = { "m_GameObject", "m_Enabled", "m_Mode", "m_Radius", "m_WindMain", "m_WindTurbulence",
                                                "m_WindPulseMagnitude", "m_WindPulseFrequency" };
    EXPECT_EQ(expected, names);

    // The copy keeps its defaults while the source gets six values that differ from them, so a
    // field skipped by the transfer would show. Mode 3 and radius -4 must pass through unclamped.
    WindZone* copy = NewZone(Vector3f(0, 0, 0));
    zone->SetMode(3);
    zone->SetRadius(-4.0f);
    zone->SetWindMain(2.5f);
    zone->SetWindTurbulence(0.25f);
    zone->SetWindPulseMagnitude(7.0f);
    zone->SetWindPulseFrequency(0.125f);
    CopySerializedState(*zone, *copy);
    EXPECT_EQ(3, copy->GetMode());
    EXPECT_FLOAT_EQ(-4.0f, copy->GetRadius());
    EXPECT_FLOAT_EQ(2.5f, copy->GetWindMain());
    EXPECT_FLOAT_EQ(0.25f, copy->GetWindTurbulence());
    EXPECT_FLOAT_EQ(7.0f, copy->GetWindPulseMagnitude());
    EXPECT_FLOAT_EQ(0.125f, copy->GetWindPulseFrequency());
}

TEST_F(WindZoneTest, NoZoneGivesNoForce)
{
    ExpectForce(Vector4f(0, 0, 0, 0), GetWindForce(Box(Vector3f(3, 4, 5)), 12.0f));
}

TEST_F(WindZoneTest, DirectionalZoneBlowsAlongItsForwardAxisWithThePulse)
{
    // The zone sits more than 100 units from the box, far past its radius of 20, which must not
    // weaken a directional zone.
    WindZone* zone = NewZone(Vector3f(100, 50, -30));
    // A quarter turn about y takes the forward axis from +z to +x, where the expected force
    // points.
    TransformOf(zone->GetGameObject())->SetRotation(AxisAngleToQuaternion(Vector3f(0, 1, 0), float(M_PI) / 2.0f));
    ExpectForce(Vector4f(kDefaultPulse, 0, 0, kDefaultPulse), GetWindForce(Box(Vector3f(0, 0, 0)), 0.0f));

    // The pulse follows the box centre and the time.
    const float time = 37.0f;
    // The centre's x = 2 and z = 3 shift the phase while its height of 9 does not; the 0.01 next
    // to pi is the default pulse frequency. The phase is about 1.662 and the pulse about 1.286,
    // which gives a force of about 2.572 along x and a turbulence of about 0.643.
    const float phase = 2.0f * 0.1f + time * float(M_PI) * 0.01f + 3.0f * 0.1f;
    const float pulse = 1.0f + (cosf(phase) + cosf(phase * 0.375f) + cosf(phase * 0.05f)) * 0.333f * 0.5f;
    zone->SetWindMain(2.0f);
    zone->SetWindTurbulence(0.5f);
    ExpectForce(Vector4f(2.0f * pulse, 0, 0, 0.5f * pulse), GetWindForce(Box(Vector3f(2, 9, 3)), time));
}

TEST_F(WindZoneTest, SphericalZoneFadesWithDistanceAndEndsAtItsRadius)
{
    // Distance counts to the nearest point of the box, not to its centre: the box at x = 21 has
    // its near face at 20, exactly the default radius, where 1 - 400 / 400 is 0.
    NewZone(Vector3f(0, 0, 0), WindZone::kSpherical);
    // A box 20 away from the zone, and one farther: nothing.
    ExpectForce(Vector4f(0, 0, 0, 0), GetWindForce(Box(Vector3f(21, 0, 0)), 0.0f));
    // The near face is 39 away, where 1 - 39 * 39 / 400 would be negative. The zone has to be cut
    // off there, or it would blow backwards.
    ExpectForce(Vector4f(0, 0, 0, 0), GetWindForce(Box(Vector3f(0, 0, -40)), 0.0f));

    // Containing the zone: f = 1, aimed at a quarter of the box height above its centre.
    ExpectForce(Vector4f(0, kDefaultPulse, 0, kDefaultPulse), GetWindForce(Box(Vector3f(0, 0, 0), Vector3f(1, 2, 1)), 0.0f));

    // 10 from the zone: f = 1 - 100 / 400.
    const Vector4f half = GetWindForce(Box(Vector3f(0, 11, 0)), 0.0f);
    // The box spans y from 10 to 12 and height does not enter the phase, so the full pulse
    // applies: 1.4995 * 0.75 is about 1.125.
    const float phaseless = 1.0f + (3.0f) * 0.333f * 0.5f;
    ExpectForce(Vector4f(0, phaseless * 0.75f, 0, phaseless * 0.75f), half);
}

TEST_F(WindZoneTest, SphericalZoneAtItsAimPointKeepsOnlyTheTurbulence)
{
    // The box is 4 high, so a quarter of its height above the centre is y = 1, just where the zone
    // sits. That direction has no length and cannot be normalized, so xyz must be 0 while the
    // turbulence keeps its full value.
    NewZone(Vector3f(0, 1, 0), WindZone::kSpherical);
    const Vector4f force = GetWindForce(Box(Vector3f(0, 0, 0), Vector3f(1, 2, 1)), 0.0f);
    ExpectForce(Vector4f(0, 0, 0, kDefaultPulse), force);
    EXPECT_FALSE(isnan(force.x) || isnan(force.y) || isnan(force.z));
}

TEST_F(WindZoneTest, ZonesAddUpAndLeaveTheSumWhenDisabled)
{
    WindZone* first = NewZone(Vector3f(0, 0, 0));
    WindZone* second = NewZone(Vector3f(0, 0, 0), WindZone::kSpherical);
    const AABB box = Box(Vector3f(0, 0, 0), Vector3f(1, 2, 1));
    // Unrotated, the directional zone pushes along +z and the spherical one along +y towards its
    // aim point. The turbulences add up to 2 * 1.4995 = 2.999.
    ExpectForce(Vector4f(0, kDefaultPulse, kDefaultPulse, 2.0f * kDefaultPulse), GetWindForce(box, 0.0f));

    first->SetEnabled(false);
    ExpectForce(Vector4f(0, kDefaultPulse, 0, kDefaultPulse), GetWindForce(box, 0.0f));
    // Enabling appends the zone at the end of the list, so first now comes after second.
    first->SetEnabled(true);
    std::vector<WindZone*> order;
    for (WindZone::ZoneList::iterator it = WindZone::GetWindZones().begin(); it != WindZone::GetWindZones().end(); ++it)
        order.push_back(it->GetData());
    EXPECT_EQ((std::vector<WindZone*>{ second, first }), order);

    // Destroying the object must also take its zone out of the list, or the next sum would visit a
    // dead entry.
    DestroyNow(first->GetGameObject());
    ExpectForce(Vector4f(0, kDefaultPulse, 0, kDefaultPulse), GetWindForce(box, 0.0f));
}

TEST_F(WindZoneTest, TreeFeedsTheWindToItsMeshRendererEachFrame)
{
    Mesh* mesh = RendererTest::NewBoxMesh(0.5f);
    m_Meshes.push_back(mesh);
    GameObject* go = Keep(RendererTest::NewRenderedObject("Tree", mesh, Vector3f(0, 0, 0)));
    ASSERT_NE(nullptr, AddComponent(*go, Tree::GetClassIDStatic()));
    EXPECT_EQ(16, go->GetSupportedMessages() & 16);
    MeshRenderer* renderer = RendererTest::RendererOf(go);
    FastPropertyName wind, other;
    wind.Init("_Wind");
    other.Init("_Other");
    const float junk[4] = { 9, 9, 9, 9 };
    // A stray property planted to show that the tree replaces the whole block: afterwards _Wind
    // must be the sole entry.
    renderer->GetCustomProperties().AddVector(other.index, junk);

    // Without any zone the tree still writes _Wind, as a zero vector.
    go->SendMessage(kWillRenderObject, 0, kMessageParameterNone);
    // Held by reference, so the checks after the second message see the renderer's updated block.
    const MaterialPropertyBlock& block = renderer->GetCustomProperties();
    ASSERT_EQ(1u, block.GetProperties().size());
    EXPECT_EQ(wind.index, block.GetProperties()[0].name);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(0.0f, block.GetValue(block.GetProperties()[0])[i]);

    NewZone(Vector3f(0, 0, 0), WindZone::kSpherical);
    go->SendMessage(kWillRenderObject, 0, kMessageParameterNone);
    ASSERT_EQ(1u, block.GetProperties().size());
    const Vector4f expected = GetWindForce(renderer->GetWorldAABB());
    // Rules out a match of zeros with zeros in the loop below.
    EXPECT_GT(expected.w, 0.0f);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(expected.GetPtr()[i], block.GetValue(block.GetProperties()[0])[i]);
}

TEST_F(WindZoneTest, TreeWithOnlyASkinnedRendererIsLeftAlone)
{
    GameObject* go = Keep(NewGameObject("Skinned", { Transform::GetClassIDStatic(), SkinnedMeshRenderer::GetClassIDStatic(), Tree::GetClassIDStatic() }));
    // The previous test shows that a tree writes _Wind even when the force is zero, so an empty
    // block here means that the skinned renderer was skipped.
    NewZone(Vector3f(0, 0, 0));
    go->SendMessage(kWillRenderObject, 0, kMessageParameterNone);
    EXPECT_TRUE(go->QueryComponent<SkinnedMeshRenderer>()->GetCustomProperties().GetProperties().empty());
}
