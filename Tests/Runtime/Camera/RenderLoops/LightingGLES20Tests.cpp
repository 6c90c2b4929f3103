/*
 * Renders small scenes into a 128 x 128 window and compares the pixels read back with colours
 * worked out by hand. A test builds a material from one of the shader strings or from a built-in
 * shader file, adds quads and lights through the picture fixture, and calls RenderFrame before it
 * reads a pixel. The screenshot test takes another route: it queues a shot, lets the capture code
 * render the cameras and decodes the saved PNG. The fixture starts with a black background and
 * black ambient light, so a colour other than black comes from what the test added.
 */
#include <gtest/gtest.h>

#include <memory>
#include <png.h>
#include <stdlib.h>
#include <string.h>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Lighting/LightManager.h"
#include "Runtime/Camera/Lighting/LightProbes.h"
#include "Runtime/Graphics/LightmapSettings/LightmapSettings.h"
#include "Runtime/Camera/RenderLoops/LightRenderLoops.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Camera/Renderers/VornaScene.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/Camera/Renderers/RendererRegistration.h"
#include "Platform/System/SystemFolders.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/Graphics/CaptureScreenshot/CaptureScreenshot.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Camera/Renderers/MeshFilter.h"
#include "Runtime/Camera/Renderers/MeshRenderer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/ShaderSystem.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Camera/CameraGLES20Test.h"
#include "Tests/Runtime/Camera/RenderLoops/LightingPictureTest.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

namespace
{
// The light colour times the cosine between the normal and the light, times the texture.
const char* const kLambert =
    "Shader \"Test/Lambert\" { Properties { _MainTex (\"Base\", 2D) = \"white\" {} }"
    " SubShader { Pass { Tags { \"LightMode\" = \"ForwardBase\" } Cull Off"
    " Program \"vp\" { SubProgram \"gles \" { \"!!GLES\n"
    "#ifdef VERTEX\n"
    "attribute vec4 _glesVertex;\nattribute vec3 _glesNormal;\nattribute vec4 _glesMultiTexCoord0;\n"
    "uniform highp mat4 glstate_matrix_mvp;\nuniform highp mat4 _Object2World;\n"
    "uniform lowp vec4 _WorldSpaceLightPos0;\nuniform lowp vec4 _LightColor0;\n"
    "varying lowp vec3 xlv_light;\nvarying mediump vec2 xlv_uv;\n"
    "void main() {\n"
    "  gl_Position = glstate_matrix_mvp * _glesVertex;\n"
    "  highp vec3 n = normalize((_Object2World * vec4(_glesNormal, 0.0)).xyz);\n"
    "  xlv_light = _LightColor0.rgb * max(0.0, dot(n, _WorldSpaceLightPos0.xyz));\n"
    "  xlv_uv = _glesMultiTexCoord0.xy;\n"
    "}\n#endif\n#ifdef FRAGMENT\n"
    "uniform sampler2D _MainTex;\nvarying lowp vec3 xlv_light;\nvarying mediump vec2 xlv_uv;\n"
    "void main() { gl_FragColor = vec4(xlv_light * texture2D(_MainTex, xlv_uv).rgb, 1.0); }\n"
    "#endif\n\" } } } } }";

// The constant spherical-harmonics term of red, as grey.
const char* const kAmbientTerm =
    "Shader \"Test/AmbientTerm\" { SubShader { Pass { Tags { \"LightMode\" = \"ForwardBase\" } Cull Off"
    " Program \"vp\" { SubProgram \"gles \" { \"!!GLES\n"
    "#ifdef VERTEX\nattribute vec4 _glesVertex;\nuniform highp mat4 glstate_matrix_mvp;\n"
    "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }\n"
    "#endif\n#ifdef FRAGMENT\nuniform mediump vec4 vorna_SHAr;\n"
    "void main() { gl_FragColor = vec4(vorna_SHAr.www, 1.0); }\n#endif\n\" } } } } }";

const char* const kWhite = "Shader \"Test/White\" { SubShader { Pass { Cull Off Color (1,1,1,1) } } }";

// ZWrite is off, so a near quad drawn first leaves no depth that would reject a farther one. A
// wrong draw order therefore shows as a wrong colour instead of being hidden by the depth test.
const char* const kBlended =
    "Shader \"Test/Blended\" { Properties { _Color (\"Color\", Color) = (1,1,1,1) }"
    " SubShader { Tags { \"Queue\" = \"Transparent\" } Pass { Blend SrcAlpha OneMinusSrcAlpha ZWrite Off Cull Off Color [_Color] } } }";

// Pictures of lit and blended quads through the cameras and the forward loop on the ES 2.0
// device of a 128 x 128 Mesa pbuffer.
using LightingGLES20Test = LightingPictureTest<CameraGLES20Test>;
} // namespace

