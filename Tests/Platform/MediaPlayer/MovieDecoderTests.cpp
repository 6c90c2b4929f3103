/*
 * Drives the decoder directly: Open, then AdvanceTo on a clock that the test steps itself, with
 * Compose and ReadAudio giving the picture and sound for that moment. No test waits for real time
 * to pass while playing, so lengths are counted in steps of 1/30 s. Failures are looked for in two
 * places: the error string when Open refuses a source, and StopReason when a movie that opened
 * ends early. The sources are the sample movie, damaged copies of it and small servers on the
 * local host.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <string>
#include <vector>

#include "Platform/MediaPlayer/MovieDecoder.h"
#include "Platform/System/SystemTime.h"
#include "Tests/Platform/MediaPlayer/MovieTestSupport.h"

namespace
{
const int kScreenWidth = 320, kScreenHeight = 480;
// The three colour values differ, so a background written with its channels swapped would not
// match.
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

// An ASSERT returns only from this helper, so a test that calls it carries on after a failed Open,
// with the failure recorded.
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
    // AdvanceTo turns false at the first time past the end: pictures 0 to 59 succeed and 60 / 30 =
    // 2.0 s does not, leaving the count at 60. The limit of 1000 keeps a movie that never ends
    // from hanging the test.
    for (; pictures < 1000 && movie.AdvanceTo(pictures / movie.FrameRate()); ++pictures)
    {
        std::vector<float> piece(4096 * 2);
        // ReadAudio counts stereo frames, two floats each, and may return fewer than asked for.
        // One picture lasts 44100 / 30 = 1470 frames, so room for 4096 keeps up with the movie.
        piece.resize(movie.ReadAudio(piece.data(), 4096) * 2);
        sound.insert(sound.end(), piece.begin(), piece.end());
    }
    EXPECT_EQ(60, pictures) << "two seconds at 30 pictures a second";
    // Sound still held when the pictures run out can be read after the end, and counts towards the
    // length.
    std::vector<float> rest(44100 * 2);
    rest.resize(movie.ReadAudio(rest.data(), 44100) * 2);
    sound.insert(sound.end(), rest.begin(), rest.end());
    EXPECT_NEAR(2.0, sound.size() / 2 / 44100.0, 0.05);
    // 8820 floats are 4410 stereo frames, 0.1 s. Leaving them out at both ends keeps the start and
    // the end of the tone from disturbing the measured frequency.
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
    // Aspect fit scales by the smaller of 320 / 160 = 2 and 480 / 120 = 4, giving 240 rows from
    // 120 to 359: row 361 is background and 357 picture. Aspect fill takes the 4. Nothing calls
    // AdvanceTo here, so Open alone has to leave a picture ready to compose.
    for (const Case& c : cases)
    {
        const std::vector<uint8_t> rgba = Composed(movie, c.mode);
        // -1 marks a mode that covers the whole screen and has no background to sample.
        if (c.backgroundX >= 0)
        {
            EXPECT_TRUE(IsBackground(rgba, c.backgroundX, c.backgroundY)) << "mode " << c.mode << " at " << c.backgroundX << ", " << c.backgroundY;
        }
        EXPECT_FALSE(IsBackground(rgba, c.pictureX, c.pictureY)) << "mode " << c.mode << " at " << c.pictureX << ", " << c.pictureY;
    }
    // The bars run left to right: grey first, blue last, as the fill mode stretches them.
    const std::vector<uint8_t> fill = Composed(movie, 3);
    // Red alone would not tell grey from yellow, so blue is checked as well.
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
        // The 0.5 s is what ends the wait for the silent server.
        EXPECT_FALSE(movie.Open(c[0], 0.5, &error)) << c[0];
        EXPECT_EQ(c[1], error) << c[0];
        // A decoder whose Open failed can still be asked to advance, and reports that it has
        // ended.
        EXPECT_FALSE(movie.AdvanceTo(0)) << c[0];
    }
}

namespace
{
// Plays to the end on the stepped clock; the seconds played.
double PlayToTheEnd(MovieDecoder& movie)
{
    // 60 successful steps give 2.0 s. A movie that never ends comes back as 1000 / 30, about 33 s,
    // which is above the upper bound of every caller.
    int steps = 0;
    while (steps < 1000 && movie.AdvanceTo(steps / 30.0))
        ++steps;
    return steps / 30.0;
}
} // namespace

TEST(MovieDecoderTests, WhatIsNotARegularFileOrNotAFileOrHttpIsRefusedBeforeItIsOpened)
{
    const std::string fifo = MovieTestFolder() + "/fifo.mp4";
    // Opening a fifo to read blocks until something opens it to write, and nothing does here. The
    // kind of file therefore has to be checked before the open. mkfifo also fails if the path
    // already exists.
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    const std::string cases[][2] = {
        { fifo, "it is not a regular file" },
        { "file://" + fifo, "it is not a regular file" },
        { "/dev/zero", "it is not a regular file" },
        { MovieTestFolder(), "it is a folder, not a file" },
        { "pipe:0", "only files and http or https URLs are played" },
        { "tcp://127.0.0.1:1", "only files and http or https URLs are played" },
    };
    for (const auto& c : cases)
    {
        MovieDecoder movie;
        std::string error;
        const double started = GetTimeSinceStartup();
        EXPECT_FALSE(movie.Open(c[0], 10, &error)) << c[0];
        EXPECT_EQ(c[1], error) << c[0];
        // Far below the 10 s given to Open, so a refusal that came from running out of time would
        // fail here.
        EXPECT_LT(GetTimeSinceStartup() - started, 1.0) << c[0] << " was waited on";
    }
}

TEST(MovieDecoderTests, ACutDamagedOrDrippingMovieEndsSayingWhereItStopped)
{
    // Half of this copy still opens, while half of the plain sample is refused by Open in the test
    // above. These cases need a movie that starts and then fails.
    const std::vector<char> whole = ReadMovieTestFile(StreamableMovie(VORNA_TEST_MOVIE, "streamable.mp4"));
    ASSERT_GT(whole.size(), 10000u);
    std::vector<char> damaged = whole;
    // The first half stays whole so that Open succeeds. The bytes written depend only on their
    // index, so the damage is the same on every run.
    for (size_t i = damaged.size() / 2; i < damaged.size(); i += 7)
        damaged[i] = char(i * 131);
    DripServer drip(whole, whole.size() / 2);
    const std::string dripping = "http://127.0.0.1:" + std::to_string(drip.Port()) + "/movie.mp4";
    struct Case
    {
        std::string path, reason;
        // Bounds on the seconds played. The damaged movie has the widest range, as it may be
        // played right up to its full 2 s.
        double least, most;
    };
    const Case cases[] = {
        { WriteMovieTestFile("cut.mp4", whole, whole.size() / 2), "stopped at 0.", 0.8, 1.1 },
        { WriteMovieTestFile("damaged.mp4", damaged, damaged.size()), " s: Invalid data found when processing input", 0.8, 2.1 },
        { dripping, "stopped at 0.", 0.5, 1.1 },
    };
    for (const Case& c : cases)
    {
        MovieDecoder movie;
        std::string error;
        ASSERT_TRUE(movie.Open(c.path, 0.5, &error)) << c.path << ": " << error;
        const double played = PlayToTheEnd(movie);
        EXPECT_GE(played, c.least) << c.path;
        EXPECT_LE(played, c.most) << c.path;
        EXPECT_NE(std::string::npos, movie.StopReason().find(c.reason)) << c.path << ": " << movie.StopReason();
    }
}

TEST(MovieDecoderTests, AnHttpsServerIsTrustedOnlyByItsCertificateForItsOwnName)
{
    ASSERT_FALSE(StreamableMovie(VORNA_TEST_MOVIE, "secure.mp4").empty());
    TLSServer server("127.0.0.1");
    TLSServer misnamed("vorna.invalid");
    ASSERT_NE(0, server.Port());
    ASSERT_NE(0, misnamed.Port());
    const std::string url = "https://127.0.0.1:" + std::to_string(server.Port()) + "/secure.mp4";
    const std::string misnamedURL = "https://127.0.0.1:" + std::to_string(misnamed.Port()) + "/secure.mp4";
    const char* variable = getenv("SSL_CERT_FILE");
    // Copied, because the setenv and unsetenv calls below may invalidate the pointer that getenv
    // returned.
    const std::string saved = variable ? variable : "";
    struct Case
    {
        std::string url, setting, variable, error;
    };
    const Case cases[] = {
        // The system's store knows nothing of a certificate made for the test.
        { url, "", "", "the server's certificate was refused: Peer certificate failed verification" },
        { url, server.Certificate(), "", "" },
        { url, "", server.Certificate(), "" },
        // The setting wins over the variable.
        { url, misnamed.Certificate(), server.Certificate(), "the server's certificate was refused: Peer certificate failed verification" },
        { misnamedURL, misnamed.Certificate(), "", "the server's certificate was refused: The certificate's owner does not match hostname 127.0.0.1" },
    };
    for (const Case& c : cases)
    {
        if (c.variable.empty())
            unsetenv("SSL_CERT_FILE");
        else
            setenv("SSL_CERT_FILE", c.variable.c_str(), 1);
        MovieDecoder movie;
        std::string error;
        const bool opened = movie.Open(c.url, 5, &error, c.setting);
        EXPECT_EQ(c.error, error) << c.url << " trusting " << c.setting << " / " << c.variable;
        EXPECT_EQ(c.error.empty(), opened);
        if (opened)
        {
            // The tolerance of 0.05 s allows one step of 1/30 s either way.
            EXPECT_NEAR(2.0, PlayToTheEnd(movie), 0.05);
            EXPECT_EQ("", movie.StopReason()) << "the server closes without telling after the last byte";
        }
    }
    // The environment belongs to the whole process, so later tests would otherwise inherit the
    // last case's value. The loop uses only EXPECT, which does not return, so a failed case still
    // gets here.
    if (saved.empty())
        unsetenv("SSL_CERT_FILE");
    else
        setenv("SSL_CERT_FILE", saved.c_str(), 1);
}

TEST(MovieDecoderTests, AServersPlaylistNeverReadsALocalFile)
{
    const std::string local = StreamableMovie(VORNA_TEST_MOVIE, "local.mp4");
    ASSERT_FALSE(local.empty());
    const std::string playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\nfile://" + local + "\n#EXT-X-ENDLIST\n";
    DripServer server(std::vector<char>(playlist.begin(), playlist.end()), playlist.size());
    MovieDecoder movie;
    std::string error;
    EXPECT_FALSE(movie.Open("http://127.0.0.1:" + std::to_string(server.Port()) + "/movie.m3u8", 2, &error));
    EXPECT_EQ("Invalid data found when processing input", error) << "the playlist names no part it may read";
    // The same playlist as a local file plays the local movie.
    const std::string localPlaylist = WriteMovieTestFile("movie.m3u8", std::vector<char>(playlist.begin(), playlist.end()), playlist.size());
    // This shows that the playlist itself is sound, so the refusal above comes from where it was
    // read and not from its text.
    MovieDecoder played;
    EXPECT_TRUE(played.Open(localPlaylist, 2, &error)) << error;
}

TEST(MovieDecoderTests, EveryScreenSizeAndModeComposesWithinThePictures)
{
    MovieDecoder movie;
    OpenSample(movie);
    ASSERT_TRUE(movie.AdvanceTo(0.5));
    // Around the row lengths libswscale's vector stores work in, odd and even.
    const int widths[] = { 1, 2, 3, 7, 15, 16, 17, 31, 33, 63, 64, 65, 127, 159, 161, 200, 202, 257, 480, 481 };
    const int heights[] = { 1, 3, 100, 101, 119, 121, 320, 321 };
    for (int width : widths)
        for (int height : heights)
            for (int mode = 0; mode < 4; ++mode)
            {
                // Guarded on both sides, as the decoder's own scaled picture is.
                GuardedBytes screen(size_t(width) * size_t(height) * 4);
                movie.Compose(width, height, mode, kBackground, screen.Data());
                if (mode == 3)
                {
                    // The last pixel of a 3 x 100 screen starts at byte 299 * 4 = 1196. A scaled
                    // picture one column or row short would leave background there.
                    const uint8_t* last = screen.Data() + (size_t(width) * size_t(height) - 1) * 4;
                    EXPECT_FALSE(last[0] == kBackground[0] && last[1] == kBackground[1] && last[2] == kBackground[2])
                        << width << "x" << height << ": the fill leaves its last pixel";
                }
            }
}
