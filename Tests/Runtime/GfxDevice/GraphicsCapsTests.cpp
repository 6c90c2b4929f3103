/*
 * Checks the capability record, the helpers that read driver strings, and the query that fills the
 * record from a live GL context. The helpers work on plain text and need no GL; the driver tests
 * create a context, load the GL functions and then query, in that order. gGraphicsCaps, the
 * function table gGL and the cached extension list are shared by the process, so the cache is
 * cleared before a test changes where the strings come from.
 */
#include "Runtime/GfxDevice/GraphicsCaps.h"

#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Tests/Runtime/GfxDevice/GLCallRecorder.h"
#include "Tests/Runtime/GfxDevice/GLESTestContext.h"

TEST(GraphicsCaps, DefaultsBeforeAnyDevice)
{
    const GraphicsCapabilities caps;
    EXPECT_EQ(256, caps.maxTextureSize);
    EXPECT_EQ(64, caps.maxCubeMapSize);
    EXPECT_EQ(128, caps.maxRenderTextureSize);
    EXPECT_EQ(5, caps.shaderCaps);
    EXPECT_EQ(16.0f, caps.videoMemoryMB);
    EXPECT_EQ(8, caps.maxLights);
    EXPECT_EQ(1, caps.maxAnisoLevel);
    EXPECT_EQ(1, caps.maxTexUnits);
    EXPECT_EQ(1, caps.maxMRTs);
    EXPECT_TRUE(caps.hasFixedFunction);
    EXPECT_TRUE(caps.renderLoopOption);
    EXPECT_FALSE(caps.hasVertexPrograms);
    EXPECT_FALSE(caps.hasSRGBReadWrite);
    EXPECT_TRUE(caps.rendererString.empty());
    // Formats 0 to 12 are on from the start, and the higher ones wait for a device to enable them.
    for (int f = 0; f < kTexFormatTotalCount; ++f)
        EXPECT_EQ(f <= 12, caps.supportsTextureFormat[f]) << f;
    for (int f = 0; f < kRTFormatCount; ++f)
        EXPECT_EQ(f == 7 || f == 9, caps.supportsRenderTextureFormat[f]) << f;
    EXPECT_EQ(16, caps.gles20.maxAttributes);
    EXPECT_FALSE(caps.gles20.hasGLSL);
    EXPECT_FALSE(caps.gles.hasDepth24);
    // The global record starts from the same defaults, which also relies on the other tests
    // putting it back.
    EXPECT_EQ(256, gGraphicsCaps.maxTextureSize);
}

