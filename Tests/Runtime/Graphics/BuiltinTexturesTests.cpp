/*
 * Checks the textures and vector parameters that InitializeBuiltinTextures makes, using a
 * recording device in place of a real GPU. The suite set-up installs the device, fixes its
 * capabilities and runs the initialisation once; the fixture's tests then read that shared result.
 * A lookup goes from a shader name to a parameter index, to the texture ID bound there, to the
 * texture object with that ID, and on to the pixels the device recorded. The last test needs none
 * of this and checks the attenuation curve by itself.
 */
#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Private/LightAttenuation.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"
#include "Runtime/Shaders/PropertyLookups.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Tests/Runtime/Graphics/TextureTestSupport.h"

namespace
{
// The built-in textures exist once per process: one recording device sees them all made.
class BuiltinTexturesTest : public ::testing::Test
{
protected:
    // The capabilities have to be set before InitializeBuiltinTextures, since the tests expect
    // what follows from them: 8-bit attenuation texels, a cube default and no 3D default. The
    // device is on the heap and stays the current one when the suite ends.
    static void SetUpTestSuite()
    {
        InitializeTextureTestClasses();
        InitShaderPropertyGlobals();
        static RecordingTextureDevice* s_Device = new RecordingTextureDevice();
        SetGfxDevice(s_Device);
        device = s_Device;
        gGraphicsCaps.supportsTextureFormat[kTexFormatAlpha16] = false;
        gGraphicsCaps.hasCubeMaps = true;
        gGraphicsCaps.has3DTextures = false;
        InitializeBuiltinTextures();
    }

    // Null means that nothing is bound under the name or that no texture found owns the bound ID.
    // The parameter gives only an ID, so the object is found by comparing that ID with each
    // texture's own.
    static Texture* Bound(const char* name)
    {
        int index = -1;
        EXPECT_TRUE(FindBuiltinTexture(name, &index)) << name;
        TexEnv* env = device->GetBuiltinParamValues().GetTexEnvParam(index);
        EXPECT_NE(nullptr, env) << name;
        if (env == nullptr || env->GetEffectiveTextureID().m_ID == 0)
            return nullptr;
        for (Object* object : Textures())
        {
            Texture* texture = static_cast<Texture*>(object);
            if (texture->GetTextureID() == env->GetEffectiveTextureID())
                return texture;
        }
        return nullptr;
    }

    static std::vector<Object*> Textures()
    {
        std::vector<Object*> textures;
        Object::FindObjectsOfType(Texture::GetClassIDStatic(), &textures, false);
        return textures;
    }

    // EXPECT does not leave the function, so a missing upload yields an empty static record
    // instead of a null dereference. A loop over its data then runs zero times.
    static const RecordingTextureDevice::Upload& UploadOf(const Texture& texture)
    {
        const RecordingTextureDevice::Upload* upload = device->LastUploadOf(texture.GetTextureID());
        EXPECT_NE(nullptr, upload);
        static RecordingTextureDevice::Upload s_None;
        return upload != nullptr ? *upload : s_None;
    }

    static RecordingTextureDevice* device;
};
RecordingTextureDevice* BuiltinTexturesTest::device = nullptr;
} // namespace

TEST_F(BuiltinTexturesTest, FlatTexturesHoldTheirColours)
{
    struct Case
    {
        const char* name;
        std::vector<int> pixel;
        bool mips;
    };
    const Case cases[] = {
        { "white", { 255, 255, 255, 255 }, false }, { "black", { 0, 0, 0, 0 }, false },      { "red", { 255, 0, 0, 0 }, true },
        { "gray", { 127, 127, 127, 127 }, false },  { "grey", { 127, 127, 127, 127 }, false }, { "bump", { 127, 127, 255, 127 }, false },
        { "lightmap", { 0, 0, 0, 0 }, false },      { "vorna_LightmapThird", { 0, 0, 0, 0 }, false },
    };
    for (const Case& c : cases)
    {
        Texture* texture = Bound(c.name);
        ASSERT_NE(nullptr, texture) << c.name;
        const RecordingTextureDevice::Upload& upload = UploadOf(*texture);
        EXPECT_EQ(4, upload.width) << c.name;
        EXPECT_EQ(kTexFormatRGBA32, upload.format);
        // A full chain for a 4 x 4 texture has levels of 4, 2 and 1 texels, hence 3.
        EXPECT_EQ(c.mips ? 3 : 1, upload.mipCount) << c.name;
        // Four bytes make one RGBA32 texel, so the step of 4 visits each recorded texel, not just
        // the first.
        for (size_t i = 0; i < upload.data.size(); i += 4)
            ASSERT_EQ(c.pixel, PixelAt(upload.data, 1, 0, 0, 4, i)) << c.name << " byte " << i;
        EXPECT_EQ(13, texture->GetHideFlags());
        EXPECT_EQ(0, texture->GetAnisoLevel());
    }
    EXPECT_EQ(Bound("black")->GetTextureID(), GetBlackTextureID());
    EXPECT_EQ(Bound("white"), GetWhiteTexture());
}

