/*
 * Draws tree imposters through a real OpenGL ES device and checks when a redraw happens and which
 * pixels it leaves behind. Both tests build two prototypes, of which only the first has a mesh and
 * a material, make the imposter texture from them and hand a viewer camera to UpdateImposters,
 * whose result tells whether the pictures were redrawn. The first test turns the viewer between
 * calls, and the second reads texels back from the texture that the redraw left active.
 */
#include "Runtime/Terrain/Drawing/ImposterRenderTexture.h"

#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/Graphics/RenderTexture/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture/RenderTexture.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Tests/Runtime/Camera/CameraGLES20Test.h"

namespace
{
// Culling and depth testing are off, so each covered texel turns opaque red whatever the winding
// or order of the box's triangles.
const char* const kImposterRed = "Shader \"Test/ImposterRed\" { SubShader { Pass { Cull Off ZTest Always ZWrite Off Color (1,0,0,1) } } }";

class ImposterPicturesTest : public CameraGLES20Test
{
protected:
    void SetUp() override
    {
        // The base starts first and is torn down last, so the render buffer manager lives inside
        // the base's set-up.
        CameraGLES20Test::SetUp();
        InitializeRenderBufferManager();
    }
    void TearDown() override
    {
        // A redraw leaves its texture active, so the active texture is reset before the buffer
        // manager is cleaned up.
        RenderTexture::SetActive(nullptr);
        CleanupRenderBufferManager();
        CameraGLES20Test::TearDown();
    }

    // A box standing on the origin, 2 wide and deep and 4 high.
    Mesh* MakeTreeBox()
    {
        Mesh* mesh = static_cast<Mesh*>(Track(Object::CreateObjectByClassID(Mesh::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
        mesh->Reset();
        mesh->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
        const Vector3f corners[8] = { Vector3f(-1, 0, -1), Vector3f(1, 0, -1), Vector3f(1, 4, -1), Vector3f(-1, 4, -1),
                                      Vector3f(-1, 0, 1),  Vector3f(1, 0, 1),  Vector3f(1, 4, 1),  Vector3f(-1, 4, 1) };
        mesh->SetVertices(corners, 8);
        // Two triangles for each of the six sides, indexing the eight corners above.
        const SInt32 triangles[36] = { 0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 2, 3, 7, 2, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5 };
        mesh->SetSubMeshTriangles(triangles, 36, 0, false);
        mesh->RecalculateBounds();
        return mesh;
    }
};
} // namespace

TEST_F(ImposterPicturesTest, OnTheDeviceOnlyATurnRedrawsThePictures)
{
    std::vector<ImposterTree> trees(2);
    trees[0].treeWidth = 1.9f;
    trees[0].treeHeight = 4.0f;
    trees[0].treeVisibleHeight = 4.0f;
    trees[0].treeAspectRatio = 1.9f / 4.0f;
    trees[0].mesh = PPtr<Mesh>(MakeTreeBox());
    trees[0].imposterMaterials = { PPtr<Vorna::Material>(MakeMaterial(MakeShader(kImposterRed))) };
    trees[0].colors = { ColorRGBAf(1, 1, 1, 1) };
    trees[0].inverseAlphaCutoffs = { 1.0f };
    trees[1].treeAspectRatio = 1.0f;
    ImposterRenderTexture imposters(trees);
    ASSERT_TRUE(imposters.IsSupported());
    RenderTexture* texture = imposters.GetTexture();
    ASSERT_NE(nullptr, texture);
    // The row needs 0.475 * 256 + 256 texels plus one per picture, 379.6 in all, which is nearer
    // to 256 than to 512.
    EXPECT_EQ(256, texture->GetWidth());

    Camera* viewer = MakeCamera("Viewer");
    Transform* turned = viewer->GetGameObject()->QueryComponent<Transform>();
    turned->SetRotation(EulerToQuaternion(Vector3f(0.3f, 1.2f, 0.0f)));
    ASSERT_TRUE(imposters.UpdateImposters(*viewer));
    EXPECT_TRUE(texture->IsCreated());
    // On the device the texture stays created: only a turn of a tenth of a degree redraws.
    EXPECT_FALSE(imposters.UpdateImposters(*viewer));
    // The rotations are given in radians, so the small turns are scaled from degrees.
    const float degree = 3.14159265f / 180.0f;
    turned->SetRotation(EulerToQuaternion(Vector3f(0.3f + 0.05f * degree, 1.2f, 0.0f)));
    EXPECT_FALSE(imposters.UpdateImposters(*viewer));
    // Pitch goes back to its drawn value, so the yaw change of 0.2 degrees alone must cause the
    // redraw.
    turned->SetRotation(EulerToQuaternion(Vector3f(0.3f, 1.2f + 0.2f * degree, 0.0f)));
    EXPECT_TRUE(imposters.UpdateImposters(*viewer));
    // The viewer has not moved since the last redraw; forgetting the drawn angles is enough to
    // force another.
    imposters.InvalidateAngles();
    EXPECT_TRUE(imposters.UpdateImposters(*viewer));
    EXPECT_TRUE(Logged().empty()) << Logged().front();
}

TEST_F(ImposterPicturesTest, APrototypeIsDrawnIntoItsAreaOverTheBackground)
{
    // Cameras size their viewports by the window: make it the texture's size.
    SetWindow(256, 256);
    // The box is 2 wide against a treeWidth of 1.9 and as high as treeHeight, so it reaches past
    // the picture's sides and leaves no background in area 0.
    std::vector<ImposterTree> trees(2);
    trees[0].treeWidth = 1.9f;
    trees[0].treeHeight = 4.0f;
    trees[0].treeVisibleHeight = 4.0f;
    trees[0].treeAspectRatio = 1.9f / 4.0f;
    trees[0].mesh = PPtr<Mesh>(MakeTreeBox());
    trees[0].imposterMaterials = { PPtr<Vorna::Material>(MakeMaterial(MakeShader(kImposterRed))) };
    // The second prototype has no imposter materials: its area keeps the background.
    trees[1].treeAspectRatio = 1.0f;
    ImposterRenderTexture imposters(trees);
    RenderTexture* texture = imposters.GetTexture();
    ASSERT_NE(nullptr, texture);
    ASSERT_EQ(256, texture->GetWidth());
    ASSERT_TRUE(imposters.UpdateImposters(*MakeCamera("Viewer")));
    // The pixel reads below take whatever framebuffer is bound, so it must be the imposter
    // texture's and not the default framebuffer 0.
    ASSERT_EQ(texture, RenderTexture::GetActive());
    GLint framebuffer = 0;
    gGL.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    ASSERT_NE(0, framebuffer);
    // Area 0 spans 121.6 / 379.6 of the width, 82 texels; the box fills it.
    for (int x : { 4, 40, 78 })
        for (int y : { 2, 128, 253 })
            ExpectPixelNear(ReadPixelRGBA(x, y), 255, 0, 0, 255, 1);
    // These columns lie in area 1, beyond texel 82. The background of 0.2 reads back as 0.2 * 255
    // = 51, with alpha 0.
    for (int x : { 90, 170, 250 })
        ExpectPixelNear(ReadPixelRGBA(x, 128), 51, 51, 51, 0, 1);
    EXPECT_TRUE(Logged().empty()) << Logged().front();
}
