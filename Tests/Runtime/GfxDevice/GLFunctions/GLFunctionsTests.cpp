/*
 * Tests the GL function table: offsets map to names, loading for ES 1 or ES 2 leaves sampled
 * entries of the other API null, and GLCallRecorder can stand in front of the table. The two API
 * tests call through a local table, while the recorder tests work on the global gGL. Tests that
 * reach the driver create a GLESTestContext first, because GL calls need a current context.
 */
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"

#include <stddef.h>
#include <string.h>

#include <gtest/gtest.h>

#include "Tests/Runtime/GfxDevice/GLCallRecorder.h"
#include "Tests/Runtime/GfxDevice/GLESTestContext.h"

TEST(GLFunctions, NamesFollowTheTableLayout)
{
    EXPECT_STREQ("glActiveTexture", GetGLFunctionName(offsetof(GLFunctions, glActiveTexture)));
    EXPECT_STREQ("glUniform4fv", GetGLFunctionName(offsetof(GLFunctions, glUniform4fv)));
    EXPECT_STREQ("glMatrixMode", GetGLFunctionName(offsetof(GLFunctions, glMatrixMode)));
    EXPECT_STREQ("glMapBufferOES", GetGLFunctionName(offsetof(GLFunctions, glMapBufferOES)));
    // An offset past the last entry and one inside an entry both give null, not the name of a
    // neighbour.
    EXPECT_EQ(nullptr, GetGLFunctionName(sizeof(GLFunctions)));
    EXPECT_EQ(nullptr, GetGLFunctionName(1));
}

TEST(GLFunctions, ES2TableDrivesAMesaContext)
{
    GLESTestContext context(2);
    ASSERT_TRUE(context.IsOk()) << "no EGL/GL ES 2.0 context (Mesa's llvmpipe is needed)";
    GLFunctions table;
    ASSERT_TRUE(LoadGLFunctions(table, kGLApiES2, GLESTestContext::GetProcAddress));
    ASSERT_NE(nullptr, table.glCreateShader);
    EXPECT_EQ(nullptr, table.glMatrixMode);
    // Mesa has vertex array objects and buffer mapping as extensions.
    EXPECT_NE(nullptr, table.glBindVertexArrayOES);
    EXPECT_NE(nullptr, table.glMapBufferOES);

    table.glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    table.glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4] = {};
    table.glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // After a green clear red must read 0 and green 255, which shows that both the clear and the
    // read reached the driver.
    EXPECT_EQ(0, pixel[0]);
    EXPECT_EQ(255, pixel[1]);
    EXPECT_EQ(GLenum(GL_NO_ERROR), table.glGetError());
}

TEST(GLFunctions, ES1TableDrivesAMesaContext)
{
    GLESTestContext context(1);
    ASSERT_TRUE(context.IsOk()) << "no EGL/GL ES 1.1 context";
    GLFunctions table;
    ASSERT_TRUE(LoadGLFunctions(table, kGLApiES1, GLESTestContext::GetProcAddress));
    EXPECT_EQ(nullptr, table.glCreateShader);
    ASSERT_NE(nullptr, table.glMatrixMode);
    EXPECT_NE(nullptr, table.glGenFramebuffersOES);
    table.glMatrixMode(GL_PROJECTION);
    GLint mode = 0;
    table.glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(GL_PROJECTION, mode);
    // The literal has 16 characters, so anything the driver adds after the version number is
    // ignored.
    EXPECT_EQ(0, strncmp(reinterpret_cast<const char*>(table.glGetString(GL_VERSION)), "OpenGL ES-CM 1.1", 16));
}

TEST(GLFunctions, RecorderRecordsAndForwards)
{
    GLESTestContext context(2);
    ASSERT_TRUE(context.IsOk());
    ASSERT_TRUE(LoadGLFunctions(kGLApiES2, GLESTestContext::GetProcAddress));
    const GLFunctions real = gGL;
    {
        GLCallRecorder recorder;
        gGL.glClearColor(0.25f, 0.5f, 1.0f, 0.0f);
        GLfloat color[4] = {};
        gGL.glGetFloatv(GL_COLOR_CLEAR_VALUE, color);
        EXPECT_FLOAT_EQ(0.25f, color[0]); // forwarded to Mesa
        gGL.glBindTexture(GL_TEXTURE_2D, 0);
        gGL.glDrawElements(GL_TRIANGLES, 0, GL_UNSIGNED_SHORT, nullptr);
        // Enums appear in decimal: GL_COLOR_CLEAR_VALUE is 0x0C22, or 3106, and GL_TEXTURE_2D is
        // 0x0DE1, or 3553. %g prints 1.0f as 1.
        EXPECT_EQ(std::vector<std::string>({"glClearColor(0.25, 0.5, 1, 0)", "glGetFloatv(3106, ptr)",
                                            "glBindTexture(3553, 0)", "glDrawElements(4, 0, 5123, null)"}),
                  recorder.Calls());
        EXPECT_EQ(1u, recorder.Count("glBindTexture"));
        EXPECT_EQ(std::vector<std::string>({"glBindTexture(3553, 0)"}), recorder.CallsTo("glBindTexture"));
        recorder.Clear();
        EXPECT_TRUE(recorder.Calls().empty());
        EXPECT_EQ(GLenum(GL_NO_ERROR), gGL.glGetError());
    }
    // The recorder was destroyed at the end of the block, so gGL must match the earlier copy byte
    // for byte.
    EXPECT_EQ(0, memcmp(&real, &gGL, sizeof(GLFunctions)));
}

TEST(GLFunctions, RecorderWithoutGLAnswersZero)
{
    const GLFunctions saved = gGL;
    // Must happen before the recorder is made, because its constructor copies gGL as the table to
    // forward to. With null entries each stub returns R(), which is 0 for a number and null for a
    // pointer.
    memset(static_cast<void*>(&gGL), 0, sizeof(gGL));
    {
        GLCallRecorder recorder;
        EXPECT_EQ(0u, gGL.glCreateShader(GL_VERTEX_SHADER));
        EXPECT_EQ(nullptr, gGL.glGetString(GL_VERSION));
        gGL.glUniform1i(-1, 3);
        EXPECT_EQ(std::vector<std::string>({"glCreateShader(35633)", "glGetString(7938)", "glUniform1i(-1, 3)"}), recorder.Calls());
    }
    gGL = saved;
}
