/*
 * Checks the layout, set-up, redraw rule and camera handling of the tree imposter texture without
 * needing real pixels. The fixture switches the render texture capabilities on and puts the old
 * values back afterwards. The static layout and redraw functions are tested with plain numbers.
 * The other tests build an ImposterRenderTexture from a few trees, pass a viewer to
 * UpdateImposters and then look at the imposter camera, the materials or the clears recorded by
 * the test device.
 */
#include "Runtime/Terrain/Drawing/ImposterRenderTexture.h"

#include <math.h>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Camera/Camera.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderTexture/RenderTexture.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Tests/Runtime/Camera/CameraTestSupport.h"

namespace
{
const float kDegree = float(M_PI / 180.0);

// Height stays at 4 and the width follows from the aspect, so an aspect of 0.5 gives a tree 2 wide
// and 4 high.
ImposterTree TreeOfAspect(float aspect)
{
    ImposterTree tree;
    tree.treeAspectRatio = aspect;
    tree.treeWidth = 4.0f * aspect;
    tree.treeHeight = 4.0f;
    tree.treeVisibleHeight = 4.0f;
    return tree;
}

class ImposterRenderTextureTest : public CameraTest
{
protected:
    void SetUp() override
    {
        CameraTest::SetUp();
        // The capabilities are global and outlive the test, so both old values are kept for
        // TearDown, including when a test switches one off itself.
        m_HadRenderToTexture = gGraphicsCaps.hasRenderToTexture;
        m_HadColorFormat = gGraphicsCaps.supportsRenderTextureFormat[0];
        gGraphicsCaps.hasRenderToTexture = true;
        gGraphicsCaps.supportsRenderTextureFormat[0] = true;
    }
    void TearDown() override
    {
        gGraphicsCaps.hasRenderToTexture = m_HadRenderToTexture;
        gGraphicsCaps.supportsRenderTextureFormat[0] = m_HadColorFormat;
        CameraTest::TearDown();
    }

    // Takes degrees and converts them to the radians that EulerToQuaternion expects. Each call
    // makes a new camera, so a test can change the view by asking for another viewer.
    Camera* Viewer(float pitchDegrees, float yawDegrees)
    {
        Camera* camera = MakeCamera("Viewer");
        camera->GetGameObject()->QueryComponent<Transform>()->SetRotation(EulerToQuaternion(Vector3f(pitchDegrees * kDegree, yawDegrees * kDegree, 0.0f)));
        return camera;
    }

    bool m_HadRenderToTexture = false;
    bool m_HadColorFormat = false;
};
} // namespace

TEST_F(ImposterRenderTextureTest, LayoutPutsThePicturesInOneRowOfAPowerOfTwoNearTheirWidth)
{
    std::vector<Rectf> areas;
    // An aspect above 1 counts as 1 here: the pictures take 128, 256 and 256 texels plus one each,
    // 643 in all, and 512 is the nearer power of two.
    EXPECT_EQ(512, ImposterRenderTexture::ComputeLayout({ 0.5f, 1.0f, 2.0f }, areas));
    ASSERT_EQ(3u, areas.size());
    const float texel = 1.0f / 512.0f;
    EXPECT_FLOAT_EQ(texel, areas[0].x);
    // The row's 643 units are scaled onto the whole texture, then each picture gives up one texel
    // on its left and one on its right, so neighbours stay two texels apart.
    EXPECT_FLOAT_EQ(128.0f / 643.0f - 2.0f * texel, areas[0].width);
    EXPECT_FLOAT_EQ(128.0f / 643.0f + texel, areas[1].x);
    // The third picture starts after 128 + 256 = 384 units, again moved in by one texel.
    EXPECT_FLOAT_EQ(384.0f / 643.0f + texel, areas[2].x);
    EXPECT_FLOAT_EQ(1.0f, areas[2].height);
    EXPECT_EQ(256, ImposterRenderTexture::ComputeLayout({ 1.0f }, areas));
    // Twenty pictures would need 5140 texels, but the width stops at 2048.
    EXPECT_EQ(2048, ImposterRenderTexture::ComputeLayout(std::vector<float>(20, 1.0f), areas));
    // No trees give width 0, and the twenty areas left from the call above must be cleared out.
    EXPECT_EQ(0, ImposterRenderTexture::ComputeLayout({}, areas));
    EXPECT_TRUE(areas.empty());
}

