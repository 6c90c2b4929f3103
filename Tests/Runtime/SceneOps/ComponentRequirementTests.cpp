#include <gtest/gtest.h>

#include "Runtime/BaseClasses/ComponentRequirement.h"
#include "Tests/Runtime/SceneOps/SceneOpsTestSupport.h"

namespace
{
class ComponentRequirementTest : public ::testing::Test
{
protected:
    void SetUp() override { InitializeSceneOpsTestEngine(); }
};

struct RequirementCase
{
    int classID;
    ComponentRequirementList expected;
};

TEST_F(ComponentRequirementTest, ListsFollowTheClassHierarchy)
{
    const RequirementCase cases[] = {
        { 23, { 4 } },       // MeshRenderer through Renderer
        { 59, { 54 } },      // HingeJoint through Joint
        { 54, { 4 } },       // Rigidbody
        { 65, { 4 } },       // BoxCollider through Collider
        { 163, { 4, 137 } }, // SkinnedCloth: Cloth's rule and its own
        { 161, { 4, 160 } }, // ClothRenderer: Renderer's rule and its own
        { 169, { 180 } },
        { 4, {} },
        { 45, {} },
    };
    for (const RequirementCase& c : cases)
        EXPECT_EQ(c.expected, GetRequiredComponents(c.classID)) << "class " << c.classID;
}

TEST_F(ComponentRequirementTest, RulesOfUnregisteredClassesAreKept)
{
    // Light (108) and FlareLayer (124) are not registered here: their own rules still answer.
    ASSERT_EQ(nullptr, Object::ClassIDToRTTI(ClassID(Light)));
    ASSERT_EQ(nullptr, Object::ClassIDToRTTI(ClassID(FlareLayer)));
    EXPECT_EQ(ComponentRequirementList({ 4 }), GetRequiredComponents(108));
    EXPECT_EQ(ComponentRequirementList({ 20 }), GetRequiredComponents(124));
    // An unknown class requires nothing; a query after a rebuild gives the same lists.
    EXPECT_TRUE(GetRequiredComponents(9999).empty());
    InitComponentRequirements();
    EXPECT_EQ(ComponentRequirementList({ 54 }), GetRequiredComponents(59));
}

TEST_F(ComponentRequirementTest, MultipleInclusionIsByExactClass)
{
    for (int classID : { 59, 138, 144, 153, 82, 45, 114, 148 })
        EXPECT_TRUE(DoesComponentAllowMultipleInclusion(classID)) << classID;
    for (int classID : { 54, 4, 23, 57, 81, 0, -1 })
        EXPECT_FALSE(DoesComponentAllowMultipleInclusion(classID)) << classID;
}

TEST_F(ComponentRequirementTest, RequiresComponentSearchesTheSortedList)
{
    const ComponentRequirementList list = { 4, 137, 160 };
    EXPECT_TRUE(RequiresComponent(list, 4));
    EXPECT_TRUE(RequiresComponent(list, 160));
    EXPECT_FALSE(RequiresComponent(list, 54));
    EXPECT_FALSE(RequiresComponent(ComponentRequirementList(), 4));
}
} // namespace
