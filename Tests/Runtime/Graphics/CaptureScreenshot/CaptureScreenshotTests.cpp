/*
 * Tests the path of a screenshot from request to PNG file, with a fake device, fake cameras and
 * fake player-loop callbacks. QueueScreenshot stores a request, CaptureScreenshotNow renders and
 * reads back the picture, and StopScreenshotWriter has to come before a test looks at the file or
 * at write errors. The device puts the call number and coordinates into each pixel, so a finished
 * picture shows which read-back and position each pixel came from. The callbacks are free
 * functions that share file-level state, which the fixture resets before each test.
 */
#include "Runtime/Graphics/CaptureScreenshot/CaptureScreenshot.h"

#include <gtest/gtest.h>

#include <map>
#include <png.h>
#include <string>
#include <vector>

#include "Platform/System/SystemFolders.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Graphics/TextureTestSupport.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

namespace
{
// Each read-back is a picture of its own: pixel (x, y) of call c is (c, x, y).
class ShotDevice : public RecordingTextureDevice
{
public:
    // The number is taken and the rectangle recorded before the failure check, so a failed call
    // counts too. One byte holds the call number: the largest shot here has 16 x 16 = 256 tiles,
    // numbered 0 to 255, so the numbers do not wrap. Alpha is 7, a value that must not reach the
    // RGB file.
    bool CaptureScreenshot(int left, int bottom, int width, int height, uint8_t* rgba32) override
    {
        const int call = calls++;
        reads.push_back(RectInt(left, bottom, width, height));
        if (call == failingCall)
            return false;
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++)
            {
                uint8_t* p = rgba32 + (size_t(y) * width + x) * 4;
                p[0] = uint8_t(call), p[1] = uint8_t(x), p[2] = uint8_t(y), p[3] = 7;
            }
        return true;
    }
    int calls = 0;
    int failingCall = -1;
    std::vector<RectInt> reads;
};

// One camera as the hooks see it, plus a record of what was done to it. With exists set to false
// the camera is still listed, but queries about it fail. The explicit projections are kept in call
// order, so entry n belongs to tile n.
struct FakeCamera
{
    Rectf viewport;
    Rectf pixels;
    Matrix4x4f automatic;
    bool orthographic = false;
    bool exists = true;
    bool hasExplicit = false;
    std::vector<Matrix4x4f> explicitProjections;
    int resets = 0;
};

// Map entries keep their address when others are added, so tests can hold a FakeCamera reference
// while adding a second camera. The references end when the fixture clears the map.
std::map<int, FakeCamera>& Cameras()
{
    static std::map<int, FakeCamera> cameras;
    return cameras;
}

// The hooks are free functions without access to the fixture, so their input and what they record
// live here.
Rectf s_Window;
int s_Renders = 0;
std::vector<std::string> s_Order;
std::vector<float> s_BiasesDuringRender;
std::vector<Texture2D*> s_WatchedTextures;
int s_MinAnisoDuringRender = 0, s_MaxAnisoDuringRender = 0;

Rectf WindowRect() { return s_Window; }

// Cameras are listed even when exists is false, which lets a test model one that disappears
// between the listing and the first query.
void SceneCameras(std::vector<int>* cameras)
{
    for (const auto& entry : Cameras())
        cameras->push_back(entry.first);
}

// The lookup uses find, so asking about an unknown ID adds no camera. On false the output is left
// untouched. The setters use operator[] instead and would create an entry.
bool NormalizedViewport(int id, Rectf* rect)
{
    auto found = Cameras().find(id);
    if (found == Cameras().end() || !found->second.exists)
        return false;
    *rect = found->second.viewport;
    return true;
}

void SetNormalizedViewport(int id, const Rectf& rect)
{
    Cameras()[id].viewport = rect;
}

bool Projection(int id, Rectf* pixels, Matrix4x4f* projection, bool* orthographic)
{
    auto found = Cameras().find(id);
    if (found == Cameras().end() || !found->second.exists)
        return false;
    *pixels = found->second.pixels;
    *projection = found->second.automatic;
    *orthographic = found->second.orthographic;
    return true;
}

