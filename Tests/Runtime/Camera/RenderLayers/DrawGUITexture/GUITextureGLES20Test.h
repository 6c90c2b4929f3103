#pragma once

#include "Runtime/Graphics/Texture2D.h"
#include "Tests/Runtime/Camera/CameraGLES20Test.h"
#include "Tests/Runtime/Camera/RenderLayers/DrawGUITexture/GUITextureTestSupport.h"

// The built-in GUI texture shader installed on the 128 x 128 Mesa pbuffer, with point-filtered test
// textures.
class GUITextureGLES20Test : public CameraGLES20Test
{
protected:
    void SetUp() override
    {
        CameraGLES20Test::SetUp();
        if (HasFatalFailure())
            return;
        GUITextureTest::InstallBuiltinShader(MakeShader(GUITextureTest::BuiltinShaderText("Internal-GUITexture.shader")));
    }
    void TearDown() override
    {
        GUITextureTest::UninstallBuiltinShader();
        CameraGLES20Test::TearDown();
    }
    Texture2D* MakeTexture(int size, unsigned (*texel)(int, int))
    {
        Texture2D* texture = static_cast<Texture2D*>(Track(GUITextureTest::MakeTexture(size, size, false, texel)));
        texture->SetFilterMode(0);
        return texture;
    }
};
