#include <gtest/gtest.h>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/CurveBinding.h"
#include "Runtime/Graphics/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoScript.h"
#include "Tests/Runtime/Animation/AnimationScriptSupport.h"

namespace
{
TEST_F(AnimationScriptTest, AScriptFloatFieldTakesEveryStoreWhileItsUpdateCollectsEachFrame)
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