void SetProjection(int id, const Matrix4x4f& projection)
{
    Cameras()[id].hasExplicit = true;
    Cameras()[id].explicitProjections.push_back(projection);
}

void ResetProjection(int id)
{
    Cameras()[id].hasExplicit = false;
    Cameras()[id].resets++;
}

// Adds one bias per watched texture on each render, in the order of s_WatchedTextures. Two
// textures over 16 tiles therefore give 32 entries, with the first texture at the even indices.
// The anisotropy limits keep only the values of the latest render.
void RenderCameras()
{
    s_Renders++;
    s_Order.push_back("render");
    for (Texture2D* texture : s_WatchedTextures)
        s_BiasesDuringRender.push_back(texture->GetSettings().m_MipBias);
    GetAnisoLimits(s_MinAnisoDuringRender, s_MaxAnisoDuringRender);
}

// Leaves a mark of its own in s_Order, so a test that compares the whole order also shows that the
// off-screen cameras did not run for the tiles.
void RenderOffscreenCameras()
{
    s_Order.push_back("off-screen");
}

void RepaintGUI()
{
    s_Order.push_back("gui");
}

// All 16 elements differ, so an offset added to the wrong element cannot go unnoticed.
Matrix4x4f Numbered(float start)
{
    Matrix4x4f m;
    for (int i = 0; i < 16; i++)
        m[i] = start + float(i);
    return m;
}

// A PNG's pixels as RGB, top row first; false when it is not an 8-bit RGB file.
bool ReadRGBPNG(const std::string& path, std::vector<uint8_t>* rgb, int* width, int* height)
{
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    // The file's own format has to be noted before the next line replaces it with the wanted one.
    // Grey, palette, alpha or 16-bit files would still be converted and read, but they give false
    // here.
    const bool plainRGB = image.format == PNG_FORMAT_RGB;
    image.format = PNG_FORMAT_RGB;
    rgb->resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows from the top down.
    const bool read = png_image_finish_read(&image, nullptr, rgb->data(), 0, nullptr) != 0;
    *width = int(image.width);
    *height = int(image.height);
    png_image_free(&image);
    return read && plainRGB;
}

