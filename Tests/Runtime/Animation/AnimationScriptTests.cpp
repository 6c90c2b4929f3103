/*
 * Runs animation against live script objects inside the frame loop. One test binds a curve to a
 * float field of a script and stores a new value before each frame, then reads back what the
 * script saw. The other takes the script-side wrapper of an animation state and checks that
 * destroying the game object clears the wrapper's native pointer. Both rely on the fixture for the
 * script runtime and the player loop.
 */
#include <gtest/gtest.h>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Animation/CurveBinding.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoScript.h"
#include "Tests/Runtime/Animation/AnimationScriptSupport.h"

namespace
{
// Looks the field up on the wrapper's class and then once on the direct parent. A class without
// the field also yields NULL, so a NULL result means "cleared" only after an earlier call has
// returned the real pointer.
void* GetValueWrapperPointerForTest(MonoObject* wrapper)
{
    MonoClassField* field = mono_class_get_field_from_name(mono_object_get_class(wrapper), "nativePointer");
    void* pointer = NULL;
    if (field == NULL)
    {
        MonoClass* base = mono_class_get_parent(mono_object_get_class(wrapper));
        field = base != NULL ? mono_class_get_field_from_name(base, "nativePointer") : NULL;
    }
    if (field != NULL)
        mono_field_get_value(wrapper, field, &pointer);
    return pointer;
}

TEST_F(AnimationScriptTest, AScriptFloatFieldTakesEveryStoreWhileItsUpdateCollectsEachFrame)
{
    Vorna::GameObject* root = NewActive("Root");
    MonoBehaviour* behaviour = AddScript(root, "CurveTarget");
    ASSERT_NE(nullptr, behaviour->GetInstance());
    const std::string path, attribute = "speed";
    // The key borrows both strings by address, so they must live at least until BindCurve has run.
    CurveBindingKey key = { &path, 114, &attribute, ScriptTest::Script("CurveTarget"), ComputeCurveBindingHash(path, attribute, 114), -1 };
    CurveBinding binding;
    Transform* transform = static_cast<Transform*>(root->QueryComponentExactType(ClassID(Transform)));
    ASSERT_TRUE(BindCurve(GetBindingTypeTreeCache(), key, *transform, binding));
    EXPECT_EQ(kBindFloat, binding.type);
    EXPECT_TRUE(binding.managedField);
    EXPECT_EQ(behaviour, binding.targetObject);

    MaterialCurveTargets noMaterials;
    for (int frame = 1; frame <= 24; ++frame)
    {
        // Multiples of 0.25 up to 6.0 are exact in a float, so the comparisons below can ask for
        // equality.
        const float value = 0.25f * frame;
        StoreFloatBinding(binding, value, noMaterials);
        EXPECT_EQ(value, ScriptTest::FieldValue<float>(behaviour->GetInstance(), "speed")) << frame;
        ScriptTest::RunFrame();
        EXPECT_EQ(value, ScriptTest::FieldValue<float>(behaviour->GetInstance(), "seen")) << frame;
    }
    EXPECT_EQ(24, ScriptTest::FieldValue<int>(behaviour->GetInstance(), "frames"));
}

TEST_F(AnimationScriptTest, AStateWrapperKeptPastItsComponentPointsAtNothing)
{
    AnimationClip* clip = NewClip("Walk", 2);
    Vorna::GameObject* root = NewActive("Holder");
    Animation* animation = AddAnimation(root, { clip });
    AnimationState* state = animation->GetState("Walk");
    ASSERT_NE(nullptr, state);
    MonoClass* klass = ScriptTest::EngineClass("AnimationState");
    ASSERT_NE(nullptr, klass);
    MonoObject* wrapper = GetOrCreateTrackedWrapper(state, klass);
    ASSERT_NE(nullptr, wrapper);
    EXPECT_EQ(wrapper, GetOrCreateTrackedWrapper(state, klass));
    // A strong handle keeps the wrapper reachable after its component is gone. The target is read
    // back through the handle afterwards, and the handle must be freed or the wrapper stays alive.
    const UInt32 handle = mono_gchandle_new(wrapper, false);
    EXPECT_EQ(state, GetValueWrapperPointerForTest(wrapper));
    DestroyGameObjectHierarchy(root);
    EXPECT_EQ(nullptr, GetValueWrapperPointerForTest(mono_gchandle_get_target(handle)));
    mono_gchandle_free(handle);
}
} // namespace
