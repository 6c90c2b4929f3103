/*
 * Turns the command line into a PlayerOptions and finds the folder of the running executable.
 * ParsePlayerOptions walks the arguments once: flags are set directly, and options with a value
 * consume the next argument, with numbers checked by ParseInt and ParseSize. Results collect in a
 * local copy that reaches the caller only when the whole line is valid.
 */
#include "Classes/PlayerOptions.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

const char* const kPlayerUsage =
    "usage: vorna-player [options]\n"
    "  --bundle DIR        the folder holding Data/ (default: the executable's folder)\n"
    "  --headless          no window: render off-screen\n"
    "  --frames N          quit after N frames (N >= 1)\n"
    "  --size WxH          the screen in points, portrait (default 320x480)\n"
    "  --gles 1|2          the GL ES API (default: 2, else 1)\n"
    "  --capture FILE.png  write the last frame to FILE.png at quit\n"
    "  --log FILE          write the output to FILE instead of the terminal\n"
    "  --camera FILE.png   give the device one back camera whose frames are this picture\n"
    "  --audio-wav FILE    write the sound to FILE (16-bit stereo WAV) instead of the audio device\n"
    "  --test-hooks        let test scripts step the clock, touch the screen and type\n"
    "  --memory-report     print the memory by label and what the process holds apart from them at quit\n"
    "  --help              this text\n";

namespace
{
// A whole decimal number in [minimum, maximum].
bool ParseInt(const char* text, int minimum, int maximum, int* value)
{
    // strtol itself would accept a sign or a leading space, so these are refused first, along with
    // null and empty text.
    if (!text || !*text || *text == '+' || *text == '-' || *text == ' ')
        return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an older error would
    // otherwise look like a bad number.
    errno = 0;
    const long parsed = std::strtol(text, &end, 10);
    // The end pointer must have reached the terminator, which rejects "12a". The range is tested
    // on the long, before it is narrowed to int.
    if (errno != 0 || *end != '\0' || parsed < minimum || parsed > maximum)
        return false;
    *value = int(parsed);
    return true;
}

bool ParseSize(const std::string& text, int* width, int* height)
{
    // Splits at the first x: "640x480" gives 640 and 480, while "640x480x2" leaves "480x2" for the
    // height, which ParseInt rejects. A missing side is empty text and fails too.
    const size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    const std::string w = text.substr(0, x), h = text.substr(x + 1);
    return ParseInt(w.c_str(), 1, 8192, width) && ParseInt(h.c_str(), 1, 8192, height);
}
}

bool ParsePlayerOptions(int argc, const char* const* argv, PlayerOptions* options, std::string* error)
{
    // Starts from the defaults; on an error the caller's options stay as they were.
    PlayerOptions parsed;
    // Starts at 1 because argv[0] is the program. When an option is repeated the last value wins.
    for (int i = 1; i < argc; ++i)
    {
        const std::string option = argv[i];
        // Each name listed here needs its own branch below. The closing else stands for --log, so
        // a name added only here would set logPath.
        const bool takesValue = option == "--bundle" || option == "--frames" || option == "--size" ||
                                option == "--gles" || option == "--capture" || option == "--log" ||
                                option == "--camera" || option == "--audio-wav";
        if (option == "--headless")
        {
            parsed.headless = true;
            continue;
        }
        if (option == "--test-hooks")
        {
            parsed.testHooks = true;
            continue;
        }
        if (option == "--memory-report")
        {
            parsed.memoryReport = true;
            continue;
        }
        // Parsing goes on after --help, so a bad option later on the line still fails.
        if (option == "--help" || option == "-h")
        {
            parsed.help = true;
            continue;
        }
        if (!takesValue)
        {
            *error = "unknown option \"" + option + "\"";
            return false;
        }
        // An empty value is refused, because an empty path in PlayerOptions means the option was
        // not given.
        if (i + 1 >= argc || argv[i + 1][0] == '\0')
        {
            *error = option + " needs a value";
            return false;
        }
        // Steps past the value so that the loop does not read it as an option.
        const std::string value = argv[++i];
        if (option == "--bundle")
            parsed.bundlePath = value;
        else if (option == "--frames")
        {
            // Zero is refused because frames == 0 already means running until quit.
            if (!ParseInt(value.c_str(), 1, INT_MAX, &parsed.frames))
            {
                *error = "--frames takes a whole number of at least 1, not \"" + value + "\"";
                return false;
            }
        }
        else if (option == "--size")
        {
            if (!ParseSize(value, &parsed.width, &parsed.height))
            {
                *error = "--size takes WxH with each side from 1 to 8192, not \"" + value + "\"";
                return false;
            }
        }
        else if (option == "--gles")
        {
            if (value != "1" && value != "2")
            {
                *error = "--gles takes 1 or 2, not \"" + value + "\"";
                return false;
            }
            // The value is known to be one digit here: '2' - '0' is 2.
            parsed.glesAPI = value[0] - '0';
        }
        else if (option == "--capture")
            parsed.capturePath = value;
        else if (option == "--camera")
            parsed.cameraPicturePath = value;
        else if (option == "--audio-wav")
            parsed.audioWavPath = value;
        else
            parsed.logPath = value;
    }
    *options = parsed;
    return true;
}

std::string GetExecutableFolder()
{
    char path[PATH_MAX];
    // readlink adds no terminator, so the string below is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0)
        return std::string();
    std::string executable(path, size_t(length));
    const size_t slash = executable.rfind('/');
    // "/opt/game/player" gives "/opt/game"; "/player" keeps its one slash and gives "/".
    return slash == std::string::npos ? std::string() : executable.substr(0, slash == 0 ? 1 : slash);
}