// Collects standard output only. If the pipe cannot be opened the result is empty, which then
// fails the caller's comparison.
std::string CommandOutput(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r"))
    {
        char buffer[512];
        size_t count;
        while ((count = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
            output.append(buffer, count);
        pclose(pipe);
    }
    return output;
}

class CaptureScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeTextureTestClasses();
        SetGfxDevice(&m_Device);
        SetDocumentsFolder(m_Folder.Path());
        // A request left pending by an earlier test would otherwise be captured by this one.
        ClearScreenshotRequest();
        Cameras().clear();
        s_Window = Rectf(0, 0, 4, 3);
        s_Renders = 0;
        s_Order.clear();
        s_BiasesDuringRender.clear();
        s_WatchedTextures.clear();
        ScreenshotCameraHooks& hooks = GetScreenshotCameraHooks();
        m_HooksBefore = hooks;
        hooks = ScreenshotCameraHooks{ WindowRect, SceneCameras, NormalizedViewport, SetNormalizedViewport, Projection, SetProjection,
                                       ResetProjection };
        m_LoopBefore = GetPlayerLoopHooks();
        GetPlayerLoopHooks().renderCameras = RenderOffscreenCameras;
        GetPlayerLoopHooks().renderSceneCameras = RenderCameras;
        GetPlayerLoopHooks().repaintGUI = RepaintGUI;
        // 1 and 9 are recognisable values that the sharpening test expects to find again after the
        // shot.
        SetAnisoLimits(1, 9);
    }
    // The writer is stopped first, while the folder and device still exist. The device is a member
    // of the fixture, so the global pointer to it has to be cleared before the fixture is
    // destroyed.
    void TearDown() override
    {
        StopScreenshotWriter();
        GetScreenshotCameraHooks() = m_HooksBefore;
        GetPlayerLoopHooks() = m_LoopBefore;
        SetDocumentsFolder("");
        SetGfxDevice(nullptr);
    }

    // The shot of the request, written and read back: result pixel (x, y) counts from the bottom.
    struct Shot
    {
        bool written = false;
        int width = 0, height = 0;
        std::vector<uint8_t> rgb;
        // The file's rows run from the top, so y is flipped. In an 8 x 6 shot, pixel (7, 5) is in
        // file row 6 - 1 - 5 = 0, at byte (0 * 8 + 7) * 3 = 21.
        std::vector<int> Pixel(int x, int y) const
        {
            const size_t at = (size_t(height - 1 - y) * size_t(width) + size_t(x)) * 3;
            return { rgb[at], rgb[at + 1], rgb[at + 2] };
        }
    };
    // Stopping the writer before reading makes sure that the file is complete. Tests call this
    // several times in a row, so a later request must work after a stop. If no file can be read,
    // written stays false.
    Shot Take(const char* name, int factor)
    {
        EXPECT_TRUE(QueueScreenshot(name, factor));
        CaptureScreenshotNow();
        EXPECT_FALSE(IsScreenshotRequested());
        StopScreenshotWriter();
        Shot shot;
        shot.written = ReadRGBPNG(m_Folder / name, &shot.rgb, &shot.width, &shot.height);
        return shot;
    }

    FakeCamera& AddCamera(int id, bool orthographic)
    {
        FakeCamera& camera = Cameras()[id];
        // The two rectangles agree for the default 4 x 3 window: 0.25 * 4 = 1 for the left edge,
        // 0.5 * 4 = 2 for the width, and the full height of 3.
        camera.viewport = Rectf(0.25f, 0.0f, 0.5f, 1.0f);
        camera.pixels = Rectf(1, 0, 2, 3);
        camera.automatic = Numbered(float(id));
        camera.orthographic = orthographic;
        return camera;
    }

    TempFolder m_Folder;
    ShotDevice m_Device;
    ImageLogCapture m_Log;
    ScreenshotCameraHooks m_HooksBefore;
    PlayerLoopHooks m_LoopBefore;
};
} // namespace

TEST_F(CaptureScreenshotTest, APlainShotIsAnRGBPictureOfTheWindow)
{
    s_Window = Rectf(0, 0, 160, 120);
    const Shot shot = Take("plain.png", 0);
    ASSERT_TRUE(shot.written);
    EXPECT_EQ(160, shot.width);
    EXPECT_EQ(120, shot.height);
    EXPECT_EQ((std::vector<int>{ 0, 5, 9 }), shot.Pixel(5, 9));
    EXPECT_EQ(0, s_Renders);
    // The slash binds tighter than the plus, so the path is joined first and the command put in
    // front of it. Two outside tools confirm the file format independently of the libpng reader
    // above.
    EXPECT_NE(std::string::npos, CommandOutput("pngcheck " + m_Folder / "plain.png").find("(160x120, 24-bit RGB, non-interlaced"));
    EXPECT_EQ("160 120 8 srgb", CommandOutput("identify -format '%w %h %z %[channels]' " + m_Folder / "plain.png"));
    EXPECT_TRUE(m_Log.Messages().empty());
}

TEST_F(CaptureScreenshotTest, TheWindowRectangleIsWhatIsRead)
{
    // Position and size are each cut to whole numbers on their own: 2.75 becomes 2 and 10.9
    // becomes 10. Rounding to nearest would give 3 and 11.
    s_Window = Rectf(2.75f, 1.5f, 10.9f, 6.2f);
    const Shot shot = Take("inner.png", 1);
    ASSERT_TRUE(shot.written);
    EXPECT_EQ(10, shot.width);
    EXPECT_EQ(6, shot.height);
    ASSERT_EQ(1u, m_Device.reads.size());
    EXPECT_EQ(2, m_Device.reads[0].x);
    EXPECT_EQ(1, m_Device.reads[0].y);
}

