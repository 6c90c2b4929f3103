/*
 * Checks the texture environment, which joins a texture with its placement, its matrix and its
 * default. The tests set scale, offset, rotation or a named matrix and read back the resulting
 * matrix and identity flag. Others follow the texture ID through raw textures, named defaults and
 * the per-dimension look-up into a binding, and then into device calls. Several tests change
 * process-wide state, such as the device, the look-up hook or the capabilities, and restore it
 * before they end.
 */
#include "Runtime/Shaders/TexEnv.h"

#include <gtest/gtest.h>

#include "Runtime/Shaders/lumaform/ParsedShader.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Tests/Runtime/Shaders/ShaderPropertyTestSupport.h"

namespace
{
// Applies the matrix to a point with z = 0. Storage is column by column, so the translation is in
// elements 12 and 13.
void MapUV(const Matrix4x4f& m, float u, float v, float& outU, float& outV)
{
    outU = m[0] * u + m[4] * v + m[12];
    outV = m[1] * u + m[5] * v + m[13];
}

class TexEnvTest : public ShaderPropertyTest
{
};

TEST_F(TexEnvTest, DefaultEnvironment)
{
    TexEnv env;
    EXPECT_EQ(0, env.GetDimension());
    // A new environment holds no texture dimension yet, but accepts "any", which is 5. The two
    // values are tracked separately.
    EXPECT_EQ(5, env.GetExpectedDimension());
    EXPECT_EQ(0u, env.GetTextureID().m_ID);
    EXPECT_FALSE(env.IsListed());
    EXPECT_TRUE(env.IsIdentity());
    // -1 stands for "no name", for the matrix as well as for the default texture.
    EXPECT_EQ(-1, env.GetMatrixName());
    EXPECT_EQ(-1, env.GetDefaultTextureName());
    EXPECT_TRUE(env.GetOwnMatrix().IsIdentity());
    EXPECT_FLOAT_EQ(1.0f, env.GetUVScaleX());
}

TEST_F(TexEnvTest, FromParsedDefault)
{
    ParsedTextureDefault parsed;
    parsed.defaultName = "white";
    parsed.matrixName = "_MyMatrix";
    parsed.dimension = 4;
    parsed.texGenMode = 4;
    TexEnv env(parsed);
    EXPECT_EQ(PropertyName("white").index, env.GetDefaultTextureName());
    EXPECT_EQ(PropertyName("_MyMatrix").index, env.GetMatrixName());
    // The placement is still neutral here; the matrix name alone rules out identity, because the
    // matrix is only known at look-up time.
    EXPECT_FALSE(env.IsIdentity());
    EXPECT_EQ(4, env.GetDimension());
    EXPECT_EQ(4, env.GetExpectedDimension());
    EXPECT_EQ(4, env.GetTexGen());

    ParsedTextureDefault plain;
    plain.defaultName = "bump";
    TexEnv plainEnv(plain);
    EXPECT_EQ(-1, plainEnv.GetMatrixName());
    EXPECT_TRUE(plainEnv.IsIdentity());
}

TEST_F(TexEnvTest, ScaleAppliesThePivotButTheComponentPathDoesNot)
{
    TexEnv viaScale;
    viaScale.SetRotationPivot(0.5f, 0.5f);
    viaScale.SetScale(2.0f, 2.0f);
    // Scaling about the pivot keeps the pivot fixed, which needs a translation of 0.5 - 2 * 0.5 =
    // -0.5.
    EXPECT_FLOAT_EQ(-0.5f, viaScale.GetOwnMatrix()[12]);
    EXPECT_FLOAT_EQ(-0.5f, viaScale.GetOwnMatrix()[13]);
    EXPECT_FALSE(viaScale.IsIdentity());

    TexEnv viaComponent;
    viaComponent.SetRotationPivot(0.5f, 0.5f);
    // Components 0 and 1 are the X and Y scale. Without a rotation they go straight to the
    // diagonal, so the translation stays 0 although a pivot is set.
    viaComponent.SetScaleOffsetComponent(0, 2.0f);
    viaComponent.SetScaleOffsetComponent(1, 2.0f);
    EXPECT_FLOAT_EQ(2.0f, viaComponent.GetOwnMatrix()[0]);
    EXPECT_FLOAT_EQ(2.0f, viaComponent.GetOwnMatrix()[5]);
    EXPECT_FLOAT_EQ(0.0f, viaComponent.GetOwnMatrix()[12]);
    EXPECT_FLOAT_EQ(0.0f, viaComponent.GetOwnMatrix()[13]);
    EXPECT_FALSE(viaComponent.IsIdentity());

    // With a rotation the component path recomputes the whole matrix, pivot included.
    viaComponent.SetRotation(180.0f);
    viaComponent.SetScaleOffsetComponent(2, 0.0f);
    float u, v;
    // The pivot is the fixed point of both scaling and turning, so it must map to itself.
    MapUV(viaComponent.GetOwnMatrix(), 0.5f, 0.5f, u, v);
    EXPECT_NEAR(0.5f, u, 1e-6f);
    EXPECT_NEAR(0.5f, v, 1e-6f);
}

TEST_F(TexEnvTest, RotationAboutThePivot)
{
    struct Case { float degrees, u, v, wantU, wantV; };
    // At 90 degrees an offset (x, y) from the pivot becomes (y, -x). The corner (0, 0) is (-0.5,
    // -0.5) from the pivot, turns to (-0.5, 0.5) and lands on (0, 1).
    const Case cases[] = {
        {90.0f, 0.0f, 0.0f, 0.0f, 1.0f},
        {90.0f, 1.0f, 0.0f, 0.0f, 0.0f},
        {180.0f, 0.0f, 0.0f, 1.0f, 1.0f},
        {-90.0f, 0.0f, 0.0f, 1.0f, 0.0f},
        {0.0f, 0.25f, 0.75f, 0.25f, 0.75f},
    };
    for (const Case& c : cases)
    {
        TexEnv env;
        env.SetRotationPivot(0.5f, 0.5f);
        env.SetRotation(c.degrees);
        float u, v;
        MapUV(env.GetOwnMatrix(), c.u, c.v, u, v);
        EXPECT_NEAR(c.wantU, u, 1e-6f) << c.degrees;
        EXPECT_NEAR(c.wantV, v, 1e-6f) << c.degrees;
        EXPECT_EQ(c.degrees == 0.0f, env.IsIdentity()) << c.degrees;
    }
}

TEST_F(TexEnvTest, NearNeutralPlacementKeepsIdentity)
{
    struct Case { float sx, sy, ox, oy, rotation; bool identity; };
    // A deviation of about 0.0000005 counts as neutral, one of 0.00001 does not. Each of the last
    // three cases breaks identity through a different part: scale, offset or rotation.
    const Case cases[] = {
        {1.0000005f, 1.0f, 0.0f, 0.0f, 0.0f, true},
        {1.0f, 1.0f, 0.0000005f, -0.0000005f, 0.0000005f, true},
        {1.00001f, 1.0f, 0.0f, 0.0f, 0.0f, false},
        {1.0f, 1.0f, 0.0f, 0.00001f, 0.0f, false},
        {1.0f, 1.0f, 0.0f, 0.0f, 0.00001f, false},
    };
    for (const Case& c : cases)
    {
        TexEnv env;
        env.SetScale(c.sx, c.sy);
        env.SetOffset(c.ox, c.oy);
        env.SetRotation(c.rotation);
        EXPECT_EQ(c.identity, env.IsIdentity()) << c.sx << " " << c.oy << " " << c.rotation;
        if (c.identity)
        {
            // Exact comparison on purpose: near-neutral values are snapped, so 1.0000005 must read
            // back as exactly 1.
            EXPECT_EQ(1.0f, env.GetScaleX());
            EXPECT_EQ(0.0f, env.GetOffsetX());
        }
    }
}

TEST_F(TexEnvTest, MatrixSetAndReset)
{
    TexEnv env;
    Matrix4x4f m;
    m.SetIdentity();
    m[12] = 3.0f;
    env.SetMatrixName(PropertyName("_M").index);
    env.SetMatrix(m);
    // An explicit matrix replaces the named one, so the name is dropped and no look-up can
    // override it.
    EXPECT_EQ(-1, env.GetMatrixName());
    EXPECT_FALSE(env.IsIdentity());
    EXPECT_EQ(3.0f, env.GetOwnMatrix()[12]);
    env.SetScale(2, 2);
    // Resetting undoes the explicit matrix and the scale set after it.
    env.ResetMatrix();
    EXPECT_TRUE(env.IsIdentity());
    EXPECT_EQ(1.0f, env.GetScaleX());
    EXPECT_TRUE(env.GetOwnMatrix().IsIdentity());
}

TEST_F(TexEnvTest, GetMatrixScalesWholeRowsByTheUVScale)
{
    // Declared before the sheet and so destroyed after it, because the sheet's environment is
    // linked into this texture's list.
    FakeTexture texture(3);
    texture.uvScaleX = 0.5f;
    texture.uvScaleY = 0.75f;
    Lumaform::PropertySheet sheet;
    TexEnv* env = sheet.SetTexture(PropertyName("_MainTex"), &texture);
    sheet.SetTextureOffset(PropertyName("_MainTex"), 2.0f, 4.0f);
    Matrix4x4f m;
    // Starts as the opposite of the expected result, so a flag that is never written would fail
    // the test.
    bool identity = true;
    env->GetMatrix(&sheet, m, identity);
    EXPECT_FALSE(identity);
    EXPECT_FLOAT_EQ(0.5f, m[0]);
    EXPECT_FLOAT_EQ(0.75f, m[5]);
    // The offset (2, 4) times the UV scale (0.5, 0.75) gives (1, 3).
    EXPECT_FLOAT_EQ(1.0f, m[12]); // translation scaled too
    EXPECT_FLOAT_EQ(3.0f, m[13]);
    EXPECT_FLOAT_EQ(1.0f, m[10]);

    TexEnv plain;
    // Without a matrix name no sheet is needed, so null is fine here.
    plain.GetMatrix(nullptr, m, identity);
    EXPECT_TRUE(identity);
}

TEST_F(TexEnvTest, NamedMatrixIsLookedUpAndNeverIdentity)
{
    Lumaform::PropertySheet sheet;
    Matrix4x4f own;
    own.SetIdentity();
    own[12] = 7.0f;
    sheet.SetMatrix(PropertyName("_TexMatrix"), own);
    TexEnv env;
    env.SetMatrixName(PropertyName("_TexMatrix").index);
    Matrix4x4f m;
    bool identity = true;
    env.GetMatrix(&sheet, m, identity);
    EXPECT_FALSE(identity);
    EXPECT_EQ(7.0f, m[12]);

    // A name missing from the sheet yields an identity matrix, yet the flag stays false. Callers
    // must not take the flag as a test of the matrix contents.
    env.SetMatrixName(PropertyName("_Unset").index);
    env.GetMatrix(&sheet, m, identity);
    EXPECT_TRUE(m.IsIdentity());
    EXPECT_FALSE(identity);
}

TEST_F(TexEnvTest, SetRawTextureLeavesTheTextureList)
{
    FakeTexture texture(3);
    TexEnv env;
    Vector4f st;
    env.SetTexture(texture.GetTextureID(), 2, &texture, &st);
    EXPECT_TRUE(env.IsListed());
    // A raw ID has no texture object behind it, so the environment leaves the texture's list and
    // lets go of the caller's scale-offset vector. Only the effective ID becomes 40; the ID of the
    // texture set before remains 3.
    env.SetRawTexture(TextureID(40), 2.0f, 0.5f);
    EXPECT_FALSE(env.IsListed());
    EXPECT_EQ(40u, env.GetEffectiveTextureID().m_ID);
    EXPECT_EQ(3u, env.GetTextureID().m_ID);
    EXPECT_EQ(nullptr, env.GetScaleOffsetVector());
    EXPECT_FLOAT_EQ(0.5f, env.GetUVScaleY());
}

TEST_F(TexEnvTest, TexelSizeGoesToTheOutVectorAndTheBuiltin)
{
    FakeTexture texture(3);
    texture.width = 128;
    int index = -1;
    ASSERT_TRUE(FindBuiltinVector("lightmap_TexelSize", &index));
    TexEnv env;
    Vector4f out;
    env.SetTextureAndTexelSize(&texture, &out, index);
    // The vector holds 1/width, 1/height, width and height, here 1/128, 1/32, 128 and 32. The
    // built-in parameter receives the same values.
    EXPECT_FLOAT_EQ(1.0f / 128, out.x);
    EXPECT_FLOAT_EQ(32.0f, out.w);
    EXPECT_FLOAT_EQ(128.0f, m_Device.device.GetBuiltinParamValues().GetVectorParam(index).z);
    EXPECT_EQ(3u, env.GetTextureID().m_ID);
    env.SetTextureAndTexelSize(nullptr, &out, index);
    EXPECT_EQ(0u, env.GetTextureID().m_ID);
}

TEST_F(TexEnvTest, EmptyTextureTakesTheDefaultNamesEffectiveID)
{
    FakeTexture globalTexture(21);
    GetGlobalPropertySheet()->SetTexture(PropertyName("_Fallback"), &globalTexture);
    ParsedTextureDefault parsed;
    parsed.defaultName = "_Fallback";
    TexEnv env(parsed);
    // An empty texture ID makes the environment resolve its default name, here through the global
    // sheet.
    env.SetTexture(TextureID(), 0, nullptr, nullptr);
    EXPECT_EQ(21u, env.GetEffectiveTextureID().m_ID);

    FakeTexture whiteTexture(22);
    // The built-in table is addressed by the low 30 bits of the name's index, so the upper bits
    // are masked off first.
    TexEnv* white = m_Device.device.GetBuiltinParamValues().GetTexEnvParam(PropertyName("white").index & 0x3FFFFFFF);
    ASSERT_NE(nullptr, white);
    white->SetTexture(whiteTexture.GetTextureID(), 2, &whiteTexture, nullptr);
    parsed.defaultName = "white";
    TexEnv builtinDefault(parsed);
    builtinDefault.SetTexture(TextureID(), 0, nullptr, nullptr);
    EXPECT_EQ(22u, builtinDefault.GetEffectiveTextureID().m_ID);

    TexEnv none;
    // With neither a texture nor a default name, the effective ID stays 0.
    none.SetTexture(TextureID(), 0, nullptr, nullptr);
    EXPECT_EQ(0u, none.GetEffectiveTextureID().m_ID);
}

// Encodes the requested dimension in the ID, so 104 shows that dimension 4 was asked for.
TextureID DefaultIDForDimension(int dimension)
{
    return TextureID(100 + dimension);
}

TEST_F(TexEnvTest, BindingOfAnEmptyEnvironmentUsesTheDimensionsDefault)
{
    SetDefaultTextureIDLookup(&DefaultIDForDimension);
    TexEnv env;
    env.SetExpectedDimension(4);
    env.SetTexGen(3);
    TextureBinding binding;
    env.GetBinding(PropertyName("_Cube").index, nullptr, binding);
    EXPECT_EQ(104u, binding.textureID);
    // The binding reports dimension 2, although the environment expects 4 and the ID was looked up
    // for 4.
    EXPECT_EQ(2, binding.GetDimension());
    EXPECT_EQ(3, binding.GetTexGen());
    EXPECT_TRUE(binding.IsIdentity());
    EXPECT_EQ(PropertyName("_Cube").index, binding.name);
    // The ID found while binding is also stored in the environment as its effective ID.
    EXPECT_EQ(104u, env.GetEffectiveTextureID().m_ID);
    SetDefaultTextureIDLookup(nullptr);

    // The hook is gone by now, so there is no default to fall back on and the ID stays 0.
    TexEnv unresolved;
    unresolved.GetBinding(0, nullptr, binding);
    EXPECT_EQ(0u, binding.textureID);
}

// Records the texture calls of a draw in order.
class RecordingDevice : public NullGfxDevice
{
public:
    void SetTexture(int unit, TextureID texture, TextureDimension dim) override
    {
        calls.push_back("SetTexture " + std::to_string(unit) + " " + std::to_string(texture.m_ID) + " " + std::to_string(dim));
    }
    void SetTextureTransform(int unit, TextureDimension, int texGen, bool identity, const float matrix[16]) override
    {
        // The whole-number X translation is enough to recognise the matrix, so an offset of 5
        // prints as 5.
        calls.push_back("SetTextureTransform " + std::to_string(unit) + " " + std::to_string(texGen) + " " +
                        std::to_string(identity) + " " + std::to_string((int)matrix[12]));
    }
    void SetTextureBias(int unit, float bias) override
    {
        calls.push_back("SetTextureBias " + std::to_string(unit) + " " + std::to_string(bias));
    }
    std::vector<std::string> calls;
};

TEST_F(TexEnvTest, ApplyTextureBindingCallsTheDeviceInOrder)
{
    RecordingDevice device;
    SetGfxDevice(&device);
    FakeTexture texture(8);
    texture.mipBias = -1.0f;
    TexEnv env;
    env.SetTexture(texture.GetTextureID(), 2, &texture, nullptr);
    env.SetTexGen(1);
    env.SetOffset(5.0f, 0.0f);
    TextureBinding binding;
    env.GetBinding(0, nullptr, binding);
    ApplyTextureBinding(2, binding);
    // Unit 9 gets its texture and bias but no transform call, unlike unit 2.
    ApplyTextureBinding(9, binding);
    // The local device must be replaced as the global one before it goes out of scope.
    SetGfxDevice(&m_Device.device);
    // "SetTextureTransform 2 1 0 5" reads as unit 2, texture generation 1, not identity, X offset
    // 5. The bias has six decimals because std::to_string prints floats that way.
    const std::vector<std::string> want = {
        "SetTexture 2 8 2", "SetTextureTransform 2 1 0 5", "SetTextureBias 2 -1.000000",
        "SetTexture 9 8 2", "SetTextureBias 9 -1.000000",
    };
    EXPECT_EQ(want, device.calls);
}

TEST_F(TexEnvTest, DimensionSupportFollowsTheCapabilities)
{
    // The record is global and has to be put back. The checks use EXPECT, which carries on after a
    // failure, so the restore at the end is reached.
    GraphicsCapabilities saved = gGraphicsCaps;
    gGraphicsCaps.has3DTextures = false;
    gGraphicsCaps.hasCubeMaps = true;
    EXPECT_FALSE(IsTextureDimensionSupported(3));
    EXPECT_TRUE(IsTextureDimensionSupported(4));
    // Dimension 2 is supported while the 3D flag is off; 3 and 4 each follow their own flag.
    EXPECT_TRUE(IsTextureDimensionSupported(2));
    gGraphicsCaps.hasCubeMaps = false;
    EXPECT_FALSE(IsTextureDimensionSupported(4));
    gGraphicsCaps = saved;
}

} // namespace
