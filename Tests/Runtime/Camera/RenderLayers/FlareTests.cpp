/*
 * Checks flares from registration to the vertices drawn, without a real graphics device. A test
 * builds a camera with a flare layer, a flare asset and lens flares that refer to it, steps
 * UpdateVisibility to change the brightness kept per camera and per flare handle, then reads that
 * brightness or the vertex memory filled by RenderFlares. The flare manager is shared by the whole
 * process, so the fixture empties it before and after each test. Fading tests must first install a
 * time manager with a fixed frame step.
 */
#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderLayers/Flare.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Tests/Runtime/Camera/RenderLayers/DrawGUITexture/GUITextureTestSupport.h"
#include "Tests/Runtime/Camera/RenderLayers/RenderLayerTestSupport.h"

namespace
{
using GUITextureTest::Vertex;

// A physics manager whose every ray hits; it remembers the last ray.
class HittingPhysicsManager : public GameManager
{
public:
    HittingPhysicsManager() : GameManager(kMemBaseObject, CreateAndRegister) {}
    bool RaycastAny(const Ray& ray, float maxDistance, int layerMask) override
    {
        lastRay = ray;
        lastDistance = maxDistance;
        lastMask = layerMask;
        ++casts;
        return true;
    }
    Ray lastRay;
    float lastDistance = 0;
    int lastMask = 0;
    int casts = 0;
};

// Flares, lens flares and flare layers with the flare manager, on the null device; the camera at
// the origin looks along +z.
class FlareTest : public RenderLayerTest
{
protected:
    void SetUp() override
    {
        RenderLayerTest::SetUp();
        // Entries left by earlier code would shift handles and list sizes, which several tests
        // compare with exact numbers.
        CleanupFlareManager();
        GUITextureTest::AddBuiltinResource("Internal-Flare.shader", MakeShader(GUITextureTest::BuiltinShaderText("Internal-Flare.shader")));
    }
    void TearDown() override
    {
        // Covers a test that ends early with its own physics manager still installed.
        SetManager(ManagerTable::kPhysicsManager, nullptr);
        CleanupFlareManager();
        RenderLayerTest::TearDown();
    }

