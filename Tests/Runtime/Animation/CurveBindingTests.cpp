/*
 * Tests how curve keys (path, class and attribute) are hashed, resolved to a target below a root
 * transform, and then written through. Single keys go through BindCurve. Whole sets go through
 * BindAnimationCurves, which also drops keys that fail, numbers the rest, and reports the animated
 * transforms and channels. Material attributes take a route of their own, in which the binding
 * packs its data into the type word and the target pointer. Most tests share one small hierarchy
 * built by the fixture.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "Runtime/Animation/CurveBinding.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Tests/Runtime/Animation/AnimationTestSupport.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"

namespace
{
// Builds Root with the children Arm and Leg, and Hand below Arm. Root and Arm carry a probe, while
// Hand and Leg have only a transform, so a probe key on Hand has nothing to bind to.
class CurveBindingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeAnimationTestEngine();
        m_Root = NewGameObject("Root", { 4, AnimatedProbe::GetClassIDStatic() });
        m_Arm = NewChild(m_Root, "Arm", { 4, AnimatedProbe::GetClassIDStatic() });
        m_Hand = NewChild(m_Arm, "Hand", { 4 });
        NewChild(m_Root, "Leg", { 4 });
    }
    void TearDown() override { DestroyGameObjectHierarchy(m_Root); }

    // Keys borrow their texts, so the test keeps them.
    CurveBindingKey Key(const char* path, int classID, const char* attribute)
    {
        // Each text gets its own heap allocation. Growing the vector then moves only the owning
        // pointers, and the string addresses already stored in earlier keys stay valid.
        m_Texts.push_back(std::unique_ptr<std::string>(new std::string(path)));
        const std::string* p = m_Texts.back().get();
        m_Texts.push_back(std::unique_ptr<std::string>(new std::string(attribute)));
        const std::string* a = m_Texts.back().get();
        // The binding index starts at -1 and is filled in when a whole set is bound.
        CurveBindingKey key = { p, classID, a, NULL, ComputeCurveBindingHash(*p, *a, classID), -1 };
        return key;
    }
    AnimatedProbe* Probe(Vorna::GameObject* go) { return static_cast<AnimatedProbe*>(go->QueryComponentImplementation(AnimatedProbe::GetClassIDStatic())); }

    Vorna::GameObject* m_Root = nullptr;
    Vorna::GameObject* m_Arm = nullptr;
    Vorna::GameObject* m_Hand = nullptr;
    std::vector<std::unique_ptr<std::string> > m_Texts;
};

// Pins the hash to fixed numbers, so a change to the algorithm shows even if both sides of a
// lookup change together. For the byte 0xE9 the signed value is 0xFFFFFFE9; folding the top nibble
// down as 0xF0 turns E9 into 19, and clearing that nibble leaves 0x0FFFFF19.
TEST(CurveBindingHash, NamesHashLikeTheFoldedShiftAndTheKeyAvoidsTheMarkers)
{
    EXPECT_EQ(98156142u, ComputeCurveNameHash("m_LocalPosition"));
    EXPECT_EQ(206045572u, ComputeCurveNameHash("m_Enabled"));
    EXPECT_EQ(0u, ComputeCurveNameHash(""));
    // Bytes above 127 count as negative: -23 fills the top bits, which the fold then clears.
    EXPECT_EQ(0x0FFFFF19u, ComputeCurveNameHash("\xE9"));
    // The key hash is the exclusive or of the path hash, the attribute hash and the class id.
    EXPECT_EQ(ComputeCurveNameHash("Arm") ^ 98156142u ^ 4u, ComputeCurveBindingHash("Arm", "m_LocalPosition", 4));
    // Combined values of 0 and 1 are both moved to 2, while 3 passes through unchanged. Two
    // different keys can therefore share a hash, and a table must still compare the keys
    // themselves.
    EXPECT_EQ(2u, ComputeCurveBindingHash("", "", 0));
    EXPECT_EQ(2u, ComputeCurveBindingHash("", "", 1));
    EXPECT_EQ(3u, ComputeCurveBindingHash("", "", 3));
}

TEST_F(CurveBindingTest, TransformChannelsAndTypeTreeFieldsBind)
{
    Transform& root = *TransformOf(m_Root);
    CurveBinding binding;
    ASSERT_TRUE(BindCurve(GetBindingTypeTreeCache(), Key("Arm/Hand", 4, "m_LocalRotation"), root, binding));
    EXPECT_EQ(kBindTransformRotation, binding.type);
    // The binding points straight at the transform's stored rotation, so the store below needs no
    // further lookup.
    EXPECT_EQ(&TransformOf(m_Hand)->GetLocalRotationRef(), binding.target);
    StoreRotationBinding(binding, Quaternionf(0, 1, 0, 0));
    EXPECT_EQ(Quaternionf(0, 1, 0, 0), TransformOf(m_Hand)->GetLocalRotation());

    ASSERT_TRUE(BindCurve(GetBindingTypeTreeCache(), Key("", 4, "m_LocalScale"), root, binding));
    EXPECT_EQ(kBindTransformScale, binding.type);
    StoreVector3Binding(binding, Vector3f(2, 3, 4));
    EXPECT_EQ(Vector3f(2, 3, 4), root.GetLocalScale());

    // Another attribute of a transform goes through its type tree, as a float.
    ASSERT_TRUE(BindCurve(GetBindingTypeTreeCache(), Key("Arm", 4, "m_LocalPosition.y"), root, binding));
    EXPECT_EQ(kBindFloat, binding.type);
    StoreFloatBinding(binding, 7.5f, MaterialCurveTargets());
    EXPECT_EQ(7.5f, TransformOf(m_Arm)->GetLocalPosition().y);

    const int probe = AnimatedProbe::GetClassIDStatic();
    ASSERT_TRUE(BindCurve(GetBindingTypeTreeCache(), Key("Arm", probe, "m_Speed"), root, binding));
    EXPECT_EQ(kBindFloat, binding.type);
    // Besides the field address the binding keeps the owning component, here the probe on Arm and
    // not the one on Root.
    EXPECT_EQ(Probe(m_Arm), binding.targetObject);
    StoreFloatBinding(binding, -2.0f, MaterialCurveTargets());
    EXPECT_EQ(-2.0f, Probe(m_Arm)->m_Speed);
    ASSERT_TRUE(BindCurve(GetBindingTypeTreeCache(), Key("", probe, "m_Offset.z"), root, binding));
    StoreFloatBinding(binding, 4.0f, MaterialCurveTargets());
    EXPECT_EQ(4.0f, Probe(m_Root)->m_Offset.z);

    // The first two are integer fields, the third does not exist, the fourth names a whole vector
    // instead of one float, and the last names a component that a three-part vector lacks.
    for (const char* attribute : { "m_Count", "m_Raw", "m_Missing", "m_Offset", "m_Offset.w" })
        EXPECT_FALSE(BindCurve(GetBindingTypeTreeCache(), Key("", probe, attribute), root, binding)) << attribute;
    // Three ways to miss the component: no object at that path, an object without a probe, and a
    // root without a component of the requested class.
    EXPECT_FALSE(BindCurve(GetBindingTypeTreeCache(), Key("Nowhere", 4, "m_LocalRotation"), root, binding));
    EXPECT_FALSE(BindCurve(GetBindingTypeTreeCache(), Key("Arm/Hand", probe, "m_Speed"), root, binding));
    EXPECT_FALSE(BindCurve(GetBindingTypeTreeCache(), Key("", 114, "m_Speed"), root, binding));
}

// The magnitude decides, not the sign: -0.002 stores 1, whereas -0.001 and 0.0005 store 0. The cut
// therefore lies at 0.001 or above it, but below 0.002.
TEST_F(CurveBindingTest, ByteFieldsStoreOneAboveTheThreshold)
{
    const int probe = AnimatedProbe::GetClassIDStatic();
    Transform& root = *TransformOf(m_Root);
    struct Case
    {
        const char* attribute;
        float value;
        UInt8 stored;
    };
    const Case cases[] = { { "m_Enabled", 0.0005f, 0 }, { "m_Enabled", -0.002f, 1 }, { "m_Enabled", 0.5f, 1 }, { "m_Flag", 0.002f, 1 },
                           { "m_Flag", -0.001f, 0 } };
    for (const Case& c : cases)
    {
        CurveBinding binding;
        ASSERT_TRUE(BindCurve(GetBindingTypeTreeCache(), Key("", probe, c.attribute), root, binding)) << c.attribute;
        EXPECT_EQ(kBindFloatToBool, binding.type);
        *static_cast<UInt8*>(binding.target) = 7;
        // The byte holds 7 at this point, which is neither expected result, so a store that wrote
        // nothing would fail the check below.
        StoreFloatBinding(binding, c.value, MaterialCurveTargets());
        EXPECT_EQ(c.stored, *static_cast<UInt8*>(binding.target)) << c.attribute << " " << c.value;
    }
}

// Seven keys go in and the repeated position key is dropped, leaving six. The integer field and
// the unknown path then fail to bind, leaving four keys that must be numbered 0 to 3 without gaps.
TEST_F(CurveBindingTest, KeysThatDoNotBindLeaveTheSetAndTheOthersAreRenumbered)
{
    const int probe = AnimatedProbe::GetClassIDStatic();
    CurveBindingKeySet keys;
    const CurveBindingKey all[] = { Key("Arm", 4, "m_LocalPosition"), Key("", probe, "m_Count"),     Key("Arm", probe, "m_Speed"),
                                    Key("Nowhere", 4, "m_LocalScale"), Key("", probe, "m_Enabled"),  Key("Arm/Hand", 4, "m_LocalRotation"),
                                    Key("Arm", 4, "m_LocalPosition") };
    for (const CurveBindingKey& key : all)
        keys.Insert(key);
    EXPECT_EQ(6u, keys.size());

    CurveBindings bindings;
    MaterialCurveTargets materials;
    // The output list and the channel mask start with junk, which shows that binding replaces them
    // and does not add to them.
    AnimatedTransforms transforms(3, nullptr);
    int channels = 99;
    BindAnimationCurves(GetBindingTypeTreeCache(), keys, *TransformOf(m_Root), bindings, materials, transforms, channels);
    ASSERT_EQ(4u, keys.size());
    ASSERT_EQ(4u, bindings.size());
    std::vector<int> indices;
    keys.ForEach([&](const CurveBindingKey& key) {
        indices.push_back(key.bindingIndex);
        // Each surviving key must lead to its own binding. A numbering that was dense but shifted
        // would pass the index check further down and fail here.
        const CurveBinding& binding = bindings[key.bindingIndex];
        if (*key.attribute == "m_Speed")
        {
            EXPECT_EQ(&Probe(m_Arm)->m_Speed, binding.target);
        }
        if (*key.attribute == "m_LocalRotation")
        {
            EXPECT_EQ(&TransformOf(m_Hand)->GetLocalRotationRef(), binding.target);
        }
        if (*key.attribute == "m_Enabled")
        {
            EXPECT_EQ(kBindFloatToBool, binding.type);
        }
    });
    // The order in which the set is walked is not what is being tested, so the indices are sorted
    // before comparing.
    std::sort(indices.begin(), indices.end());
    EXPECT_EQ((std::vector<int> { 0, 1, 2, 3 }), indices);
    // In table order: position, speed, enabled, rotation.
    EXPECT_EQ(kBindTransformPosition, bindings[0].type);
    EXPECT_EQ(kBindTransformRotation, bindings[3].type);
    // Only the position and rotation keys contribute channel bits. The speed and enabled curves
    // touch no transform channel.
    EXPECT_EQ(kPositionChannel | kRotationChannel, channels);
    // Hand is animated too, but it lies below Arm, so Arm alone stands for both.
    ASSERT_EQ(1u, transforms.size());
    EXPECT_EQ(TransformOf(m_Arm), transforms[0]);
}

// Covers how the list of animated transforms is reduced: an animated ancestor absorbs everything
// below it, whereas separate branches each keep their topmost transform.
TEST_F(CurveBindingTest, ARootCurveMakesTheRootTheOnlyAnimatedTransform)
{
    CurveBindingKeySet keys;
    keys.Insert(Key("Arm", 4, "m_LocalScale"));
    keys.Insert(Key("", 4, "m_LocalRotation"));
    keys.Insert(Key("Leg", 4, "m_LocalPosition"));
    CurveBindings bindings;
    MaterialCurveTargets materials;
    AnimatedTransforms transforms;
    int channels = 0;
    BindAnimationCurves(GetBindingTypeTreeCache(), keys, *TransformOf(m_Root), bindings, materials, transforms, channels);
    // The list shrinks to the root, but the mask still gathers channels from all three keys,
    // including those on Arm and Leg.
    EXPECT_EQ((AnimatedTransforms { TransformOf(m_Root) }), transforms);
    EXPECT_EQ(kPositionChannel | kRotationChannel | kScaleChannel, channels);

    // Without the root curve the topmost transforms of each branch.
    CurveBindingKeySet branches;
    // Hand goes in before its parent, so the reduction must not depend on ancestors being seen
    // first.
    branches.Insert(Key("Arm/Hand", 4, "m_LocalScale"));
    branches.Insert(Key("Arm", 4, "m_LocalRotation"));
    branches.Insert(Key("Leg", 4, "m_LocalPosition"));
    BindAnimationCurves(GetBindingTypeTreeCache(), branches, *TransformOf(m_Root), bindings, materials, transforms, channels);
    ASSERT_EQ(2u, transforms.size());
    EXPECT_EQ(TransformOf(m_Arm), transforms[0]);
    EXPECT_EQ("Leg", std::string(transforms[1]->GetName()));

    // Neither key can bind. The containers still hold the results of the previous call, so this
    // also shows that a set with no valid key empties them and resets the mask.
    CurveBindingKeySet none;
    none.Insert(Key("Nowhere", 4, "m_LocalScale"));
    none.Insert(Key("", AnimatedProbe::GetClassIDStatic(), "m_Count"));
    BindAnimationCurves(GetBindingTypeTreeCache(), none, *TransformOf(m_Root), bindings, materials, transforms, channels);
    EXPECT_EQ(0u, none.size());
    EXPECT_TRUE(bindings.empty());
    EXPECT_TRUE(transforms.empty());
    EXPECT_EQ(0, channels);
}

// A material binding has no address to write to. Its type word carries the kind, the property
// index and the component, and its target carries the material index.
TEST_F(CurveBindingTest, MaterialAttributesPackKindPropertyAndComponent)
{
    struct Case
    {
        const char* attribute;
        int materialIndex;
        int kind;
        int component;
    };
    // Colour and vector letters map to 0 through 3, so ".z" is 2 and ".a" is 3. Scale and offset
    // share one four-part value with scale first, which makes "scale.y" 1, "offset.x" 2 and
    // "offset.y" 3. Without a bracketed number the material index is 0.
    const Case cases[] = {
        { "[2]._Color.a", 2, kBindMaterialColorComponent, 3 },   { "_Glossiness", 0, kBindMaterialFloat, 0 },
        { "_Color.r", 0, kBindMaterialColorComponent, 0 },       { "_MainTex.rotation", 0, kBindMaterialTextureRotation, 0 },
        { "_MainTex.r", 0, kBindMaterialColorComponent, 0 },     { "_Vector.z", 0, kBindMaterialColorComponent, 2 },
        { "_MainTex.scale.y", 0, kBindMaterialScaleOffsetComponent, 1 },
        { "_MainTex.offset.x", 0, kBindMaterialScaleOffsetComponent, 2 },
        { "[12]._MainTex.offset.y", 12, kBindMaterialScaleOffsetComponent, 3 },
    };
    // A transform is enough here, since binding a material attribute reads the text and leaves the
    // component's materials alone.
    Vorna::Component& renderer = *TransformOf(m_Root);
    for (const Case& c : cases)
    {
        CurveBinding binding;
        ASSERT_TRUE(BindCurveToComponent(GetBindingTypeTreeCache(), 21, renderer, c.attribute, binding)) << c.attribute;
        // Material types lie above the plain ones, so the two groups can be told apart by
        // comparing the type word.
        EXPECT_GT(binding.type, kBindFloatToBool) << c.attribute;
        EXPECT_EQ(c.kind, MaterialBindingKind(binding.type)) << c.attribute;
        EXPECT_EQ(c.component, MaterialBindingComponent(binding.type)) << c.attribute;
        // The target is a number stored in a pointer and must not be dereferenced.
        EXPECT_EQ(c.materialIndex, int(reinterpret_cast<intptr_t>(binding.target))) << c.attribute;
        FastPropertyName name;
        const std::string text(c.attribute);
        // Cuts out the bare property name. In "[12]._MainTex.offset.y" the first dot is at 4, so
        // the name starts at 5 and runs to the dot at 13, giving "_MainTex". With no later dot the
        // rest of the text is taken.
        const size_t start = text[0] == '[' ? text.find('.') + 1 : 0;
        name.Init(text.substr(start, text.find('.', start) - start).c_str());
        EXPECT_EQ(name.index, MaterialBindingPropertyIndex(binding.type)) << c.attribute;
    }
    // A built-in name's index carries kind bits the word cannot hold.
    FastPropertyName builtin;
    builtin.Init("_WorldSpaceCameraPos");
    ASSERT_TRUE(builtin.IsBuiltin());
    // In turn: an unknown component letter, a bracket without the dot after it, a dot with no
    // component, and a built-in name with and without a component.
    for (const char* attribute : { "_Color.q", "[1]_Color", "_Color.", "_WorldSpaceCameraPos", "_WorldSpaceCameraPos.x" })
    {
        CurveBinding binding;
        EXPECT_FALSE(BindCurveToComponent(GetBindingTypeTreeCache(), 21, renderer, attribute, binding)) << attribute;
    }
}

// The two shared materials start with every colour component at 0.25, so any write that reaches
// them, or that touches a wrong component of an instance, becomes visible.
TEST_F(CurveBindingTest, MaterialStoresGoToTheRenderersOwnInstancesAndMissingIndicesStoreNothing)
{
    Vorna::GameObject* body = NewChild(m_Root, "Body", { 4, 23 });
    // The object is created with a derived renderer class and looked up by the base class id.
    Renderer* renderer = static_cast<Renderer*>(body->QueryComponentImplementation(25));
    ASSERT_NE(nullptr, renderer);
    Vorna::Material* shared[2];
    for (int i = 0; i < 2; ++i)
    {
        shared[i] = static_cast<Vorna::Material*>(Object::CreateObjectByClassID(ClassID(Material), 0, kMemBaseObject, CreateAndRegister));
        shared[i]->AwakeAfterLoad(4);
        shared[i]->SetName(i == 0 ? "Skin" : "Cloth");
    }
    renderer->SetMaterialCount(2);
    renderer->SetMaterial(PPtr<Vorna::Material>(shared[0]), 0);
    renderer->SetMaterial(PPtr<Vorna::Material>(shared[1]), 1);
    FastPropertyName color;
    color.Init("_Color");
    shared[0]->SetColor(color, ColorRGBAf(0.25f, 0.25f, 0.25f, 0.25f));
    shared[1]->SetColor(color, ColorRGBAf(0.25f, 0.25f, 0.25f, 0.25f));

    CurveBindingKeySet keys;
    for (const char* attribute : { "_Color.a", "[1]._Color.r", "[3]._Color.a" })
        keys.Insert(Key("Body", 21, attribute));
    CurveBindings bindings;
    MaterialCurveTargets materials;
    AnimatedTransforms transforms;
    int channels = 0;
    BindAnimationCurves(GetBindingTypeTreeCache(), keys, *TransformOf(m_Root), bindings, materials, transforms, channels);
    // The key for index 3 binds although the renderer has only two materials. The index is checked
    // when storing, not when binding.
    ASSERT_EQ(3u, bindings.size());
    // Counted after binding, so the two extra materials found later must come from the stores.
    const size_t materialsBefore = size_t(Object::FindObjectsOfType(ClassID(Material), nullptr, false));
    keys.ForEach([&](const CurveBindingKey& key) { StoreFloatBinding(bindings[key.bindingIndex], 0.75f, materials); });

    ASSERT_EQ(2, renderer->GetMaterialCount());
    for (int i = 0; i < 2; ++i)
    {
        // The renderer's slot now holds a copy that the renderer owns. The shared material it came
        // from keeps its colour.
        Vorna::Material* instance = renderer->GetMaterial(i).Resolve();
        ASSERT_NE(shared[i], instance);
        EXPECT_EQ(std::string(shared[i]->GetName()) + " (Instance)", instance->GetName());
        EXPECT_EQ(renderer->GetInstanceID(), instance->GetOwnerInstanceID());
        EXPECT_EQ(0.25f, shared[i]->GetColor(color).a);
        EXPECT_EQ(0.25f, shared[i]->GetColor(color).r);
    }
    EXPECT_EQ(0.75f, renderer->GetMaterial(0).Resolve()->GetColor(color).a);
    EXPECT_EQ(0.25f, renderer->GetMaterial(0).Resolve()->GetColor(color).r);
    EXPECT_EQ(0.75f, renderer->GetMaterial(1).Resolve()->GetColor(color).r);
    EXPECT_EQ(0.25f, renderer->GetMaterial(1).Resolve()->GetColor(color).a);
    // Two instances and nothing for the third index.
    EXPECT_EQ(materialsBefore + 2, size_t(Object::FindObjectsOfType(ClassID(Material), nullptr, false)));

    // Later stores reuse the instances.
    keys.ForEach([&](const CurveBindingKey& key) { StoreFloatBinding(bindings[key.bindingIndex], 0.5f, materials); });
    EXPECT_EQ(materialsBefore + 2, size_t(Object::FindObjectsOfType(ClassID(Material), nullptr, false)));
    EXPECT_EQ(0.5f, renderer->GetMaterial(0).Resolve()->GetColor(color).a);
    for (int i = 0; i < 2; ++i)
    {
        // The materials are not part of the object hierarchy that TearDown destroys, so the copies
        // and the originals are destroyed here.
        DestroySingleObject(renderer->GetMaterial(i).Resolve());
        DestroySingleObject(shared[i]);
    }
}
} // namespace