TEST_F(ImposterRenderTextureTest, MakesItsTextureAndADisabledOrthographicCamera)
{
    std::vector<ImposterTree> trees = { TreeOfAspect(0.5f), TreeOfAspect(1.0f), TreeOfAspect(2.0f) };
    ImposterRenderTexture imposters(trees);
    ASSERT_TRUE(imposters.IsSupported());
    RenderTexture* texture = imposters.GetTexture();
    ASSERT_NE(nullptr, texture);
    EXPECT_EQ(512, texture->GetWidth());
    EXPECT_EQ(256, texture->GetHeight());
    EXPECT_EQ(std::string("Tree Imposter Texture"), texture->GetName());
    EXPECT_EQ(4, texture->GetHideFlags());
    Camera* camera = imposters.GetCamera();
    ASSERT_NE(nullptr, camera);
    EXPECT_EQ(std::string("Imposter Camera"), camera->GetGameObject()->GetName());
    EXPECT_EQ(13, camera->GetGameObject()->GetHideFlags());
    EXPECT_FALSE(camera->GetEnabled());
    EXPECT_TRUE(camera->GetOrthographic());
    // The mask selects no layer, so the camera picks up no scene objects by itself.
    EXPECT_EQ(0u, camera->GetCullingMask());
    EXPECT_EQ(2u, camera->GetClearFlags());
    EXPECT_EQ(ColorRGBAf(0.2f, 0.2f, 0.2f, 0.0f), camera->GetBackgroundColor());
    EXPECT_EQ(texture->GetInstanceID(), camera->GetTargetTextureInstanceID());
    // An infinite last angle means nothing has been drawn yet, which makes the first update
    // redraw.
    EXPECT_TRUE(isinf(imposters.GetLastPitch()));
}

TEST_F(ImposterRenderTextureTest, WithoutRenderTexturesOrTreesThereIsNoTexture)
{
    std::vector<ImposterTree> none;
    ImposterRenderTexture empty(none);
    // Support depends on the graphics capabilities and not on the trees, so an empty list is
    // supported and still gets neither texture nor camera.
    EXPECT_TRUE(empty.IsSupported());
    EXPECT_EQ(nullptr, empty.GetTexture());
    EXPECT_EQ(nullptr, empty.GetCamera());
    // Without a texture the update must return false instead of drawing, even though no angles
    // were ever stored.
    EXPECT_FALSE(empty.UpdateImposters(*Viewer(10.0f, 0.0f)));

    gGraphicsCaps.hasRenderToTexture = false;
    std::vector<ImposterTree> trees = { TreeOfAspect(1.0f) };
    ImposterRenderTexture unsupported(trees);
    EXPECT_FALSE(unsupported.IsSupported());
    EXPECT_EQ(nullptr, unsupported.GetTexture());
    EXPECT_EQ(nullptr, unsupported.GetCamera());
}

// NeedsRedraw takes the last drawn pitch and yaw, then the current ones. Differences are measured
// around the circle: from 0.0001 to 2 pi - 0.0002 is 0.0003 radians, about 0.017 degrees, although
// the plain difference is almost a full turn.
TEST_F(ImposterRenderTextureTest, OnlyATurnOfATenthOfADegreeRedraws)
{
    const float pitch = 20.0f * kDegree, yaw = 100.0f * kDegree;
    EXPECT_FALSE(ImposterRenderTexture::NeedsRedraw(true, pitch, yaw, pitch + 0.05f * kDegree, yaw));
    EXPECT_FALSE(ImposterRenderTexture::NeedsRedraw(true, pitch, yaw, pitch, yaw - 0.05f * kDegree));
    EXPECT_TRUE(ImposterRenderTexture::NeedsRedraw(true, pitch, yaw, pitch + 0.2f * kDegree, yaw));
    EXPECT_TRUE(ImposterRenderTexture::NeedsRedraw(true, pitch, yaw, pitch, yaw + 0.2f * kDegree));
    // Across the wrap the turn is still small.
    EXPECT_FALSE(ImposterRenderTexture::NeedsRedraw(true, 0.0001f, yaw, 2.0f * float(M_PI) - 0.0002f, yaw));
    // A false first argument forces a redraw even when the angles are identical.
    EXPECT_TRUE(ImposterRenderTexture::NeedsRedraw(false, pitch, yaw, pitch, yaw));
    // One infinite stored angle, pitch or yaw, is enough to force a redraw.
    EXPECT_TRUE(ImposterRenderTexture::NeedsRedraw(true, INFINITY, yaw, pitch, yaw));
    EXPECT_TRUE(ImposterRenderTexture::NeedsRedraw(true, pitch, INFINITY, pitch, yaw));
}

