/*
 * Checks the camera's observable behaviour: matrices, point conversion, viewport clipping, value
 * repair on load, culling parameters, shader values and the serialized layout. Each test makes its
 * camera through the CameraTest fixture, whose window is 128 by 128 unless the test sets another
 * size. Expected numbers follow from that window and from the default lens, with a field of view
 * of 60, a near plane of 0.3 and a far plane of 1000. Tests that change global capabilities or
 * hooks put them back at their end.
 */
#include <gtest/gtest.h>

#include <math.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Base/CameraUtil.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Camera/Skybox.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"
#include "Runtime/Geometry/Ray.h"
#include "Tests/Runtime/Camera/CameraTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"

namespace
{
// Reads a built-in vector back from the device by name. An unknown name records a failure and
// gives a default vector, so the index of -1 is never used for a lookup.
Vector4f BuiltinVector(const GfxDevice& device, const char* name)
{
    int index = -1;
    EXPECT_TRUE(FindBuiltinVector(name, &index)) << name;
    return index >= 0 ? device.GetBuiltinParamValues().GetVectorParam(index) : Vector4f();
}

void ExpectVectorNear(const Vector3f& expected, const Vector3f& actual, float tolerance)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// Stays at 0, so the real clock adds nothing and time moves just by the capture frame rate.
double s_Clock = 0.0;
} // namespace

TEST_F(CameraTest, DefaultsAndTheProjectionOfTheSettings)
{
    // A portrait window gives an aspect of 320 / 480, about 0.667, which exposes a swap of width
    // and height that a square window would hide.
    SetWindow(320, 480);
    Camera* camera = MakeCamera();
    EXPECT_EQ(1u, camera->GetClearFlags());
    EXPECT_FLOAT_EQ(49.0f / 255.0f, camera->GetBackgroundColor().r);
    EXPECT_FLOAT_EQ(5.0f / 255.0f, camera->GetBackgroundColor().a);
    EXPECT_EQ(0xFFFFFFFFu, camera->GetCullingMask());
    EXPECT_EQ(-1, camera->GetRenderingPathSetting());
    EXPECT_FLOAT_EQ(320.0f / 480.0f, camera->GetAspect());

    Matrix4x4f expected;
    expected.SetPerspective(60.0f, 320.0f / 480.0f, 0.3f, 1000.0f);
    EXPECT_TRUE(CompareApproximately(expected, camera->GetProjectionMatrix()));

    // An explicit projection survives setting changes until it is reset.
    Matrix4x4f custom = Matrix4x4f::identity;
    camera->SetProjectionMatrix(custom);
    // The new field of view is stored although the custom matrix hides it; after the reset below,
    // the projection is built with 30 instead of 60.
    camera->SetFov(30.0f);
    EXPECT_TRUE(CompareApproximately(custom, camera->GetProjectionMatrix()));
    camera->ResetProjectionMatrix();
    expected.SetPerspective(30.0f, 320.0f / 480.0f, 0.3f, 1000.0f);
    EXPECT_TRUE(CompareApproximately(expected, camera->GetProjectionMatrix()));

    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    // The orthographic size is half the height: 5 gives -5 to 5 vertically and about -3.33 to 3.33
    // horizontally at this aspect.
    expected.SetOrtho(-5.0f * camera->GetAspect(), 5.0f * camera->GetAspect(), -5.0f, 5.0f, 0.3f, 1000.0f);
    EXPECT_TRUE(CompareApproximately(expected, camera->GetProjectionMatrix()));
}

TEST_F(CameraTest, TheViewLooksAlongPlusZAndFollowsTheTransform)
{
    Camera* camera = MakeCamera();
    Transform* transform = camera->GetGameObject()->QueryComponent<Transform>();
    transform->SetPosition(Vector3f(1, 2, 3));
    // A point in front of the camera has a negative view-space z.
    const Vector3f inView = camera->GetWorldToCameraMatrix().MultiplyPoint3(Vector3f(1, 2, 13));
    // The point lies 10 units ahead of the camera at z 3 and shares its x and y, hence (0, 0,
    // -10).
    ExpectVectorNear(Vector3f(0, 0, -10), inView, 1e-5f);
    transform->SetPosition(Vector3f(0, 0, 0));
    // Moving the transform must change the matrix on the next query. From the origin the point
    // maps to (1, 2, -13), and taking away (1, 2, 0) leaves (0, 0, -13).
    ExpectVectorNear(Vector3f(0, 0, -13), camera->GetWorldToCameraMatrix().MultiplyPoint3(Vector3f(1, 2, 13)) - Vector3f(1, 2, 0), 1e-5f);
}

