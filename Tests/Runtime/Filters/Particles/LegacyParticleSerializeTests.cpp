/*
 * Pins down the serialized layout of the legacy particle components: field order, type, name,
 * editor flags and version. FieldsAfter runs a live component through a TypeTreeTransfer and
 * flattens the resulting tree into one string per field, which the tests compare with literal
 * lists. A field that is renamed, moved or given other flags therefore shows up as a changed
 * string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Filters/Particles/EllipsoidParticleEmitter.h"
#include "Runtime/Filters/Particles/MeshParticleEmitter.h"
#include "Runtime/Filters/Particles/ParticleAnimator.h"
#include "Runtime/Filters/Particles/ParticleRenderer.h"
#include "Runtime/Filters/Particles/WorldParticleCollider.h"
#include "Runtime/Serialize/TransferFunctions/TypeTreeTransfer.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/Filters/Particles/LegacyParticleTestSupport.h"

namespace
{
// Type, name and the meta flags of each field after the first `skip` (the base class's).
std::vector<std::string> FieldsAfter(Object& object, size_t skip, int* version = nullptr)
{
    TypeTree tree;
    TypeTreeTransfer transfer(tree, 0, nullptr, 0);
    object.TransferTypeTree(transfer);
    // The version is read from the root of the tree, after the transfer has filled it in; callers
    // that do not need it pass nothing.
    if (version != nullptr)
        *version = tree.m_Version;
    // Other meta flags are masked out, so a change to one of them does not fail these tests. The
    // numbers left at the end of the expected strings are 0, 1 or 2048.
    std::vector<std::string> names;
    size_t index = 0;
    // The increment sits in the condition, so skipped children are counted too: with a skip of 1,
    // child 0 is dropped and child 1 is the first one kept. Compound types such as Vector3f stay
    // one entry, because their own members are not visited.
    for (const TypeTree& child : tree)
        if (index++ >= skip)
            names.push_back(child.m_Type + " " + child.m_Name + " " + std::to_string(child.m_MetaFlag & UInt32(kHideInEditorMask | kSimpleEditorMask)));
    return names;
}

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class LegacyParticleSerializeTest : public LegacyParticleTest
{
};
} // namespace

TEST_F(LegacyParticleSerializeTest, EmittersWriteTheirFieldsInOrderWithTheirFlagsAsVersionTwo)
{
    Vorna::GameObject* go = MakeObject({ "EllipsoidParticleEmitter" });
    int version = 0;
    // Both emitter classes write these fields first and their own after them, so one list serves
    // as the prefix for both. Names are compared word for word, including those with spaces and a
    // question mark.
    const std::vector<std::string> base = { "bool m_Enabled 1", "bool m_Emit 2048", "float minSize 2048", "float maxSize 2048",
                                            "float minEnergy 2048", "float maxEnergy 2048", "float minEmission 2048", "float maxEmission 2048",
                                            "Vector3f worldVelocity 2048", "Vector3f localVelocity 2048", "Vector3f rndVelocity 2048",
                                            "float emitterVelocityScale 0", "Vector3f tangentVelocity 0", "float angularVelocity 2048",
                                            "float rndAngularVelocity 2048", "bool rndRotation 2048", "bool Simulate in Worldspace? 0", "bool m_OneShot 0" };
    std::vector<std::string> ellipsoid = base;
    // The ellipsoid emitter's own fields follow the shared ones directly, with nothing in between.
    ellipsoid.push_back("Vector3f m_Ellipsoid 2048");
    ellipsoid.push_back("float m_MinEmitterRange 0");
    EXPECT_EQ(ellipsoid, FieldsAfter(*go->QueryComponent<EllipsoidParticleEmitter>(), 1, &version));
    EXPECT_EQ(2, version);

    Vorna::GameObject* meshObject = MakeObject({ "MeshParticleEmitter" });
    std::vector<std::string> mesh = base;
    for (const char* field : { "bool m_InterpolateTriangles 0", "bool m_Systematic 0", "float m_MinNormalVelocity 0", "float m_MaxNormalVelocity 0",
                               "PPtr<Mesh> m_Mesh 0" })
        mesh.push_back(field);
    EXPECT_EQ(mesh, FieldsAfter(*meshObject->QueryComponent<MeshParticleEmitter>(), 1));
}

TEST_F(LegacyParticleSerializeTest, AnimatorColliderAndRendererWriteTheirOwnOrders)
{
    // One object can carry all three components, since each is transferred on its own.
    Vorna::GameObject* go = MakeObject({ "ParticleAnimator", "WorldParticleCollider", "ParticleRenderer" });
    // The extra parentheses keep the macro from splitting the braced list at its commas. The
    // colour table is written as five separate fields, not as an array.
    EXPECT_EQ((std::vector<std::string>{ "bool Does Animate Color? 0", "ColorRGBA colorAnimation[0] 2048", "ColorRGBA colorAnimation[1] 2048",
                                         "ColorRGBA colorAnimation[2] 2048", "ColorRGBA colorAnimation[3] 2048", "ColorRGBA colorAnimation[4] 2048",
                                         "Vector3f worldRotationAxis 0", "Vector3f localRotationAxis 0", "float sizeGrow 2048", "Vector3f rndForce 2048",
                                         "Vector3f force 2048", "float damping 2048", "bool stopSimulation 1", "bool autodestruct 0" }),
              FieldsAfter(*go->QueryComponent<ParticleAnimator>(), 1));
    EXPECT_EQ((std::vector<std::string>{ "float m_BounceFactor 0", "float m_CollisionEnergyLoss 0", "BitField m_CollidesWith 0",
                                         "bool m_SendCollisionMessage 0", "float m_MinKillVelocity 0" }),
              FieldsAfter(*go->QueryComponent<WorldParticleCollider>(), 1));
    int version = 0;
    // The renderer has eleven fields ahead of its own, against one for the other components, so
    // the skip is larger. It must change along with the fields that come before.
    const std::vector<std::string> renderer = FieldsAfter(*go->QueryComponent<ParticleRenderer>(), 11, &version);
    EXPECT_EQ((std::vector<std::string>{ "float m_CameraVelocityScale 0", "int m_StretchParticles 2048", "float m_LengthScale 2048",
                                         "float m_VelocityScale 0", "float m_MaxParticleSize 0", "UVAnimation UV Animation 0" }),
              renderer);
    EXPECT_EQ(2, version);
}