TEST_F(ImposterRenderTextureTest, DrawingFollowsTheCameraAndSetsTheSquash)
{
    std::vector<ImposterTree> trees = { TreeOfAspect(1.0f) };
    ImposterRenderTexture imposters(trees);
    ASSERT_NE(nullptr, imposters.GetCamera());
    struct Case
    {
        float pitch, squash;
    };
    // The squash is 0.1 at 30 degrees, although the line through the 65 and 90 degree values would
    // give -0.2 there. Looking up by 30 degrees gives the same squash as looking down by 30.
    for (const Case& c : { Case{ 30.0f, 0.1f }, Case{ 65.0f, 0.5f }, Case{ 90.0f, 1.0f }, Case{ -30.0f, 0.1f } })
    {
        Camera* viewer = Viewer(c.pitch, 45.0f);
        // The first case redraws because no angles are stored, the later ones because the pitch
        // differs by at least 25 degrees from the case before.
        EXPECT_TRUE(imposters.UpdateImposters(*viewer));
        float tilt = 0.0f, squash = 0.0f;
        imposters.GetSquashValues(tilt, squash);
        EXPECT_NEAR(c.squash, squash, 1e-3f) << c.pitch;
        // The tilt is 1 - cos(pitch): about 0.134 at 30 degrees, 0.577 at 65 and 1 straight down.
        // Cosine ignores the sign, so -30 matches 30.
        EXPECT_NEAR(1.0f - cosf(c.pitch * kDegree), tilt, 2e-3f) << c.pitch;
        // Forward directions are compared instead of angles, because at a pitch of 90 degrees yaw
        // and roll can no longer be told apart.
        const Vector3f seen = viewer->GetGameObject()->QueryComponent<Transform>()->TransformDirection(Vector3f(0, 0, 1));
        const Vector3f drawn = imposters.GetCamera()->GetGameObject()->QueryComponent<Transform>()->TransformDirection(Vector3f(0, 0, 1));
        EXPECT_NEAR(seen.x, drawn.x, 2e-3f);
        EXPECT_NEAR(seen.y, drawn.y, 2e-3f);
        EXPECT_NEAR(seen.z, drawn.z, 2e-3f);
        // The stored camera matrix looks along the negated third axis.
        const Vector3f back = imposters.GetCameraMatrix().GetAxisZ();
        EXPECT_NEAR(-seen.x, back.x, 2e-3f);
        EXPECT_NEAR(-seen.y, back.y, 2e-3f);
        EXPECT_NEAR(-seen.z, back.z, 2e-3f);
    }
    imposters.InvalidateAngles();
    EXPECT_TRUE(isinf(imposters.GetLastPitch()) && isinf(imposters.GetLastYaw()));
}

TEST_F(ImposterRenderTextureTest, ARedrawClearsOnceAndGivesEachImposterMaterialItsValues)
{
    Shader* shader = MakeShader("Shader \"Test/Imposter\" { SubShader { Pass { Color (1,1,1,1) } } }");
    Vorna::Material* bark = MakeMaterial(shader);
    Vorna::Material* leaves = MakeMaterial(shader);
    std::vector<ImposterTree> trees = { TreeOfAspect(1.0f), TreeOfAspect(0.5f) };
    // Materials, colors and cutoffs are matched by index: entry 1 of each list belongs to the
    // leaves.
    trees[0].imposterMaterials = { PPtr<Vorna::Material>(bark), PPtr<Vorna::Material>(leaves) };
    trees[0].colors = { ColorRGBAf(1.0f, 0.5f, 0.25f, 1.0f), ColorRGBAf(0.0f, 1.0f, 0.0f, 1.0f) };
    trees[0].inverseAlphaCutoffs = { 1.0f, 2.5f };
    ImposterRenderTexture imposters(trees);
    ASSERT_NE(nullptr, imposters.GetCamera());
    // Drops the clears recorded so far, so the count below covers the redraw alone.
    m_Device.clears.clear();
    ASSERT_TRUE(imposters.UpdateImposters(*Viewer(20.0f, 10.0f)));
    // One clear serves the whole texture. A further clear for the second material or the second
    // tree would wipe pictures already drawn beside it.
    ASSERT_EQ(1u, m_Device.clears.size());
    EXPECT_FLOAT_EQ(0.2f, m_Device.clears[0].color[0]);
    EXPECT_FLOAT_EQ(0.0f, m_Device.clears[0].color[3]);
    FastPropertyName color, cutoff;
    color.Init("_Color");
    cutoff.Init("_HalfOverCutoff");
    EXPECT_EQ(ColorRGBAf(1.0f, 0.5f, 0.25f, 1.0f), bark->GetColor(color));
    EXPECT_EQ(ColorRGBAf(0.0f, 1.0f, 0.0f, 1.0f), leaves->GetColor(color));
    EXPECT_FLOAT_EQ(2.5f, leaves->GetFloat(cutoff));
    // The last picture set the camera up for the first tree, the only one with materials.
    EXPECT_FLOAT_EQ(2.0f, imposters.GetCamera()->GetOrthographicSize());
    // The flags were 2 when the camera was made; the redraw leaves them at 4, in line with the
    // single clear seen above.
    EXPECT_EQ(4u, imposters.GetCamera()->GetClearFlags());
}
