#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Platform/MediaPlayer/MovieDecoder.h"
#include "Tests/Platform/MediaPlayer/MovieTestSupport.h"

namespace
{
const int kScreenWidth = 320, kScreenHeight = 480;
const uint8_t kBackground[4] = { 51, 102, 153, 255 };

bool IsBackground(const std::vector<uint8_t>& rgba, int x, int y)
{
    const uint8_t* p = &rgba[(size_t(y) * kScreenWidth + size_t(x)) * 4];
    return p[0] == kBackground[0] && p[1] == kBackground[1] && p[2] == kBackground[2] && p[3] == 255;
}

std::vector<uint8_t> Composed(MovieDecoder& movie, int mode)
{
    std::vector<uint8_t> rgba(size_t(kScreenWidth) * kScreenHeight * 4);
    movie.Compose(kScreenWidth, kScreenHeight, mode, kBackground, rgba.data());
    return rgba;
}

void OpenSample(MovieDecoder& movie)
{
    std::string error;
    ASSERT_TRUE(movie.Open(VORNA_TEST_MOVIE, 10, &error)) << error;
}
} // namespace

TEST(MovieDecoderTests, TheMovieLastsItsPicturesAtItsFrameRateWithItsToneBeside)
{
    MovieDecoder movie;
    OpenSample(movie);
    EXPECT_EQ(160, movie.Width());
    EXPECT_EQ(120, movie.Height());
    EXPECT_DOUBLE_EQ(30.0, movie.FrameRate());
    ASSERT_EQ(44100, movie.AudioRate());
    int pictures = 0;
    std::vector<float> sound;
    for (; pictures < 1000 && movie.AdvanceTo(pictures / movie.FrameRate()); ++pictures)
    {
        std::vector<float> piece(4096 * 2);
        piece.resize(movie.ReadAudio(piece.data(), 4096) * 2);
        sound.insert(sound.end(), piece.begin(), piece.end());
    }
    EXPECT_EQ(60, pictures) << "two seconds at 30 pictures a second";
    std::vector<float> rest(44100 * 2);
    rest.resize(movie.ReadAudio(rest.data(), 44100) * 2);
    sound.insert(sound.end(), rest.begin(), rest.end());
    EXPECT_NEAR(2.0, sound.size() / 2 / 44100.0, 0.05);
    EXPECT_NEAR(440.0, ToneFrequency(std::vector<float>(sound.begin() + 8820, sound.end() - 8820), 44100), 1.0);
    EXPECT_FALSE(movie.AdvanceTo(100)) << "ended stays ended";
}

TEST(MovieDecoderTests, EachScalingModePlacesThePictureOnTheBackground)
{
    MovieDecoder movie;
    OpenSample(movie);
    struct Case
    {
        int mode;
        // Points just outside and just inside the picture's edge, or corners that it covers.
        int backgroundX, backgroundY, pictureX, pictureY;
    };
    // None: 160 x 120 at (80, 180); aspect fit: 320 x 240 at (0, 120); aspect fill: 640 x 480
    // at (-160, 0), the whole screen; fill: the whole screen.
    const Case cases[] = {
        { 0, 78, 240, 82, 240 }, { 0, 160, 178, 160, 182 }, { 1, 160, 118, 160, 122 }, { 1, 160, 361, 160, 357 },
        { 2, -1, -1, 0, 0 },     { 2, -1, -1, 319, 479 },   { 3, -1, -1, 0, 0 },       { 3, -1, -1, 319, 479 },
    };
    for (const Case& c : cases)
    {
        const std::vector<uint8_t> rgba = Composed(movie, c.mode);
        if (c.backgroundX >= 0)
        {
            EXPECT_TRUE(IsBackground(rgba, c.backgroundX, c.backgroundY)) << "mode " << c.mode << " at " << c.backgroundX << ", " << c.backgroundY;
        }
        EXPECT_FALSE(IsBackground(rgba, c.pictureX, c.pictureY)) << "mode " << c.mode << " at " << c.pictureX << ", " << c.pictureY;
    }
    // The bars run left to right: grey first, blue last, as the fill mode stretches them.
    const std::vector<uint8_t> fill = Composed(movie, 3);
    const uint8_t* grey = &fill[(size_t(100) * kScreenWidth + 10) * 4];
    const uint8_t* blue = &fill[(size_t(100) * kScreenWidth + 310) * 4];
    EXPECT_NEAR(191, grey[0], 16);
    EXPECT_NEAR(191, grey[2], 16);
    EXPECT_NEAR(0, blue[0], 16);
    EXPECT_NEAR(191, blue[2], 16);
}

TEST(MovieDecoderTests, AMovieThatCannotPlaySaysWhy)
{
    const std::vector<char> sample = ReadMovieTestFile(VORNA_TEST_MOVIE);
    ASSERT_GT(sample.size(), 1000u);
    SilentServer silent;
    ASSERT_NE(0, silent.Port());
    const std::string cases[][2] = {
        { "/nonexistent/movie.mp4", "No such file or directory" },
        { WriteMovieTestFile("half.mp4", sample, sample.size() / 2), "Invalid data found when processing input" },
        { WriteMovieTestFile("empty.mp4", sample, 0), "Invalid data found when processing input" },
        { "http://127.0.0.1:" + std::to_string(silent.Port()) + "/movie.mp4", "no answer within the time allowed" },
    };
    for (const auto& c : cases)
    {
        MovieDecoder movie;
        std::string error;
        EXPECT_FALSE(movie.Open(c[0], 0.5, &error)) << c[0];
        EXPECT_EQ(c[1], error) << c[0];
        EXPECT_FALSE(movie.AdvanceTo(0)) << c[0];
    }
}
