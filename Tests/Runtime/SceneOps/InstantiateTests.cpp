#include <gtest/gtest.h>

#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/Instantiate.h"
#include "Tests/Runtime/SceneOps/SceneOpsTestSupport.h"

using Vorna::GameObject;

namespace
{
const int kHolderClassID = 231;

ReferenceHolder* HolderOf(GameObject* gameObject)
{
    return static_cast<ReferenceHolder*>(gameObject->QueryComponentExactType(kHolderClassID));
}

class InstantiateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeSceneOpsTestEngine();
        SetGameObjectUtilityScriptHooks(GameObjectUtilityScriptHooks());
    }
    CreatedGameObjects created;
};

TEST_F(InstantiateTest, CopiesHierarchyRemapsInnerReferencesAndKeepsOuterOnes)
{
    GameObject* outside = created.Add(NewGameObject("Outside", { 4 }));
    GameObject* root = created.Add(NewGameObject("Root", { 4, kHolderClassID }));
    GameObject* child = NewChild(root, "Child", { 4, kHolderClassID });
    HolderOf(root)->target = HolderOf(child);
    HolderOf(root)->number = 17;
    HolderOf(child)->target = outside;
    HolderOf(child)->number = 29;
    HolderOf(root)->SetHideFlags(1);

    Object* result = Instantiate(*root, Vector3f(1, 2, 3), Quaternionf::identity());
    ASSERT_NE(result, nullptr);
    GameObject* copy = created.Add(static_cast<GameObject*>(result));
    ASSERT_NE(copy, root);
    EXPECT_STREQ(copy->GetName(), "Root(Clone)");
    EXPECT_STREQ(root->GetName(), "Root");
    EXPECT_EQ(TransformOf(copy)->GetParent(), nullptr);
    EXPECT_EQ(TransformOf(copy)->GetPosition(), Vector3f(1, 2, 3));

    ASSERT_EQ(TransformOf(copy)->GetChildrenCount(), 1);
    Transform* childCopyTransform = TransformOf(copy)->GetChild(0);
    ASSERT_NE(childCopyTransform, TransformOf(child));
    EXPECT_EQ(childCopyTransform->GetParent(), TransformOf(copy));
    GameObject* childCopy = childCopyTransform->GetGameObject();
    EXPECT_STREQ(childCopy->GetName(), "Child");
    EXPECT_EQ(ComponentClassIDs(childCopy), ComponentClassIDs(child));

    EXPECT_EQ(HolderOf(copy)->target.GetInstanceID(), HolderOf(childCopy)->GetInstanceID());
    EXPECT_EQ(HolderOf(childCopy)->target.GetInstanceID(), outside->GetInstanceID());
    EXPECT_EQ(HolderOf(copy)->number, 17);
    EXPECT_EQ(HolderOf(childCopy)->number, 29);
    // The sources keep their own references.
    EXPECT_EQ(HolderOf(root)->target.GetInstanceID(), HolderOf(child)->GetInstanceID());
    EXPECT_EQ(HolderOf(copy)->GetGameObject(), copy);
    EXPECT_EQ(HolderOf(copy)->lastAwakeMode, kInstantiateOrCreateFromCodeAwakeFromLoad);
    EXPECT_EQ(HolderOf(copy)->GetHideFlags(), 0);
}

TEST_F(InstantiateTest, InactiveSourceGivesActiveCopy)
{
    GameObject* source = created.Add(NewGameObject("Sleeper", { 4, kHolderClassID }, false));
    ASSERT_FALSE(source->IsActive());
    GameObject* copy = created.Add(static_cast<GameObject*>(CloneObject(*source)));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsActive());
    EXPECT_FALSE(source->IsActive());
    EXPECT_STREQ(copy->GetName(), "Sleeper(Clone)");
}

TEST_F(InstantiateTest, ChildCopyBecomesRootAndParentIsNotCopied)
{
    GameObject* root = created.Add(NewGameObject("Parent", { 4 }));
    GameObject* child = NewChild(root, "Kid", { 4 });
    NewChild(child, "Grandkid", { 4 });
    TransformOf(child)->SetLocalPosition(Vector3f(4, 5, 6));

    GameObject* copy = created.Add(static_cast<GameObject*>(CloneObject(*child)));
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->GetName(), "Kid(Clone)");
    EXPECT_EQ(TransformOf(copy)->GetParent(), nullptr);
    EXPECT_EQ(TransformOf(copy)->GetPosition(), Vector3f(4, 5, 6));
    ASSERT_EQ(TransformOf(copy)->GetChildrenCount(), 1);
    EXPECT_STREQ(TransformOf(copy)->GetChild(0)->GetGameObject()->GetName(), "Grandkid");
    EXPECT_EQ(TransformOf(root)->GetChildrenCount(), 1);
}

TEST_F(InstantiateTest, ComponentSourceGivesCopyOfThatComponent)
{
    GameObject* source = created.Add(NewGameObject("Owner", { 4, kHolderClassID }));
    HolderOf(source)->target = HolderOf(source);

    Object* result = Instantiate(*HolderOf(source), Vector3f(0, 0, 0), Quaternionf::identity());
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->GetClassID(), kHolderClassID);
    ReferenceHolder* holderCopy = static_cast<ReferenceHolder*>(result);
    ASSERT_NE(holderCopy, HolderOf(source));
    ASSERT_NE(holderCopy->GetGameObject(), nullptr) << holderCopy->GetGameObjectInstanceID();
    GameObject* copy = created.Add(holderCopy->GetGameObject());
    ASSERT_NE(copy, source);
    EXPECT_STREQ(copy->GetName(), "Owner(Clone)");
    EXPECT_EQ(ComponentClassIDs(copy), ComponentClassIDs(source));
    EXPECT_EQ(holderCopy->target.GetInstanceID(), holderCopy->GetInstanceID());
}
} // namespace
