/*
 * Reads a movie with FFmpeg and gives its pictures by time and its sound as interleaved stereo
 * floats. Open checks the URL, sets up the decoders and reads until a first picture shows;
 * AdvanceTo then reads packets until a later picture is queued and enough sound is decoded, and
 * Compose scales, turns and places the showing picture. ReadAudio takes from a locked queue and
 * Abort sets an atomic flag, so these two may run beside the others; the remaining state has no
 * lock and needs its calls one at a time. Failures and damage are kept as they are met and become
 * the stop reason when the movie ends.
 */
#include "Platform/MediaPlayer/MovieDecoder.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/display.h>
#include <libavutil/time.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace
{
// Sound decoded ahead of the picture, so the mixer never waits on the next picture's packets.
const double kAudioLead = 0.5;
// Bounds the memory when the sound lags far behind or ends early: without it AdvanceTo would
// decode picture after picture while looking for sound.
const size_t kMaxQueuedPictures = 64;
// Slack for sums of doubles: a picture due at 0.1 s still shows when the steps add up to a hair
// less.
const double kTimeEpsilon = 1e-6;
// Limits both the coded picture and the placed one, which keeps the row and buffer sizes below
// within their integer types.
const int kMaxSide = 16384;

std::string ErrorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    return text;
}

std::string Seconds(double seconds)
{
    char text[32];
    snprintf(text, sizeof(text), "%.2f s", seconds);
    return text;
}

// The library's own lines stay quiet; the TLS layer's last error on this thread says why a
// server was refused.
thread_local std::string t_TLSError;

void KeepTLSError(void* context, int level, const char* format, va_list arguments)
{
    // The callback gets lines of every level, as the level set in Open is applied only by the
    // library's default callback.
    if (level > AV_LOG_ERROR || context == nullptr)
        return;
    // By the library's convention a logging context begins with a pointer to its class, and the
    // class names the item; this tells TLS lines from the others.
    const AVClass* type = *static_cast<AVClass**>(context);
    if (type == nullptr || type->item_name == nullptr || strcmp(type->item_name(context), "tls") != 0)
        return;
    char text[512];
    va_list copy;
    // Formatting uses up a va_list, so a copy is used and the caller's stays usable.
    va_copy(copy, arguments);
    vsnprintf(text, sizeof(text), format, copy);
    va_end(copy);
    std::string line(text);
    // The text ends up inside a one-line message, so the line end goes; a line left empty does not
    // replace an earlier error.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    if (!line.empty())
        t_TLSError = line;
}

bool IsNetworkURL(const std::string& url)
{
    return url.compare(0, 7, "http://") == 0 || url.compare(0, 8, "https://") == 0;
}

