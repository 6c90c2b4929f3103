/*
 * Checks that textures and cubemaps described by PNG paths are built into the expected pixel
 * bytes, that a dump builds again to the same bytes, and that unusable files or fields give exact
 * error texts. The helpers write small PNGs and JSON descriptions into a temporary folder that
 * belongs to the running test. Builds run either in this process through BuildSources or as a
 * separate run of the tool, which the tests of relative paths and of peak memory need. The last
 * test compares the memory of two such runs.
 */
#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <png.h>

#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Utilities/TempFolder.h"
#include "Tests/Tools/DataTool/DataToolTestSupport.h"

namespace
{
// Writes an 8-bit RGBA PNG whose rows are given top row first; a gamma of 1.0 is stated in it.
bool WritePNG(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, so it has to be set before the first
    // call that writes. The error path frees both structs and closes the file.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_gAMA(png, info, 1.0);
    png_write_info(png, info);
    // Row y starts at byte y * width * 4, so in a 256-pixel-wide picture row 1 starts at byte
    // 1024. The caller must supply width * height * 4 bytes, as the size is not checked here.
    for (int y = 0; y < height; y++)
        png_write_row(png, const_cast<png_bytep>(rgba.data() + (size_t)y * width * 4));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // fclose flushes what is still buffered, so a write that fails only at this point also counts
    // as a failure.
    return fclose(file) == 0;
}

// Repeats one pixel: Flat(16, { 1, 2, 3, 4 }) gives the 64 bytes of a 4 x 4 RGBA picture.
std::vector<uint8_t> Flat(int pixels, std::vector<uint8_t> pixel)
{
    std::vector<uint8_t> data;
    for (int i = 0; i < pixels; i++)
        data.insert(data.end(), pixel.begin(), pixel.end());
    return data;
}

// The png path is stored as given, so a relative one depends on the folder of the description it
// ends up in. Width and height are left out because they come from the PNG.
Json TextureSource(const std::string& png, int format, bool mipMap)
{
    Json source = Json::parse(R"({"objects": [{"class": "Texture2D", "name": "Tex", "fields": {"m_Name": "Tex"}}]})");
    Json& fields = source["objects"][0]["fields"];
    fields["png"] = png;
    fields["m_TextureFormat"] = format;
    fields["m_MipMap"] = mipMap;
    return source;
}

bool WriteText(const std::string& path, const std::string& text)
{
    return WriteBytesToFile(text.data(), text.size(), path);
}

// The peak resident size in KB of vorna-data building the description into the folder's out.assets;
// -1 when the build failed.
long PeakBuildKilobytes(const TempFolder& folder, const std::string& description)
{
    // The environment variable names the tool to run; without it execlp searches PATH for
    // vorna-data.
    const char* tool = getenv("VORNA_DATA_TOOL");
    const std::string output = folder / "out.assets";
    pid_t child = fork();
    if (child == 0)
    {
        // The child's output and errors go to /dev/null, so they do not mix with the test log.
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        execlp(tool ? tool : "vorna-data", "vorna-data", "build", description.c_str(), "-o", output.c_str(), (char*)nullptr);
        // Reached only when execlp fails. _exit ends the child without running the exit handlers
        // or flushing the stdio buffers it copied from the test process, and 127 makes the parent
        // return -1.
        _exit(127);
    }
    int status = 0;
    struct rusage usage = {};
    // wait4 reports the usage of this one child, so an earlier and larger build cannot raise the
    // figure. A failed fork, an end by signal and a nonzero exit code all give -1.
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

class TextureImportTests : public ::testing::Test
{
protected:
    // The builds made through BuildSources run in this process, so the classes must be set up here
    // before any test body.
    void SetUp() override { InitializeDataToolTestClasses(); }
    TempFolder m_Folder;
};
} // namespace

TEST_F(TextureImportTests, FlatPNGWithMipsBuildsDumpsAndRebuildsTheSameBytes)
{
    ASSERT_TRUE(CreateDirectoryRecursive(m_Folder / "textures"));
    ASSERT_TRUE(CreateDirectoryRecursive(m_Folder / "data"));
    ASSERT_TRUE(WritePNG(m_Folder / "textures/flat.png", 256, 256, Flat(256 * 256, { 10, 20, 30, 40 })));
    // The PNG path is relative to the data folder that holds tex.json, not to the root of the
    // temporary folder.
    ASSERT_TRUE(WriteText(m_Folder / "data/tex.json", TextureSource("../textures/flat.png", 4, true).dump()));

    // Paths as a user types them, from the description's own folder.
    ToolResult built = RunTool(m_Folder, "build ./tex.json -o out/tex.assets", m_Folder / "data");
    ASSERT_EQ(0, built.status) << ToolErrorText(m_Folder);
    // The dump runs from the root and finds the file under data/out, which shows that the build
    // resolved its output path against its working folder. The test never creates data/out itself.
    ToolResult dumped = RunTool(m_Folder, "dump data/out/tex.assets", m_Folder.Path());
    ASSERT_EQ(0, dumped.status) << ToolErrorText(m_Folder);
    Json description = Json::parse(dumped.output);
    const Json& fields = description["objects"][0]["fields"];
    // A full mip chain from 256 x 256 down to 1 x 1 has 65536 + 16384 + ... + 1 = 87381 texels,
    // and at 4 bytes each that is 349524 bytes.
    EXPECT_EQ(349524, fields["m_CompleteImageSize"].get<int>());
    EXPECT_EQ(1, fields["m_ImageCount"].get<int>());
    EXPECT_EQ(256, fields["m_Width"].get<int>());
    EXPECT_EQ(4, fields["m_TextureFormat"].get<int>());
    EXPECT_TRUE(fields["m_MipMap"].get<bool>());
    const Json& data = fields["image data"];
    // The size is asserted first because the loop indexes up to the last byte. It looks at the
    // first texel of level 0, the first of level 1 at 256 * 256 * 4 = 262144, and the single texel
    // of the last level at 349520.
    ASSERT_EQ(349524u, data.size());
    // Every level of a flat image holds the same texel; the gamma chunk changed nothing.
    for (size_t i : { (size_t)0, (size_t)262144, (size_t)349520 })
        EXPECT_EQ((std::vector<int>{ 10, 20, 30, 40 }), (std::vector<int>{ data[i], data[i + 1], data[i + 2], data[i + 3] })) << i;

    // The dumped description carries the pixels themselves, so this second build does not read the
    // PNG.
    ASSERT_TRUE(WriteText(m_Folder / "dumped.json", dumped.output));
    ASSERT_EQ(0, RunTool(m_Folder, "build dumped.json -o again.assets", m_Folder.Path()).status) << ToolErrorText(m_Folder);
    std::string first, second;
    ASSERT_TRUE(ReadStringFromFile(&first, m_Folder / "data/out/tex.assets"));
    ASSERT_TRUE(ReadStringFromFile(&second, m_Folder / "again.assets"));
    EXPECT_EQ(first, second);
}

// The PNG holds RGBA with the top row first, the asset ARGB with the bottom row first. The blue
// pixel (0, 0, 255, 255) at the bottom left therefore leads as 255, 0, 0, 255, and half
// transparent white follows as 128, 255, 255, 255. Mips are off, so these 16 bytes are the whole
// image.
TEST_F(TextureImportTests, RowsGoBottomUpAndTheBlitterConverts)
{
    // Top row: red, green; bottom row: blue, white (half transparent).
    ASSERT_TRUE(WritePNG(m_Folder / "quad.png", 2, 2, { 255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128 }));
    std::vector<UInt8> bytes = BuildSources({ TextureSource(m_Folder / "quad.png", 5, false) });
    std::string path = m_Folder / "quad.assets";
    ASSERT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), path));
    ToolResult dumped = RunTool(m_Folder, "dump '" + path + "'");
    ASSERT_EQ(0, dumped.status) << ToolErrorText(m_Folder);
    Json description = Json::parse(dumped.output);
    const Json& data = description["objects"][0]["fields"]["image data"];
    // ARGB32 bytes, the bottom row first.
    EXPECT_EQ(Json::parse("[255, 0, 0, 255, 128, 255, 255, 255, 255, 255, 0, 0, 255, 0, 255, 0]"), data);
}

