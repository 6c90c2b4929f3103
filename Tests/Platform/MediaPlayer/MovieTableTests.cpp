#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Platform/MediaPlayer/MovieDecoder.h"
#include "Tests/Platform/MediaPlayer/MovieTestSupport.h"

namespace
{
// The player's stepped clock.
const double kStep = 1.0 / 30.0;
const double kLeastPSNR = 40;
const uint8_t kBackground[4] = { 51, 102, 153, 255 };

struct MovieCase
{
    const char* name;
    // ffmpeg's arguments after the picture source, ending with the output's extension.
    const char* encode;
    int width, height, rate;
    double seconds;
    // The shown size (turned by the rotation).
    int shownWidth, shownHeight;
    bool rotate90, variableRate;
};

// Made with Debian's ffmpeg from its test picture, its colours turning so that every picture
// differs from the next; some with sound.
const MovieCase kMovies[] = {
    { "h264-200x100-25", "-f lavfi -i sine=frequency=440:sample_rate=44100 -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -shortest .mp4", 200, 100, 25, 2, 200, 100, false, false },
    { "h264-160x120-30-rotated", "-c:v libx264 -preset ultrafast -pix_fmt yuv420p .mp4", 160, 120, 30, 1, 120, 160, true, false },
    { "h264-160x120-variable", "-vf 'select=not(eq(mod(n\\,3)\\,2))' -fps_mode vfr -c:v libx264 -preset ultrafast -pix_fmt yuv420p .mp4", 160, 120, 30, 1, 160, 120, false, true },
    { "h264-160x120-25-ts", "-c:v libx264 -preset ultrafast -pix_fmt yuv420p .ts", 160, 120, 25, 1, 160, 120, false, false },
    { "h264-160x120-1-frame", "-frames:v 1 -c:v libx264 -preset ultrafast -pix_fmt yuv420p .mp4", 160, 120, 25, 1.0 / 25, 160, 120, false, false },
    { "mpeg4-641x359-30", "-c:v mpeg4 -q:v 4 .mp4", 641, 359, 30, 1, 641, 359, false, false },
    { "mpeg4-641x359-25-rotated", "-c:v mpeg4 -q:v 4 .mp4", 641, 359, 25, 1, 359, 641, true, false },
    { "mpeg4-200x100-25", "-c:v mpeg4 -q:v 4 .avi", 200, 100, 25, 1, 200, 100, false, false },
    { "vp8-641x359-30", "-f lavfi -i sine=frequency=440:sample_rate=48000 -c:v libvpx -deadline realtime -cpu-used 8 -c:a libvorbis -shortest .webm", 641, 359, 30, 1, 641, 359, false, false },
    { "vp8-160x120-25", "-c:v libvpx -deadline realtime -cpu-used 8 .webm", 160, 120, 25, 2, 160, 120, false, false },
    { "vp9-200x100-30", "-c:v libvpx-vp9 -deadline realtime -cpu-used 8 .webm", 200, 100, 30, 2, 200, 100, false, false },
    { "vp9-641x359-25", "-c:v libvpx-vp9 -deadline realtime -cpu-used 8 .webm", 641, 359, 25, 1, 641, 359, false, false },
    { "theora-641x359-25", "-c:v libtheora -q:v 5 .ogv", 641, 359, 25, 1, 641, 359, false, false },
    { "theora-160x120-30", "-f lavfi -i sine=frequency=440:sample_rate=44100 -c:v libtheora -q:v 5 -c:a libvorbis -shortest .ogv", 160, 120, 30, 1, 160, 120, false, false },
};

std::string Extension(const MovieCase& movie)
{
    const std::string encode = movie.encode;
    return encode.substr(encode.rfind('.'));
}

std::string Make(const MovieCase& movie)
{
    const std::string encode = movie.encode;
    const std::string path = MovieTestFolder() + "/" + movie.name + Extension(movie);
    const std::string made = movie.rotate90 ? path + ".plain" + Extension(movie) : path;
    const std::string source = "-f lavfi -i testsrc=size=" + std::to_string(movie.width) + "x" + std::to_string(movie.height) +
                               ":rate=" + std::to_string(movie.rate) + ",hue=h=t*720 ";
    const std::string command = "ffmpeg -nostdin -v error -threads 1 " + source + encode.substr(0, encode.rfind('.')) + " -t " +
                                std::to_string(movie.seconds) + " -y " + made;
    if (!RunMovieCommand(command))
        return "";
    // The turn as a phone's camera records it: the pictures as made, a rotation of 90 degrees beside.
    if (movie.rotate90 && !RunMovieCommand("ffmpeg -nostdin -v error -i " + made + " -c copy -metadata:s:v:0 rotate=90 -y " + path))
        return "";
    return path;
}

// ffmpeg's own decode, every picture in order as RGBA: whole, turned as it turns them, and scaled
// to fill a screen before it is turned (as the player scales the picture it turns).
void Decode(const MovieCase& movie, const std::string& path, int width, int height, std::vector<uint8_t>* whole, std::vector<uint8_t>* filling)
{
    const std::string w = std::to_string(width), h = std::to_string(height);
    const std::string raw = " -fps_mode passthrough -f rawvideo -pix_fmt rgba ";
    const std::string wholePath = path + ".rgba", fillingPath = path + ".filling.rgba";
    const std::string command = "ffmpeg -nostdin -v error -i " + path + (movie.rotate90 ? " -noautorotate -i " + path : std::string()) +
                                " -map 0:v" + raw + "-y " + wholePath + (movie.rotate90 ? " -map 1:v -vf scale=" + h + ":" + w + ",transpose=cclock"
                                                                                        : " -map 0:v -vf scale=" + w + ":" + h) +
                                raw + "-y " + fillingPath;
    if (!RunMovieCommand(command))
        return;
    const std::vector<char> a = ReadMovieTestFile(wholePath), b = ReadMovieTestFile(fillingPath);
    whole->assign(a.begin(), a.end());
    filling->assign(b.begin(), b.end());
}

// The times the pictures were made for: a picture shows from its time until the next one's.
std::vector<double> PictureTimes(const MovieCase& movie)
{
    std::vector<double> times;
    const int made = int(std::lround(movie.seconds * movie.rate));
    for (int n = 0; n < made; ++n)
        if (!movie.variableRate || n % 3 != 2)
            times.push_back(double(n) / movie.rate);
    return times;
}

size_t PictureAt(const std::vector<double>& times, double seconds)
{
    size_t showing = 0;
    while (showing + 1 < times.size() && times[showing + 1] <= seconds + 1e-9)
        ++showing;
    return showing;
}

std::vector<uint8_t> Compose(MovieDecoder& movie, int width, int height, int mode)
{
    // Guarded: a write past the screen faults, as a write past the decoder's own picture does.
    GuardedBytes screen(size_t(width) * size_t(height) * 4);
    movie.Compose(width, height, mode, kBackground, screen.Data());
    return std::vector<uint8_t>(screen.Data(), screen.Data() + size_t(width) * size_t(height) * 4);
}
} // namespace