TEST_F(CameraTest, ScreenAndWorldPointsOnAPortraitWindow)
{
    SetWindow(320, 480);
    Camera* camera = MakeCamera();
    const Vector3f screen = camera->WorldToScreenPoint(Vector3f(0, 0, 10));
    // A point on the view axis lands in the middle of the 320 by 480 window, and z carries its
    // distance of 10 from the camera.
    ExpectVectorNear(Vector3f(160, 240, 10), screen, 1e-3f);
    ExpectVectorNear(Vector3f(0, 0, 10), camera->ScreenToWorldPoint(screen), 1e-4f);
    // An off-centre point makes the round trip depend on the x and y scales as well as on the
    // depth.
    ExpectVectorNear(Vector3f(3, -2, 25), camera->ScreenToWorldPoint(camera->WorldToScreenPoint(Vector3f(3, -2, 25))), 1e-3f);
    ExpectVectorNear(Vector3f(0.5f, 0.5f, 10), camera->WorldToViewportPoint(Vector3f(0, 0, 10)), 1e-5f);

    const Ray ray = camera->ScreenPointToRay(Vector3f(160, 240, 0));
    ExpectVectorNear(Vector3f(0, 0, 1), ray.GetDirection(), 1e-4f);
    // The ray starts on the near plane, 0.3 in front of the camera, and not at the eye.
    ExpectVectorNear(Vector3f(0, 0, 0.3f), ray.GetOrigin(), 1e-4f);

    // Behind the eye plane nothing projects.
    bool ok = true;
    // The point coincides with the camera, so its depth is 0 and the conversion reports failure
    // through the flag.
    camera->WorldToScreenPoint(Vector3f(0, 0, 0), &ok);
    EXPECT_FALSE(ok);
}

