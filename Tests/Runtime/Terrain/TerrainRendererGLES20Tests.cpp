/*
 * Renders a hilly sample terrain through the engine's terrain renderer and camera, then draws the
 * same height grid with direct GL calls, using the program and uniforms the engine left bound, and
 * compares the two 128 x 128 frames channel by channel. The fixture sets up the managers, shaders
 * and terrain data; the test fills in the camera and renderer, which teardown releases in a fixed
 * order. Shader sources are read from the folder named by VORNA_SOURCE_DIR, and setup fails
 * without them.
 */
#include "Runtime/Terrain/TerrainRenderer.h"

#include <math.h>
#include <stdlib.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/IntermediateRenderer.h"
#include "Runtime/Camera/Light.h"
#include "Runtime/Camera/RenderLoops/LightRenderLoops.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/VornaScene.h"
#include "Runtime/Filters/RendererRegistration.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/opengles/GLFunctions.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Runtime/Graphics/Transform.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Terrain/Heightmap.h"
#include "Runtime/Terrain/PatchIndexStrips.h"
#include "Runtime/Terrain/SplatDatabase.h"
#include "Runtime/Terrain/SplatPrototype.h"
#include "Runtime/Terrain/TerrainClasses.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Camera/CameraGLES20Test.h"

namespace
{
// Samples per side: 8 patches of 16 cells plus the sample that closes the last edge, 8 * 16 + 1 =
// 129.
const int kGrid = 129;

// Returns an empty string when the variable is unset, which SetUp turns into a fatal failure.
std::string SampleTerrainShaderText(const char* file)
{
    std::string text;
    const char* source = getenv("VORNA_SOURCE_DIR");
    if (source != nullptr)
        ReadStringFromFile(&text, std::string(source) + "/Samples/Terrain/Shaders/" + file);
    return text;
}

// Objects made here are handed to Track, except the scene, which TearDown destroys itself.
class TerrainPicturesTest : public CameraGLES20Test
{
protected:
    void SetUp() override
    {
        // SetUp runs for each test, but the classes are registered just once per process, so the
        // flag has to be static.
        static bool s_Registered = false;
        if (!s_Registered)
            RegisterTerrainClasses();
        s_Registered = true;
        CameraGLES20Test::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so it must be
        // checked for here before any GL or manager work starts.
        if (HasFatalFailure())
            return;
        InstallRendererHooks();
        InstallLightRenderLoopHooks();
        m_Scene = static_cast<Vorna::Scene*>(CreateDefaultManager(Vorna::Scene::GetClassIDStatic()));
        ASSERT_NE(nullptr, m_Scene);
        SetManager(ManagerTable::kScene, m_Scene);
        m_Mapper = static_cast<ScriptMapper*>(Track(Object::CreateObjectByClassID(ScriptMapper::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
        SetManager(ManagerTable::kScriptMapper, m_Mapper);
        m_Mapper->AddShader(MakeShader("Shader \"Diffuse\" { Properties { _MainTex (\"Base\", 2D) = \"white\" {} } SubShader { Pass { Color (1,1,1,1) } } }"), "Diffuse");
        const std::string firstPass = SampleTerrainShaderText("TerrainSplatFirstPass.shader");
        const std::string addPass = SampleTerrainShaderText("TerrainSplatAddPass.shader");
        // Either text being empty stops the setup; the message names the variable to set.
        ASSERT_FALSE(firstPass.empty() || addPass.empty()) << "VORNA_SOURCE_DIR";
        m_Mapper->AddShader(MakeShader(firstPass), "Hidden/TerrainEngine/Splatmap/Lightmap-FirstPass");
        m_Mapper->AddShader(MakeShader(addPass), "Hidden/TerrainEngine/Splatmap/Lightmap-AddPass");
    }

    void TearDown() override
    {
        // Null when setup or the test stopped before a camera was made. The camera's list is
        // emptied while the terrain renderer still exists, and the renderer goes before the scene.
        if (m_Camera != nullptr)
            ClearIntermediateRenderers(m_Camera->GetIntermediateRenderers());
        m_Renderer.reset();
        // The manager table is cleared before the scene is destroyed, so it never holds a pointer
        // to a dead object.
        SetManager(ManagerTable::kScriptMapper, nullptr);
        SetManager(ManagerTable::kScene, nullptr);
        if (m_Scene != nullptr)
            DestroySingleObject(m_Scene);
        CameraGLES20Test::TearDown();
    }

    // Makes a 4 x 4 checkerboard of the two colours, so a shifted or wrongly tiled layer changes
    // the picture.
    Texture2D* NewLayerTexture(ColorRGBA32 a, ColorRGBA32 b)
    {
        Texture2D* texture = static_cast<Texture2D*>(Track(CreateTexture2DObject()));
        texture->InitTexture(4, 4, kTexFormatRGBA32, 0, 1);
        std::vector<ColorRGBA32> pixels(16);
        // Column parity xor row parity picks the colour: i = 1 (column 1, row 0) gives a, i = 5
        // (column 1, row 1) gives b.
        for (int i = 0; i < 16; ++i)
            pixels[(size_t)i] = ((i & 1) ^ ((i >> 2) & 1)) != 0 ? a : b;
        texture->SetPixels32(0, pixels.data(), 16);
        texture->Apply(false, false);
        return texture;
    }

    // Rolling hills over 128 x 40 x 128; a grass layer with a rock layer blended in along x.
    TerrainData* NewTerrain()
    {
        TerrainData* terrain = static_cast<TerrainData*>(Track(Object::CreateObjectByClassID(156, 0, kMemBaseObject, CreateAndRegister)));
        terrain->Reset();
        // The resolution comes first, because SetHeights below writes a full kGrid x kGrid block.
        terrain->GetHeightmap().SetResolution(kGrid);
        terrain->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
        terrain->GetHeightmap().SetSize(Vector3f(128.0f, 40.0f, 128.0f));
        std::vector<float> heights(kGrid * kGrid);
        // Row-major with y outermost. The values stay between 0.1 and 0.7, and the edge x = 0 is
        // flat at 0.4 because the sine is zero there.
        for (int y = 0; y < kGrid; ++y)
            for (int x = 0; x < kGrid; ++x)
                heights[(size_t)(y * kGrid + x)] = 0.4f + 0.3f * sinf((float)x * 0.13f) * cosf((float)y * 0.09f);
        terrain->GetHeightmap().SetHeights(0, 0, kGrid, kGrid, heights.data(), false);
        SplatDatabase& splats = terrain->GetSplatDatabase();
        splats.SetAlphamapResolution(16);
        std::vector<SplatPrototype> prototypes(2);
        prototypes[0].texture = NewLayerTexture(ColorRGBA32(40, 170, 50, 255), ColorRGBA32(70, 200, 60, 255));
        prototypes[1].texture = NewLayerTexture(ColorRGBA32(150, 120, 90, 255), ColorRGBA32(200, 180, 150, 255));
        prototypes[0].tileSize = Vector2f(16.0f, 16.0f);
        prototypes[1].tileSize = Vector2f(32.0f, 32.0f);
        splats.SetSplatPrototypes(prototypes);
        // Two weights per texel, interleaved by layer: the layer index moves fastest, then x, then
        // y.
        std::vector<float> weights(16 * 16 * 2);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
            {
                // Runs from 0 at x = 0 to 1 at x = 15, and the two weights sum to 1: x = 3 gives
                // rock 0.2 and grass 0.8.
                const float rock = (float)x / 15.0f;
                weights[(size_t)((y * 16 + x) * 2)] = 1.0f - rock;
                weights[(size_t)((y * 16 + x) * 2 + 1)] = rock;
            }
        splats.SetAlphamaps(0, 0, 16, 16, weights.data());
        // The textures held by the splat database are tracked too, once SetAlphamaps has run; the
        // base map may be null.
        for (int i = 0; i < splats.GetAlphamapTextureCount(); ++i)
            Track(splats.GetAlphamapTexture(i));
        if (Texture2D* baseMap = splats.GetBasemap())
            Track(baseMap);
        return terrain;
    }

    // Reads the bound framebuffer, one uint32_t per RGBA pixel. Rows run from the bottom up, so
    // pixel (x, y) is at y * 128 + x and element 0 is the lower left corner.
    std::vector<uint32_t> ReadFrame()
    {
        std::vector<uint32_t> pixels(128 * 128);
        gGL.glReadPixels(0, 0, 128, 128, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // The whole height grid as one triangle list, each 16 x 16 cell block triangulated as a full patch.
    void DrawGridWithPlainGL(const Heightmap& heightmap, GLuint program)
    {
        const Vector3f& scale = heightmap.GetScale();
        // Clamps coordinates to the grid, so normals on the border reuse the edge sample: x = -1
        // reads column 0 and x = 129 reads column 128.
        auto height = [&](int x, int y) { return heightmap.GetHeight(std::min(std::max(x, 0), kGrid - 1), std::min(std::max(y, 0), kGrid - 1)); };
        std::vector<float> vertices;
        vertices.reserve((size_t)kGrid * kGrid * 8);
        // Here x is the outer loop, so vertex (x, y) lands at index x * kGrid + y, the reverse of
        // the heights array in NewTerrain. The index computation below depends on this order.
        for (int x = 0; x < kGrid; ++x)
            for (int y = 0; y < kGrid; ++y)
            {
                // Weighted 1-2-1 differences between the neighbouring columns, and below between
                // the rows. A slope rising by one per cell along x gives dx = 8 and dz = 0; flat
                // ground gives the normal (0, 1, 0). The normals feed the program's lighting, so
                // changing this formula changes the compared colours.
                const float dx = (height(x + 1, y - 1) + 2.0f * height(x + 1, y) + height(x + 1, y + 1)) - (height(x - 1, y - 1) + 2.0f * height(x - 1, y) + height(x - 1, y + 1));
                const float dz = (height(x - 1, y + 1) + 2.0f * height(x, y + 1) + height(x + 1, y + 1)) - (height(x - 1, y - 1) + 2.0f * height(x, y - 1) + height(x + 1, y - 1));
                Vector3f normal(-dx / scale.x, 5.0f, -dz / scale.z);
                normal = normal * (1.0f / sqrtf(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z));
                // Interleaved as position, normal and texture coordinate, 3 + 3 + 2 floats; the
                // attribute offsets further down must match.
                const float vertex[8] = { (float)x * scale.x, height(x, y), (float)y * scale.z, normal.x, normal.y, normal.z,
                                          (float)x / (float)(kGrid - 1), (float)y / (float)(kGrid - 1) };
                vertices.insert(vertices.end(), vertex, vertex + 8);
            }
        unsigned int patchCount = 0;
        // The returned array is owned here, and patchCount receives its number of indices.
        std::unique_ptr<UInt16[]> patch(BuildPatchTriangles(kPatchEdgeAll, patchCount));
        std::vector<GLuint> indices;
        for (int px = 0; px < 8; ++px)
            for (int py = 0; py < 8; ++py)
                for (unsigned int i = 0; i < patchCount; ++i)
                {
                    // A patch has 17 x 17 vertices, numbered with x outermost like the grid. For
                    // px = 1, py = 2 and local = 20, the patch vertex is (1, 3), the grid vertex
                    // (17, 35) and the index 17 * 129 + 35 = 2228. Neighbouring patches share
                    // their edge vertices.
                    const int local = patch[i];
                    indices.push_back((GLuint)((px * 16 + local / 17) * kGrid + py * 16 + local % 17));
                }

        GLuint buffers[2];
        gGL.glGenBuffers(2, buffers);
        gGL.glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        gGL.glBufferData(GL_ARRAY_BUFFER, (GLsizeiptr)(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
        gGL.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        gGL.glBufferData(GL_ELEMENT_ARRAY_BUFFER, (GLsizeiptr)(indices.size() * sizeof(GLuint)), indices.data(), GL_STATIC_DRAW);
        // Arrays the engine left enabled would still be fetched from its own buffers during this
        // draw. Eight is the number of attributes every GLES 2.0 device offers at least.
        for (GLuint attribute = 0; attribute < 8; ++attribute)
            gGL.glDisableVertexAttribArray(attribute);
        const GLsizei stride = 8 * sizeof(float);
        const GLint position = gGL.glGetAttribLocation(program, "_glesVertex");
        const GLint normal = gGL.glGetAttribLocation(program, "_glesNormal");
        const GLint uv = gGL.glGetAttribLocation(program, "_glesMultiTexCoord0");
        // A location is -1 when the linked program does not use that attribute.
        ASSERT_TRUE(position >= 0 && normal >= 0 && uv >= 0);
        gGL.glEnableVertexAttribArray((GLuint)position);
        // With an array buffer bound, the last argument is a byte offset into it: 0, 12 and 24
        // within a stride of 32.
        gGL.glVertexAttribPointer((GLuint)position, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        gGL.glEnableVertexAttribArray((GLuint)normal);
        gGL.glVertexAttribPointer((GLuint)normal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
        gGL.glEnableVertexAttribArray((GLuint)uv);
        gGL.glVertexAttribPointer((GLuint)uv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
        gGL.glUseProgram(program);
        gGL.glDrawElements(GL_TRIANGLES, (GLsizei)indices.size(), GL_UNSIGNED_INT, nullptr);
        gGL.glBindBuffer(GL_ARRAY_BUFFER, 0);
        gGL.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        gGL.glDeleteBuffers(2, buffers);
    }

    // Tracked, so TearDown merely takes it out of the manager table.
    ScriptMapper* m_Mapper = nullptr;
    Vorna::Scene* m_Scene = nullptr;
    // Set by the test; TearDown relies on null meaning that no camera was made.
    Camera* m_Camera = nullptr;
    std::unique_ptr<TerrainRenderer> m_Renderer;
};
} // namespace

// Reuses the engine's own program for the reference draw, so a difference can come from the
// geometry, normals, texture coordinates or draw state, but not from a second shader.
TEST_F(TerrainPicturesTest, TheFinestLevelMatchesTheGridDrawnWithPlainGL)
{
    TerrainData* terrain = NewTerrain();
    static const char* const kLightComponents[] = { "Transform", "Light", nullptr };
    Vorna::GameObject* sun = CreateGameObject("Sun", kLightComponents);
    Track(sun);
    Light* light = sun->QueryComponent<Light>();
    light->SetType(kLightDirectional);
    light->SetColor(ColorRGBAf(1.0f, 0.95f, 0.8f, 1.0f));
    light->SetIntensity(0.6f);
    sun->QueryComponent<Transform>()->SetRotation(EulerToQuaternion(Vector3f(0.9f, 0.7f, 0.0f)));

    m_Camera = MakeCamera();
    Transform* eye = m_Camera->GetGameObject()->QueryComponent<Transform>();
    eye->SetPosition(Vector3f(64.0f, 70.0f, -40.0f));
    eye->SetRotation(EulerToQuaternion(Vector3f(0.6f, 0.0f, 0.0f)));
    m_Renderer.reset(new TerrainRenderer(0, terrain, Vector3f(0.0f, 0.0f, 0.0f), -1));
    // The three steps run in this order before the node states are read and before the cameras
    // render.
    m_Renderer->RenderStep1(m_Camera, 0, 0.01f, 10000.0f);
    m_Renderer->RenderStep2();
    m_Renderer->RenderStep3(m_Camera, 0, false);
    int finest = 0;
    // The reference grid is at full detail, so a drawn node at a coarser level, or without
    // splatting, would make the comparison meaningless. All 8 x 8 = 64 patches must be drawn.
    for (const TerrainRenderer::QuadTreeNode& node : m_Renderer->GetNodes())
        if (node.state == TerrainRenderer::kDrawn)
        {
            EXPECT_EQ(0, node.level);
            EXPECT_TRUE(node.useSplat);
            ++finest;
        }
    ASSERT_EQ(64, finest);
    m_Manager->RenderCameras();
    ASSERT_EQ((GLenum)GL_NO_ERROR, gGL.glGetError());
    const std::vector<uint32_t> engine = ReadFrame();
    // Queried before any other GL program is bound. Uniform values belong to the program object,
    // so they still hold for the plain draw.
    GLint program = 0;
    gGL.glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    ASSERT_NE(0, program);
    // The program left bound is the splat pass, its uniforms as the last patch drew with them.
    ASSERT_GE(gGL.glGetUniformLocation((GLuint)program, "_Splat1"), 0);
    const ColorRGBAf& background = m_Camera->GetBackgroundColor();
    gGL.glClearColor(background.r, background.g, background.b, background.a);
    // glClear leaves the depth buffer untouched while depth writes are off, and the engine's
    // depths could then reject the plain grid.
    gGL.glDepthMask(GL_TRUE);
    gGL.glClearDepthf(1.0f);
    gGL.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawGridWithPlainGL(terrain->GetHeightmap(), (GLuint)program);
    ASSERT_EQ((GLenum)GL_NO_ERROR, gGL.glGetError());
    const std::vector<uint32_t> plain = ReadFrame();

    int terrainPixels = 0, differing = 0;
    for (size_t i = 0; i < engine.size(); ++i)
    {
        // The lower left pixel of the plain frame serves as the background colour; a pixel counts
        // as terrain when either frame differs from it.
        if (engine[i] != plain[0] || plain[i] != plain[0])
            ++terrainPixels;
        // Compares the four channels with a tolerance of one step: 0x80 against 0x81 passes,
        // against 0x82 it does not. The break counts a pixel once however many channels differ.
        for (int shift = 0; shift < 32; shift += 8)
            if (abs((int)((engine[i] >> shift) & 0xFF) - (int)((plain[i] >> shift) & 0xFF)) > 1)
            {
                // Differing pixels are all counted, but just the first five are printed.
                if (differing++ < 5)
                    ADD_FAILURE() << "pixel (" << i % 128 << ", " << i / 128 << "): engine " << std::hex << engine[i] << " plain " << plain[i];
                break;
            }
    }
    EXPECT_EQ(0, differing);
    // Two blank frames would also match, so more than 5461 pixels must show terrain.
    EXPECT_GT(terrainPixels, 128 * 128 / 3);
    // The streamed part is evaluated on failure alone, so front() is not called on an empty log.
    EXPECT_TRUE(Logged().empty()) << Logged().front();
}