TEST_F(TextureImportTests, BadFilesAndFieldsAreRefusedClearly)
{
    ASSERT_TRUE(WritePNG(m_Folder / "good.png", 4, 4, Flat(16, { 1, 2, 3, 4 })));
    std::string good;
    ASSERT_TRUE(ReadStringFromFile(&good, m_Folder / "good.png"));
    // Half the file still holds the PNG signature, so it passes for a PNG at first and fails only
    // further on.
    ASSERT_TRUE(WriteText(m_Folder / "cut.png", good.substr(0, good.size() / 2)));
    ASSERT_TRUE(WriteText(m_Folder / "text.png", "not a picture at all"));
    ASSERT_TRUE(CreateDirectoryRecursive(m_Folder / "folder.png"));
    // Opening a FIFO for reading normally blocks until a writer appears, so a build that opened it
    // without looking at its type would hang here.
    ASSERT_EQ(0, mkfifo((m_Folder / "fifo.png").c_str(), 0600));

    struct Case
    {
        Json source;
        std::string expected;
    };
    Json withWidth = TextureSource(m_Folder / "good.png", 4, false);
    // The value 4 agrees with the picture's real width and is still refused: giving the field at
    // all is the error.
    withWidth["objects"][0]["fields"]["m_Width"] = 4;
    const std::string where = "source0: object 0 \"Tex\": ";
    const Case cases[] = {
        { TextureSource(m_Folder / "missing.png", 4, false), where + "png: " + m_Folder / "missing.png" + ": cannot be read" },
        { TextureSource(m_Folder / "folder.png", 4, false), where + "png: " + m_Folder / "folder.png" + ": is a folder, not a PNG file" },
        { TextureSource(m_Folder / "fifo.png", 4, false), where + "png: " + m_Folder / "fifo.png" + ": is not a regular file" },
        { TextureSource(m_Folder / "text.png", 4, false), where + "png: " + m_Folder / "text.png" + ": is not a PNG file" },
        { TextureSource(m_Folder / "good.png", 10, false),
          where + "m_TextureFormat 10 cannot be imported from a PNG (one of the uncompressed formats 1-5, 7, 8 or 37)" },
        { TextureSource(m_Folder / "good.png", 6, false),
          where + "m_TextureFormat 6 cannot be imported from a PNG (one of the uncompressed formats 1-5, 7, 8 or 37)" },
        { withWidth, where + "m_Width comes from the PNG and cannot be given with \"png\"" },
    };
    // The whole message is compared, so a change to the wording, the path or the object prefix
    // fails here.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, BuildSourcesError(c.source));
    // Only the start of the message is checked for the cut file: a find result of 0 means it
    // begins with the object and the path. The reason after that is left open.
    std::string cut = BuildSourcesError(TextureSource(m_Folder / "cut.png", 4, false));
    EXPECT_EQ(0u, cut.find(where + "png: " + m_Folder / "cut.png" + ": ")) << cut;
    // The same good.png builds with an accepted format and mips, so the refusals above are not
    // caused by the picture.
    EXPECT_EQ("no error", BuildSourcesError(TextureSource(m_Folder / "good.png", 1, true)));
}