// Files and http(s) only; a file that is not a regular one (whose open could block for ever or
// never end) is refused before it is opened. Empty when the URL may be opened.
std::string Refusal(const char* url)
{
    // A plain path counts as protocol "file", so paths and "file:" URLs take the same way through
    // here.
    const char* protocol = avio_find_protocol_name(url);
    if (protocol == nullptr || (strcmp(protocol, "file") != 0 && strcmp(protocol, "http") != 0 && strcmp(protocol, "https") != 0))
        return "only files and http or https URLs are played";
    if (strcmp(protocol, "file") != 0)
        return std::string();
    const char* path = strncmp(url, "file:", 5) == 0 ? url + 5 : url;
    struct stat info;
    // A missing file is left to the open, which names it so.
    if (stat(path, &info) != 0 || S_ISREG(info.st_mode))
        return std::string();
    return S_ISDIR(info.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
}

using OpenFunction = int (*)(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**);
// Atomic because several players may open movies on their own threads at the same time.
std::atomic<OpenFunction> s_DefaultOpen{ nullptr };

// Every file the demuxer opens, the movie's own and those it names (playlists, references).
int OpenChecked(AVFormatContext* format, AVIOContext** io, const char* url, int flags, AVDictionary** options)
{
    const std::string refusal = Refusal(url);
    if (!refusal.empty())
    {
        // The library passes on only an error code, so the words go through the opaque pointer,
        // which Open sets to openRefusal.
        if (std::string* reason = static_cast<std::string*>(format->opaque))
            *reason = refusal;
        return AVERROR(EPERM);
    }
    return s_DefaultOpen.load()(format, io, url, flags, options);
}

// Where libswscale writes a picture: rows padded to 64 bytes, a spare row for the vector stores
// that run past the last one, and an inaccessible page right after, so that a write past the
// buffer faults at once instead of damaging the heap.
class ScaledPicture
{
public:
    ScaledPicture() = default;
    ScaledPicture(const ScaledPicture&) = delete;
    ScaledPicture& operator=(const ScaledPicture&) = delete;
    ~ScaledPicture() { Free(); }

    bool Make(int width, int height)
    {
        // The old picture goes first, so after a failure there is none at all and Pixels() is
        // null.
        Free();
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        // Rounded up to a multiple of 64: a width of 100 needs 400 bytes and gets 448.
        m_Stride = (width * 4 + 63) & ~63;
        const size_t bytes = size_t(m_Stride) * size_t(height + 1);
        // Whole pages: 100 x 50 needs 448 * 51 = 22848 bytes, which with 4096 byte pages takes 6
        // pages, 24576 bytes. One more page follows as the guard.
        const size_t usable = (bytes + page - 1) / page * page;
        void* base = mmap(nullptr, usable + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED)
            return false;
        m_Base = static_cast<uint8_t*>(base);
        m_Mapped = usable + page;
        mprotect(m_Base + usable, page, PROT_NONE);
        // Placed so that the buffer's end meets the guard page, here 1728 bytes in. Both sizes are
        // multiples of 64, so the first row is still aligned to 64.
        m_Pixels = m_Base + usable - bytes;
        return true;
    }
    void Free()
    {
        if (m_Base != nullptr)
            munmap(m_Base, m_Mapped);
        m_Base = m_Pixels = nullptr;
        m_Mapped = 0;
    }
    uint8_t* Pixels() const { return m_Pixels; }
    int Stride() const { return m_Stride; }

private:
    uint8_t* m_Base = nullptr;
    uint8_t* m_Pixels = nullptr;
    size_t m_Mapped = 0;
    int m_Stride = 0;
};
} // namespace

struct MovieDecoder::State
{
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    int videoIndex = -1, audioIndex = -1;
    // All in seconds or pictures per second; videoDuration stays 0 when the length is unknown.
    // frameRate is a fallback until the stream gives a believable one, and steadyRate tells which
    // it is.
    double videoTimeBase = 0, videoStart = 0, frameRate = 30, videoDuration = 0;
    bool steadyRate = false;
    AVRational aspect = { 1, 1 };
    // Clockwise quarter turns the picture is shown with.
    int turns = 0;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    SwrContext* resampler = nullptr;
    SwsContext* scaler = nullptr;

    // Decoded pictures not yet due, each with its start time. The queue owns its frames; AdvanceTo
    // moves them on to showing.
    std::deque<std::pair<double, AVFrame*>> pictures;
    AVFrame* showing = nullptr;
    // Counts the pictures shown, so Compose can tell whether its scaled copy is still of this one.
    int showingSerial = 0;
    // The latest end of the pictures decoded so far: the time given to a picture without a stamp,
    // and the place named for damage or a stop.
    double lastEnd = 0;
    bool inputEnded = false;
    // Seconds of sound decoded since the start, whether or not the mixer has taken them.
    double audioDecoded = 0;
    // Why reading stopped before the end, and the first damage the decoders met.
    std::string failure, damage;
    double damageAt = -1;
    bool stopped = false;
    std::string stopReason;
    std::string openRefusal;

    // The showing picture at its placed size (before its turn), made again when either changes.
    ScaledPicture scaled;
    int scaledSerial = -1, scaledWidth = 0, scaledHeight = 0;

