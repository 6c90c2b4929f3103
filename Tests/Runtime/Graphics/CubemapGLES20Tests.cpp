/*
 * Takes cubemaps from a JSON description through the data tool and the persistent manager to an
 * OpenGL ES 2.0 device, and checks the result by drawing with it. Build writes the description
 * into a temporary folder and runs the tool there, then the test resolves the stored object, which
 * also uploads it. Sample draws the cube's colour along one direction over the whole surface and
 * reads a pixel back. The second test stores a cube with too few images and expects it to load
 * without an upload.
 */
#include <stdlib.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/Graphics/CubemapTexture.h"
#include "Runtime/Persistence/PathNamePersistentManager.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/GfxDevice/opengles20/GLES20DeviceTest.h"
#include "Tests/Runtime/Graphics/TextureTestSupport.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

namespace
{
const char* const kVertexShader = "attribute vec2 position; varying vec2 v; void main () { v = position; gl_Position = vec4 (position, 0.0, 1.0); }";
// The direction is a uniform, not interpolated, so the whole surface gets one colour and no mip
// level below the first is chosen.
const char* const kFragmentShader =
    "precision mediump float; uniform samplerCube cube; uniform vec3 direction; "
    "void main () { gl_FragColor = textureCube (cube, direction); }";

// Quotes for the shell, so spaces in a path are kept. The text must not contain a single quote
// itself, as that would end the quoting.
std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

class CubemapGLES20Test : public GLES20DeviceTest
{
protected:
    CubemapGLES20Test() : GLES20DeviceTest(4, 4) {}
    void SetUp() override
    {
        InitializeTextureTestClasses();
        GLES20DeviceTest::SetUp();
    }
    // The program and buffer belong to the GL context, so they are deleted before the base class
    // tears the device down. Zero means that Sample was not called and nothing was made.
    void TearDown() override
    {
        if (m_Program != 0)
            gGL.glDeleteProgram(m_Program);
        if (m_Buffer != 0)
            gGL.glDeleteBuffers(1, &m_Buffer);
        GLES20DeviceTest::TearDown();
    }

    // Runs the built data tool in the test's folder; its output is kept for failures.
    bool Build(const std::string& description, const std::string& output)
    {
        const std::string json = m_Folder / "cube.json";
        if (!WriteBytesToFile(description.data(), description.size(), json))
            return false;
        const char* tool = getenv("VORNA_DATA_TOOL");
        // The command changes into the folder first, so the face names in the JSON, the output
        // path and tool.txt are all relative to it.
        const std::string command = "cd " + Quoted(m_Folder.Path()) + " && " + Quoted(tool ? tool : "vorna-data") + " build cube.json -o " +
                                    output + " >tool.txt 2>&1";
        const bool built = system(command.c_str()) == 0;
        if (!built)
        {
            std::string text;
            ReadStringFromFile(&text, m_Folder / "tool.txt");
            ADD_FAILURE() << text;
        }
        return built;
    }
    // A failed ASSERT returns only from this helper. The test carries on, and the missing image
    // then shows up as a failed build.
    void Convert(const std::string& arguments)
    {
        const std::string command = "cd " + Quoted(m_Folder.Path()) + " && convert " + arguments;
        ASSERT_EQ(0, system(command.c_str())) << command;
    }

    // A compile error is reported with the source text but does not stop the caller, which
    // receives the shader in any case and has to delete it.
    GLuint Compile(GLenum type, const char* text)
    {
        GLuint shader = gGL.glCreateShader(type);
        gGL.glShaderSource(shader, 1, &text, nullptr);
        gGL.glCompileShader(shader);
        GLint ok = 0;
        gGL.glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        EXPECT_TRUE(ok) << text;
        return shader;
    }
    // The cube's colour along the direction, drawn over the whole surface and read at its centre.
    uint32_t Sample(GLuint texture, float x, float y, float z)
    {
        // The program and quad are made on the first call and reused by later ones.
        if (m_Program == 0)
        {
            m_Program = gGL.glCreateProgram();
            GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader), fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
            gGL.glAttachShader(m_Program, vertex);
            gGL.glAttachShader(m_Program, fragment);
            // The location has to be bound before linking, because it takes effect only at link
            // time. The draw below relies on position being attribute 0.
            gGL.glBindAttribLocation(m_Program, 0, "position");
            gGL.glLinkProgram(m_Program);
            // A shader attached to a program is only marked for deletion, and goes when the
            // program does.
            gGL.glDeleteShader(vertex);
            gGL.glDeleteShader(fragment);
            const float quad[] = { -1, -1, 1, -1, -1, 1, 1, 1 };
            gGL.glGenBuffers(1, &m_Buffer);
            gGL.glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
            gGL.glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
        }
        gGL.glUseProgram(m_Program);
        gGL.glActiveTexture(GL_TEXTURE0);
        gGL.glBindTexture(GL_TEXTURE_CUBE_MAP, texture);
        gGL.glUniform1i(gGL.glGetUniformLocation(m_Program, "cube"), 0);
        gGL.glUniform3f(gGL.glGetUniformLocation(m_Program, "direction"), x, y, z);
        gGL.glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
        gGL.glEnableVertexAttribArray(0);
        // With a buffer bound, the null pointer is a byte offset of 0 into it, not an address.
        gGL.glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        gGL.glDisable(GL_DEPTH_TEST);
        gGL.glDisable(GL_BLEND);
        gGL.glDisable(GL_CULL_FACE);
        gGL.glViewport(0, 0, 4, 4);
        gGL.glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        gGL.glDisableVertexAttribArray(0);
        gGL.glBindBuffer(GL_ARRAY_BUFFER, 0);
        gGL.glUseProgram(0);
        EXPECT_EQ(GLenum(GL_NO_ERROR), gGL.glGetError());
        return ReadPixel(2, 2);
    }

