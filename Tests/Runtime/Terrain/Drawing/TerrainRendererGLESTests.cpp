/*
 * Draws the splat terrain at its finest level on the ES 1.1 camera fixture and checks patch count,
 * GL errors, covered pixels and the log.
 */
#include "Runtime/Terrain/Drawing/TerrainRenderer.h"

#include <stdint.h>

#include <vector>

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Tests/Runtime/Camera/CameraGLESTest.h"
#include "Tests/Runtime/Terrain/Drawing/TerrainPicturesTest.h"

namespace
{
typedef TerrainPicturesTest<CameraGLESTest> TerrainGLESPicturesTest;
} // namespace

TEST_F(TerrainGLESPicturesTest, TheSplatTerrainDrawsOnES11WithNoGLError)
{
    // GL can hold several error flags, so they are read until none is left from before the draw.
    while (gGL.glGetError() != GL_NO_ERROR) {}
    ASSERT_EQ(64, DrawTerrainFrame(NewTerrain(), 0.01f));
    EXPECT_EQ((GLenum)GL_NO_ERROR, gGL.glGetError());
    const std::vector<uint32_t> frame = ReadFrame();
    // The top row shows the background above the hills.
    const uint32_t background = frame[128 * 127];
    int terrainPixels = 0;
    for (uint32_t pixel : frame)
        terrainPixels += pixel != background ? 1 : 0;
    EXPECT_GT(terrainPixels, 128 * 128 / 3);
    EXPECT_TRUE(Logged().empty()) << Logged().front();
}