namespace
{
// Takes a list of any length, so that a test can also describe a cube with too few faces.
Json CubemapSource(const std::vector<std::string>& faces)
{
    Json source = Json::parse(R"({"objects": [{"class": "Cubemap", "name": "Cube", "fields": {"m_Name": "Cube", "m_TextureFormat": 4}}]})");
    source["objects"][0]["fields"]["faces"] = faces;
    return source;
}
} // namespace

TEST_F(TextureImportTests, SixFacesMakeACubemapWithEachFaceTopRowFirst)
{
    // The order matters: it is +X, -X, +Y, -Y, +Z, -Z, the order in which the builder takes the
    // faces.
    const char* const names[6] = { "px", "nx", "py", "ny", "pz", "nz" };
    std::vector<std::string> faces;
    for (int face = 0; face < 6; face++)
    {
        // Top row (face, 100, 200, 255), the rest (face, 0, 0, 255).
        std::vector<uint8_t> rgba = Flat(16, { uint8_t(face), 0, 0, 255 });
        // Red holds the face number, which shows up faces in the wrong order, and only the top row
        // gets green and blue, which shows up flipped rows. For x = 1 the bytes written are 5 and
        // 6.
        for (int x = 0; x < 4; x++)
            rgba[x * 4 + 1] = 100, rgba[x * 4 + 2] = 200;
        ASSERT_TRUE(WritePNG(m_Folder / (std::string(names[face]) + ".png"), 4, 4, rgba));
        faces.push_back(m_Folder / (std::string(names[face]) + ".png"));
    }
    std::vector<UInt8> bytes = BuildSources({ CubemapSource(faces) });
    std::string path = m_Folder / "cube.assets";
    ASSERT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), path));
    ToolResult dumped = RunTool(m_Folder, "dump cube.assets", m_Folder.Path());
    ASSERT_EQ(0, dumped.status) << ToolErrorText(m_Folder);
    Json description = Json::parse(dumped.output);
    const Json& fields = description["objects"][0]["fields"];
    EXPECT_EQ(6, fields["m_ImageCount"].get<int>());
    EXPECT_EQ(4, fields["m_TextureDimension"].get<int>());
    // One 4 x 4 face at 4 bytes a texel is 64 bytes, so the six faces take 384.
    EXPECT_EQ(64, fields["m_CompleteImageSize"].get<int>());
    const Json& data = fields["image data"];
    ASSERT_EQ(6u * 64u, data.size());
    // Face 2 starts at byte 128 with its top row, and its last texel, at byte 188, is from the
    // bottom row. Unlike the plain texture above, a face is not turned upside down.
    for (int face = 0; face < 6; face++)
    {
        EXPECT_EQ(Json::parse("[" + std::to_string(face) + ", 100, 200, 255]"), Json(data.begin() + face * 64, data.begin() + face * 64 + 4));
        EXPECT_EQ(Json::parse("[" + std::to_string(face) + ", 0, 0, 255]"), Json(data.begin() + face * 64 + 60, data.begin() + face * 64 + 64));
    }
    EXPECT_EQ(bytes, BuildSources({ description }));
}

