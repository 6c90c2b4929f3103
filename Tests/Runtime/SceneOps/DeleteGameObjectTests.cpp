/*
 * Checks that DeleteGameObjectAndComponents removes a game object with its three components while
 * the destroy probe records no event.
 */
#include <gtest/gtest.h>

#include "Runtime/Misc/DeleteGameObject.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Runtime/SceneOps/SceneOpsTestSupport.h"

using Vorna::GameObject;

namespace
{
TEST(DeleteGameObjectTest, DeletesGameObjectAndComponentsWithoutMessages)
{
    InitializeSceneOpsTestEngine();
    DestroyProbe::watched.clear();
    DestroyProbe::events.clear();
    GameObject* gameObject = NewGameObject("Doomed", { 4, 230, 231 });
    // IDs are collected first because the pointers cannot be used after the deletion; one object
    // and three components make 4.
    std::vector<SInt32> ids = { gameObject->GetInstanceID() };
    for (int i = 0; i < gameObject->GetComponentCount(); i++)
        ids.push_back(gameObject->GetComponentAtIndex(i)->GetInstanceID());
    ASSERT_EQ(ids.size(), 4u);

    DeleteGameObjectAndComponents(*gameObject);

    for (SInt32 id : ids)
        EXPECT_EQ(InstanceIDToObject(id), nullptr) << id;
    EXPECT_TRUE(DestroyProbe::events.empty());
}
} // namespace