// At turn 0 the light shines straight against the quad's normal (0, 0, -1), so the cosine is 1 and
// the pixel is the light colour: 0.5 * 255 = 127.5 reads as 128, 0.25 * 255 = 63.75 as 64. Turned
// by 60 degrees about y the cosine is 0.5, which halves the channels to 128, 64, 32.
TEST_F(LightingGLES20Test, ADirectionalLightLightsAQuadByTheCosineOfItsAngle)
{
    Vorna::Material* material = MakeMaterial(MakeShader(kLambert));
    FastPropertyName mainTex;
    mainTex.Init("_MainTex");
    material->SetTexture(mainTex, WhiteTexture());
    NewQuad(material, 5.0f);
    Light* light = NewDirectionalLight(ColorRGBAf(1.0f, 0.5f, 0.25f, 1.0f), 0.0f);
    RenderFrame();
    ExpectPixelNear(ReadPixelRGBA(64, 64), 255, 128, 64, 255, 1);
    light->GetGameObject()->QueryComponent<Transform>()->SetRotation(EulerToQuaternion(Vector3f(0, 60, 0) * kDeg2Rad));
    RenderFrame();
    ExpectPixelNear(ReadPixelRGBA(64, 64), 128, 64, 32, 255, 1);
}

TEST_F(LightingGLES20Test, AmbientLightReachesTheConstantSphericalHarmonicsTerm)
{
    // The scene has no light and the shader outputs just the w component of vorna_SHAr, so the
    // ambient colour has to arrive there unscaled: 0.4 * 255 = 102.
    m_Settings->SetAmbientLight(ColorRGBAf(0.4f, 0.4f, 0.4f, 1.0f));
    NewQuad(MakeMaterial(MakeShader(kAmbientTerm)), 5.0f);
    RenderFrame();
    ExpectPixelNear(ReadPixelRGBA(64, 64), 102, 102, 102, 255, 1);
}