TEST_F(BuiltinTexturesTest, RampFalloffAttenuationAndDither)
{
    Texture* ramp = Bound("greyscaleRamp");
    ASSERT_NE(nullptr, ramp);
    EXPECT_EQ(ramp, Bound("grayscaleRamp"));
    // The ramp is 256 texels wide and its value equals the column: column 200 holds 200 in all
    // four channels, here read from the second row.
    EXPECT_EQ((std::vector<int>{ 200, 200, 200, 200 }), PixelAt(UploadOf(*ramp).data, 256, 200, 1));
    EXPECT_EQ(kTexWrapClamp, device->LastParamsOf(ramp->GetTextureID())->wrap);

    Texture2D* cookie = GetDefaultSpotCookie();
    ASSERT_NE(nullptr, cookie);
    const std::vector<uint8_t>& falloff = UploadOf(*cookie).data;
    EXPECT_EQ(kTexFormatAlpha8, UploadOf(*cookie).format);
    // The cookie is 64 x 64 with one byte per texel, so index 32 * 64 + 32 = 2080 is the middle,
    // and the corners are 0, 63, 4032 and 4095.
    EXPECT_EQ(255, falloff[32 * 64 + 32]);
    for (int corner : { 0, 63, 63 * 64, 63 * 64 + 63 })
        EXPECT_EQ(0, falloff[corner]) << corner;

    // No Alpha16 on this device: 8-bit texels of the same curve.
    Texture2D* attenuation = GetAttenuationTexture();
    ASSERT_NE(nullptr, attenuation);
    const RecordingTextureDevice::Upload& curve = UploadOf(*attenuation);
    EXPECT_EQ(kTexFormatAlpha8, curve.format);
    ASSERT_EQ(1024u, curve.data.size());
    EXPECT_EQ(255, curve.data[0]);
    // 255 / 17 is 15, and the added half makes the cast round to nearest, so this texel must be
    // 15.
    EXPECT_EQ((int)(255.0f / 17.0f + 0.5f), curve.data[655]); // 655 / 1024 lies just below 0.64
    EXPECT_EQ(0, curve.data[1023]);
    EXPECT_EQ(kTexWrapClamp, device->LastParamsOf(attenuation->GetTextureID())->wrap);

    // Made and bound, but not uploaded to this device, which has no volume textures.
    Texture* dither = Bound("_DitherMaskLOD");
    ASSERT_NE(nullptr, dither);
    EXPECT_EQ(3, dither->GetDimension());
    EXPECT_EQ(nullptr, device->LastUploadOf(dither->GetTextureID()));
    // With no upload to inspect, the texels are read from the texture's own memory.
    const uint8_t* slices = static_cast<Texture2D*>(dither)->GetRawImageData();
    ASSERT_NE(nullptr, slices);
    ASSERT_EQ(16, static_cast<Texture2D*>(dither)->GetImageCount());
    // Each slice is 16 bytes. The first is all 0, the last all 255, and the two middle ones are
    // complements: a texel that is 255 in slice 7 must be 0 in slice 8.
    for (int i = 0; i < 16; i++)
    {
        EXPECT_EQ(0, slices[i]) << i;
        EXPECT_EQ(255, slices[15 * 16 + i]) << i;
        EXPECT_EQ(255 - slices[7 * 16 + i], slices[8 * 16 + i]) << i;
    }
}

TEST_F(BuiltinTexturesTest, DefaultsByDimensionAndTexelSizeVectors)
{
    EXPECT_NE(0u, GetBuiltinDefaultTextureID(2).m_ID);
    EXPECT_EQ(GetBuiltinDefaultTextureID(2), GetBuiltinDefaultTextureID(5));
    EXPECT_EQ(0u, GetBuiltinDefaultTextureID(3).m_ID); // no 3D textures on this device
    EXPECT_NE(0u, GetBuiltinDefaultTextureID(4).m_ID);
    EXPECT_EQ(0u, GetBuiltinDefaultTextureID(1).m_ID);
    EXPECT_EQ(GetBuiltinDefaultTextureID(4), GetDefaultTextureID(4));
    const RecordingTextureDevice::Upload* cube = device->LastUploadOf(GetBuiltinDefaultTextureID(4));
    ASSERT_NE(nullptr, cube);
    // 24 bytes are four for each of a cube's six faces.
    EXPECT_EQ(std::vector<uint8_t>(24, 128), cube->data);

    int index = -1;
    ASSERT_TRUE(FindBuiltinVector("white_TexelSize", &index));
    const Vector4f& texel = device->GetBuiltinParamValues().GetVectorParam(index);
    // The vector is (1 / width, 1 / height, width, height), so 4 x 4 gives 0.25, 0.25, 4, 4. The
    // 256 x 2 ramp below shows that the two axes are not swapped.
    EXPECT_EQ(Vector4f(0.25f, 0.25f, 4.0f, 4.0f), texel);
    ASSERT_TRUE(FindBuiltinVector("grayscaleRamp_TexelSize", &index));
    EXPECT_EQ(Vector4f(1.0f / 256, 0.5f, 256.0f, 2.0f), device->GetBuiltinParamValues().GetVectorParam(index));

    // A second call makes nothing new.
    size_t count = Textures().size();
    // The count was taken just before this call, so a single duplicate would raise it.
    InitializeBuiltinTextures();
    EXPECT_EQ(count, Textures().size());
}

TEST(LightAttenuation, CurveValues)
{
    // The end points are compared exactly: full light at 0, and nothing from 1 onwards, including
    // inputs past the range such as 1.1.
    EXPECT_EQ(1.0f, GetLightAttenuation(0.0f));
    EXPECT_FLOAT_EQ(1.0f / 17.0f, GetLightAttenuation(0.64f));
    EXPECT_EQ(0.0f, GetLightAttenuation(1.0f));
    EXPECT_EQ(0.0f, GetLightAttenuation(1.1f));
    EXPECT_LT(GetLightAttenuation(0.9f), GetLightAttenuation(0.7f));
}