    // Guards only the queue below, which holds left and right samples in turn.
    std::mutex audioLock;
    std::deque<float> audioQueue;

    std::atomic<bool> aborted{ false };
    std::atomic<bool> timedOut{ false };
    bool opening = false;
    std::atomic<int64_t> deadline{ 0 };
    double timeout = 10;

    ~State()
    {
        // The library's free calls accept null, so a state left half made by a failed Open is torn
        // down the same way.
        for (std::pair<double, AVFrame*>& p : pictures)
            av_frame_free(&p.second);
        av_frame_free(&showing);
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&resampler);
        sws_freeContext(scaler);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        avformat_close_input(&format);
    }

    static int Interrupt(void* opaque)
    {
        // The library calls this while it waits for data; a result other than 0 makes the waiting
        // call fail.
        State* self = static_cast<State*>(opaque);
        if (self->aborted.load())
            return 1;
        if (av_gettime_relative() <= self->deadline.load())
            return 0;
        // Remembered because the failed call's own code does not tell a timeout from an abort.
        self->timedOut = true;
        return 1;
    }
    // In microseconds on the library's steady clock: a timeout of 10 is 10000000 from now.
    void ArmDeadline() { deadline = av_gettime_relative() + int64_t(timeout * 1e6); }

    AVCodecContext* OpenCodec(int index, std::string* error)
    {
        // Gives an opened decoder that the caller owns, or null with the reason in error.
        const AVCodecParameters* parameters = format->streams[index]->codecpar;
        const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
        if (codec == nullptr)
        {
            *error = std::string("unsupported codec ") + avcodec_get_name(parameters->codec_id);
            return nullptr;
        }
        AVCodecContext* context = avcodec_alloc_context3(codec);
        int result = context ? avcodec_parameters_to_context(context, parameters) : AVERROR(ENOMEM);
        if (result >= 0)
        {
            context->thread_count = 1;
            result = avcodec_open2(context, codec, nullptr);
        }
        if (result < 0)
        {
            *error = std::string("cannot decode ") + avcodec_get_name(parameters->codec_id) + ": " + ErrorText(result);
            // Also sets the pointer to null, which is what is then returned.
            avcodec_free_context(&context);
        }
        return context;
    }

    // A time the container rounded to its time base (milliseconds in WebM and Matroska) put back on
    // the steady rate's grid when it lies within that rounding of it.
    double OnGrid(double time) const
    {
        if (!steadyRate)
            return time;
        // At 24 pictures a second the fifth slot is at 0.208333 but stored as 0.208: 0.208 * 24
        // rounds to 5, the gap of 0.00033 is within half a millisecond, and 5 / 24 is returned. A
        // time of 0.220 also rounds to slot 5 but lies 0.0117 away and is kept.
        const double slot = std::round(time * frameRate);
        return std::fabs(time - slot / frameRate) <= videoTimeBase * 0.5 + kTimeEpsilon ? slot / frameRate : time;
    }

    void NoteDamage(int code)
    {
        // "Needs more input" and "drained" are how every receive loop normally ends, not damage.
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF || !damage.empty())
            return;
        damage = ErrorText(code);
        damageAt = lastEnd;
    }

    void ReceivePictures()
    {
        int result;
        while ((result = avcodec_receive_frame(video, frame)) == 0)
        {
            const int64_t stamp = frame->best_effort_timestamp;
            // Times count from the stream's start: a stamp of 5000 in milliseconds with a start of
            // 1 s gives 4 s. A picture without a stamp follows right after the one before.
            const double time = stamp == AV_NOPTS_VALUE ? lastEnd : OnGrid(double(stamp) * videoTimeBase - videoStart);
#if LIBAVUTIL_VERSION_INT >= AV_VERSION_INT(57, 30, 100)
            const int64_t length = frame->duration;
#else
            const int64_t length = frame->pkt_duration;
#endif
            // A picture without a length is taken to last one slot of the frame rate.
            const double end = length > 0 ? OnGrid(time + double(length) * videoTimeBase) : time + 1.0 / frameRate;
            // The clone is a new reference to the same data, so the unref below does not take the
            // queued picture away.
            pictures.emplace_back(time, av_frame_clone(frame));
            lastEnd = std::max(lastEnd, end);
            av_frame_unref(frame);
        }
        NoteDamage(result);
    }

    void ReceiveSound()
    {
        // Errors here are not noted as damage: bad sound alone does not give the movie a stop
        // reason. A decoder that exists has a resampler, since Open drops both together.
        while (avcodec_receive_frame(audio, frame) == 0)
        {
            // An upper limit, so the buffer is sized by it and only the samples really made are
            // queued.
            const int room = swr_get_out_samples(resampler, frame->nb_samples);
            std::vector<float> out(size_t(std::max(room, 0)) * 2);
            uint8_t* planes[1] = { reinterpret_cast<uint8_t*>(out.data()) };
            const int made = room > 0 ? swr_convert(resampler, planes, room, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples) : 0;
            av_frame_unref(frame);
            if (made <= 0)
                continue;
            audioDecoded += double(made) / double(audio->sample_rate);
            // Locked only for the append, not for the decoding, so that the mixer's thread is kept
            // waiting as briefly as possible.
            std::lock_guard<std::mutex> lock(audioLock);
            audioQueue.insert(audioQueue.end(), out.begin(), out.begin() + made * 2);
        }
    }

    // One packet read and decoded; at the end the decoders are drained.
    void ReadOne()
    {
        const int result = av_read_frame(format, packet);
        if (result < 0)
        {
            // Set for an error as much as for the real end, so nothing is read after either. The
            // timeout is looked at first because its error code says nothing useful, and the I/O
            // context last because a demuxer may report a failed read as a plain end.
            inputEnded = true;
            if (timedOut)
                failure = "no answer within the time allowed";
            else if (!aborted && result != AVERROR_EOF)
                failure = ErrorText(result);
            else if (!aborted && format->pb != nullptr && format->pb->error < 0 && format->pb->error != AVERROR_EOF)
                failure = ErrorText(format->pb->error);
            // A null packet makes the decoder give up the pictures it was holding back for
            // reordering; without it the last ones would be lost.
            if (avcodec_send_packet(video, nullptr) >= 0)
                ReceivePictures();
            if (audio != nullptr && avcodec_send_packet(audio, nullptr) >= 0)
                ReceiveSound();
            return;
        }
        if (packet->stream_index == videoIndex)
        {
            // The decoder was emptied after the packet before, so it has room for this one. A
            // damaged packet is noted and reading goes on.
            const int sent = avcodec_send_packet(video, packet);
            if (sent >= 0)
                ReceivePictures();
            else
                NoteDamage(sent);
        }
        else if (packet->stream_index == audioIndex && audio != nullptr)
        {
            if (avcodec_send_packet(audio, packet) >= 0)
                ReceiveSound();
        }
        // The one packet is used for every read and must be emptied each time; packets of other
        // streams are dropped here too.
        av_packet_unref(packet);
    }

    // Once, when the movie has ended: why and where it stopped, when it did not play whole.
    void NoteStop()
    {
        if (stopped)
            return;
        stopped = true;
        if (aborted)
            return;
        const std::string where = "stopped at " + Seconds(lastEnd) + (videoDuration > 0 ? " of " + Seconds(videoDuration) : "");
        // The slack is two pictures but at least 0.1 s. At 25 a second two pictures are 0.08 s, so
        // 0.1 counts: a 60 s movie ending at 59.92 played whole, one ending at 59.50 stopped
        // early.
        const bool early = videoDuration > 0 && lastEnd + std::max(2.0 / frameRate, 0.1) < videoDuration;
        // An error once every picture is in (a server closing without a word) stops nothing.
        if (early || (!failure.empty() && videoDuration <= 0))
            stopReason = where + ": " + (!failure.empty() ? failure : !damage.empty() ? damage : std::string("the data ends there"));
        else if (!damage.empty())
            stopReason = "is damaged at " + Seconds(damageAt) + ": " + damage;
    }
};

