/*
 * Checks how the halo manager keeps its records and turns them into vertex strips, on a device
 * that only counts and stores what it is given. The fixture puts a fresh manager in the manager
 * table; the drawing tests call its Render directly and compare the draw count before and after.
 * Halo and Light components reach the manager on their own: enabling, moving or destroying one
 * changes the records, which the tests read back through GetHalos. The last test runs the render
 * manager's whole camera pass instead, with objects made and destroyed between frames.
 */
#include <gtest/gtest.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderLayers/Flare.h"
#include "Runtime/Camera/RenderLayers/HaloManager.h"
#include "Runtime/Camera/RenderLayers/GUITexture.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Tests/Runtime/Camera/RenderLayers/DrawGUITexture/GUITextureTestSupport.h"
#include "Tests/Runtime/Camera/RenderLayers/RenderLayerTestSupport.h"

namespace
{
using GUITextureTest::Vertex;

// The level's halo manager and its halos on the null device; the camera at the origin looks along +z.
class HaloTest : public RenderLayerTest
{
protected:
    // The base set-up comes first because m_Manager and the null device are used below. The
    // current camera is set by hand since the tests call Render outside RenderCameras, and a
    // halo's distance and culling depend on that camera.
    void SetUp() override
    {
        RenderLayerTest::SetUp();
        GUITextureTest::AddBuiltinResource("Internal-Halo.shader", MakeShader(GUITextureTest::BuiltinShaderText("Internal-Halo.shader")));
        m_Halos = static_cast<HaloManager*>(Track(Object::CreateObjectByClassID(HaloManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
        SetManager(ManagerTable::kHaloManager, m_Halos);
        m_Halos->AwakeAfterLoad(0);
        m_Camera = MakeCamera();
        m_Manager->SetCurrentCamera(m_Camera);
    }
    void TearDown() override
    {
        // The slot is emptied first, so the table holds no pointer to the manager during the
        // base's own teardown.
        SetManager(ManagerTable::kHaloManager, nullptr);
        RenderLayerTest::TearDown();
    }

    // Layer, position, colour and size are set after the Halo component exists, so its record has
    // to pick up each change. The component list ends with a null pointer.
    Halo* NewHalo(const Vector3f& position, ColorRGBA32 color, float size, int layer = 0)
    {
        static const char* const kComponents[] = { "Transform", "Halo", nullptr };
        Vorna::GameObject* gameObject = CreateGameObject("Halo", kComponents);
        Track(gameObject);
        gameObject->SetLayer(layer);
        gameObject->QueryComponent<Transform>()->SetPosition(position);
        Halo* halo = gameObject->QueryComponent<Halo>();
        halo->SetColor(color);
        halo->SetSize(size);
        return halo;
    }
    // The count runs on across Render calls, so tests take it beforehand and look at the
    // difference.
    int Draws() { return m_Device.GetNullDynamicVBO().GetDrawCount(); }
    // The bytes are read as GUITextureTest's vertex, so that layout must match what the halo
    // manager writes. The latest strip starts at the front of this memory: v[0] is its first
    // vertex.
    const Vertex* Vertices() { return reinterpret_cast<const Vertex*>(m_Device.GetNullDynamicVBO().GetVertexMemory()); }

    HaloManager* m_Halos = nullptr;
    Camera* m_Camera = nullptr;
};
} // namespace

TEST_F(HaloTest, TheManagerIsARenderableAtQueueThreeThousand)
{
    const RenderManager::Renderables& renderables = m_Manager->GetRenderables();
    auto found = renderables.find(3000);
    ASSERT_NE(renderables.end(), found);
    EXPECT_EQ(static_cast<Renderable*>(m_Halos), found->second);
    // SetUp has already woken the manager once. Waking it again must not add a second entry under
    // 3000, or the halos would be drawn twice in a frame.
    m_Halos->AwakeAfterLoad(0);
    EXPECT_EQ(1u, renderables.count(3000));
}

TEST_F(HaloTest, AHaloIsAStripOfTwentyOneVerticesFadedBetweenOneAndTwoSizes)
{
    const ColorRGBA32 grey(200, 200, 200, 255);
    struct Case
    {
        float distance;
        int r, a;
    };
    // The fade is distance / size - 1, from 0 at one size to 1 at two. With size 1 and distance
    // 1.5 it is 0.5: 200 becomes 100, and 255 becomes 127 with the fraction of 127.5 cut off. At
    // exactly one size the halo still costs a draw, with colour and alpha 0.
    for (const Case& c : { Case { 2.0f, 200, 255 }, Case { 1.5f, 100, 127 }, Case { 1.0f, 0, 0 } })
    {
        SCOPED_TRACE(c.distance);
        Halo* halo = NewHalo(Vector3f(0, 0, c.distance), grey, 1);
        const int before = Draws();
        m_Halos->Render();
        ASSERT_EQ(before + 1, Draws());
        EXPECT_EQ(21u, m_Device.GetNullDynamicVBO().GetLastChunkVertices());
        EXPECT_EQ((int)DynamicVBO::kDrawTriangleStrip, m_Device.GetNullDynamicVBO().GetLastRenderMode());
        const Vertex* v = Vertices();
        EXPECT_EQ(c.r, v[0].r);
        EXPECT_EQ(c.a, v[20].a);
        // View space looks along -z, so a halo 2 units away lies at z = -2. The first vertex is
        // brought a third of the size toward the camera, to -1.667, while v[2] on the edge stays
        // in the halo's plane.
        EXPECT_FLOAT_EQ(-c.distance + 0.333f, v[0].z);
        EXPECT_FLOAT_EQ(-1, v[2].x);
        EXPECT_FLOAT_EQ(-c.distance, v[2].z);
        EXPECT_FLOAT_EQ(1, v[12].x);
        EXPECT_FLOAT_EQ(1, v[12].y);
        EXPECT_FLOAT_EQ(1, v[12].u);
        // A halo left over from one case would be drawn along with the next, and the chunk would
        // no longer hold the 21 vertices of a single halo.
        DestroyObjectImmediate(halo->GetGameObject());
    }
}

TEST_F(HaloTest, HalosTooCloseBehindOrOnAHiddenLayerAreNotDrawn)
{
    // The first halo is nearer than its size (0.9 against 1) and the second is behind the camera.
    // The third would be drawn at distance 5, but the mask below clears bit 3, its layer. The
    // first two are on layer 0, so only their position rules them out.
    NewHalo(Vector3f(0, 0, 0.9f), ColorRGBA32(255, 255, 255, 255), 1);
    NewHalo(Vector3f(0, 0, -5), ColorRGBA32(255, 255, 255, 255), 1);
    NewHalo(Vector3f(0, 0, 5), ColorRGBA32(255, 255, 255, 255), 1, 3);
    m_Camera->SetCullingMask(~(1u << 3));
    const int before = Draws();
    m_Halos->Render();
    EXPECT_EQ(before, Draws());
}

TEST_F(HaloTest, OnlyTheFirst3120RecordsAreConsidered)
{
    // Records behind the camera use up the limit although none of them is drawn.
    for (int i = 0; i < 3120; ++i)
        m_Halos->UpdateHalo(m_Halos->AddHalo(), Vector3f(0, 0, -5), ColorRGBA32(255, 255, 255, 255), 1, 1);
    // This one is record 3121, just past the limit, so the first Render leaves it out.
    const int front = m_Halos->AddHalo();
    m_Halos->UpdateHalo(front, Vector3f(0, 0, 5), ColorRGBA32(255, 255, 255, 255), 1, 1);
    const int before = Draws();
    m_Halos->Render();
    EXPECT_EQ(before, Draws());
    // Handle 1 is the first record. Removing it moves the others down by one, and the halo in
    // front becomes record 3120, the last one considered.
    m_Halos->DeleteHalo(1);
    m_Halos->Render();
    EXPECT_EQ(before + 1, Draws());
    EXPECT_EQ(21u, m_Device.GetNullDynamicVBO().GetLastChunkVertices());
}

TEST_F(HaloTest, HandlesGrowFromTheLastRecordAndDeletionKeepsTheOrder)
{
    Halo* only = NewHalo(Vector3f(0, 0, 5), ColorRGBA32(1, 2, 3, 4), 2);
    // A new handle is the last record's handle plus one, or 1 when there are no records. Handles
    // are therefore used again after deletions and do not identify a halo for good.
    EXPECT_EQ(1, only->GetHandle());
    DestroyObjectImmediate(only->GetGameObject());
    EXPECT_TRUE(m_Halos->GetHalos().empty());
    EXPECT_EQ(1, m_Halos->AddHalo());
    EXPECT_EQ(2, m_Halos->AddHalo());
    EXPECT_EQ(3, m_Halos->AddHalo());
    m_Halos->DeleteHalo(2);
    // No record has handle 7, so the update changes nothing and adds nothing.
    m_Halos->UpdateHalo(7, Vector3f(1, 1, 1), ColorRGBA32(9, 9, 9, 9), 3, 1);
    ASSERT_EQ(2u, m_Halos->GetHalos().size());
    EXPECT_EQ(1, m_Halos->GetHalos()[0].handle);
    EXPECT_EQ(3, m_Halos->GetHalos()[1].handle);
    // Record 3 was added but not updated, so it still has the starting colour, opaque black.
    EXPECT_EQ(ColorRGBA32(0, 0, 0, 255), m_Halos->GetHalos()[1].color);
    // With 3 gone the last record is handle 1, so the next handle is 2 again.
    m_Halos->DeleteHalo(3);
    EXPECT_EQ(2, m_Halos->AddHalo());
}

TEST_F(HaloTest, AHaloFollowsItsTransformAndLayer)
{
    Halo* halo = NewHalo(Vector3f(1, 2, 3), ColorRGBA32(10, 20, 30, 40), 2, 5);
    const HaloManager::HaloRecord& record = m_Halos->GetHalos().back();
    EXPECT_EQ(Vector3f(1, 2, 3), record.position);
    EXPECT_EQ(ColorRGBA32(10, 20, 30, 40), record.color);
    EXPECT_FLOAT_EQ(2, record.size);
    // The record keeps the layer as a bit, 1 << 5 = 32, the form a culling mask has.
    EXPECT_EQ(32u, record.layer);
    halo->GetGameObject()->QueryComponent<Transform>()->SetPosition(Vector3f(4, 5, 6));
    // No Render comes between the move and this check: the record changes as soon as the transform
    // does.
    EXPECT_EQ(Vector3f(4, 5, 6), m_Halos->GetHalos().back().position);
    halo->SetEnabled(false);
    // Disabling removes the record, and the handle goes back to 0, which stands for no record.
    EXPECT_EQ(0, halo->GetHandle());
    EXPECT_TRUE(m_Halos->GetHalos().empty());
}

TEST_F(HaloTest, ALightDrawingAHaloRegistersItsColourAndRange)
{
    m_Settings->SetHaloStrength(0.5f);
    static const char* const kComponents[] = { "Transform", "Light", nullptr };
    Vorna::GameObject* gameObject = CreateGameObject("Light", kComponents);
    Track(gameObject);
    Light* light = gameObject->QueryComponent<Light>();
    light->SetColor(ColorRGBAf(1, 0.5f, 0, 1));
    light->SetIntensity(1);
    light->SetRange(10);
    light->SetDrawHalo(true);
    ASSERT_EQ(1u, m_Halos->GetHalos().size());
    const HaloManager::HaloRecord& record = m_Halos->GetHalos()[0];
    // Colour times intensity times halo strength, rounded to nearest: 1 * 0.5 * 255 = 127.5 gives
    // 128, and 0.5 * 0.5 * 255 = 63.75 gives 64. The size is the range times the strength, 10 *
    // 0.5 = 5.
    EXPECT_EQ(ColorRGBA32(128, 64, 0, 128), record.color);
    EXPECT_FLOAT_EQ(5, record.size);
    light->SetDrawHalo(false);
    EXPECT_TRUE(m_Halos->GetHalos().empty());
}

namespace
{
// A reproducible sequence of small choices.
class Choices
{
public:
    explicit Choices(unsigned seed) : m_State(seed) {}
    // A linear congruential step that wraps at 32 bits, which unsigned arithmetic defines. The
    // upper half is used because the low bits of such a sequence repeat after short cycles. From
    // seed 53 the first state is 2651745482, its upper half 40462, and Next(4) gives 2. The count
    // must not be 0.
    unsigned Next(unsigned count)
    {
        m_State = m_State * 1103515245u + 12345u;
        return (m_State >> 16) % count;
    }

private:
    unsigned m_State;
};
} // namespace

TEST_F(HaloTest, FramesOfRandomlyMadeAndDestroyedOverlaysCamerasAndHalosKeepDrawing)
{
    GUITextureTest::AddBuiltinResource("Internal-Flare.shader", MakeShader(GUITextureTest::BuiltinShaderText("Internal-Flare.shader")));
    // The flare manager is cleaned up here and at the end, so the test neither inherits its state
    // nor passes it on.
    CleanupFlareManager();
    Texture2D* texture = WhiteTexture(16);
    Flare* flare = static_cast<Flare*>(Track(Object::CreateObjectByClassID(Flare::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    flare->Reset();
    flare->SetTexture(texture);
    std::vector<SInt32> made;
    // The fixed seed makes a failure repeatable. One Next call more or less shifts the choices
    // after it.
    Choices choose(53);
    for (int frame = 0; frame < 300; ++frame)
    {
        // Next(4) gives 0 to 3 and the loop counts down through 0, so a frame has one to four
        // steps.
        for (int step = choose.Next(4); step >= 0; --step)
        {
            // z runs from -5 to 14, which puts halos both behind and in front of the camera at the
            // origin.
            const float x = choose.Next(100) / 100.0f, y = choose.Next(100) / 100.0f, z = choose.Next(20) - 5.0f;
            Vorna::GameObject* gameObject = nullptr;
            switch (choose.Next(7))
            {
            case 0:
                gameObject = NewGUITexture(texture, Rectf(-8, -8, 16, 16), x, y, z)->GetGameObject();
                break;
            case 1:
                gameObject = NewElement("LensFlare", x * 10 - 5, y * 10 - 5, z);
                gameObject->QueryComponent<LensFlare>()->SetFlare(flare);
                break;
            case 2:
            {
                const char* components[] = { "Transform", "Camera", "GUILayer", "FlareLayer", nullptr };
                gameObject = CreateGameObject("Camera", components);
                Track(gameObject);
                break;
            }
            case 3:
                gameObject = NewHalo(Vector3f(x, y, z), ColorRGBA32(200, 100, 50, 255), 0.5f + x)->GetGameObject();
                break;
            case 4:
                if (!made.empty())
                {
                    const size_t index = choose.Next((unsigned)made.size());
                    // The ID leaves the list even if its object is already gone, so later steps do
                    // not pick it again.
                    if (Object* object = InstanceIDToObject(made[index]))
                        DestroyObjectImmediate(object);
                    made.erase(made.begin() + index);
                }
                break;
            case 5:
                // A camera or layer component goes while its game object stays.
                if (!made.empty())
                {
                    Vorna::GameObject* owner = dynamic_cast<Vorna::GameObject*>(InstanceIDToObject(made[choose.Next((unsigned)made.size())]));
                    Object* part = nullptr;
                    // QueryComponent gives null where the object has no such component or lost it
                    // in an earlier step; the step then does nothing.
                    if (owner != nullptr)
                        part = choose.Next(2) ? (Object*)owner->QueryComponent<Camera>() : (Object*)owner->QueryComponent<FlareLayer>();
                    if (part != nullptr)
                        DestroyObjectImmediate(part);
                }
                break;
            default:
                if (!made.empty())
                {
                    Vorna::GameObject* owner = dynamic_cast<Vorna::GameObject*>(InstanceIDToObject(made[choose.Next((unsigned)made.size())]));
                    if (owner != nullptr && owner->IsActive())
                        owner->Deactivate();
                    else if (owner != nullptr)
                        owner->Activate();
                }
                break;
            }
            if (gameObject != nullptr)
                made.push_back(gameObject->GetInstanceID());
        }
        // Nothing is compared per frame. The pass has to get through whatever the steps left
        // behind, including cameras that have lost a layer.
        m_Manager->RenderCameras();
    }
    // The survivors are still registered: every live halo has a record.
    size_t liveHalos = 0;
    for (SInt32 id : made)
    {
        Vorna::GameObject* owner = dynamic_cast<Vorna::GameObject*>(InstanceIDToObject(id));
        Halo* halo = owner != nullptr ? owner->QueryComponent<Halo>() : nullptr;
        // A halo without a record has handle 0 and is not counted. The comparison below thus
        // catches a lost record as well as one left by a destroyed halo.
        liveHalos += halo != nullptr && halo->GetHandle() != 0;
    }
    EXPECT_EQ(liveHalos, m_Halos->GetHalos().size());
    CleanupFlareManager();
}
