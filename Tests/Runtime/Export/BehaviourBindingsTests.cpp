/*
 * Checks enabling and destroying behaviours from script by comparing what the script calls return
 * with the state of the native objects. Destruction comes in two steps: the enabled flag drops at
 * once, and the object stays findable by its instance ID until RunFrame removes it. A script
 * wrapper can outlive its native object, and calls through it then throw a null reference
 * exception.
 */
#include "Runtime/Mono/BehaviourBindings.h"

#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Tests/Runtime/Export/ObjectModelTestSupport.h"

using namespace ExportTest;
using Vorna::Component;
using Vorna::GameObject;

namespace
{
class BehaviourCallsTest : public ObjectModelTest
{
};

TEST_F(BehaviourCallsTest, AnyNonZeroValueEnablesAndReadsBackAsOne)
{
    GameObject* gameObject = NewActive("Switch");
    Component* camera = AddComponent(*gameObject, 20);
    ASSERT_NE(nullptr, camera);
    Behaviour* behaviour = static_cast<Behaviour*>(camera);
    struct Case
    {
        unsigned char value;
        bool enabled;
    };
    // Raw bytes are passed instead of a proper boolean. 2 and 255 both have to enable the
    // behaviour and be read back as exactly 1; the zeros in between make sure that a real change
    // is seen.
    const Case cases[] = { { 0, false }, { 2, true }, { 0, false }, { 255, true }, { 1, true } };
    for (Case c : cases)
    {
        Call("SetEnabledRaw", { Wrap(camera), &c.value });
        EXPECT_EQ(c.enabled, behaviour->GetEnabled()) << int(c.value);
        MonoObject* read = Call("GetEnabledRaw", { Wrap(camera) });
        ASSERT_NE(nullptr, read);
        EXPECT_EQ(c.enabled ? 1 : 0, *static_cast<unsigned char*>(mono_object_unbox(read))) << int(c.value);
    }
    MonoBoolean off = 0;
    EXPECT_EQ("done", CallText("SetEnabled", { Wrap(camera), &off }));
    EXPECT_EQ("false", CallText("Enabled", { Wrap(camera) }));
    // Pinned before the native object goes, so there is still a wrapper to call through. Reading
    // and writing both have to throw.
    PinnedObject dead(Wrap(camera));
    DestroyObjectImmediate(camera);
    EXPECT_EQ("System.NullReferenceException|", CallText("Enabled", { dead.Get() }));
    EXPECT_EQ("System.NullReferenceException|", CallText("SetEnabled", { dead.Get(), &off }));
}

TEST_F(BehaviourCallsTest, DestroyDisablesAtOnceAndRemovesAtTheNextFrame)
{
    GameObject* gameObject = NewActive("Doomed");
    MonoBehaviour* behaviour = CastByClassID<MonoBehaviour>(AddComponent(*gameObject, 114, Script("Listener")));
    ASSERT_NE(nullptr, behaviour);
    // The ID is taken while the behaviour exists, because after the frame the pointer must not be
    // followed and the lookup goes by ID.
    const SInt32 id = behaviour->GetInstanceID();
    PinnedObject wrapper(behaviour->GetInstance());
    EXPECT_EQ("false", CallText("DestroyAndRead", { wrapper.Get() }));
    EXPECT_EQ(behaviour, InstanceIDToObject(id));
    EXPECT_FALSE(behaviour->GetEnabled());
    RunFrame();
    EXPECT_EQ(nullptr, InstanceIDToObject(id));
    EXPECT_EQ("System.NullReferenceException|", CallText("Enabled", { wrapper.Get() }));
}

TEST_F(BehaviourCallsTest, DestroyingAGameObjectDisablesItsAndItsChildrensBehaviours)
{
    GameObject* parent = NewActive("Parent");
    GameObject* child = NewChild(parent, "Child", { 4 });
    GameObject* grandchild = NewChild(child, "Grandchild", { 4 });
    Behaviour* own = static_cast<Behaviour*>(AddComponent(*parent, 20));
    Behaviour* childs = static_cast<Behaviour*>(AddComponent(*child, 20));
    Behaviour* deeper = static_cast<Behaviour*>(AddComponent(*grandchild, 20));
    const SInt32 id = parent->GetInstanceID();
    float now = 0.0f;
    EXPECT_EQ("done", CallText("DestroyLater", { Wrap(parent), &now }));
    // Disabling reaches the object and its direct child, but not the grandchild, which is still
    // enabled before the frame runs. Even with a delay of 0 the parent can still be found until
    // then.
    EXPECT_FALSE(own->GetEnabled());
    EXPECT_FALSE(childs->GetEnabled());
    EXPECT_TRUE(deeper->GetEnabled());
    EXPECT_NE(nullptr, InstanceIDToObject(id));
    RunFrame();
    EXPECT_EQ(nullptr, InstanceIDToObject(id));
}
} // namespace