// One cell around the quad whose four probes hold the harmonics of ambient 0.4, on black ambient:
// the quad reads as lit by that ambient only while its renderer uses the probes.
TEST_F(LightingGLES20Test, LightProbesAddTheirInterpolatedHarmonicsToTheObject)
{
    LightmapSettings* lightmaps = static_cast<LightmapSettings*>(Track(CreateDefaultManager(LightmapSettings::GetClassIDStatic())));
    SetManager(ManagerTable::kLightmapSettings, lightmaps);
    LightProbes* probes = static_cast<LightProbes*>(Track(Object::CreateObjectByClassID(LightProbes::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    LightProbeCoefficients ambient = {};
    // One coefficient is set for each colour channel; the others stay zero from the initialiser.
    for (int channel = 0; channel < 3; channel++)
        ambient.sh[channel] = 0.4f * 3.5449078f;
    Tetrahedron cell = {};
    cell.indices[0] = 0;
    cell.indices[1] = 1;
    cell.indices[2] = 2;
    cell.indices[3] = 3;
    for (int row = 0; row < 3; row++)
        cell.matrix.Get(row, row) = 0.25f;
    const std::vector<Vector3f> positions = { Vector3f(3, -1, 5), Vector3f(-1, 3, 5), Vector3f(-1, -1, 9), Vector3f(-1, -1, 4) };
    // The four probes carry identical coefficients, so weights that add up to one give the same
    // result whatever they are. The picture shows that the probes are applied, not how they are
    // weighted.
    probes->SetBakedData(positions, std::vector<LightProbeCoefficients>(4, ambient), { cell }, std::vector<Vector3f>(4, Vector3f(0, 0, 0)));
    lightmaps->SetLightProbesInstanceID(probes->GetInstanceID());
    ASSERT_EQ(probes, GetLightProbes());

    NewQuad(MakeMaterial(MakeShader(kAmbientTerm)), 5.0f);
    // NewQuad returns nothing; the object it made is the last entry of m_Objects.
    MeshRenderer* renderer = m_Objects.back()->QueryComponent<MeshRenderer>();
    RenderFrame();
    ExpectPixelNear(ReadPixelRGBA(64, 64), 0, 0, 0, 255, 0);
    // The cell stays -1 while the renderer does not use probes; after the second frame it is 0,
    // the index of the single cell.
    EXPECT_EQ(-1, renderer->GetLastLightProbeCell());
    renderer->SetUseLightProbes(true);
    RenderFrame();
    ExpectPixelNear(ReadPixelRGBA(64, 64), 102, 102, 102, 255, 1);
    EXPECT_EQ(0, renderer->GetLastLightProbeCell());
    SetManager(ManagerTable::kLightmapSettings, nullptr);
}

// The built-in "Diffuse" of the default resources, on a quad turned to face the camera and lit
// from behind the camera: it counts ambient once and lights twice, as the fixed-function path
// does with its halved ambient and doubled combiner.
TEST_F(LightingGLES20Test, TheBuiltinDiffuseCountsAmbientOnceAndLightsTwice)
{
    const char* source = getenv("VORNA_SOURCE_DIR");
    ASSERT_NE(nullptr, source);
    std::string text;
    ASSERT_TRUE(ReadStringFromFile(&text, std::string(source) + "/Samples/DefaultResources/Shaders/Normal-Diffuse.shader"));
    Vorna::Material* material = MakeMaterial(MakeShader(text));
    FastPropertyName mainTex;
    mainTex.Init("_MainTex");
    material->SetTexture(mainTex, WhiteTexture());
    // Quad and light are both turned by 180 degrees, which keeps the light straight against the
    // normal, with a cosine of 1 as in the unturned case.
    NewQuad(material, 5.0f, 180.0f);

    Light* light = NewDirectionalLight(ColorRGBAf(1, 1, 1, 1), 180.0f);
    // A quarter keeps the doubled result below saturation: 0.25 * 2 * 255 = 127.5, read as 128. At
    // full intensity a single and a doubled light would both clip to 255.
    light->SetIntensity(0.25f);
    RenderFrame();
    ExpectPixelNear(ReadPixelRGBA(64, 64), 128, 128, 128, 255, 2);

    // With the light off, ambient is all that is left: 0.2 * 255 = 51, where a doubled ambient
    // would read 102.
    light->GetGameObject()->Deactivate();
    m_Settings->SetAmbientLight(ColorRGBAf(0.2f, 0.2f, 0.2f, 1.0f));
    RenderFrame();
    ExpectPixelNear(ReadPixelRGBA(64, 64), 51, 51, 51, 255, 2);
}

TEST_F(LightingGLES20Test, TransparentQuadsBlendBackToFrontWhateverTheirOrder)
{
    for (bool nearFirst : { false, true })
    {
        Vorna::Material* blue = MakeMaterial(MakeShader(kBlended));
        FastPropertyName color;
        color.Init("_Color");
        blue->SetColor(color, ColorRGBAf(0, 0, 1, 1));
        Vorna::Material* red = MakeMaterial(MakeShader(kBlended));
        red->SetColor(color, ColorRGBAf(1, 0, 0, 0.25f));
        if (nearFirst)
            NewQuad(red, 5.0f);
        NewQuad(blue, 10.0f);
        if (!nearFirst)
            NewQuad(red, 5.0f);
        RenderFrame();
        const uint32_t pixel = ReadPixelRGBA(64, 64);
        // Red with alpha 0.25 over opaque blue gives 0.25 * 255 = 64 red and 0.75 * 255 = 191
        // blue; in the opposite order the opaque blue would cover the red and read 0, 0, 255. The
        // alpha is compared with itself, which leaves it out of the check.
        ExpectPixelNear(pixel, 64, 0, 191, int(pixel >> 24), 1);
        // The second round needs an empty scene. The list is cleared along with the objects
        // because TearDown destroys whatever it still holds.
        for (Vorna::GameObject* gameObject : m_Objects)
            DestroyObjectImmediate(gameObject);
        m_Objects.clear();
        Renderer::ProcessChangedTransforms();
    }
}

// A factor-2 shot renders the scene cameras once per tile, each moved by its sub-pixel offset:
// result pixel p samples the window at p / 2, so an edge at 64.25 pixels falls between result
// pixels 128 and 129 on both axes.
TEST_F(LightingGLES20Test, ASuperSizedShotRendersTheSceneCamerasOffsetPerTile)
{
    m_Camera->SetOrthographic(true);
    m_Camera->SetOrthographicSize(4.0f);
    Camera* corner = MakeCamera("Corner");
    corner->SetDepth(1);
    corner->SetClearFlags(Camera::kSolidColor);
    corner->SetBackgroundColor(ColorRGBAf(1, 0, 0, 1));
    corner->SetNormalizedViewportRect(Rectf(0, 0, 0.25f, 0.25f));
    // With an empty mask this camera draws no objects and just clears its corner to red. A quarter
    // of 128 is 32 window pixels, or 64 in the doubled shot, so result pixels 0 to 63 are red and
    // 64 is not.
    corner->SetCullingMask(0);
    // 16 pixels a unit: the quad's lower-left corner sits at window pixel (64.25, 64.25).
    NewQuad(MakeMaterial(MakeShader(kWhite)), 5.0f);
    m_Objects.back()->QueryComponent<Transform>()->SetPosition(Vector3f(4.015625f, 4.015625f, 5.0f));
    // This test does not go through RenderFrame, so it has to process the moved transform itself
    // before the shot.
    Renderer::ProcessChangedTransforms();
    const Matrix4x4f projectionBefore = m_Camera->GetProjectionMatrix();

    // What is on the screen before the shot is not what it saves.
    gGL.glClearColor(0, 1, 0, 1);
    gGL.glClear(GL_COLOR_BUFFER_BIT);
    TempFolder folder;
    SetDocumentsFolder(folder.Path());
    ASSERT_TRUE(QueueScreenshot("big.png", 2));
    CaptureScreenshotNow();
    // The file is read only after the writer has stopped; opened earlier, it might be incomplete
    // or absent.
    StopScreenshotWriter();
    SetDocumentsFolder("");

    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, (folder / "big.png").c_str()));
    // The format has to be set before PNG_IMAGE_SIZE, which works out the buffer from it: 256 *
    // 256 * 3 bytes.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    ASSERT_EQ(256u, image.width);
    ASSERT_EQ(256u, image.height);
    auto pixel = [&](int x, int y) {
        // PNG rows run from the top down while the cases count y from the bottom, as window
        // coordinates do, hence 255 - y.
        const size_t at = (size_t(255 - y) * 256 + size_t(x)) * 3;
        return std::vector<int>{ rgb[at], rgb[at + 1], rgb[at + 2] };
    };
    const std::vector<int> black = { 0, 0, 0 }, white = { 255, 255, 255 }, red = { 255, 0, 0 };
    struct Case
    {
        int x, y;
        std::vector<int> colour;
    } cases[] = { { 128, 200, black }, { 129, 200, white }, { 200, 128, black }, { 200, 129, white }, { 255, 255, white },
                  { 0, 0, red }, { 63, 63, red }, { 64, 63, black }, { 63, 64, black } };
    for (const Case& c : cases)
        EXPECT_EQ(c.colour, pixel(c.x, c.y)) << c.x << ", " << c.y;

    // The shot moves the cameras for each tile, so these checks make sure that it leaves no
    // explicit projection and no changed viewport behind.
    EXPECT_TRUE(m_Camera->IsImplicitProjectionMatrix());
    for (int i = 0; i < 16; i++)
        EXPECT_FLOAT_EQ(projectionBefore[i], m_Camera->GetProjectionMatrix()[i]) << i;
    EXPECT_EQ(Rectf(0, 0, 0.25f, 0.25f), corner->GetNormalizedViewportRect());
    EXPECT_EQ(Rectf(0, 0, 1, 1), m_Camera->GetNormalizedViewportRect());
}