    // The FlareLayer component gets the camera its brightness list, with no AddCamera call by the
    // test. The camera also becomes the current one, which RenderFlares needs as it takes no
    // camera argument.
    Camera* FlareCamera()
    {
        static const char* const kComponents[] = { "Transform", "Camera", "FlareLayer", nullptr };
        Vorna::GameObject* gameObject = CreateGameObject("FlareCamera", kComponents);
        Track(gameObject);
        Camera* camera = gameObject->QueryComponent<Camera>();
        m_Manager->SetCurrentCamera(camera);
        return camera;
    }
    Flare* WhiteFlare(int width = 16, int height = 16)
    {
        Flare* flare = static_cast<Flare*>(Track(Object::CreateObjectByClassID(Flare::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
        flare->Reset();
        flare->AwakeAfterLoad(0);
        flare->SetTexture(static_cast<Texture2D*>(Track(GUITextureTest::MakeTexture(width, height, false, &GUITextureTest::White))));
        return flare;
    }
    // The lens flare gets its handle from the flare manager while it is enabled; tests use that
    // handle as an index into the entries and the brightness lists.
    LensFlare* NewLensFlare(Flare* flare, const Vector3f& position, int layer = 0)
    {
        static const char* const kComponents[] = { "Transform", "LensFlare", nullptr };
        Vorna::GameObject* gameObject = CreateGameObject("Flare", kComponents);
        Track(gameObject);
        gameObject->SetLayer(layer);
        gameObject->QueryComponent<Transform>()->SetPosition(position);
        LensFlare* lensFlare = gameObject->QueryComponent<LensFlare>();
        lensFlare->SetFlare(flare);
        return lensFlare;
    }
    // Gives -1 when the camera has no list or the flare has no handle. Real brightness runs from 0
    // to 1, so a missing entry cannot pass for a dark flare.
    float Brightness(Camera* camera, LensFlare* flare)
    {
        const std::vector<float>* list = GetFlareManager().GetBrightness(*camera);
        return list != nullptr && flare->GetHandle() >= 0 ? (*list)[flare->GetHandle()] : -1.0f;
    }
    // Fixes the frame step at 1/60 second. The tests do not update the time again, so each later
    // UpdateVisibility call fades by the same amount.
    TimeManager* SixtyFramesPerSecond()
    {
        TimeManager* time = static_cast<TimeManager*>(Track(Object::CreateObjectByClassID(TimeManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
        SetManager(ManagerTable::kTimeManager, time);
        time->SetCaptureFramerate(60);
        time->Update();
        time->Update();
        return time;
    }
    // Views the null device's vertex memory as Vertex records, so it is meaningful after a draw
    // that wrote that layout.
    const Vertex* Vertices() { return reinterpret_cast<const Vertex*>(m_Device.GetNullDynamicVBO().GetVertexMemory()); }
};
} // namespace

TEST_F(FlareTest, ImageCellsFollowTheLayoutTable)
{
    Flare* flare = WhiteFlare(64, 32);
    flare->PrepareHalfTexel();
    // Half a texel keeps a cell from sampling its neighbour. The texture is not square, so that a
    // mix-up of the axes shows: hu is 1/128 and hv is 1/64.
    const float hu = 0.5f / 64, hv = 0.5f / 32;
    struct Case
    {
        int layout;
        unsigned image;
        float left, right, top, bottom;
    };
    // Layout 0, image 4 runs from 0.5078125 to 0.9921875 across and from 0.765625 to 0.984375
    // down. The first three cells of layout 1 have no inset at their left and top edges, while its
    // image 6 is inset on all four sides.
    const Case cases[] = {
        { 0, 0, hu, 1 - hu, hv, 0.5f - hv },
        { 0, 4, 0.5f + hu, 1 - hu, 0.75f + hv, 1 - hv },
        { 1, 0, 0, 1 - hu, 0, 0.5f - hv },
        { 1, 1, 0, 0.5f - hu, 0.5f, 0.75f - hv },
        { 1, 2, 0, 0.5f - hu, 0.75f, 1 - hv },
        { 1, 6, 0.75f + hu, 1 - hu, 0.625f + hv, 0.75f - hv },
        { 3, 3, 0.5f + hu, 1 - hu, 0.5f + hv, 1 - hv },
    };
    for (const Case& c : cases)
    {
        flare->SetTextureLayout(c.layout);
        const Flare::ImageCell cell = flare->GetImageCell(c.image);
        SCOPED_TRACE(testing::Message() << "layout " << c.layout << " image " << c.image);
        EXPECT_FLOAT_EQ(c.left, cell.uLeft);
        EXPECT_FLOAT_EQ(c.right, cell.uRight);
        EXPECT_FLOAT_EQ(c.top, cell.fromTop);
        EXPECT_FLOAT_EQ(c.bottom, cell.toTop);
    }
}

TEST_F(FlareTest, FreedEntriesAreReusedAndReAddingACameraResetsItsList)
{
    FlareManager& manager = GetFlareManager();
    Camera* camera = FlareCamera();
    const int a = manager.AddFlare();
    const int b = manager.AddFlare();
    EXPECT_EQ(a + 1, b);
    ASSERT_EQ(2u, manager.GetBrightness(*camera)->size());
    // The freed slot is handed out before the list grows: the next flare gets handle a, and the
    // one after it b + 1. That makes three entries, not four.
    manager.DeleteFlare(a);
    EXPECT_EQ(a, manager.AddFlare());
    EXPECT_EQ(b + 1, manager.AddFlare());
    EXPECT_EQ(3u, manager.GetBrightness(*camera)->size());
    manager.RemoveCamera(*camera);
    EXPECT_EQ(nullptr, manager.GetBrightness(*camera));
    // A camera added late gets a list that already has a place for each existing entry, so handles
    // given out earlier index it correctly.
    manager.AddCamera(*camera);
    EXPECT_EQ(3u, manager.GetBrightness(*camera)->size());
}

TEST_F(FlareTest, AFlareAtTheViewCentreFadesInAtThreePerSecondAndOutAtHalfThat)
{
    SixtyFramesPerSecond();
    Camera* camera = FlareCamera();
    LensFlare* flare = NewLensFlare(WhiteFlare(), Vector3f(0, 0, 10));
    // Three per second at 1/60 second a frame is 0.05, or 1/20, so full brightness takes 20
    // frames. The extra update after the loop shows that the value stops at 1.
    for (int frame = 1; frame <= 20; ++frame)
    {
        GetFlareManager().UpdateVisibility();
        EXPECT_NEAR(frame / 20.0f, Brightness(camera, flare), 1e-4f);
    }
    GetFlareManager().UpdateVisibility();
    EXPECT_FLOAT_EQ(1.0f, Brightness(camera, flare));
    // Beyond the far plane, still in the middle of the screen.
    flare->GetGameObject()->QueryComponent<Transform>()->SetPosition(Vector3f(0, 0, camera->GetFar() + 1));
    GetFlareManager().UpdateVisibility();
    EXPECT_NEAR(1 - 1 / 40.0f, Brightness(camera, flare), 1e-4f);
    // Fading out takes 1.5 / 60 = 1/40 a frame. The loop starts at 2 because the update above was
    // the first of the 40 steps.
    for (int frame = 2; frame <= 40; ++frame)
        GetFlareManager().UpdateVisibility();
    EXPECT_NEAR(0.0f, Brightness(camera, flare), 1e-4f);
}

TEST_F(FlareTest, FlaresOnTheBorderOrOnAnIgnoredLayerOrBehindAHitStayDark)
{
    SixtyFramesPerSecond();
    Camera* camera = FlareCamera();
    // Orthographic, 5 units each way on a square window: x -5 is viewport x 0 exactly.
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    LensFlare* border = NewLensFlare(WhiteFlare(), Vector3f(-5, 0, 10));
    LensFlare* ignored = NewLensFlare(WhiteFlare(), Vector3f(0, 0, 10), 1);
    LensFlare* visible = NewLensFlare(WhiteFlare(), Vector3f(0, 0, 10));
    // The case depends on an exact zero: a point slightly outside the viewport would not test the
    // border itself.
    ASSERT_EQ(0.0f, camera->WorldToViewportPoint(border->GetGameObject()->QueryComponent<Transform>()->GetPosition()).x);
    // Five frames at 1/20 bring the visible flare to 0.25, which leaves room to see it fall once
    // the ray is blocked.
    for (int frame = 0; frame < 5; ++frame)
        GetFlareManager().UpdateVisibility();
    EXPECT_FLOAT_EQ(0.0f, Brightness(camera, ignored));
    EXPECT_NEAR(0.25f, Brightness(camera, visible), 1e-4f);

    HittingPhysicsManager physics;
    SetManager(ManagerTable::kPhysicsManager, &physics);
    GetFlareManager().UpdateVisibility();
    // One blocked frame takes off 1/40, giving 0.225. The ray runs along +z for the 10 units to
    // the flare.
    EXPECT_NEAR(0.25f - 1 / 40.0f, Brightness(camera, visible), 1e-4f);
    EXPECT_NEAR(10.0f, physics.lastDistance, 1e-4f);
    EXPECT_NEAR(1.0f, physics.lastRay.GetDirection().z, 1e-5f);
    // The mask 6 has bits 1 and 2 set, so the ray skips layers 1 and 2. The ignored flare is on
    // layer 1, one of those two.
    EXPECT_EQ(~6, physics.lastMask);
    // The manager is a local object, so the slot must not keep its address after the test returns.
    SetManager(ManagerTable::kPhysicsManager, nullptr);
    // Only the visible flare came to the ray cast: the border one and the ignored one never do.
    EXPECT_EQ(1, physics.casts);
    EXPECT_FLOAT_EQ(0.0f, Brightness(camera, border));
}

TEST_F(FlareTest, ACameraDestroyedBeforeItsLayerLeavesNoListForALaterCamera)
{
    NewLensFlare(WhiteFlare(), Vector3f(0, 0, 10));
    Camera* first = FlareCamera();
    FlareManager& manager = GetFlareManager();
    ASSERT_NE(nullptr, manager.GetBrightness(*first));
    // The camera goes first; its layer then finds no camera to remove.
    DestroyObjectImmediate(first);
    // The render manager still had the destroyed camera as its current one.
    m_Manager->SetCurrentCamera(nullptr);
    // Without a FlareLayer nothing registers this camera, so a list found for it before AddCamera
    // could only be a stale one.
    const char* components[] = { "Transform", "Camera", nullptr };
    Vorna::GameObject* gameObject = CreateGameObject("Later", components);
    Track(gameObject);
    Camera* second = gameObject->QueryComponent<Camera>();
    manager.AddFlare();
    EXPECT_EQ(nullptr, manager.GetBrightness(*second));
    manager.AddCamera(*second);
    // Two entries exist, the lens flare's and the one added by hand, and both start dark for a new
    // camera.
    ASSERT_EQ(2u, manager.GetBrightness(*second)->size());
    for (float b : *manager.GetBrightness(*second))
        EXPECT_EQ(0.0f, b);
}

TEST_F(FlareTest, DrawingPutsFourMirroredVerticesPerElementInFrontOfTheCamera)
{
    FlareCamera();
    Flare* flare = WhiteFlare();
    flare->GetElements().resize(2);
    flare->GetElements()[1].m_Position = 1.0f;
    flare->GetElements()[1].m_Zoom = false;
    flare->GetElements()[1].m_UseLightColor = false;
    flare->GetElements()[1].m_Color = ColorRGBAf(0.5f, 1, 1, 1);
    LensFlare* lensFlare = NewLensFlare(flare, Vector3f(2, 1, 10));
    lensFlare->SetColor(ColorRGBAf(1, 1, 1, 1));
    SixtyFramesPerSecond();
    // Twenty steps of 1/20 bring the brightness to 1, so the colours checked below are not dimmed
    // by the fade.
    for (int frame = 0; frame < 20; ++frame)
        GetFlareManager().UpdateVisibility();
    // A translation that is easy to recognise: its z of 3 is read back at the end to show that
    // drawing restores the view matrix.
    Matrix4x4f view;
    view.SetTranslate(Vector3f(1, 2, 3));
    m_Device.SetViewMatrix(view);
    const int before = m_Device.GetNullDynamicVBO().GetDrawCount();
    GetFlareManager().RenderFlares();
    // Both elements go into a single draw: 2 x 4 = 8 vertices, drawn as quads without indices.
    ASSERT_EQ(before + 1, m_Device.GetNullDynamicVBO().GetDrawCount());
    EXPECT_EQ(8u, m_Device.GetNullDynamicVBO().GetLastChunkVertices());
    EXPECT_EQ(0u, m_Device.GetNullDynamicVBO().GetLastChunkIndices());
    EXPECT_EQ((int)DynamicVBO::kDrawQuads, m_Device.GetNullDynamicVBO().GetLastRenderMode());
    const Vertex* v = Vertices();
    // Camera space looks down -z: the point is (2, 1, -10); h = 1 x 0.01 x -10 x 0.5 = -0.05.
    EXPECT_FLOAT_EQ(-10, v[0].z);
    // The negative h swaps the corners, so vertex 0 has the larger x and vertex 2 the smaller.
    EXPECT_FLOAT_EQ(2 + 0.05f, v[0].x);
    EXPECT_FLOAT_EQ(1 + 0.05f, v[0].y);
    EXPECT_FLOAT_EQ(2 - 0.05f, v[2].x);
    // The element's colour (1, 1, 1, 0) times the flare's (1, 1, 1, 1), faded by brightness 1.
    EXPECT_EQ(255, v[0].r);
    EXPECT_EQ(0, v[0].a);
    // The second element sits at the view centre, not zoomed, coloured by itself times brightness.
    EXPECT_FLOAT_EQ(0.05f, v[4].x);
    EXPECT_FLOAT_EQ(0.05f, v[4].y);
    // 0.5 x 255 = 127.5, which rounds up to 128.
    EXPECT_EQ(128, v[4].r);
    EXPECT_EQ(255, v[4].g);
    EXPECT_EQ(255, v[4].a);
    EXPECT_FLOAT_EQ(3, m_Device.GetViewMatrix().Get(2, 3));
}

TEST_F(FlareTest, WithoutTextureOrElementsNothingIsDrawn)
{
    FlareCamera();
    Flare* flare = WhiteFlare();
    NewLensFlare(flare, Vector3f(0, 0, 10));
    flare->GetElements().clear();
    const int before = m_Device.GetNullDynamicVBO().GetDrawCount();
    GetFlareManager().RenderFlares();
    // The other way round: now there is an element but no texture. One starting count serves for
    // both calls.
    flare->GetElements().resize(1);
    flare->SetTexture(nullptr);
    GetFlareManager().RenderFlares();
    EXPECT_EQ(before, m_Device.GetNullDynamicVBO().GetDrawCount());
}

TEST_F(FlareTest, LensFlaresFollowTheirTransformAndADirectionalOneItsForwardAxis)
{
    LensFlare* flare = NewLensFlare(WhiteFlare(), Vector3f(1, 2, 3), 4);
    const FlareManager::FlareEntry& entry = GetFlareManager().GetEntries()[flare->GetHandle()];
    EXPECT_EQ(Vector3f(1, 2, 3), entry.position);
    // The entry holds a bit, not a number: layer 4 becomes 1 << 4 = 16. The ignore mask 6 stands
    // for layers 1 and 2.
    EXPECT_EQ(16u, entry.layer);
    EXPECT_EQ(6u, entry.ignoreLayers);
    Transform* transform = flare->GetGameObject()->QueryComponent<Transform>();
    transform->SetPosition(Vector3f(4, 5, 6));
    EXPECT_EQ(Vector3f(4, 5, 6), GetFlareManager().GetEntries()[flare->GetHandle()].position);
    flare->SetDirectional(true);
    // A quarter turn about y carries the forward axis from +z to +x. For a directional flare the
    // entry's position field holds this direction instead of a place.
    transform->SetRotation(Quaternionf(0, 0.70710678f, 0, 0.70710678f));
    const Vector3f direction = GetFlareManager().GetEntries()[flare->GetHandle()].position;
    EXPECT_NEAR(1.0f, direction.x, 1e-5f);
    EXPECT_NEAR(0.0f, direction.z, 1e-5f);
    // Kept because disabling resets the flare's own handle to -1, while the entry stays in the
    // list, marked unused.
    const int handle = flare->GetHandle();
    flare->SetEnabled(false);
    EXPECT_EQ(-1, flare->GetHandle());
    EXPECT_FALSE(GetFlareManager().GetEntries()[handle].used);
}

TEST_F(FlareTest, ALightWithAFlareRegistersItThroughItsHooks)
{
    Flare* flare = WhiteFlare();
    static const char* const kComponents[] = { "Transform", "Light", nullptr };
    Vorna::GameObject* gameObject = CreateGameObject("Light", kComponents);
    Track(gameObject);
    Light* light = gameObject->QueryComponent<Light>();
    const size_t before = GetFlareManager().GetEntries().size();
    light->SetFlareInstanceID(flare->GetInstanceID());
    // The manager starts empty, with no freed slot to reuse, so the light's entry is appended and
    // back() finds it. Destroying the light frees the entry but does not shorten the list.
    ASSERT_EQ(before + 1, GetFlareManager().GetEntries().size());
    EXPECT_EQ(flare->GetInstanceID(), GetFlareManager().GetEntries().back().flare);
    DestroyObjectImmediate(gameObject);
    EXPECT_FALSE(GetFlareManager().GetEntries().back().used);
}