MovieDecoder::MovieDecoder() : m_State(new State())
{
}

MovieDecoder::~MovieDecoder()
{
}

void MovieDecoder::Abort()
{
    // Nothing is stopped directly: a waiting read fails at its next interrupt check, and AdvanceTo
    // leaves its loop.
    m_State->aborted = true;
}

bool MovieDecoder::Open(const std::string& url, double timeoutSeconds, std::string* error, const std::string& certificateFile)
{
    // The reason goes to the caller; the library's own lines would only repeat it.
    static std::once_flag quiet;
    std::call_once(quiet, [] {
        av_log_set_level(AV_LOG_QUIET);
        av_log_set_callback(&KeepTLSError);
    });
    State& s = *m_State;
    s.timeout = timeoutSeconds;
    const std::string refusal = Refusal(url.c_str());
    if (!refusal.empty())
    {
        *error = refusal;
        return false;
    }
    // Made here rather than by the open call, so that the interrupt and the checked opener are in
    // place before anything is read.
    s.format = avformat_alloc_context();
    if (s.format == nullptr)
    {
        *error = "out of memory";
        return false;
    }
    s.format->interrupt_callback.callback = &State::Interrupt;
    s.format->interrupt_callback.opaque = &s;
    // Kept before it is replaced, as OpenChecked hands over to it.
    s_DefaultOpen = s.format->io_open;
    s.format->io_open = &OpenChecked;
    s.format->opaque = &s.openRefusal;
    AVDictionary* options = nullptr;
    // What a movie names (a playlist's parts, a reference) is read the same way as the movie: a
    // server's movie never reads a local file.
    av_dict_set(&options, "protocol_whitelist", IsNetworkURL(url) ? "http,https,tcp,tls" : "file", 0);
    if (IsNetworkURL(url))
    {
        // As the game's downloads do: the server's certificate and name are checked.
        std::string trusted = certificateFile;
        for (const char* name : { "SSL_CERT_FILE", "CURL_CA_BUNDLE" })
            if (trusted.empty())
                if (const char* variable = getenv(name))
                    trusted = variable;
        av_dict_set(&options, "tls_verify", "1", 0);
        if (!trusted.empty())
            av_dict_set(&options, "ca_file", trusted.c_str(), 0);
    }
    // An error left by an earlier open on this thread must not be given as this movie's reason.
    t_TLSError.clear();
    s.ArmDeadline();
    // On failure this frees the format context and sets s.format to null, so the destructor has
    // nothing left to close.
    int result = avformat_open_input(&s.format, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (result < 0)
    {
        // From the most telling cause to the least: an abort, a refusal and a timeout each also
        // come back as a library error, whose text would hide them.
        if (s.aborted)
            *error = "cancelled";
        else if (!s.openRefusal.empty())
            *error = s.openRefusal;
        else if (s.timedOut)
            *error = "no answer within the time allowed";
        else if (!t_TLSError.empty())
            *error = "the server's certificate was refused: " + t_TLSError;
        else
            *error = ErrorText(result);
        return false;
    }
    // Reads ahead for what the header does not tell; the deadline set before the open still runs.
    result = avformat_find_stream_info(s.format, nullptr);
    if (result < 0)
    {
        *error = s.timedOut ? "no answer within the time allowed" : ErrorText(result);
        return false;
    }
    s.videoIndex = av_find_best_stream(s.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (s.videoIndex < 0)
    {
        *error = "no video stream";
        return false;
    }
    s.video = s.OpenCodec(s.videoIndex, error);
    if (s.video == nullptr)
        return false;
    if (s.video->width <= 0 || s.video->height <= 0 || s.video->width > kMaxSide || s.video->height > kMaxSide)
    {
        *error = "bad picture size";
        return false;
    }
    AVStream* stream = s.format->streams[s.videoIndex];
    s.videoTimeBase = av_q2d(stream->time_base);
    // Taken off every picture's time, so a stream whose stamps begin at 1 s still starts at 0.
    s.videoStart = stream->start_time == AV_NOPTS_VALUE ? 0 : double(stream->start_time) * s.videoTimeBase;
    const AVRational rate = av_guess_frame_rate(s.format, stream, nullptr);
    // A guess outside 1 to 240 is not believed: the rate stays 30 and times are not put on a grid.
    if (rate.num > 0 && rate.den > 0 && av_q2d(rate) >= 1 && av_q2d(rate) <= 240)
    {
        s.frameRate = av_q2d(rate);
        s.steadyRate = true;
    }
    // A length guessed from the bit rate is not the movie's: an end before it says nothing.
    if (s.format->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE)
        s.videoDuration = 0;
    else if (stream->duration > 0)
        s.videoDuration = double(stream->duration) * s.videoTimeBase;
    else if (s.format->duration > 0)
        s.videoDuration = double(s.format->duration) / AV_TIME_BASE;
    if (const uint8_t* matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr))
    {
        // The matrix turns counter-clockwise; the picture is shown turned back by it.
        const double degrees = -av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
        // A matrix that cannot be read as a turn gives no number. Otherwise -90 degrees becomes
        // -1, then 3 quarter turns, as the added 4 keeps the remainder from being negative.
        if (std::isfinite(degrees))
            s.turns = int(((std::lround(degrees / 90.0) % 4) + 4) % 4);
    }
    const AVRational aspect = av_guess_sample_aspect_ratio(s.format, stream, nullptr);
    if (aspect.num > 0 && aspect.den > 0)
        s.aspect = aspect;

    // A movie plays without its sound when the sound cannot be decoded.
    s.audioIndex = av_find_best_stream(s.format, AVMEDIA_TYPE_AUDIO, -1, s.videoIndex, nullptr, 0);
    std::string audioError;
    if (s.audioIndex >= 0 && (s.audio = s.OpenCodec(s.audioIndex, &audioError)) != nullptr)
    {
        // Only the channels and the sample format are converted; the rate stays the stream's,
        // which is what AudioRate reports.
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        if (swr_alloc_set_opts2(&s.resampler, &stereo, AV_SAMPLE_FMT_FLT, s.audio->sample_rate, &s.audio->ch_layout, s.audio->sample_fmt,
                                s.audio->sample_rate, 0, nullptr) < 0 ||
            swr_init(s.resampler) < 0)
        {
            // Both go together, because a null audio decoder is how the other methods know a movie
            // is silent.
            swr_free(&s.resampler);
            avcodec_free_context(&s.audio);
        }
    }
    s.packet = av_packet_alloc();
    s.frame = av_frame_alloc();
    if (s.packet == nullptr || s.frame == nullptr)
    {
        *error = "out of memory";
        return false;
    }
    // The open, the probing and the first picture share one bound.
    s.opening = true;
    // With nothing showing yet the first picture is taken whatever its time, and the first half
    // second of sound is decoded along with it.
    AdvanceTo(0);
    s.opening = false;
    if (s.showing == nullptr)
    {
        *error = s.aborted ? "cancelled" : !s.failure.empty() ? s.failure : "no picture could be decoded";
        return false;
    }
    return true;
}

int MovieDecoder::Width() const
{
    const State& s = *m_State;
    // An odd number of quarter turns swaps the sides: 1920 x 1080 turned once is 1080 wide.
    return s.video ? (s.turns % 2 ? s.video->height : s.video->width) : 0;
}

int MovieDecoder::Height() const
{
    const State& s = *m_State;
    return s.video ? (s.turns % 2 ? s.video->width : s.video->height) : 0;
}

const std::string& MovieDecoder::StopReason() const
{
    return m_State->stopReason;
}

double MovieDecoder::FrameRate() const
{
    return m_State->frameRate;
}

int MovieDecoder::AudioRate() const
{
    return m_State->audio ? m_State->audio->sample_rate : 0;
}

double MovieDecoder::Duration() const
{
    // The container's length, which may be a guess from the bit rate; videoDuration leaves such
    // guesses out, so the two can differ.
    const AVFormatContext* format = m_State->format;
    return format != nullptr && format->duration > 0 ? double(format->duration) / AV_TIME_BASE : 0;
}

bool MovieDecoder::AdvanceTo(double seconds)
{
    State& s = *m_State;
    if (s.video == nullptr)
        return false;
    // One bound for all the reads this call makes.
    if (!s.opening)
        s.ArmDeadline();
    while (true)
    {
        // Each due picture replaces the one before, so after a long step only the latest due one
        // stays and the skipped ones are freed. An earlier time than before does not go back.
        while (!s.pictures.empty() && (s.showing == nullptr || s.pictures.front().first <= seconds + kTimeEpsilon))
        {
            av_frame_free(&s.showing);
            s.showing = s.pictures.front().second;
            s.pictures.pop_front();
            ++s.showingSerial;
        }
        // A picture still queued here starts after the time asked for, which proves that the
        // showing one is the right one.
        const bool pictureAhead = !s.pictures.empty() || s.inputEnded;
        // For 2.0 s reading goes on until 2.5 s of sound are decoded, unless the input ends or too
        // many pictures wait.
        const bool soundAhead = s.audio == nullptr || s.inputEnded || s.audioDecoded >= seconds + kAudioLead ||
                                s.pictures.size() >= kMaxQueuedPictures;
        if ((pictureAhead && soundAhead) || s.aborted)
            break;
        s.ReadOne();
    }
    // The last picture stays for its full length: one from 9.96 to 10.00 gives false only from
    // 10.00 on. The pictures decide the end, not the sound.
    if (s.inputEnded && s.pictures.empty() && (seconds + kTimeEpsilon >= s.lastEnd || s.aborted))
    {
        s.NoteStop();
        return false;
    }
    return true;
}

void MovieDecoder::Compose(int width, int height, int scalingMode, const uint8_t background[4], uint8_t* rgba)
{
    State& s = *m_State;
    // The background is filled first, so it is there around the picture and also when a return
    // below leaves no picture.
    for (size_t i = 0, n = size_t(width) * size_t(height); i < n; ++i)
        memcpy(rgba + i * 4, background, 4);
    if (s.showing == nullptr || width <= 0 || height <= 0)
        return;
    const bool across = s.turns % 2 != 0;
    // Pixels need not be square: 720 stored columns with an aspect of 16:15 count as 768. The
    // height is never changed by it.
    const double pictureWidth = double(s.showing->width) * av_q2d(s.aspect), pictureHeight = s.showing->height;
    const double movieWidth = across ? pictureHeight : pictureWidth, movieHeight = across ? pictureWidth : pictureHeight;
    double placedWidth = movieWidth, placedHeight = movieHeight;
    // Mode 1 fits the movie inside, mode 2 fills the screen, mode 3 stretches each side by itself,
    // and other values keep the movie's own size.
    if (scalingMode == 1 || scalingMode == 2)
    {
        // 1920 x 1080 on 960 x 640 gives 0.5 and 0.593: mode 1 places 960 x 540 with bars, mode 2
        // places 1138 x 640 with its sides cut.
        const double wide = width / movieWidth, tall = height / movieHeight;
        const double scale = scalingMode == 1 ? std::min(wide, tall) : std::max(wide, tall);
        placedWidth = movieWidth * scale;
        placedHeight = movieHeight * scale;
    }
    else if (scalingMode == 3)
    {
        placedWidth = width;
        placedHeight = height;
    }
    // As shown (w x h) and as scaled before its turn (sw x sh).
    const int w = std::clamp(int(std::lround(placedWidth)), 1, kMaxSide), h = std::clamp(int(std::lround(placedHeight)), 1, kMaxSide);
    const int sw = across ? h : w, sh = across ? w : h;
    // Scaling is the costly part, so frames drawn between two pictures at the same size reuse the
    // last result.
    if (s.scaledSerial != s.showingSerial || s.scaledWidth != sw || s.scaledHeight != sh)
    {
        // Marked stale until the scaling is done, so that a failure on the way is never taken for
        // a finished picture.
        s.scaledSerial = -1;
        s.scaler = sws_getCachedContext(s.scaler, s.showing->width, s.showing->height, AVPixelFormat(s.showing->format), sw, sh, AV_PIX_FMT_RGBA,
                                        SWS_BICUBIC, nullptr, nullptr, nullptr);
        // The buffer is made again only for a new size; a new picture of the same size is written
        // over the old one.
        if (s.scaler == nullptr || ((s.scaledWidth != sw || s.scaledHeight != sh) && !s.scaled.Make(sw, sh)))
        {
            // Forgetting the size makes the next call try to make the buffer again.
            s.scaledWidth = s.scaledHeight = 0;
            return;
        }
        uint8_t* planes[4] = { s.scaled.Pixels(), nullptr, nullptr, nullptr };
        int strides[4] = { s.scaled.Stride(), 0, 0, 0 };
        sws_scale(s.scaler, s.showing->data, s.showing->linesize, 0, s.showing->height, planes, strides);
        s.scaledSerial = s.showingSerial;
        s.scaledWidth = sw;
        s.scaledHeight = sh;
    }
    // Centred; the part outside the screen is cut off.
    const int left = (width - w) / 2, top = (height - h) / 2;
    // In the 1138 wide case left is -89, so columns 0 to 959 are drawn and the first comes from
    // column 89 of the picture.
    const int x0 = std::max(left, 0), x1 = std::min(left + w, width);
    const uint8_t* pixels = s.scaled.Pixels();
    const size_t stride = size_t(s.scaled.Stride());
    for (int y = std::max(top, 0); y < std::min(top + h, height) && x0 < x1; ++y)
    {
        uint8_t* row = rgba + size_t(y) * size_t(width) * 4;
        const int py = y - top;
        if (s.turns == 0)
        {
            // Without a turn a row lies in one piece and is copied at once; turned pictures go
            // pixel by pixel.
            memcpy(row + size_t(x0) * 4, pixels + size_t(py) * stride + size_t(x0 - left) * 4, size_t(x1 - x0) * 4);
            continue;
        }
        for (int x = x0; x < x1; ++x)
        {
            const int px = x - left;
            // The shown pixel (px, py) from the picture before its turn.
            int sx = px, sy = py;
            // One clockwise turn of a 4 x 3 picture shows it 3 x 4, and the shown pixel (0, 0)
            // comes from (0, 2), the old bottom left corner.
            if (s.turns == 1)
                sx = py, sy = sh - 1 - px;
            else if (s.turns == 2)
                sx = sw - 1 - px, sy = sh - 1 - py;
            else
                sx = sw - 1 - py, sy = px;
            memcpy(row + size_t(x) * 4, pixels + size_t(sy) * stride + size_t(sx) * 4, 4);
        }
    }
}

size_t MovieDecoder::ReadAudio(float* stereo, size_t frames)
{
    State& s = *m_State;
    std::lock_guard<std::mutex> lock(s.audioLock);
    // Counted in frames of two samples, so left and right never come apart. When fewer are queued
    // only those are written, and the count returned says how many.
    const size_t taken = std::min(frames, s.audioQueue.size() / 2);
    std::copy(s.audioQueue.begin(), s.audioQueue.begin() + long(taken * 2), stereo);
    s.audioQueue.erase(s.audioQueue.begin(), s.audioQueue.begin() + long(taken * 2));
    return taken;
}
