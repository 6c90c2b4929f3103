/*
 * Renders GUI textures for real and compares single pixels, to check where an element's edges
 * fall, how its picture is scaled and that a camera needs a GUI layer to show it.
 */
#include <gtest/gtest.h>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderLayers/GUILayer.h"
#include "Runtime/Camera/RenderLayers/GUITexture.h"
#include "Runtime/Camera/RenderLayers/RenderLayerClasses.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Runtime/Camera/RenderLayers/GUILayerGLES20Test.h"

namespace
{
unsigned WhiteTexel(int, int)
{
    return 0xFFFFFFFFu;
}

// Runs during static initialisation, so the environment is known before the tests start. The test
// framework owns the object and deletes it.
testing::Environment* const s_PicturesEnvironment = testing::AddGlobalTestEnvironment(new GUILayerPicturesEnvironment);
} // namespace

TEST_F(GUILayerGLES20Test, AWhiteTextureFillsExactlyItsInsetSquare)
{
    BlackCamera(true);
    NewGUITexture(MakeTexture(16, &WhiteTexel), Rectf(-16, -16, 32, 32), ColorRGBAf(1, 1, 1, 1));
    m_Manager->RenderCameras();
    // The outer loop takes 48 and 79, the first and last covered pixels. Reading (i, j) and (j, i)
    // checks all four sides of the square.
    for (int i = 48; i < 80; i += 31)
        for (int j = 48; j < 80; j += 5)
        {
            ExpectPixelNear(ReadPixelRGBA(i, j), 255, 255, 255, 255, 0);
            ExpectPixelNear(ReadPixelRGBA(j, i), 255, 255, 255, 255, 0);
        }
    for (const int edge : { 47, 80 })
    {
        ExpectPixelNear(ReadPixelRGBA(edge, 64), 0, 0, 0, 255, 0);
        ExpectPixelNear(ReadPixelRGBA(64, edge), 0, 0, 0, 255, 0);
    }
}

TEST_F(GUILayerGLES20Test, WithoutBordersARimScalesWithThePicture)
{
    BlackCamera(true);
    // A colour of 0.5 leaves the texture's own colours at full strength, as the 255s below show.
    GUITexture* element = NewGUITexture(MakeTexture(32, &RimTexel), Rectf(-32, -32, 64, 64), ColorRGBAf(0.5f, 0.5f, 0.5f, 0.5f));
    (void)element;
    m_Manager->RenderCameras();
    // No borders: the rim scales with the picture to 8 pixels.
    ExpectPixelNear(ReadPixelRGBA(39, 64), 255, 0, 0, 255, 0);
    ExpectPixelNear(ReadPixelRGBA(41, 64), 0, 0, 255, 255, 0);
}

TEST_F(GUILayerGLES20Test, ACameraWithoutAGUILayerDrawsNoElements)
{
    BlackCamera(false);
    NewGUITexture(MakeTexture(16, &WhiteTexel), Rectf(-16, -16, 32, 32), ColorRGBAf(1, 1, 1, 1));
    m_Manager->RenderCameras();
    ExpectPixelNear(ReadPixelRGBA(64, 64), 0, 0, 0, 255, 0);
}
