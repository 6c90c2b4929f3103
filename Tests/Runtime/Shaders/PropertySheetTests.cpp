/*
 * Exercises a sheet that stores floats, vectors, matrices and textures by name, where each texture
 * property also keeps two derived vectors, under its name with _ST and with _TexelSize added.
 * Textures and environments are linked both ways: a sheet's environment refers to the texture, and
 * the texture lists the environments that use it. Changes to a texture therefore travel through
 * that list to the sheets and on to their owning materials. Several tests follow these links
 * through copying, release and destruction, since a stale one would point at freed memory.
 */
#include "Runtime/Shaders/PropertySheet.h"

#include <gtest/gtest.h>

#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Tests/Runtime/Shaders/ShaderPropertyTestSupport.h"

namespace
{
using Lumaform::PropertySheet;

// Filled by the hook function and shared by the whole process, so a test that counts entries has
// to clear it first.
std::vector<Vorna::Material*> s_Changed;
void RecordChanged(Vorna::Material* material)
{
    s_Changed.push_back(material);
}

void ExpectVector(const Vector4f& v, float x, float y, float z, float w)
{
    EXPECT_FLOAT_EQ(x, v.x);
    EXPECT_FLOAT_EQ(y, v.y);
    EXPECT_FLOAT_EQ(z, v.z);
    EXPECT_FLOAT_EQ(w, v.w);
}

class PropertySheetTest : public ShaderPropertyTest
{
};

TEST_F(PropertySheetTest, SettersTellCreatedFromOverwritten)
{
    PropertySheet sheet;
    FastPropertyName n = PropertyName("_Shininess");
    EXPECT_TRUE(sheet.SetFloat(n, 1.0f));
    EXPECT_FALSE(sheet.SetFloat(n, 2.0f));
    EXPECT_FLOAT_EQ(2.0f, *sheet.GetFloat(n));
    EXPECT_TRUE(sheet.SetVector(PropertyName("_Color"), Vector4f(1, 2, 3, 4)));
    // Both vector setters write to the same entry, so the second reports an overwrite and not a
    // creation.
    EXPECT_FALSE(sheet.SetVectorComponents(PropertyName("_Color"), 5, 6, 7, 8));
    ExpectVector(*sheet.GetVector(PropertyName("_Color")), 5, 6, 7, 8);
    Matrix4x4f m;
    m.SetIdentity();
    EXPECT_TRUE(sheet.SetMatrix(PropertyName("_Rot"), m));
    EXPECT_FALSE(sheet.SetMatrix(PropertyName("_Rot"), m));
}

TEST_F(PropertySheetTest, AbsentNamesReadSharedDefaultsWithoutInserting)
{
    PropertySheet sheet;
    FastPropertyName n = PropertyName("_Missing");
    // Absent floats and vectors give a pointer to a shared default, so the result can be
    // dereferenced at once. Absent matrices and textures give null and have to be checked.
    EXPECT_EQ(0.0f, *sheet.GetFloat(n));
    ExpectVector(*sheet.GetVector(n), 0, 0, 0, 0);
    EXPECT_EQ(nullptr, sheet.GetMatrix(n));
    EXPECT_EQ(nullptr, sheet.GetTexEnv(n));
    EXPECT_FALSE(sheet.HasProperty(n));
    EXPECT_TRUE(sheet.GetFloatsMap().empty());
    EXPECT_TRUE(sheet.GetVectorsMap().empty());
    // Two sheets share one zero vector.
    PropertySheet other;
    EXPECT_EQ(sheet.GetVector(n), other.GetVector(n));
}

TEST_F(PropertySheetTest, VectorComponentOnAbsentNameStartsFromZeros)
{
    PropertySheet sheet;
    FastPropertyName n = PropertyName("_Tint");
    // The absent vector starts as 0, 0, 0, 0 and only component 2 changes; the next call then
    // builds on the stored value.
    sheet.SetVectorComponent(n, 2, 5.0f);
    ExpectVector(*sheet.GetVector(n), 0, 0, 5, 0);
    sheet.SetVectorComponent(n, 0, 1.0f);
    ExpectVector(*sheet.GetVector(n), 1, 0, 5, 0);
    // Indices outside 0 to 3 are ignored, so neither 9 shows up.
    sheet.SetVectorComponent(n, 4, 9.0f);
    sheet.SetVectorComponent(n, -1, 9.0f);
    ExpectVector(*sheet.GetVector(n), 1, 0, 5, 0);
}

TEST_F(PropertySheetTest, HasPropertyCoversEveryKind)
{
    PropertySheet sheet;
    sheet.SetFloat(PropertyName("_F"), 1);
    sheet.SetVector(PropertyName("_V"), Vector4f());
    sheet.SetMatrix(PropertyName("_M"), Matrix4x4f());
    // Setting a null texture still creates the property, so the name counts as present.
    sheet.SetTexture(PropertyName("_T"), nullptr);
    for (const char* name : {"_F", "_V", "_M", "_T"})
        EXPECT_TRUE(sheet.HasProperty(PropertyName(name))) << name;
}

TEST_F(PropertySheetTest, ColorNamesAndOwnerAreKept)
{
    PropertySheet sheet;
    sheet.AddColorProperty(PropertyName("_Color"));
    EXPECT_TRUE(sheet.IsColorProperty(PropertyName("_Color")));
    EXPECT_FALSE(sheet.IsColorProperty(PropertyName("_Other")));
    // A made-up address that is only compared here.
    Vorna::Material* owner = reinterpret_cast<Vorna::Material*>(0x1000);
    sheet.SetOwner(owner);
    PropertySheet copy(sheet);
    EXPECT_TRUE(copy.IsColorProperty(PropertyName("_Color")));
    // A copy keeps the colour names but belongs to no material, and its reference count starts at
    // 1 instead of following the source's.
    EXPECT_EQ(nullptr, copy.GetOwner());
    EXPECT_EQ(owner, sheet.GetOwner());
    EXPECT_EQ(1, copy.GetRefCount());
}

TEST_F(PropertySheetTest, CopyHasItsOwnEnvironmentListedBesideTheSource)
{
    FakeTexture texture(7);
    // Both sheets live on the heap so that Release can end each at a chosen moment and the
    // texture's list can be looked at in between.
    PropertySheet* source = new PropertySheet();
    FastPropertyName mainTex = PropertyName("_MainTex");
    source->SetTexture(mainTex, &texture);
    source->SetTextureScale(mainTex, 2.0f, 2.0f);
    // The _ST vector holds the scale in x and y and the offset in z and w.
    ExpectVector(*source->GetVector(PropertyName("_MainTex_ST")), 2, 2, 0, 0);

    PropertySheet* copy = new PropertySheet(*source);
    ExpectVector(*copy->GetVector(PropertyName("_MainTex_ST")), 2, 2, 0, 0);
    TexEnv* copyEnv = copy->GetTexEnv(mainTex);
    ASSERT_NE(nullptr, copyEnv);
    EXPECT_NE(source->GetTexEnv(mainTex), copyEnv);
    EXPECT_EQ(copy, copyEnv->GetOwnerSheet());
    EXPECT_FLOAT_EQ(2.0f, copyEnv->GetScaleX());
    // The copy's vector is its own.
    EXPECT_EQ(copy->GetTextureProperty(mainTex)->scaleOffset, copy->GetVector(PropertyName("_MainTex_ST")));
    EXPECT_NE(source->GetTextureProperty(mainTex)->scaleOffset, copy->GetTextureProperty(mainTex)->scaleOffset);

    // Listed just before the source's environment.
    ASSERT_EQ(2u, texture.GetTexEnvs().size());
    EXPECT_EQ(copyEnv, texture.GetTexEnvs().front().GetData());
    EXPECT_EQ(source->GetTexEnv(mainTex), texture.GetTexEnvs().back().GetData());

    // Each release takes just that sheet's environment off the texture's list, and the last one
    // leaves it empty.
    copy->Release();
    ASSERT_EQ(1u, texture.GetTexEnvs().size());
    EXPECT_EQ(source->GetTexEnv(mainTex), texture.GetTexEnvs().front().GetData());
    source->Release();
    EXPECT_TRUE(texture.GetTexEnvs().empty());
}

TEST_F(PropertySheetTest, TextureThatDiesUnlinksItsEnvironments)
{
    PropertySheet sheet;
    FakeTexture* texture = new FakeTexture(3);
    sheet.SetTexture(PropertyName("_MainTex"), texture);
    PropertySheet copy(sheet);
    // The texture goes first while two environments are still listed, so its destructor has to
    // unlink both.
    delete texture;
    EXPECT_FALSE(sheet.GetTexEnv(PropertyName("_MainTex"))->IsListed());
    EXPECT_FALSE(copy.GetTexEnv(PropertyName("_MainTex"))->IsListed());
    // The sheets' destruction then touches no freed memory (checked by the sanitizer builds).
}

TEST_F(PropertySheetTest, LerpMovesOnlyWhatTheStartSheetHas)
{
    PropertySheet start, end, target;
    start.SetFloat(PropertyName("_A"), 0.0f);
    end.SetFloat(PropertyName("_A"), 8.0f);
    start.SetVector(PropertyName("_V"), Vector4f(0, 4, 8, 0));
    end.SetVector(PropertyName("_V"), Vector4f(4, 0, 8, 4));
    start.SetFloat(PropertyName("_OnlyStart"), 4.0f);
    end.SetFloat(PropertyName("_OnlyEnd"), 5.0f);
    target.SetFloat(PropertyName("_OnlyEnd"), 1.0f);
    // At 0.25, _A goes from 0 to 8 and gives 2, and _V gives 0 to 4 = 1, 4 to 0 = 3, 8 to 8 = 8
    // and 0 to 4 = 1. _OnlyStart goes from 4 towards 0 and gives 3. The target's _OnlyEnd keeps
    // its 1, because the start sheet does not have that name.
    target.LerpProperties(start, end, 0.25f);
    EXPECT_FLOAT_EQ(2.0f, *target.GetFloat(PropertyName("_A")));
    ExpectVector(*target.GetVector(PropertyName("_V")), 1, 3, 8, 1);
    EXPECT_FLOAT_EQ(3.0f, *target.GetFloat(PropertyName("_OnlyStart"))); // absent at the end counts as 0
    EXPECT_FLOAT_EQ(1.0f, *target.GetFloat(PropertyName("_OnlyEnd")));
}

TEST_F(PropertySheetTest, MemoryUsageCountsEntriesBySize)
{
    PropertySheet sheet;
    int empty = sheet.GetMemoryUsage();
    EXPECT_EQ((int)sizeof(PropertySheet), empty);
    sheet.SetFloat(PropertyName("_F"), 1);
    sheet.SetMatrix(PropertyName("_M"), Matrix4x4f());
    sheet.AddColorProperty(PropertyName("_C"));
    // The float entry adds 8 bytes, the matrix entry 68 (sixteen floats take 64 of them) and the
    // colour name 8.
    EXPECT_EQ(empty + 8 + 68 + 8, sheet.GetMemoryUsage());
    sheet.SetTexture(PropertyName("_T"), nullptr); // the entry and its two vectors
    // The texture entry adds 16 bytes and its _ST and _TexelSize vectors 20 each, so 56 more.
    EXPECT_EQ(empty + 8 + 68 + 8 + 16 + 2 * 20, sheet.GetMemoryUsage());
}

TEST_F(PropertySheetTest, TextureVectorsFollowTheTextureAndItsPlacement)
{
    FakeTexture texture(5);
    texture.uvScaleX = 0.5f;
    texture.uvScaleY = 0.75f;
    PropertySheet sheet;
    FastPropertyName n = PropertyName("_MainTex");
    TexEnv* env = sheet.SetTexture(n, &texture);
    ExpectVector(*sheet.GetVector(PropertyName("_MainTex_ST")), 0.5f, 0.75f, 0, 0);
    // The texture is 64 by 32: x and y hold the size of one texel, z and w the size in pixels.
    ExpectVector(*sheet.GetVector(PropertyName("_MainTex_TexelSize")), 1.0f / 64, 1.0f / 32, 64, 32);
    EXPECT_EQ(5u, env->GetEffectiveTextureID().m_ID);

    sheet.SetTextureScale(n, 2.0f, 4.0f);
    sheet.SetTextureOffset(n, 0.25f, 0.5f);
    // The scale is multiplied by the texture's UV scale, 2 * 0.5 = 1 and 4 * 0.75 = 3, while the
    // offset is passed on unscaled.
    ExpectVector(*sheet.GetVector(PropertyName("_MainTex_ST")), 1.0f, 3.0f, 0.25f, 0.5f);
    // Component 1 is the y scale, so the vector shows 2 * 0.75 = 1.5, and component 3 is the y
    // offset.
    sheet.SetTextureScaleOffsetComponent(n, 1, 2.0f);
    sheet.SetTextureScaleOffsetComponent(n, 3, 0.125f);
    ExpectVector(*sheet.GetVector(PropertyName("_MainTex_ST")), 1.0f, 1.5f, 0.25f, 0.125f);
    // Rotation is kept in the environment alone and leaves the _ST vector as it was.
    sheet.SetTextureRotation(n, 45.0f);
    ExpectVector(*sheet.GetVector(PropertyName("_MainTex_ST")), 1.0f, 1.5f, 0.25f, 0.125f);
    EXPECT_FLOAT_EQ(45.0f, env->GetRotation());

    // No texture: both vectors go back to their neutral values, placement kept.
    sheet.SetTexture(n, nullptr);
    ExpectVector(*sheet.GetVector(PropertyName("_MainTex_ST")), 1, 1, 0, 0);
    ExpectVector(*sheet.GetVector(PropertyName("_MainTex_TexelSize")), 1, 1, 1, 1);
    EXPECT_EQ(0u, env->GetTextureID().m_ID);
    EXPECT_FALSE(env->IsListed());
}

TEST_F(PropertySheetTest, TextureSettersCreateTheProperty)
{
    PropertySheet sheet;
    // No texture was ever set, yet the offset creates the property, gives both vectors their
    // neutral values and still shows in z.
    sheet.SetTextureOffset(PropertyName("_Detail"), 0.5f, 0.0f);
    ASSERT_NE(nullptr, sheet.GetTexEnv(PropertyName("_Detail")));
    ExpectVector(*sheet.GetVector(PropertyName("_Detail_ST")), 1, 1, 0.5f, 0);
    ExpectVector(*sheet.GetVector(PropertyName("_Detail_TexelSize")), 1, 1, 1, 1);
    // Asking for the property again returns the same entry and does not replace it.
    EXPECT_EQ(&sheet.GetOrCreateTextureProperty(PropertyName("_Detail")), sheet.GetTextureProperty(PropertyName("_Detail")));
}

TEST_F(PropertySheetTest, PlacementIsAppliedAfterTheTexture)
{
    FakeTexture texture(5);
    PropertySheet sheet;
    TexEnv* env = sheet.SetTextureWithPlacement(PropertyName("_MainTex"), &texture, 2, 3, 0.5f, 0.25f, 0.5f, 0.5f, 0);
    EXPECT_FLOAT_EQ(2.0f, env->GetScaleX());
    EXPECT_FLOAT_EQ(0.25f, env->GetOffsetY());
    ExpectVector(*sheet.GetVector(PropertyName("_MainTex_ST")), 2, 3, 0.5f, 0.25f);
    // With a null texture the new placement is not applied: the vector goes neutral and the
    // environment keeps the scale of 2 from the first call, not 4.
    sheet.SetTextureWithPlacement(PropertyName("_MainTex"), nullptr, 4, 4, 1, 1, 0, 0, 0);
    ExpectVector(*sheet.GetVector(PropertyName("_MainTex_ST")), 1, 1, 0, 0);
    EXPECT_FLOAT_EQ(2.0f, env->GetScaleX());
}

TEST_F(PropertySheetTest, UVScaleChangeReachesEverySheetAndMarksOwners)
{
    s_Changed.clear();
    // The hook is global and is set back to null at the end, so later tests do not record into
    // s_Changed.
    SetMaterialChangedHook(&RecordChanged);
    FakeTexture texture(9);
    PropertySheet a, b, unowned;
    // Made-up addresses; the hook only stores them for comparison.
    Vorna::Material* ownerA = reinterpret_cast<Vorna::Material*>(0x10);
    Vorna::Material* ownerB = reinterpret_cast<Vorna::Material*>(0x20);
    a.SetOwner(ownerA);
    b.SetOwner(ownerB);
    FastPropertyName n = PropertyName("_MainTex");
    a.SetTexture(n, &texture);
    b.SetTexture(n, &texture);
    b.SetTextureScale(n, 2.0f, 2.0f);
    unowned.SetTexture(n, &texture);

    // One call reaches the environments of all three sheets. Each recomputes its vector from its
    // own scale, so b gets 2 * 0.5 = 1 and 2 * 0.25 = 0.5.
    texture.NotifyUVScaleChanged(0.5f, 0.25f);
    ExpectVector(*a.GetVector(PropertyName("_MainTex_ST")), 0.5f, 0.25f, 0, 0);
    ExpectVector(*b.GetVector(PropertyName("_MainTex_ST")), 1.0f, 0.5f, 0, 0);
    ExpectVector(*unowned.GetVector(PropertyName("_MainTex_ST")), 0.5f, 0.25f, 0, 0);
    // The sheet without an owner was updated as well but had no material to report, so there are
    // two entries for three sheets.
    ASSERT_EQ(2u, s_Changed.size());
    EXPECT_EQ(ownerA, s_Changed[0]);
    EXPECT_EQ(ownerB, s_Changed[1]);

    texture.NotifyMipBiasChanged(-0.5f);
    EXPECT_FLOAT_EQ(-0.5f, a.GetTexEnv(n)->GetMipBias());
    // The mip bias change reports the two owners again: 2 + 2 = 4.
    EXPECT_EQ(4u, s_Changed.size());
    SetMaterialChangedHook(nullptr);
}

TEST_F(PropertySheetTest, BuiltinDerivedNamesPointIntoTheDevice)
{
    FakeTexture texture(4);
    PropertySheet sheet;
    FastPropertyName white = PropertyName("white");
    sheet.SetTexture(white, &texture);
    int index = -1;
    // The derived name is itself a built-in vector, so the property points at the device's storage
    // and setting the texture writes there.
    ASSERT_TRUE(FindBuiltinVector("white_TexelSize", &index));
    const Vector4f& deviceValue = m_Device.device.GetBuiltinParamValues().GetVectorParam(index);
    EXPECT_EQ(&deviceValue, sheet.GetTextureProperty(white)->texelSize);
    ExpectVector(deviceValue, 1.0f / 64, 1.0f / 32, 64, 32);
    // The scale-offset name is not built in, so it lives in the sheet.
    EXPECT_EQ(sheet.GetVector(PropertyName("white_ST")), sheet.GetTextureProperty(white)->scaleOffset);
    PropertySheet copy(sheet);
    // In a copy this pointer must stay on the device's value, unlike pointers to vectors a sheet
    // stores itself, which move to the copy's own storage.
    EXPECT_EQ(&deviceValue, copy.GetTextureProperty(white)->texelSize);
}

TEST_F(PropertySheetTest, DimensionMismatchLogsBothMessagesAndStaysAssigned)
{
    FakeTexture cube(11, 4);
    PropertySheet sheet;
    FastPropertyName n = PropertyName("_MainTex");
    // The expected dimension has to be in place before the assignment, as that is when the two are
    // compared.
    sheet.GetOrCreateTextureProperty(n).texEnv->SetExpectedDimension(2);
    TexEnv* env = sheet.SetTexture(n, &cube);
    ASSERT_EQ(2u, Logged().size());
    EXPECT_EQ("Error assigning cubemap texture to 2D texture property: Dimensions must match", Logged()[0]);
    EXPECT_EQ("Error assigning cubemap texture to 2D texture property '_MainTex': Dimensions must match", Logged()[1]);
    // The mismatch is only logged: the cube's id and dimension are stored all the same.
    EXPECT_EQ(11u, env->GetTextureID().m_ID);
    EXPECT_EQ(4, env->GetDimension());

    Logged().clear();
    FakeTexture flat(12, 2);
    sheet.SetTexture(n, &flat);
    // This property was never given an expected dimension, so it takes the cube without a message.
    sheet.SetTexture(PropertyName("_Any"), &cube);
    EXPECT_TRUE(Logged().empty());
}

} // namespace