TEST_F(CaptureScreenshotTest, FactorsAreClampedToSixteen)
{
    s_Window = Rectf(0, 0, 2, 1);
    struct Case
    {
        // From a 2 x 1 window, 20 is clamped to 16 and gives 32 x 16 from 256 renders. Factors of
        // 1 or less give the plain window size and render nothing extra, while 3 needs 9 renders.
        int factor, width, height, renders;
    } cases[] = { { 20, 32, 16, 256 }, { -3, 2, 1, 0 }, { 1, 2, 1, 0 }, { 3, 6, 3, 9 } };
    for (const Case& c : cases)
    {
        s_Renders = 0;
        const Shot shot = Take("clamped.png", c.factor);
        ASSERT_TRUE(shot.written) << c.factor;
        EXPECT_EQ(c.width, shot.width) << c.factor;
        EXPECT_EQ(c.height, shot.height) << c.factor;
        EXPECT_EQ(c.renders, s_Renders) << c.factor;
    }
}

TEST_F(CaptureScreenshotTest, OnlyTheLastRequestOfAFrameIsWritten)
{
    ASSERT_TRUE(QueueScreenshot("first.png", 0));
    ASSERT_TRUE(QueueScreenshot("second.png", 0));
    CaptureScreenshotNow();
    StopScreenshotWriter();
    EXPECT_EQ(std::vector<std::string>{ "second.png" }, FolderNames(m_Folder.Path()));
    // Nothing is pending any more.
    CaptureScreenshotNow();
    // Still one read-back after two capture calls: the replaced request was dropped and the second
    // call found nothing to do.
    EXPECT_EQ(1, m_Device.calls);
}

TEST_F(CaptureScreenshotTest, SuperSizedTilesInterleaveColumnsAndRows)
{
    const Shot shot = Take("big.png", 2);
    ASSERT_TRUE(shot.written);
    ASSERT_EQ(8, shot.width);
    ASSERT_EQ(6, shot.height);
    // Tiles are read row by row: tile (column j, row i) is read-back i * 2 + j.
    EXPECT_EQ((std::vector<int>{ 0, 0, 0 }), shot.Pixel(0, 0));
    EXPECT_EQ((std::vector<int>{ 1, 0, 0 }), shot.Pixel(1, 0));
    EXPECT_EQ((std::vector<int>{ 0, 1, 0 }), shot.Pixel(2, 0));
    EXPECT_EQ((std::vector<int>{ 2, 0, 0 }), shot.Pixel(0, 1));
    // With factor 2, the output pixel (x, y) comes from tile column x % 2 and row y % 2, at (x /
    // 2, y / 2). For (7, 5) that is column 1, row 1, so read-back 3 at position (3, 2).
    EXPECT_EQ((std::vector<int>{ 3, 3, 2 }), shot.Pixel(7, 5));
    EXPECT_EQ((std::vector<std::string>{ "render", "gui", "render", "gui", "render", "gui", "render", "gui" }), s_Order);
}

