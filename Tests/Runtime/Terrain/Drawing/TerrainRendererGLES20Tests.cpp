/*
 * Checks the engine's terrain picture against the same height grid drawn with direct GL calls. The
 * engine draws first, and its pixels are read before the frame is cleared. The second draw then
 * reuses the program and uniforms the engine left bound, so only geometry, normals and texture
 * coordinates are built independently. Both frames are compared channel by channel, with one step
 * of rounding allowed.
 */
#include "Runtime/Terrain/Drawing/TerrainRenderer.h"

#include <math.h>
#include <stdlib.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Camera/Camera.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/Terrain/Heightmap.h"
#include "Runtime/Terrain/Drawing/Private/PatchIndexStrips.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Tests/Runtime/Camera/CameraGLES20Test.h"
#include "Tests/Runtime/Terrain/Drawing/TerrainPicturesTest.h"

namespace
{
class TerrainGLES20PicturesTest : public TerrainPicturesTest<CameraGLES20Test>
{
protected:
    // The whole height grid as one triangle list, each 16 x 16 cell block triangulated as a full patch.
    void DrawGridWithPlainGL(const Heightmap& heightmap, GLuint program)
    {
        const Vector3f& scale = heightmap.GetScale();
        // Clamps the sample position to the grid, so x = -1 reads column 0 and x = 129 reads
        // column 128. Normals at the border are therefore built from repeated edge samples.
        auto height = [&](int x, int y) { return heightmap.GetHeight(std::min(std::max(x, 0), TerrainPictures::kGrid - 1), std::min(std::max(y, 0), TerrainPictures::kGrid - 1)); };
        std::vector<float> vertices;
        vertices.reserve((size_t)TerrainPictures::kGrid * TerrainPictures::kGrid * 8);
        // x is the outer loop, so vertex (x, y) has index x x 129 + y; vertex (2, 3) is 261. The
        // index computation below depends on this order.
        for (int x = 0; x < TerrainPictures::kGrid; ++x)
            for (int y = 0; y < TerrainPictures::kGrid; ++y)
            {
                // A Sobel difference: the three samples on one side minus those on the other, with
                // the middle one counted twice. On flat ground both differences are 0 and the
                // normal points straight up.
                const float dx = (height(x + 1, y - 1) + 2.0f * height(x + 1, y) + height(x + 1, y + 1)) - (height(x - 1, y - 1) + 2.0f * height(x - 1, y) + height(x - 1, y + 1));
                const float dz = (height(x - 1, y + 1) + 2.0f * height(x, y + 1) + height(x + 1, y + 1)) - (height(x - 1, y - 1) + 2.0f * height(x, y - 1) + height(x + 1, y - 1));
                Vector3f normal(-dx / scale.x, 5.0f, -dz / scale.z);
                normal = normal * (1.0f / sqrtf(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z));
                // Three floats of position, three of normal and two of texture coordinates, which
                // run from 0 to 1 across the whole grid.
                const float vertex[8] = { (float)x * scale.x, height(x, y), (float)y * scale.z, normal.x, normal.y, normal.z,
                                          (float)x / (float)(TerrainPictures::kGrid - 1), (float)y / (float)(TerrainPictures::kGrid - 1) };
                vertices.insert(vertices.end(), vertex, vertex + 8);
            }
        unsigned int patchCount = 0;
        // patchCount is filled in by the call and counts indices, not triangles. The returned
        // array is owned here. With the full edge mask no side is stitched to a coarser neighbour.
        std::unique_ptr<UInt16[]> patch(BuildPatchTriangles(kPatchEdgeAll, patchCount));
        std::vector<GLuint> indices;
        for (int px = 0; px < 8; ++px)
            for (int py = 0; py < 8; ++py)
                for (unsigned int i = 0; i < patchCount; ++i)
                {
                    // A patch index counts through 17 x 17 vertices, while blocks start 16 apart
                    // and so share their border vertices. For block (1, 2), local 40 is column 2,
                    // row 6, which is grid vertex (18, 38) and index 18 x 129 + 38 = 2360.
                    const int local = patch[i];
                    indices.push_back((GLuint)((px * 16 + local / 17) * TerrainPictures::kGrid + py * 16 + local % 17));
                }

        GLuint buffers[2];
        gGL.glGenBuffers(2, buffers);
        gGL.glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        gGL.glBufferData(GL_ARRAY_BUFFER, (GLsizeiptr)(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
        gGL.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        gGL.glBufferData(GL_ELEMENT_ARRAY_BUFFER, (GLsizeiptr)(indices.size() * sizeof(GLuint)), indices.data(), GL_STATIC_DRAW);
        // Attribute arrays the engine left enabled would still be read from its own buffers, so
        // they are turned off before the three used here are set.
        for (GLuint attribute = 0; attribute < 8; ++attribute)
            gGL.glDisableVertexAttribArray(attribute);
        const GLsizei stride = 8 * sizeof(float);
        const GLint position = gGL.glGetAttribLocation(program, "_glesVertex");
        const GLint normal = gGL.glGetAttribLocation(program, "_glesNormal");
        const GLint uv = gGL.glGetAttribLocation(program, "_glesMultiTexCoord0");
        // A location of -1 means the program has no such active attribute.
        ASSERT_TRUE(position >= 0 && normal >= 0 && uv >= 0);
        gGL.glEnableVertexAttribArray((GLuint)position);
        gGL.glVertexAttribPointer((GLuint)position, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        gGL.glEnableVertexAttribArray((GLuint)normal);
        // With a buffer bound, the pointer argument is a byte offset: 12 for the normal and 24 for
        // the texture coordinates in a 32 byte vertex.
        gGL.glVertexAttribPointer((GLuint)normal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
        gGL.glEnableVertexAttribArray((GLuint)uv);
        gGL.glVertexAttribPointer((GLuint)uv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
        gGL.glUseProgram(program);
        gGL.glDrawElements(GL_TRIANGLES, (GLsizei)indices.size(), GL_UNSIGNED_INT, nullptr);
        gGL.glBindBuffer(GL_ARRAY_BUFFER, 0);
        gGL.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        gGL.glDeleteBuffers(2, buffers);
    }

};
} // namespace

TEST_F(TerrainGLES20PicturesTest, TheFinestLevelMatchesTheGridDrawnWithPlainGL)
{
    TerrainData* terrain = NewTerrain();
    // A pixel error this small splits the terrain down to level 0 throughout, the only level the
    // plain grid can be compared with.
    const int drawn = DrawTerrainFrame(terrain, 0.01f);
    int finest = 0;
    for (const TerrainRenderer::QuadTreeNode& node : m_Renderer->GetNodes())
        if (node.state == TerrainRenderer::kDrawn)
        {
            EXPECT_EQ(0, node.level);
            EXPECT_TRUE(node.useSplat);
            ++finest;
        }
    ASSERT_EQ(64, finest);
    ASSERT_EQ(64, drawn);
    ASSERT_EQ((GLenum)GL_NO_ERROR, gGL.glGetError());
    const std::vector<uint32_t> engine = ReadFrame();
    GLint program = 0;
    gGL.glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    ASSERT_NE(0, program);
    // The program left bound is the splat pass, its uniforms as the last patch drew with them.
    ASSERT_GE(gGL.glGetUniformLocation((GLuint)program, "_Splat1"), 0);
    // The plain frame must start from the same background. The depth mask is switched on first
    // because glClear leaves the depth buffer alone while it is off.
    const ColorRGBAf& background = m_Camera->GetBackgroundColor();
    gGL.glClearColor(background.r, background.g, background.b, background.a);
    gGL.glDepthMask(GL_TRUE);
    gGL.glClearDepthf(1.0f);
    gGL.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawGridWithPlainGL(terrain->GetHeightmap(), (GLuint)program);
    ASSERT_EQ((GLenum)GL_NO_ERROR, gGL.glGetError());
    const std::vector<uint32_t> plain = ReadFrame();

    int terrainPixels = 0, differing = 0;
    for (size_t i = 0; i < engine.size(); ++i)
    {
        // The bottom left pixel of the plain frame is taken as the background. Counting the pixels
        // that differ from it keeps two empty frames from passing as equal.
        if (engine[i] != plain[0] || plain[i] != plain[0])
            ++terrainPixels;
        // Channels may differ by 1: 0x80 against 0x81 passes, 0x80 against 0x82 does not. The
        // break counts a pixel once however many channels differ, and only the first five are
        // printed.
        for (int shift = 0; shift < 32; shift += 8)
            if (abs((int)((engine[i] >> shift) & 0xFF) - (int)((plain[i] >> shift) & 0xFF)) > 1)
            {
                if (differing++ < 5)
                    ADD_FAILURE() << "pixel (" << i % 128 << ", " << i / 128 << "): engine " << std::hex << engine[i] << " plain " << plain[i];
                break;
            }
    }
    EXPECT_EQ(0, differing);
    EXPECT_GT(terrainPixels, 128 * 128 / 3);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(Logged().empty()) << Logged().front();
}