    TempFolder m_Folder;
    GLuint m_Program = 0;
    GLuint m_Buffer = 0;
};
} // namespace

TEST_F(CubemapGLES20Test, SixPNGFacesBuiltByTheDataToolSampleAlongTheirAxesWithClampWrapping)
{
    // +X is red above white, to show which way up a face lies; the others are solid.
    Convert("-size 8x4 xc:'rgb(255,0,0)' -size 8x4 xc:'rgb(255,255,255)' -append px.png");
    Convert("-size 8x8 xc:'rgb(0,255,0)' nx.png");
    Convert("-size 8x8 xc:'rgb(0,0,255)' py.png");
    Convert("-size 8x8 xc:'rgb(255,255,0)' ny.png");
    Convert("-size 8x8 xc:'rgb(0,255,255)' pz.png");
    Convert("-size 8x8 xc:'rgb(255,0,255)' nz.png");
    // A repeating wrap mode is stored; the upload clamps.
    ASSERT_TRUE(Build(R"({"objects": [{"class": "Cubemap", "name": "Sky", "fields": {"m_Name": "Sky", "m_MipMap": true,
                         "faces": ["px.png", "./nx.png", "py.png", "ny.png", "pz.png", "nz.png"],
                         "m_TextureSettings": {"m_FilterMode": 1, "m_Aniso": 1, "m_MipBias": 0, "m_WrapMode": 0}}}]})",
                      "data/sky.assets"));

    PathNamePersistentManager manager;
    Cubemap* cube = PPtr<Cubemap>(manager.InstanceIDForPathAndPathID(m_Folder / "data/sky.assets", 1)).Resolve();
    ASSERT_NE(nullptr, cube);
    EXPECT_EQ(8, cube->GetDataWidth());
    EXPECT_EQ(6, cube->GetImageCount());
    // Levels of 8, 4, 2 and 1 texels make 4.
    EXPECT_EQ(4, cube->CountDataMipmaps());
    ASSERT_TRUE(cube->IsUploaded());
    const GLuint texture = cube->GetTextureID().m_ID;

    // On +X the vertical coordinate is (1 - y / x) / 2, so y = 0.5 gives 0.25, in the middle of
    // the image's red upper half. y = -0.5 gives 0.75, in the middle of the white half. Neither
    // comes near the border where filtering would mix the two.
    ExpectPixelNear(Sample(texture, 1, 0.5f, 0), 255, 0, 0, 255, 1);
    ExpectPixelNear(Sample(texture, 1, -0.5f, 0), 255, 255, 255, 255, 1);
    ExpectPixelNear(Sample(texture, -1, 0, 0), 0, 255, 0, 255, 1);
    ExpectPixelNear(Sample(texture, 0, 1, 0), 0, 0, 255, 255, 1);
    ExpectPixelNear(Sample(texture, 0, -1, 0), 255, 255, 0, 255, 1);
    ExpectPixelNear(Sample(texture, 0, 0, 1), 0, 255, 255, 255, 1);
    ExpectPixelNear(Sample(texture, 0, 0, -1), 255, 0, 255, 255, 1);

    // The stored mode was 0, so both the object and the GL texture must have been changed to
    // clamp.
    EXPECT_EQ(kTexWrapClamp, cube->GetWrapMode());
    GLint wrapS = 0, wrapT = 0;
    gGL.glBindTexture(GL_TEXTURE_CUBE_MAP, texture);
    gGL.glGetTexParameteriv(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, &wrapS);
    gGL.glGetTexParameteriv(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, &wrapT);
    EXPECT_EQ(GL_CLAMP_TO_EDGE, wrapS);
    EXPECT_EQ(GL_CLAMP_TO_EDGE, wrapT);
    // Destroyed inside the test body, while the device is still there, since TearDown runs
    // afterwards.
    DestroySingleObject(cube);
}

TEST_F(CubemapGLES20Test, AStoredCubeOfThreeImagesIsNotUploaded)
{
    std::string data = "[";
    // One 4 x 4 image of four-byte texels takes 64 bytes, so three images need 192 values,
    // matching the sizes given in the description.
    for (int i = 0; i < 3 * 64; i++)
        data += (i ? ", " : "") + std::to_string(i % 256);
    data += "]";
    ASSERT_TRUE(Build(R"({"objects": [{"class": "Cubemap", "name": "Short", "fields": {"m_Name": "Short", "m_Width": 4, "m_Height": 4,
                         "m_CompleteImageSize": 64, "m_TextureFormat": 4, "m_ImageCount": 3, "m_TextureDimension": 4,
                         "image data": )" + data + "}}]}",
                      "short.assets"));
    // The log capture has to exist before the cube is resolved, because the message is written
    // during loading.
    ImageLogCapture log;
    PathNamePersistentManager manager;
    Cubemap* cube = PPtr<Cubemap>(manager.InstanceIDForPathAndPathID(m_Folder / "short.assets", 1)).Resolve();
    ASSERT_NE(nullptr, cube);
    // Width and height are both 4, so it is the image count of 3 that triggers this message. The
    // object itself still loads.
    EXPECT_EQ(std::vector<std::string>{ "GetGLWidth() != GetGLHeight() || m_ImageCount != 6" }, log.Messages());
    EXPECT_FALSE(cube->IsUploaded());
    DestroySingleObject(cube);
}