TEST_F(CaptureScreenshotTest, CamerasAreOffsetPerTileAndGetTheirStateBack)
{
    FakeCamera& perspective = AddCamera(11, false);
    FakeCamera& orthographic = AddCamera(12, true);
    const Rectf viewport = perspective.viewport;
    ASSERT_TRUE(Take("cameras.png", 2).written);

    // Pixel viewports are 2 x 3: offsets (j / 2 - 0.5) / 1 and (i / 2 - 0.5) / 1.5.
    const float offsetX[4] = { -0.5f, 0.0f, -0.5f, 0.0f }, offsetY[4] = { -1.0f / 3.0f, -1.0f / 3.0f, 0.0f, 0.0f };
    for (FakeCamera* camera : { &perspective, &orthographic })
    {
        ASSERT_EQ(4u, camera->explicitProjections.size());
        for (int tile = 0; tile < 4; tile++)
        {
            Matrix4x4f expected = camera->automatic;
            // Both kinds of camera must shift the picture the same way. A perspective matrix
            // usually has w = -z, so adding to column 2 moves the image by the negated offset
            // after the divide. An orthographic one has w = 1, so the same shift goes into column
            // 3 with its sign reversed.
            const float sign = camera->orthographic ? -1.0f : 1.0f;
            const int column = camera->orthographic ? 3 : 2;
            expected.Get(0, column) += sign * offsetX[tile];
            expected.Get(1, column) += sign * offsetY[tile];
            for (int i = 0; i < 16; i++)
                EXPECT_FLOAT_EQ(expected[i], camera->explicitProjections[tile][i]) << "tile " << tile << " element " << i;
        }
        // The projection is reset once after the last tile, not after each one.
        EXPECT_EQ(1, camera->resets);
        EXPECT_FALSE(camera->hasExplicit);
        EXPECT_EQ(viewport, camera->viewport);
    }
}

TEST_F(CaptureScreenshotTest, ACameraThatGoesAwayIsLeftAlone)
{
    FakeCamera& camera = AddCamera(5, false);
    camera.exists = false;
    ASSERT_TRUE(Take("gone.png", 2).written);
    EXPECT_TRUE(camera.explicitProjections.empty());
    EXPECT_EQ(0, camera.resets);
}

TEST_F(CaptureScreenshotTest, TexturesAreSharpenedForTheTilesAndRestored)
{
    ScopedObject<Texture2D> mipped, plain;
    ASSERT_TRUE(mipped->InitTexture(4, 4, kTexFormatRGBA32, Texture2D::kMipMapFlag, 1));
    ASSERT_TRUE(plain->InitTexture(4, 4, kTexFormatRGBA32, 0, 1));
    mipped->SetMipMapBias(0.25f);
    plain->SetMipMapBias(0.5f);
    s_WatchedTextures = { mipped.get(), plain.get() };
    // Forgetting comes after the textures are set up, so the check at the end cannot be met by
    // parameters sent during set-up.
    m_Device.Forget();
    ASSERT_TRUE(Take("sharp.png", 4).written);

    // Bias step -1 - log2(4) on textures with mips; anisotropy 16 while the tiles render.
    ASSERT_EQ(32u, s_BiasesDuringRender.size());
    for (size_t i = 0; i < s_BiasesDuringRender.size(); i += 2)
    {
        // The step for factor 4 is -1 - 2 = -3, and 0.25 - 3 = -2.75. The texture without mips
        // keeps its 0.5.
        EXPECT_FLOAT_EQ(-2.75f, s_BiasesDuringRender[i]);
        EXPECT_FLOAT_EQ(0.5f, s_BiasesDuringRender[i + 1]);
    }
    EXPECT_EQ(16, s_MinAnisoDuringRender);
    EXPECT_EQ(16, s_MaxAnisoDuringRender);
    EXPECT_FLOAT_EQ(0.25f, mipped->GetSettings().m_MipBias);
    EXPECT_FLOAT_EQ(0.5f, plain->GetSettings().m_MipBias);
    int minAniso = 0, maxAniso = 0;
    GetAnisoLimits(minAniso, maxAniso);
    EXPECT_EQ(1, minAniso);
    EXPECT_EQ(9, maxAniso);
    // The settings went to the device again at the end.
    EXPECT_NE(nullptr, m_Device.LastParamsOf(mipped->GetTextureID()));
}

