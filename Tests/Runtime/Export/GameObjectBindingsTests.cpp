#include "Runtime/Export/GameObjectBindings.h"

#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Tests/Runtime/Export/ExportTestSupport.h"

using namespace ExportTest;
using Vorna::GameObject;

namespace
{
class GameObjectBindingsTest : public ExportTestBase
{
protected:
    // Engine.Spawn: a new managed GameObject bound through the creation native.
    MonoObject* Spawn(const char* name)
    {
        void* arguments[] = { name != nullptr ? String(name) : nullptr };
        return CallEngine("Spawn", arguments);
    }
};

TEST_F(GameObjectBindingsTest, ManagedConstructionBindsTheWrapperToANewGameObject)
{
    const char* const names[][2] = { { "FromScript", "FromScript" }, { nullptr, "New Game Object" } };
    for (const auto& name : names)
    {
        MonoObject* wrapper = Spawn(name[0]);
        ASSERT_NE(nullptr, wrapper);
        GameObject* gameObject = Track(ScriptingWrapperToObject<GameObject>(wrapper));
        ASSERT_NE(nullptr, gameObject);
        EXPECT_STREQ(name[1], gameObject->GetName());
        EXPECT_TRUE(gameObject->IsActive());
        ASSERT_EQ(1, gameObject->GetComponentCount());
        EXPECT_EQ(4, gameObject->GetComponentClassIDAtIndex(0));
        EXPECT_EQ(wrapper, ObjectToScriptingObject(gameObject));
    }
}

TEST_F(GameObjectBindingsTest, ConstructionWithoutWrapperRaisesAndMakesNothing)
{
    std::vector<Object*> before;
    Object::FindObjectsOfType(1, &before, false);
    MonoString* caught = reinterpret_cast<MonoString*>(CallEngine("CreateWithoutWrapper", nullptr));
    EXPECT_EQ("System.NullReferenceException", ScriptingStringToStdString(caught));
    std::vector<Object*> after;
    Object::FindObjectsOfType(1, &after, false);
    EXPECT_EQ(before.size(), after.size());
}

TEST_F(GameObjectBindingsTest, AddComponentCallsReachTheHelpers)
{
    Script("Mover");
    MonoObject* wrapper = Spawn("Holder");
    GameObject* gameObject = Track(ScriptingWrapperToObject<GameObject>(wrapper));
    ASSERT_NE(nullptr, gameObject);

    void* byType[] = { wrapper, TypeObject(ScriptClass("Mover")) };
    MonoObject* mover = CallEngine("AddOfType", byType);
    ASSERT_NE(nullptr, mover);
    EXPECT_EQ(ScriptClass("Mover"), mono_object_get_class(mover));

    void* byName[] = { wrapper, String("Camera") };
    MonoObject* camera = CallEngine("AddNamed", byName);
    ASSERT_NE(nullptr, camera);
    EXPECT_EQ(EngineClass("Camera"), mono_object_get_class(camera));

    void* refused[] = { wrapper, String("Camera") };
    EXPECT_EQ(nullptr, CallEngine("AddNamed", refused));
    ASSERT_EQ(3, gameObject->GetComponentCount());
    EXPECT_EQ(114, gameObject->GetComponentClassIDAtIndex(1));
    EXPECT_EQ(20, gameObject->GetComponentClassIDAtIndex(2));
}

TEST_F(GameObjectBindingsTest, DestroyedGameObjectRaisesNullReference)
{
    MonoObject* wrapper = Spawn("Doomed");
    GameObject* gameObject = ScriptingWrapperToObject<GameObject>(wrapper);
    ASSERT_NE(nullptr, gameObject);
    DestroyObjectImmediate(gameObject);
    void* arguments[] = { wrapper };
    MonoString* caught = reinterpret_cast<MonoString*>(CallEngine("AddToDestroyed", arguments));
    EXPECT_EQ("System.NullReferenceException", ScriptingStringToStdString(caught));
}

TEST_F(GameObjectBindingsTest, UnknownPrimitiveTypeGivesNull)
{
    for (int type : { -1, 5, 1000 })
    {
        void* arguments[] = { &type };
        EXPECT_EQ(nullptr, CallEngine("CreatePrimitive", arguments)) << type;
    }
}
} // namespace
