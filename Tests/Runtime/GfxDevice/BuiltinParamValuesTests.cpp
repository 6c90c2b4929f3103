/*
 * Checks the initial values of the built-in shader parameters, that writes are kept, and how
 * texture environments are created on request through a registered factory and destroyed with
 * their owner. The factory here counts its calls, which exposes both caching and ownership.
 */
#include "Runtime/GfxDevice/BuiltinParamValues.h"

#include <gtest/gtest.h>

namespace
{
int s_Created = 0;
int s_Destroyed = 0;
// Each heap int gives a distinct address to compare. DestroyTexEnv casts back to int so that
// delete matches this new.
TexEnv* CreateTexEnv()
{
    s_Created++;
    return reinterpret_cast<TexEnv*>(new int(s_Created));
}
void DestroyTexEnv(TexEnv* t)
{
    s_Destroyed++;
    delete reinterpret_cast<int*>(t);
}
}

TEST(BuiltinParamValues, StartZeroExceptTheLightPositions)
{
    BuiltinParamValues values;
    for (int i = 0; i < kShaderBuiltinVectorCount; ++i)
    {
        int lightPosition = -1;
        // The four vectors from vorna_LightPosition0 on start as (1, 0, 0, 0). The lookup has to
        // run first, since it fills lightPosition.
        const bool isLightPosition = FindBuiltinVector("vorna_LightPosition0", &lightPosition) && i >= lightPosition && i < lightPosition + 4;
        EXPECT_EQ(isLightPosition ? Vector4f(1, 0, 0, 0) : Vector4f(), values.GetVectorParam(i)) << GetBuiltinVectorName(i);
    }
    for (int i = 0; i < kShaderBuiltinMatrixCount; ++i)
        for (int e = 0; e < 16; ++e)
            EXPECT_EQ(0.0f, values.GetMatrixParam(i)[e]);
}

TEST(BuiltinParamValues, TextureEnvironmentsComeFromTheRegisteredFactory)
{
    s_Created = s_Destroyed = 0;
    {
        BuiltinParamValues values;
        // This null must not be cached, because the same slot has to yield an object once a
        // factory exists.
        EXPECT_EQ(nullptr, values.GetTexEnvParam(0)); // no factory yet
        SetBuiltinTexEnvFactory(BuiltinTexEnvFactory{CreateTexEnv, DestroyTexEnv});
        TexEnv* white = values.GetTexEnvParam(0);
        ASSERT_NE(nullptr, white);
        EXPECT_EQ(white, values.GetTexEnvParam(0));
        EXPECT_NE(white, values.GetTexEnvParam(kShaderBuiltinTextureCount - 1));
        EXPECT_EQ(nullptr, values.GetTexEnvParam(kShaderBuiltinTextureCount));
        EXPECT_EQ(nullptr, values.GetTexEnvParam(-1));
        // A factory registered later does not free what the first one made.
        SetBuiltinTexEnvFactory(BuiltinTexEnvFactory{nullptr, nullptr});
    }
    // Slot 0 and the last slot make two; the repeated request and the out-of-range indices create
    // nothing. The inner scope has ended, so the destructor has already run.
    EXPECT_EQ(2, s_Created);
    EXPECT_EQ(2, s_Destroyed);
}

TEST(BuiltinParamValues, WritesStick)
{
    BuiltinParamValues values;
    values.SetVectorParam(3, Vector4f(1, 2, 3, 4));
    values.GetWritableVectorParam(5).y = 7.0f;
    Matrix4x4f m;
    m.SetIdentity();
    values.SetMatrixParam(11, m);
    EXPECT_EQ(Vector4f(1, 2, 3, 4), values.GetVectorParam(3));
    EXPECT_EQ(7.0f, values.GetVectorParam(5).y);
    EXPECT_TRUE(values.GetMatrixParam(11).IsIdentity());
}