TEST_F(CaptureScreenshotTest, AFailedReadBackWritesNoFileAndRestoresEverything)
{
    FakeCamera& camera = AddCamera(3, false);
    ScopedObject<Texture2D> texture;
    ASSERT_TRUE(texture->InitTexture(4, 4, kTexFormatRGBA32, Texture2D::kMipMapFlag, 1));
    texture->SetMipMapBias(0.125f);
    struct Case
    {
        // The cases are a plain shot, the third of four tiles and the first of nine, so failures
        // before and after finished tiles are both covered.
        int factor, failingCall;
    } cases[] = { { 0, 0 }, { 2, 2 }, { 3, 0 } };
    for (const Case& c : cases)
    {
        // Restarting the count makes failingCall an index within this shot, and clearing the log
        // lets each case expect exactly one message.
        m_Device.calls = 0;
        m_Device.failingCall = c.failingCall;
        ImageLogCapture::Entries().clear();
        const Shot shot = Take("failed.png", c.factor);
        EXPECT_FALSE(shot.written) << c.factor;
        EXPECT_EQ(std::vector<std::string>{ "Failed to capture screen shot" }, m_Log.Messages()) << c.factor;
        EXPECT_TRUE(FolderNames(m_Folder.Path()).empty()) << c.factor;
        EXPECT_FLOAT_EQ(0.125f, texture->GetSettings().m_MipBias);
        EXPECT_FALSE(camera.hasExplicit);
    }
    // The super-sized shot stops at its failed tile.
    EXPECT_EQ(1, m_Device.calls);
}

TEST_F(CaptureScreenshotTest, AShotTooLargeToHoldChangesNothing)
{
    FakeCamera& camera = AddCamera(3, false);
    // At factor 16 the picture would be 3200000000 pixels wide, past the 2147483647 of a signed
    // 32-bit int. It has to be refused before cameras are changed or tiles rendered.
    s_Window = Rectf(0, 0, 200000000.0f, 1.0f);
    const Shot shot = Take("huge.png", 16);
    EXPECT_FALSE(shot.written);
    EXPECT_EQ(std::vector<std::string>{ "Failed to capture screen shot" }, m_Log.Messages());
    EXPECT_EQ(0, s_Renders);
    EXPECT_EQ(0, m_Device.calls);
    EXPECT_TRUE(camera.explicitProjections.empty());
    EXPECT_EQ(0, camera.resets);
}

TEST_F(CaptureScreenshotTest, AMissingDocumentsFolderIsMadeWithItsParents)
{
    s_Window = Rectf(0, 0, 4, 4);
    const std::string documents = m_Folder / "profile/share/Documents";
    SetDocumentsFolder(documents);
    EXPECT_TRUE(QueueScreenshot("fresh.png", 0));
    CaptureScreenshotNow();
    StopScreenshotWriter();
    std::vector<uint8_t> rgb;
    int width = 0, height = 0;
    EXPECT_TRUE(ReadRGBPNG(documents + "/fresh.png", &rgb, &width, &height));
    EXPECT_EQ(4, width);
    EXPECT_TRUE(m_Log.Messages().empty());

    // A documents path that cannot be made is refused before anything is captured.
    ASSERT_TRUE(WriteBytesToFile("x", 1, m_Folder / "plain-file"));
    // A regular file stands where a parent folder is needed, so the folder cannot be made and
    // QueueScreenshot itself returns false.
    SetDocumentsFolder(m_Folder / "plain-file/Documents");
    EXPECT_FALSE(QueueScreenshot("never.png", 0));
    EXPECT_FALSE(IsScreenshotRequested());
    EXPECT_EQ(1u, m_Log.Messages().size());
}

TEST_F(CaptureScreenshotTest, AFileThatCannotBeWrittenIsReported)
{
    // Only the documents folder is made on demand, not a folder inside the requested name. The
    // request and the capture therefore succeed, and the error appears when the file is written,
    // which is why the log is read after the writer has stopped.
    EXPECT_TRUE(QueueScreenshot("missing/shot.png", 0));
    CaptureScreenshotNow();
    StopScreenshotWriter();
    EXPECT_EQ(std::vector<std::string>{ "Failed to store screen shot" }, m_Log.Messages());
    EXPECT_TRUE(FolderNames(m_Folder.Path()).empty());
}