TEST(GraphicsCaps, HasExtensionToken)
{
    const char* list = "GL_OES_depth24 GL_OES_depth24_ext GL_EXT_a GL_OES_mapbuffer";
    struct Case { const char* list; const char* name; bool found; };
    // A name must match a whole word between spaces. After a partial hit such as
    // GL_OES_depth24_ext the search has to go on, as the exact word may come later. Empty names,
    // null pointers and names that contain a space match nothing.
    const Case cases[] = {
        {list, "GL_OES_depth24", true},
        {"GL_OES_depth24_ext GL_EXT_a GL_OES_depth24", "GL_OES_depth24", true},
        {"GL_OES_depth24_ext GL_EXT_a", "GL_OES_depth24", false},
        {"GL_X_GL_OES_depth24 GL_EXT_a", "GL_OES_depth24", false},
        {"GL_OES_depth24", "GL_OES_depth24", true},
        {list, "GL_OES_mapbuffer", true},
        {list, "GL_EXT_a", true},
        {list, "GL_EXT", false},
        {list, "", false},
        {list, "GL_OES_depth24 GL_OES_depth24_ext", false},
        {list, nullptr, false},
        {nullptr, "GL_OES_depth24", false},
        {"", "GL_OES_depth24", false},
        {"a  b ", "b", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.found, HasExtensionToken(c.list, c.name)) << (c.list ? c.list : "(null)") << " / " << (c.name ? c.name : "(null)");
}

TEST(GraphicsCaps, HasExtensionTokenMatchesASplitOfTheList)
{
    std::mt19937 random(7);
    // The words are prefixes and suffixes of one another, so a plain substring search would give
    // wrong hits: "GL_A" occurs inside "GL_AB".
    const char* words[] = {"GL_A", "GL_AB", "GL_A_B", "B", "GL_B", "A"};
    for (int i = 0; i < 2000; ++i)
    {
        std::string list;
        const int n = int(random() % 6);
        // One or two spaces separate the words and some lists end in a space, so empty stretches
        // occur too.
        for (int k = 0; k < n; ++k)
            list += std::string(k ? std::string(1 + random() % 2, ' ') : "") + words[random() % 6];
        if (random() % 3 == 0)
            list += " ";
        for (const char* name : words)
        {
            // Stream extraction splits at runs of spaces and serves as the simple reference to
            // compare with.
            std::istringstream tokens(list);
            bool expected = false;
            for (std::string t; tokens >> t;)
                expected = expected || t == name;
            EXPECT_EQ(expected, HasExtensionToken(list.c_str(), name)) << "'" << list << "' " << name;
        }
    }
}

TEST(GraphicsCaps, DriverVersionFromTheVersionString)
{
    struct Case { const char* version; const char* driver; };
    // The driver part is what follows the version number and one space. "OpenGL ES 2.0 " therefore
    // gives an empty string, while the same text without the space gives "n/a", as does a text
    // with another beginning or without a number.
    const Case cases[] = {
        {"OpenGL ES 3.2 Mesa 22.3.6", "Mesa 22.3.6"},
        {"OpenGL ES 2.0 IMGSGX535-63.24", "IMGSGX535-63.24"},
        {"OpenGL ES 2.0", "n/a"},
        {"OpenGL ES 2.0 ", ""},
        {"OpenGL ES-CM 1.1 Mesa 22.3.6", "Mesa 22.3.6"},
        {"OpenGL GLES 2.0 driver", "n/a"},
        {"OpenGL ES beta driver", "n/a"},
        {"WebGL ES 2.0 driver", "n/a"},
        {"<unknown>", "n/a"},
        {"", "n/a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.driver, ExtractDriverVersion(c.version)) << c.version;
}

TEST(GraphicsCaps, GraphicsMemoryEstimate)
{
    // Up to 1024 the estimate is a sixteenth, rounded down: 254 / 16 = 15.875 gives 15. Larger
    // sizes follow another rule, since 1500 gives 512 and not 93.
    const int cases[][2] = {{254, 15}, {1000, 62}, {512, 32}, {1024, 64}, {1500, 512}, {0, 0}, {24000, 8192}};
    for (const auto& c : cases)
        EXPECT_EQ(c[1], EstimateGraphicsMemoryMB(c[0])) << c[0];
}

namespace
{
const GLubyte* GL_APIENTRY NoStrings(GLenum) { return nullptr; }

// Needs a current context and loaded GL functions. It starts from a fresh record and an empty
// extension cache, so nothing from an earlier context can satisfy the checks.
void ExpectMesaDriverInfo(const char* versionPrefix)
{
    gGraphicsCaps = GraphicsCapabilities();
    ResetGLExtensionCache();
    testing::internal::CaptureStdout();
    QueryGLDriverInfo();
    const std::string printed = testing::internal::GetCapturedStdout();
    const GraphicsCapabilities& caps = gGraphicsCaps;
    EXPECT_NE(std::string::npos, caps.rendererString.find("llvmpipe")) << caps.rendererString;
    // Position 0 means that the string starts with the prefix; a hit further in would fail.
    EXPECT_EQ(0u, caps.versionString.find(versionPrefix)) << caps.versionString;
    EXPECT_EQ(caps.versionString, caps.fixedVersionString);
    EXPECT_EQ(0u, caps.driverVersionString.find("Mesa")) << caps.driverVersionString;
    EXPECT_FALSE(caps.vendorString.empty());
    EXPECT_EQ(0, caps.vendorID);
    EXPECT_GT(caps.videoMemoryMB, 0.0f);
    EXPECT_EQ(0u, printed.find("Renderer: " + caps.rendererString + "\nVendor:   " + caps.vendorString +
                               "\nVersion:  " + caps.versionString + "\n")) << printed;
    EXPECT_TRUE(QueryGLExtension("GL_OES_depth24"));
    // The beginning of an extension that is present, which must not count as that extension.
    EXPECT_FALSE(QueryGLExtension("GL_OES_depth2"));
    EXPECT_FALSE(QueryGLExtension("GL_IMG_texture_compression_pvrtc"));
}
}

TEST(GraphicsCaps, MesaDriverInfoReadsSensibly)
{
    {
        // Each context has a block of its own, so the first is gone before the second is created.
        GLESTestContext context(2);
        ASSERT_TRUE(context.IsOk()) << "no EGL/GL ES 2.0 context (Mesa's llvmpipe is needed)";
        ASSERT_TRUE(LoadGLFunctions(kGLApiES2, GLESTestContext::GetProcAddress));
        // An ES 2.0 request gets an ES 3.2 context from Mesa.
        ExpectMesaDriverInfo("OpenGL ES 3");
    }
    {
        GLESTestContext context(1);
        ASSERT_TRUE(context.IsOk()) << "no EGL/GL ES 1.1 context";
        ASSERT_TRUE(LoadGLFunctions(kGLApiES1, GLESTestContext::GetProcAddress));
        ExpectMesaDriverInfo("OpenGL ES-CM 1.1");
    }
    gGraphicsCaps = GraphicsCapabilities();
    ResetGLExtensionCache();
}

TEST(GraphicsCaps, MissingStringsReadAsUnknown)
{
    // Copies the whole function table, so one assignment at the end undoes the replacement.
    GLFunctions saved = gGL;
    gGL.glGetString = NoStrings;
    ResetGLExtensionCache();
    gGraphicsCaps = GraphicsCapabilities();
    testing::internal::CaptureStdout();
    QueryGLDriverInfo();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ("<unknown>", gGraphicsCaps.rendererString);
    EXPECT_EQ("<unknown>", gGraphicsCaps.vendorString);
    EXPECT_EQ("<unknown>", gGraphicsCaps.versionString);
    EXPECT_EQ("n/a", gGraphicsCaps.driverVersionString);
    // A missing extension list is reported in the output, and lookups then simply answer false.
    EXPECT_NE(std::string::npos, printed.find("glGetString(GL_EXTENSIONS) - failure"));
    EXPECT_FALSE(QueryGLExtension("GL_OES_depth24"));
    gGL = saved;
    gGraphicsCaps = GraphicsCapabilities();
}

namespace
{
int s_ExtensionQueries = 0;
// Plays a driver that has no extension list at the first request and has one from the second on.
const GLubyte* GL_APIENTRY LateExtensions(GLenum name)
{
    if (name != GL_EXTENSIONS)
        return nullptr;
    return ++s_ExtensionQueries < 2 ? nullptr : reinterpret_cast<const GLubyte*>("GL_A GL_OES_depth24");
}
}

TEST(GraphicsCaps, ExtensionListIsReadOnceItExists)
{
    GLCallRecorder recorder;
    recorder.Next().glGetString = LateExtensions;
    ResetGLExtensionCache();
    s_ExtensionQueries = 0;
    // The first miss must not be remembered, or the extension would stay hidden after GL is ready.
    EXPECT_FALSE(QueryGLExtension("GL_A")); // GL gives nothing yet: asked again next time
    EXPECT_TRUE(QueryGLExtension("GL_A"));
    EXPECT_TRUE(QueryGLExtension("GL_OES_depth24"));
    EXPECT_FALSE(QueryGLExtension("GL_B"));
    // Four lookups cause two GL calls, where 7939 is GL_EXTENSIONS: one that got nothing and one
    // whose list was kept. Even the miss for GL_B is answered from the kept list.
    EXPECT_EQ(std::vector<std::string>({"glGetString(7939)", "glGetString(7939)"}), recorder.Calls());
    // Drops the made-up list, so later queries ask the driver again.
    ResetGLExtensionCache();
}
