/*
 * Checks where the value of a property name comes from: the device's built-in values, the given
 * sheet, the global sheet or a default, with the chosen source reported beside the value. Built-in
 * names go straight to the device, while other names try the sheet and then the global sheet
 * before the default. Tests usually fill one source at a time and look the name up again, so each
 * step shows which source takes over. Textures add a further condition, as the dimension asked for
 * must fit.
 */
#include "Runtime/Shaders/PropertyLookups.h"

#include <gtest/gtest.h>

#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Runtime/GfxDevice/Types/TextureStage.h"
#include "Tests/Runtime/Shaders/ShaderPropertyTestSupport.h"

namespace
{
using Lumaform::PropertySheet;

class PropertyLookupsTest : public ShaderPropertyTest
{
};

TEST_F(PropertyLookupsTest, VectorSourcesInOrder)
{
    PropertySheet sheet;
    PropertySheet& global = *GetGlobalPropertySheet();
    FastPropertyName color = PropertyName("_Color");
    int source = -1;

    EXPECT_EQ(0.0f, GetVectorValue(&sheet, color.index, &source).x);
    EXPECT_EQ(kPropertySourceDefault, source);

    global.SetVector(color, Vector4f(0.5f, 0, 0, 1));
    EXPECT_EQ(0.5f, GetVectorValue(&sheet, color.index, &source).x);
    EXPECT_EQ(kPropertySourceGlobal, source);
    // A null sheet is accepted and the search goes on to the global sheet.
    EXPECT_EQ(0.5f, GetVectorValue(nullptr, color.index, &source).x);

    // The global value is still set, so this shows that the sheet is asked first.
    sheet.SetVector(color, Vector4f(0.25f, 0, 0, 1));
    EXPECT_EQ(0.25f, GetVectorValue(&sheet, color.index, &source).x);
    EXPECT_EQ(kPropertySourceSheet, source);

    // Index -1 stands for no property at all: the value is zero as for an absent name, but the
    // source is None and not Default.
    EXPECT_EQ(0.0f, GetVectorValue(&sheet, -1, &source).x);
    EXPECT_EQ(kPropertySourceNone, source);
}

TEST_F(PropertyLookupsTest, BuiltinVectorReadsTheDevice)
{
    FastPropertyName fog = PropertyName("vorna_FogColor");
    ASSERT_TRUE(fog.IsBuiltin());
    ASSERT_EQ(0x40000000, fog.index & 0xC0000000); // positive, yet built in
    // The top two bits mark the kind of built-in name; masking them off leaves the slot number in
    // the device's table.
    m_Device.device.GetBuiltinParamValues().SetVectorParam(fog.index & 0x3FFFFFFF, Vector4f(3, 4, 5, 6));
    PropertySheet sheet;
    sheet.SetVector(fog, Vector4f(9, 9, 9, 9)); // never consulted for a built-in name
    int source = -1;
    EXPECT_EQ(4.0f, GetVectorValue(&sheet, fog.index, &source).y);
    EXPECT_EQ(kPropertySourceBuiltin, source);
    // Reading a built-in vector as a float gives its x component, here 3.
    EXPECT_EQ(3.0f, GetFloatValue(&sheet, fog.index, &source));
    EXPECT_EQ(kPropertySourceBuiltin, source);
}

TEST_F(PropertyLookupsTest, FloatsAndMatrices)
{
    PropertySheet sheet;
    int source = -1;
    EXPECT_EQ(0.0f, GetFloatValue(&sheet, PropertyName("_Nowhere").index, &source));
    EXPECT_EQ(kPropertySourceDefault, source);
    GetGlobalPropertySheet()->SetFloat(PropertyName("_Glossy"), 0.75f);
    EXPECT_EQ(0.75f, GetFloatValue(&sheet, PropertyName("_Glossy").index, &source));
    EXPECT_EQ(kPropertySourceGlobal, source);

    // An absent matrix reads as identity, where absent floats and vectors read as zero.
    EXPECT_TRUE(GetMatrixValue(&sheet, PropertyName("_NoMatrix").index, &source).IsIdentity());
    EXPECT_EQ(kPropertySourceDefault, source);
    EXPECT_TRUE(GetMatrixValue(&sheet, -1, &source).IsIdentity());
    EXPECT_EQ(kPropertySourceNone, source);

    FastPropertyName builtinMatrix = PropertyName(GetBuiltinMatrixName(1));
    // Built-in matrix names are negative, and so is -1, so a sign test alone could not tell a
    // built-in matrix from no property.
    ASSERT_LT(builtinMatrix.index, 0);
    Matrix4x4f m;
    m[3] = 2.0f;
    m_Device.device.GetBuiltinParamValues().SetMatrixParam(1, m);
    EXPECT_EQ(2.0f, GetMatrixValue(&sheet, builtinMatrix.index, &source)[3]);
    EXPECT_EQ(kPropertySourceBuiltin, source);

    Matrix4x4f own;
    own[0] = 5.0f;
    // With name -1 the matrix passed in is used. A real name replaces it even if the property is
    // absent, so element 0 becomes 1 from the identity and not 5.
    EXPECT_EQ(5.0f, ResolveMatrixProperty(own, -1, &sheet)[0]);
    EXPECT_EQ(1.0f, ResolveMatrixProperty(own, PropertyName("_NoMatrix").index, &sheet)[0]);
}

TEST_F(PropertyLookupsTest, ResolvingPassValues)
{
    PropertySheet sheet;
    FastPropertyName color = PropertyName("_Color");
    // Four pairs of literal and property index for r, g, b and a, then an index for the whole
    // colour; -1 means no property.
    ColorPropertyValue whole = {{0, -1}, {0, -1}, {0, -1}, {0, -1}, color.index};
    ColorRGBAf c = ResolveColorProperty(whole, &sheet);
    EXPECT_EQ(0.0f, c.r);
    // An absent colour resolves to zero in alpha too, so it is transparent black and not opaque.
    EXPECT_EQ(0.0f, c.a);
    GetGlobalPropertySheet()->SetVector(color, Vector4f(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_FLOAT_EQ(0.4f, ResolveColorProperty(whole, &sheet).a);

    sheet.SetFloat(PropertyName("_Alpha"), 0.5f);
    // Without a whole-colour index each part resolves by itself: red and green are literals, and
    // alpha takes 0.5 from _Alpha in place of its literal 0.
    ColorPropertyValue parts = {{1, -1}, {0.25f, -1}, {0, -1}, {0, PropertyName("_Alpha").index}, -1};
    c = ResolveColorProperty(parts, &sheet);
    EXPECT_EQ(1.0f, c.r);
    EXPECT_EQ(0.25f, c.g);
    EXPECT_EQ(0.5f, c.a);
    FloatPropertyValue literal = {3.0f, -1};
    EXPECT_EQ(3.0f, ResolveFloatProperty(literal, &sheet));
}

TEST_F(PropertyLookupsTest, DeviceResolvesThroughTheRegisteredLookups)
{
    PropertySheet sheet;
    sheet.SetVector(PropertyName("_Color"), Vector4f(0.5f, 0.25f, 0.125f, 1.0f));
    ColorPropertyValue whole = {{0, -1}, {0, -1}, {0, -1}, {0, -1}, PropertyName("_Color").index};
    // The device receives an unresolved value and a sheet, so it has to look up _Color itself
    // before it can store the numbers.
    m_Device.device.SetColorFromProperty(whole, &sheet);
    EXPECT_FLOAT_EQ(0.5f, m_Device.device.GetColor()[0]);
    EXPECT_FLOAT_EQ(0.125f, m_Device.device.GetColor()[2]);
}

TEST_F(PropertyLookupsTest, TextureFallsThroughToTheGlobalThenTheDimensionDefault)
{
    // The arguments are a texture id and a dimension: 2 for the flat texture, 4 for the cube.
    FakeTexture flat(31, 2), globalCube(32, 4);
    PropertySheet sheet;
    FastPropertyName n = PropertyName("_Env");
    sheet.SetTexture(n, &flat);
    int source = -1;
    EXPECT_EQ(sheet.GetTexEnv(n), FindTexEnvForDrawing(&sheet, n.index, 2, &source));
    EXPECT_EQ(kPropertySourceSheet, source);
    // Asking for dimension 5 accepts the flat texture, so 5 does not insist on a particular
    // dimension.
    EXPECT_EQ(sheet.GetTexEnv(n), FindTexEnvForDrawing(&sheet, n.index, 5, &source));

    // The sheet's texture has dimension 2 and does not fit 4, and the global sheet has none yet,
    // so the default for 4 is returned.
    TexEnv* found = FindTexEnvForDrawing(&sheet, n.index, 4, &source);
    EXPECT_EQ(&GetDefaultTexEnv(4), found);
    EXPECT_EQ(kPropertySourceDefault, source);
    EXPECT_EQ(4, found->GetDimension());
    EXPECT_EQ(4, found->GetExpectedDimension());

    // The sheet still holds its misfitting texture, yet the search passes over it and finds the
    // global cube.
    GetGlobalPropertySheet()->SetTexture(n, &globalCube);
    EXPECT_EQ(GetGlobalPropertySheet()->GetTexEnv(n), FindTexEnvForDrawing(&sheet, n.index, 4, &source));
    EXPECT_EQ(kPropertySourceGlobal, source);

    EXPECT_EQ(&GetDefaultTexEnv(2), FindTexEnvForDrawing(&sheet, -1, 2, &source));
    // A dimension outside the known range falls back to the default for 5.
    EXPECT_EQ(&GetDefaultTexEnv(5), FindTexEnvForDrawing(&sheet, -1, 99, &source));
}

TEST_F(PropertyLookupsTest, EmptyPropertyResolvesToItsDefaultTexture)
{
    FakeTexture white(41), fallback(42);
    TexEnv* builtinWhite = m_Device.device.GetBuiltinParamValues().GetTexEnvParam(PropertyName("white").index & 0x3FFFFFFF);
    ASSERT_NE(nullptr, builtinWhite);
    builtinWhite->SetTexture(white.GetTextureID(), 2, &white, nullptr);
    GetGlobalPropertySheet()->SetTexture(PropertyName("_Fallback"), &fallback);

    PropertySheet sheet;
    // Both properties exist in the sheet but hold no texture, so the lookup follows the default
    // name instead. One leads to a built-in texture and the other to a global property, and the
    // reported source is where that second lookup ended, not the sheet.
    sheet.GetOrCreateTextureProperty(PropertyName("_MainTex")).texEnv->SetDefaultTextureName(PropertyName("white").index);
    sheet.GetOrCreateTextureProperty(PropertyName("_Detail")).texEnv->SetDefaultTextureName(PropertyName("_Fallback").index);
    int source = -1;
    EXPECT_EQ(builtinWhite, FindTexEnvForDrawing(&sheet, PropertyName("_MainTex").index, 5, &source));
    EXPECT_EQ(kPropertySourceBuiltin, source);
    EXPECT_EQ(GetGlobalPropertySheet()->GetTexEnv(PropertyName("_Fallback")),
              FindTexEnvForDrawing(&sheet, PropertyName("_Detail").index, 5, &source));
    EXPECT_EQ(kPropertySourceGlobal, source);

    // A built-in texture name reads the device's environment directly.
    EXPECT_EQ(builtinWhite, FindTexEnvForDrawing(nullptr, PropertyName("white").index, 2, &source));
    EXPECT_EQ(kPropertySourceBuiltin, source);
}

TEST_F(PropertyLookupsTest, DimensionAndTexGenOfTheFoundEnvironment)
{
    PropertySheet sheet;
    // No texture is assigned; dimension and texgen are set by hand on the environment, so the
    // values come from there.
    sheet.GetOrCreateTextureProperty(PropertyName("_Reflect")).texEnv->SetTexGen(4);
    sheet.GetTexEnv(PropertyName("_Reflect"))->SetDimension(4);
    int dimension = 0, texGen = 0;
    GetTexEnvDimensionAndTexGen(&sheet, PropertyName("_Reflect").index, dimension, texGen);
    EXPECT_EQ(4, dimension);
    EXPECT_EQ(4, texGen);
    // An absent name overwrites both outputs with -1, so the 4s from the call above do not linger.
    GetTexEnvDimensionAndTexGen(&sheet, PropertyName("_Absent").index, dimension, texGen);
    EXPECT_EQ(-1, dimension);
    EXPECT_EQ(-1, texGen);
    GetTexEnvDimensionAndTexGen(&sheet, -1, dimension, texGen);
    EXPECT_EQ(-1, dimension);
}

TEST_F(PropertyLookupsTest, StageEnvironmentTakesTheStagesMatrixName)
{
    FakeTexture texture(51);
    PropertySheet sheet;
    sheet.SetTexture(PropertyName("_MainTex"), &texture);
    TextureStage stage;
    EXPECT_EQ(0x1010000u, stage.colorCombiner);
    EXPECT_EQ(0x1050004u, stage.alphaCombiner);
    stage.textureName = PropertyName("_MainTex").index;
    TexEnv& plain = GetStageTexEnv(stage, &sheet);
    // The address matches, so the caller gets the sheet's own environment and not a copy; changes
    // made through it reach the sheet.
    EXPECT_EQ(sheet.GetTexEnv(PropertyName("_MainTex")), &plain);
    EXPECT_TRUE(plain.IsIdentity());
    // The lookup passes the stage's matrix name on to the environment, which from then on no
    // longer counts as identity.
    stage.matrixName = PropertyName("_Rotation").index;
    TexEnv& named = GetStageTexEnv(stage, &sheet);
    EXPECT_EQ(stage.matrixName, named.GetMatrixName());
    EXPECT_FALSE(named.IsIdentity());
}

} // namespace