TEST_F(CameraTest, ThePixelViewportIsClippedToTheTarget)
{
    SetWindow(320, 480);
    Camera* camera = MakeCamera();
    // The normalized rectangle is cut to the target and then scaled to pixels. For x -0.5 and
    // width 1, the visible part runs from 0 to 0.5, which is 160 of 320 pixels. The last three
    // cases leave a width of 0, so the camera must refuse to render.
    struct Case
    {
        Rectf normalized;
        Rectf pixels;
        bool valid;
    } cases[] = {
        { Rectf(-0.5f, 0, 1, 1), Rectf(0, 0, 160, 480), true },
        { Rectf(0.5f, 0.5f, 1, 1), Rectf(160, 240, 160, 240), true },
        { Rectf(0, 0, 0.5f, 0.25f), Rectf(0, 0, 160, 120), true },
        { Rectf(1, 0, 1, 1), Rectf(320, 0, 0, 480), false },
        { Rectf(-1, 0, 1, 1), Rectf(0, 0, 0, 480), false },
        { Rectf(0, 0, 0, 1), Rectf(0, 0, 0, 480), false },
    };
    for (const Case& c : cases)
    {
        camera->SetNormalizedViewportRect(c.normalized);
        EXPECT_EQ(c.pixels, camera->GetScreenViewportRect()) << c.normalized.x << " " << c.normalized.y;
        EXPECT_EQ(c.valid, camera->IsValidToRender()) << c.normalized.x;
    }
    // An explicit aspect stays when the viewport changes.
    camera->SetAspect(2.0f);
    camera->SetNormalizedViewportRect(Rectf(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(2.0f, camera->GetAspect());
    camera->ResetAspect();
    // Without an explicit aspect, the value comes from the viewport again, here the full 320 by
    // 480.
    EXPECT_FLOAT_EQ(320.0f / 480.0f, camera->GetAspect());
    camera->SetPixelRect(Rectf(32, 48, 160, 240));
    // Pixels are divided by the window size: 32 / 320 and 48 / 480 give 0.1, while 160 / 320 and
    // 240 / 480 give 0.5.
    EXPECT_EQ(Rectf(0.1f, 0.1f, 0.5f, 0.5f), camera->GetNormalizedViewportRect());
}

TEST_F(CameraTest, LoadChecksAndLegacyClearFlags)
{
    Camera* camera = MakeCamera();
    // Old values are translated: 16640 is 16384 + 256 and ends as 2 just like 16384 alone, 256
    // becomes 3 and 0 becomes 4. The current values 3 and 4 pass through, and the unknown 77 falls
    // back to 1.
    struct Case
    {
        UInt32 loaded;
        UInt32 expected;
    } cases[] = { { 16640, 2 }, { 16384, 2 }, { 256, 3 }, { 0, 4 }, { 77, 1 }, { 3, 3 }, { 4, 4 } };
    for (const Case& c : cases)
    {
        camera->SetClearFlags(c.loaded);
        // The translation happens on awake from disk, so the flags are set anew for each case
        // before this call.
        camera->AwakeAfterLoad(kDidLoadFromDisk);
        EXPECT_EQ(c.expected, camera->GetClearFlags()) << c.loaded;
    }

    camera->SetNear(0.001f);
    camera->SetFar(0.005f);
    camera->SetRenderingPathSetting(7);
    // Near is raised from 0.001 to 0.01, and far, which would lie in front of it at 0.005, is
    // moved to 0.02. The path setting is limited to the range -1 to 2, so 7 becomes 2 and -5
    // becomes -1.
    camera->CheckConsistency();
    EXPECT_FLOAT_EQ(0.01f, camera->GetNear());
    EXPECT_FLOAT_EQ(0.02f, camera->GetFar());
    EXPECT_EQ(2, camera->GetRenderingPathSetting());
    camera->SetRenderingPathSetting(-5);
    camera->CheckConsistency();
    EXPECT_EQ(-1, camera->GetRenderingPathSetting());
}

TEST_F(CameraTest, AnEnabledSkyboxMakesALegacyValueClearWithTheSkybox)
{
    Camera* camera = MakeCamera();
    std::string error;
    Skybox* skybox = static_cast<Skybox*>(AddComponent(*camera->GetGameObject(), Skybox::GetClassIDStatic(), nullptr, &error));
    ASSERT_NE(nullptr, skybox) << error;
    // A material without a shader is enough here, because the flag translation needs a skybox
    // material but draws nothing.
    m_Settings->SetSkyboxMaterial(MakeMaterial(nullptr));
    camera->SetClearFlags(256);
    camera->AwakeAfterLoad(kDidLoadFromDisk);
    EXPECT_EQ(1u, camera->GetClearFlags());
    // The same 256 now gives 3 instead of 1: an orthographic camera does not choose the skybox.
    camera->SetOrthographic(true);
    camera->SetClearFlags(256);
    camera->AwakeAfterLoad(kDidLoadFromDisk);
    EXPECT_EQ(3u, camera->GetClearFlags());
}

TEST_F(CameraTest, TheRenderingPathResolvesForTheDevice)
{
    // The capabilities are global, so they are saved here and written back at the end for the
    // tests that follow.
    const GraphicsCapabilities saved = gGraphicsCaps;
    Camera* camera = MakeCamera();
    camera->SetRenderingPathSetting(7);
    // Limits the setting of 7 to 2, the highest path, which the device then has to support or step
    // down from.
    camera->CheckConsistency();
    gGraphicsCaps.shaderCaps = 30;
    gGraphicsCaps.hasShaderShadows = true;
    EXPECT_EQ(1, camera->GetRenderingPath());
    gGraphicsCaps.hasShaderShadows = false;
    EXPECT_EQ(0, camera->GetRenderingPath());
    // Shadows are switched on again so that the lower shader level alone accounts for the path of
    // 0.
    gGraphicsCaps.hasShaderShadows = true;
    gGraphicsCaps.shaderCaps = 6;
    EXPECT_EQ(0, camera->GetRenderingPath());
    // A setting of 0 resolves to 0, the same path that the fallback reaches.
    camera->SetRenderingPathSetting(0);
    EXPECT_EQ(0, camera->GetRenderingPath());
    gGraphicsCaps = saved;
}

TEST_F(CameraTest, ShaderValuesOfTheTimeAndTheProjection)
{
    TimeManager* time = static_cast<TimeManager*>(Track(Object::CreateObjectByClassID(TimeManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    // The slot is filled before the camera renders, as SetupRender passes the time on to the
    // device; TearDown empties it.
    SetManager(ManagerTable::kTimeManager, time);
    GetTimeManagerHooks().realClock = [] { return s_Clock; };
    time->ResetTime();
    // At a capture rate of 1, an update advances time by one second whatever the clock says, so
    // two updates reach 2.0.
    time->SetCaptureFramerate(1);
    time->Update();
    time->Update();
    ASSERT_DOUBLE_EQ(2.0, time->GetCurTime());

    Camera* camera = MakeCamera();
    camera->SetupRender(0);
    // The four components are the time scaled by 1/20, 1, 2 and 3, so 2 seconds give 0.1, 2, 4 and
    // 6.
    const Vector4f t = BuiltinVector(m_Device, "_Time");
    EXPECT_FLOAT_EQ(0.1f, t.x);
    EXPECT_FLOAT_EQ(2.0f, t.y);
    EXPECT_FLOAT_EQ(4.0f, t.z);
    EXPECT_FLOAT_EQ(6.0f, t.w);
    // Holds the projection sign, near, far and 1 / far, hence 0.001 in w for a far plane of 1000.
    const Vector4f projection = BuiltinVector(m_Device, "_ProjectionParams");
    EXPECT_FLOAT_EQ(1.0f, projection.x);
    EXPECT_NEAR(0.3f, projection.y, 1e-6f);
    EXPECT_NEAR(1000.0f, projection.z, 1e-3f);
    EXPECT_NEAR(0.001f, projection.w, 1e-9f);
    const Vector4f screen = BuiltinVector(m_Device, "_ScreenParams");
    EXPECT_FLOAT_EQ(128.0f, screen.x);
    // The last component is 1 + 1 / height, here 1.0078125 for 128 pixels.
    EXPECT_FLOAT_EQ(1.0f + 1.0f / 128.0f, screen.w);
    EXPECT_TRUE(CompareApproximately(camera->GetWorldToCameraMatrix(), m_Device.GetViewMatrix()));
    // The hooks outlive the test, so the clock must not stay installed for the next one.
    GetTimeManagerHooks().realClock = nullptr;
}

TEST_F(CameraTest, FrustumPlanesAndLayerDistances)
{
    Camera* camera = MakeCamera();
    Plane planes[kPlaneFrustumCount];
    float baseFar = 0.0f;
    camera->CalculateFrustumPlanes(camera->GetWorldToClipMatrix(), camera->GetFar(), baseFar, false, planes);
    // Distances are positive inside the frustum: z 0.6 is 0.3 beyond the near plane, and z 990 is
    // 10 short of the far plane.
    EXPECT_NEAR(0.3f, planes[kPlaneFrustumNear].GetDistanceToPoint(Vector3f(0, 0, 0.6f)), 1e-4f);
    EXPECT_NEAR(10.0f, planes[kPlaneFrustumFar].GetDistanceToPoint(Vector3f(0, 0, 990)), 1e-2f);
    EXPECT_LT(planes[kPlaneFrustumLeft].GetDistanceToPoint(Vector3f(-100, 0, 1)), 0.0f);
    EXPECT_GT(planes[kPlaneFrustumLeft].GetDistanceToPoint(Vector3f(0, 0, 1)), 0.0f);

    // Moving the camera off the origin makes the base distance 5, which separates distances along
    // the view from distances to the camera.
    camera->GetGameObject()->QueryComponent<Transform>()->SetPosition(Vector3f(0, 0, 5));
    float distances[32] = {};
    // Layer 3 alone gets a limit; the zeros stand for layers without one of their own.
    distances[3] = 50.0f;
    camera->SetLayerCullDistances(distances);
    SceneCullingParameters parameters;
    camera->CalculateCullingParameters(parameters, true);
    EXPECT_EQ(kLayerCullPlanar, parameters.layerCull);
    EXPECT_EQ(6, parameters.cullingPlaneCount);
    // (entry, or far for 0) + base far distance: -dot(z, p) with z the camera-to-world z axis,
    // which points back along the view.
    EXPECT_FLOAT_EQ(1000.0f + 5.0f, parameters.layerCullDistances[0]);
    EXPECT_FLOAT_EQ(50.0f + 5.0f, parameters.layerCullDistances[3]);
    // The far plane moved along with the camera, from 1000 to 1005.
    EXPECT_NEAR(0.0f, parameters.cullingPlanes[kPlaneFrustumFar].GetDistanceToPoint(Vector3f(0, 0, 1005)), 1e-3f);
    EXPECT_TRUE(parameters.useOcclusionCulling);
    EXPECT_EQ(128, parameters.cameraPixelHeight);

    camera->SetLayerCullSpherical(true);
    camera->CalculateCullingParameters(parameters, false);
    EXPECT_EQ(kLayerCullSpherical, parameters.layerCull);
    // Spherical culling measures from the camera itself, so no base distance is added: layer 3
    // keeps 50, and a layer without a limit keeps 0 instead of far.
    EXPECT_FLOAT_EQ(0.0f, parameters.layerCullDistances[0]);
    EXPECT_FLOAT_EQ(50.0f, parameters.layerCullDistances[3]);
}

TEST_F(CameraTest, TheSerializedFormInTransferOrder)
{
    Camera* camera = MakeCamera();
    TypeTree tree;
    TypeTreeTransfer transfer(tree, 0, nullptr, 0);
    camera->TransferTypeTree(transfer);
    std::string names;
    // Flattens the tree to name:type pairs, with a star on fields flagged for the simple editor,
    // so that a renamed, retyped, reordered or reflagged field changes the string.
    for (const TypeTree& child : tree)
        names += child.m_Name + ":" + child.m_Type + (child.m_MetaFlag & kSimpleEditorMask ? "*" : "") + " ";
    EXPECT_EQ("m_GameObject:PPtr<GameObject> m_Enabled:UInt8 m_ClearFlags:unsigned int* m_BackGroundColor:ColorRGBA* "
              "m_NormalizedViewPortRect:Rectf near clip plane:float far clip plane:float field of view:float* orthographic:bool "
              "orthographic size:float m_Depth:float m_CullingMask:BitField m_RenderingPath:int "
              "m_TargetTexture:PPtr<RenderTexture> m_HDR:bool ",
              names);
    // Guards the version number next to the layout, since stored data is read against both.
    EXPECT_EQ(2, tree.m_Version);
}

TEST_F(CameraTest, CopyFromKeepsThePathAndHDR)
{
    Camera* source = MakeCamera("Source");
    Camera* copy = MakeCamera("Copy");
    source->GetGameObject()->QueryComponent<Transform>()->SetPosition(Vector3f(4, 5, 6));
    source->SetFov(45.0f);
    source->SetBackgroundColor(ColorRGBAf(1, 0, 0, 1));
    source->SetRenderingPathSetting(0);
    source->SetHDR(true);
    // Differs from the source's 0, so a path copied by mistake would show; likewise HDR is on in
    // the source and off in the copy.
    copy->SetRenderingPathSetting(1);
    copy->CopyFrom(*source);
    EXPECT_FLOAT_EQ(45.0f, copy->GetFov());
    EXPECT_EQ(ColorRGBAf(1, 0, 0, 1), copy->GetBackgroundColor());
    // The position belongs to the transform component, so this shows that CopyFrom reaches beyond
    // the camera's own fields.
    ExpectVectorNear(Vector3f(4, 5, 6), copy->GetPosition(), 1e-6f);
    EXPECT_EQ(1, copy->GetRenderingPathSetting());
    EXPECT_FALSE(copy->GetHDR());
}