// Every movie of the table, played on the stepped clock: whole pictures as ffmpeg decodes them, at
// the times their own timestamps give, for as long as the movie lasts; and every scaling mode on
// both screen orientations without a write outside the pictures.
TEST(MovieTableTests, EveryContainerCodecSizeAndRatePlaysItsOwnPicturesAtTheirTimesForItsLength)
{
    const int screens[][2] = { { 480, 320 }, { 320, 480 } };
    for (const MovieCase& c : kMovies)
    {
        SCOPED_TRACE(c.name);
        const std::string path = Make(c);
        ASSERT_FALSE(path.empty()) << "ffmpeg could not make the movie";
        const size_t shownBytes = size_t(c.shownWidth) * size_t(c.shownHeight) * 4, fillBytes = size_t(480) * 320 * 4;
        std::vector<uint8_t> whole, fill;
        Decode(c, path, 480, 320, &whole, &fill);
        const std::vector<double> times = PictureTimes(c);
        ASSERT_EQ(times.size() * shownBytes, whole.size()) << "ffmpeg's decode";
        ASSERT_EQ(times.size() * fillBytes, fill.size()) << "ffmpeg's scaled decode";

        MovieDecoder movie;
        std::string error;
        ASSERT_TRUE(movie.Open(path, 10, &error)) << error;
        EXPECT_EQ(c.shownWidth, movie.Width());
        EXPECT_EQ(c.shownHeight, movie.Height());
        int steps = 0;
        double clock = 0, worstWhole = 1000, worstFill = 1000;
        for (; steps < 1000 && movie.AdvanceTo(clock); ++steps, clock += kStep)
        {
            std::vector<float> sound(8192 * 2);
            movie.ReadAudio(sound.data(), 8192);
            const size_t picture = PictureAt(times, clock);
            // Mode 0 on a screen of the movie's size shows it whole and unscaled.
            const std::vector<uint8_t> shown = Compose(movie, c.shownWidth, c.shownHeight, 0);
            const double wholePSNR = PSNR(shown.data(), &whole[picture * shownBytes], shownBytes / 4);
            const std::vector<uint8_t> filled = Compose(movie, 480, 320, 3);
            const double fillPSNR = PSNR(filled.data(), &fill[picture * fillBytes], fillBytes / 4);
            EXPECT_GE(wholePSNR, kLeastPSNR) << "at " << clock << " s (picture " << picture << ")";
            EXPECT_GE(fillPSNR, kLeastPSNR) << "filling the screen at " << clock << " s (picture " << picture << ")";
            worstWhole = std::min(worstWhole, wholePSNR);
            worstFill = std::min(worstFill, fillPSNR);
            // The neighbours differ enough for a wrong picture to show.
            for (size_t other : { picture - 1, picture + 1 })
            {
                if (steps < 3 && other < times.size())
                {
                    EXPECT_LT(PSNR(shown.data(), &whole[other * shownBytes], shownBytes / 4), kLeastPSNR - 5) << "pictures " << picture << " and " << other;
                }
            }
            // The placing depends on the sizes, not the picture: every mode on the first two.
            if (steps >= 2)
                continue;
            for (const auto& screen : screens)
                for (int mode = 0; mode < 4; ++mode)
                {
                    const std::vector<uint8_t> placed = Compose(movie, screen[0], screen[1], mode);
                    const uint8_t* centre = &placed[(size_t(screen[1] / 2) * size_t(screen[0]) + size_t(screen[0] / 2)) * 4];
                    EXPECT_FALSE(centre[0] == kBackground[0] && centre[1] == kBackground[1] && centre[2] == kBackground[2])
                        << "mode " << mode << " on " << screen[0] << "x" << screen[1] << ": no picture in the middle";
                }
        }
        // The last picture lasts a picture's time at the movie's rate.
        const double duration = times.back() + 1.0 / c.rate;
        EXPECT_EQ(int(std::ceil(duration / kStep - 1e-6)), steps) << "stepped frames for " << duration << " s";
        EXPECT_EQ("", movie.StopReason());
        printf("%-28s %3d frames, least PSNR %.1f dB whole, %.1f dB filling 480x320\n", c.name, steps, worstWhole, worstFill);
    }
}
