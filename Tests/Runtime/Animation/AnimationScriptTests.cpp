#include <gtest/gtest.h>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/CurveBinding.h"
#include "Runtime/Graphics/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoBehaviourBindings.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoScript.h"
#include "Tests/Runtime/Mono/ScriptFrameTestSupport.h"

namespace
{
void RegisterAnimationScriptClasses()
{
    RegisterClass_AnimationClip();
}

::testing::Environment* const s_AnimationScriptEnvironment = ScriptTest::AddScriptFrameEnvironment(
    { { "AnimationTestScripts.dll", "Tests/Runtime/Animation/Managed", "AnimationScripts" }, &RegisterAnimationScriptClasses, nullptr, &RegisterMonoBehaviourInternalCalls });

class AnimationScriptTest : public ScriptFrameTest
{
protected:
    MonoBehaviour* AddScript(Vorna::GameObject* gameObject, const char* className)
    {
        MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(Object::CreateObjectByClassID(114, 0, kMemBaseObject, CreateAndRegister));
        behaviour->SetScript(PPtr<MonoScript>(ScriptTest::Script(className)));
        behaviour->Reset();
        gameObject->AddComponentInternal(behaviour);
        return behaviour;
    }
};

TEST_F(AnimationScriptTest, AScriptFloatFieldTakesEveryStoreWhileTheCollectorMovesItsInstance)
{
    Vorna::GameObject* root = NewActive("Root");
    MonoBehaviour* behaviour = AddScript(root, "CurveTarget");
    ASSERT_NE(nullptr, behaviour->GetInstance());
    const std::string path, attribute = "speed";
    CurveBindingKey key = { &path, 114, &attribute, ScriptTest::Script("CurveTarget"), ComputeCurveBindingHash(path, attribute, 114), -1 };
    CurveBinding binding;
    Transform* transform = static_cast<Transform*>(root->QueryComponentExactType(4));
    ASSERT_TRUE(BindCurve(GetBindingTypeTreeCache(), key, *transform, binding));
    EXPECT_EQ(kBindFloat, binding.type);
    EXPECT_TRUE(binding.managedField);
    EXPECT_EQ(behaviour, binding.targetObject);

    MaterialCurveTargets noMaterials;
    for (int frame = 1; frame <= 24; ++frame)
    {
        const float value = 0.25f * frame;
        StoreFloatBinding(binding, value, noMaterials);
        EXPECT_EQ(value, ScriptTest::FieldValue<float>(behaviour->GetInstance(), "speed")) << frame;
        ScriptTest::RunFrame();
        EXPECT_EQ(value, ScriptTest::FieldValue<float>(behaviour->GetInstance(), "seen")) << frame;
    }
    EXPECT_EQ(24, ScriptTest::FieldValue<int>(behaviour->GetInstance(), "frames"));
}
} // namespace
