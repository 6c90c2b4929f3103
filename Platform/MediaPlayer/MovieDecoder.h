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

    // Blocking; a URL that has not given its first picture within timeoutSeconds fails. False with
    // the reason. A file that is not a regular one (a FIFO, a device, a folder) is refused before
    // it is opened; only local files and http(s) are read. An https server's certificate and host name are
    // checked against the certificate file (empty: $SSL_CERT_FILE, else $CURL_CA_BUNDLE, else the system's store).
    bool Open(const std::string& url, double timeoutSeconds, std::string* error, const std::string& certificateFile = std::string());
    // From any thread: a blocking open or read gives up at once.
    void Abort();

    // The picture as it shows: turned by the movie's rotation.
    int Width() const;
    int Height() const;
    double FrameRate() const;
    int AudioRate() const;
    // Seconds, as the container says; 0 when it does not.
    double Duration() const;

    // Decodes up to the time (seconds from the start); false once the time is past the last picture.
    // The picture showing is the last whose own time is not after the given time. Reads that
    // together send nothing for the time allowed end the movie.
    bool AdvanceTo(double seconds);
    // Once ended: empty when the movie played to its end, else why and where it stopped.
    const std::string& StopReason() const;
    // The picture showing, placed by the scaling mode (0 none, 1 aspect fit, 2 aspect fill, 3 fill)
    // on the background colour, into a width x height RGBA image whose first row is the top.
    void Compose(int width, int height, int scalingMode, const uint8_t background[4], uint8_t* rgba);
    // Mixer thread: decoded sound frames taken in order; fewer when decoding has not got there.
    size_t ReadAudio(float* stereo, size_t frames);

private:
    struct State;
    std::unique_ptr<State> m_State;
};
