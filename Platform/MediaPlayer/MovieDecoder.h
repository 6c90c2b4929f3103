#pragma once

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <string>

// A movie file or URL decoded in presentation order: the picture showing at a time, scaled onto
// a screen, and its sound as interleaved stereo floats at the movie's own sample rate.
class MovieDecoder
{
public:
    MovieDecoder();
    ~MovieDecoder();
    MovieDecoder(const MovieDecoder&) = delete;
    MovieDecoder& operator=(const MovieDecoder&) = delete;

    // Blocking; a URL that sends nothing for timeoutSeconds fails. False with the reason.
    bool Open(const std::string& url, double timeoutSeconds, std::string* error);
    // From any thread: a blocking open or read gives up at once.
    void Abort();

    int Width() const;
    int Height() const;
    double FrameRate() const;
    int AudioRate() const;
    // Seconds, as the container says; 0 when it does not.
    double Duration() const;

    // Decodes up to the time (seconds from the start); false once the time is past the last picture.
    bool AdvanceTo(double seconds);
    // The picture showing, placed by the scaling mode (0 none, 1 aspect fit, 2 aspect fill, 3 fill)
    // on the background colour, into a width x height RGBA image whose first row is the top.
    void Compose(int width, int height, int scalingMode, const uint8_t background[4], uint8_t* rgba);
    // Mixer thread: decoded sound frames taken in order; fewer when decoding has not got there.
    size_t ReadAudio(float* stereo, size_t frames);

private:
    struct State;
    std::unique_ptr<State> m_State;
};