TEST_F(TextureImportTests, FacesThatDoNotMakeACubeAreRefusedWithTheFace)
{
    ASSERT_TRUE(WritePNG(m_Folder / "four.png", 4, 4, Flat(16, { 1, 2, 3, 4 })));
    ASSERT_TRUE(WritePNG(m_Folder / "eight.png", 8, 8, Flat(64, { 1, 2, 3, 4 })));
    // Each bad picture breaks one rule: 4 x 2 has power-of-two sides but is not square, and 3 x 3
    // is square but not a power of two. The 8 x 8 one is valid alone and fails only beside 4 x 4
    // faces.
    ASSERT_TRUE(WritePNG(m_Folder / "wide.png", 4, 2, Flat(8, { 1, 2, 3, 4 })));
    ASSERT_TRUE(WritePNG(m_Folder / "three.png", 3, 3, Flat(9, { 1, 2, 3, 4 })));
    ASSERT_TRUE(CreateDirectoryRecursive(m_Folder / "folder.png"));
    const std::string four = m_Folder / "four.png";
    // Replaces one face of an otherwise valid cube, so the error must name that face: index 1 is
    // -X and index 5 is -Z.
    auto with = [&](int face, const std::string& path) {
        std::vector<std::string> faces(6, four);
        faces[face] = path;
        return CubemapSource(faces);
    };
    Json five = CubemapSource(std::vector<std::string>(5, four));
    Json number = CubemapSource(std::vector<std::string>(6, four));
    number["objects"][0]["fields"]["faces"][2] = 7;
    Json withWidth = CubemapSource(std::vector<std::string>(6, four));
    withWidth["objects"][0]["fields"]["m_Width"] = 4;
    const std::string where = "source0: object 0 \"Cube\": ";
    const std::string expected = where + "faces: expected the paths of six PNG files (+X, -X, +Y, -Y, +Z, -Z)";
    struct Case
    {
        Json source;
        std::string expected;
    };
    const Case cases[] = {
        { five, expected },
        { number, expected },
        { with(3, ""), expected },
        { with(1, m_Folder / "wide.png"), where + "faces: -X: " + m_Folder / "wide.png" + ": is 4 x 2; a cube face is square with a power-of-two side" },
        { with(0, m_Folder / "three.png"), where + "faces: +X: " + m_Folder / "three.png" + ": is 3 x 3; a cube face is square with a power-of-two side" },
        { with(5, m_Folder / "eight.png"), where + "faces: -Z: " + m_Folder / "eight.png" + ": is 8 x 8, face +X is 4 x 4; all faces have one size" },
        { with(4, m_Folder / "missing.png"), where + "faces: +Z: " + m_Folder / "missing.png" + ": cannot be read" },
        { with(2, m_Folder / "folder.png"), where + "faces: +Y: " + m_Folder / "folder.png" + ": is a folder, not a PNG file" },
        { withWidth, where + "m_Width comes from the faces and cannot be given with \"faces\"" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, BuildSourcesError(c.source));
    // Replacing a face with the same picture leaves a valid cube, which shows that the lambda
    // itself causes no refusal.
    EXPECT_EQ("no error", BuildSourcesError(with(0, four)));
}

// A texture's pixels are held as bytes, not as a JSON number each (16 bytes and more a byte, twice
// over): a build's peak grows by a few times the image data it holds, whatever the picture count.
TEST_F(TextureImportTests, ManyPicturesBuildWithinAFewTimesTheirBytes)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' shadow memory and quarantine are not the tool's own";
#endif
    const int side = 256;
    std::vector<uint8_t> pixels((size_t)side * side * 4);
    // Without the second term all rows would be equal, since 7 * 1024 is a multiple of 256. Adding
    // i / 1024, the row number, makes them differ: byte 0 is 0 and byte 1024 is 1.
    for (size_t i = 0; i < pixels.size(); i++)
        pixels[i] = (uint8_t)(i * 7 + i / 1024);
    ASSERT_TRUE(WritePNG(m_Folder / "picture.png", side, side, pixels));
    // All objects point at the same picture.png, found beside the description, but have names of
    // their own. The description stays small while the image data to build grows with count.
    auto description = [&](int count) {
        Json source = Json::parse(R"({"objects": []})");
        for (int i = 0; i < count; i++)
        {
            Json object = TextureSource("picture.png", 4, false)["objects"][0];
            object["name"] = "Tex" + std::to_string(i);
            object["fields"]["m_Name"] = object["name"];
            source["objects"].push_back(object);
        }
        const std::string path = m_Folder / ("pictures" + std::to_string(count) + ".json");
        EXPECT_TRUE(WriteText(path, source.dump()));
        return path;
    };
    // Both runs carry the same fixed cost of starting the tool, and subtracting one peak from the
    // other removes it.
    const int few = 8, many = 104;
    const long fewPeak = PeakBuildKilobytes(m_Folder, description(few));
    const long manyPeak = PeakBuildKilobytes(m_Folder, description(many));
    // A failed build returns -1, which could slip under the limit below, so both peaks are checked
    // first.
    ASSERT_GT(fewPeak, 0) << "the build of " << few << " pictures failed";
    ASSERT_GT(manyPeak, 0) << "the build of " << many << " pictures failed";
    // 96 more pictures of 256 KB each are 24576 KB, so the peak may grow by less than 196608 KB.
    const long extraImageKilobytes = (long)(many - few) * side * side * 4 / 1024;
    EXPECT_LT(manyPeak - fewPeak, 8 * extraImageKilobytes)
        << "peak " << fewPeak << " KB for " << few << " pictures, " << manyPeak << " KB for " << many << " pictures of " << side << " x " << side;
}
