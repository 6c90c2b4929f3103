#include "Platform/MediaPlayer/MovieDecoder.h"

#include <string.h>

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
#include <libavutil/time.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace
{
// Sound decoded ahead of the picture, so the mixer never waits on the next picture's packets.
const double kAudioLead = 0.5;
const size_t kMaxQueuedPictures = 64;
const double kTimeEpsilon = 1e-6;
const int kMaxSide = 16384;

std::string ErrorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    return text;
}
} // namespace

struct MovieDecoder::State
{
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    int videoIndex = -1, audioIndex = -1;
    double videoTimeBase = 0, videoStart = 0, frameRate = 30;
    AVRational aspect = { 1, 1 };
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    SwrContext* resampler = nullptr;
    SwsContext* scaler = nullptr;

    std::deque<std::pair<double, AVFrame*>> pictures;
    AVFrame* showing = nullptr;
    int showingSerial = 0;
    double lastEnd = 0;
    bool inputEnded = false;
    double audioDecoded = 0;

    // The showing picture at its placed size, made again when either changes.
    std::vector<uint8_t> scaled;
    int scaledSerial = -1, scaledWidth = 0, scaledHeight = 0;

    std::mutex audioLock;
    std::deque<float> audioQueue;

    std::atomic<bool> aborted{ false };
    std::atomic<int64_t> deadline{ 0 };
    double timeout = 10;

    ~State()
    {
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
        State* self = static_cast<State*>(opaque);
        return self->aborted.load() || av_gettime_relative() > self->deadline.load() ? 1 : 0;
    }
    void ArmDeadline() { deadline = av_gettime_relative() + int64_t(timeout * 1e6); }

    AVCodecContext* OpenCodec(int index, std::string* error)
    {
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
            avcodec_free_context(&context);
        }
        return context;
    }

    void ReceivePictures()
    {
        while (avcodec_receive_frame(video, frame) == 0)
        {
            const int64_t stamp = frame->best_effort_timestamp;
            const double time = stamp == AV_NOPTS_VALUE ? lastEnd : double(stamp) * videoTimeBase - videoStart;
            pictures.emplace_back(time, av_frame_clone(frame));
            lastEnd = std::max(lastEnd, time + 1.0 / frameRate);
            av_frame_unref(frame);
        }
    }

    void ReceiveSound()
    {
        while (avcodec_receive_frame(audio, frame) == 0)
        {
            const int room = swr_get_out_samples(resampler, frame->nb_samples);
            std::vector<float> out(size_t(std::max(room, 0)) * 2);
            uint8_t* planes[1] = { reinterpret_cast<uint8_t*>(out.data()) };
            const int made = room > 0 ? swr_convert(resampler, planes, room, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples) : 0;
            av_frame_unref(frame);
            if (made <= 0)
                continue;
            audioDecoded += double(made) / double(audio->sample_rate);
            std::lock_guard<std::mutex> lock(audioLock);
            audioQueue.insert(audioQueue.end(), out.begin(), out.begin() + made * 2);
        }
    }

    // One packet read and decoded; at the end the decoders are drained.
    void ReadOne()
    {
        ArmDeadline();
        const int result = av_read_frame(format, packet);
        if (result < 0)
        {
            inputEnded = true;
            if (avcodec_send_packet(video, nullptr) >= 0)
                ReceivePictures();
            if (audio != nullptr && avcodec_send_packet(audio, nullptr) >= 0)
                ReceiveSound();
            return;
        }
        if (packet->stream_index == videoIndex)
        {
            if (avcodec_send_packet(video, packet) >= 0)
                ReceivePictures();
        }
        else if (packet->stream_index == audioIndex && audio != nullptr)
        {
            if (avcodec_send_packet(audio, packet) >= 0)
                ReceiveSound();
        }
        av_packet_unref(packet);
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
    m_State->aborted = true;
}

bool MovieDecoder::Open(const std::string& url, double timeoutSeconds, std::string* error)
{
    // The reason goes to the caller; the library's own lines would only repeat it.
    av_log_set_level(AV_LOG_QUIET);
    State& s = *m_State;
    s.timeout = timeoutSeconds;
    s.format = avformat_alloc_context();
    if (s.format == nullptr)
    {
        *error = "out of memory";
        return false;
    }
    s.format->interrupt_callback.callback = &State::Interrupt;
    s.format->interrupt_callback.opaque = &s;
    s.ArmDeadline();
    int result = avformat_open_input(&s.format, url.c_str(), nullptr, nullptr);
    if (result < 0)
    {
        *error = s.aborted ? "cancelled" : result == AVERROR_EXIT ? "no answer within the time allowed" : ErrorText(result);
        return false;
    }
    s.ArmDeadline();
    result = avformat_find_stream_info(s.format, nullptr);
    if (result < 0)
    {
        *error = ErrorText(result);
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
    s.videoStart = stream->start_time == AV_NOPTS_VALUE ? 0 : double(stream->start_time) * s.videoTimeBase;
    const AVRational rate = av_guess_frame_rate(s.format, stream, nullptr);
    if (rate.num > 0 && rate.den > 0 && av_q2d(rate) >= 1 && av_q2d(rate) <= 240)
        s.frameRate = av_q2d(rate);
    const AVRational aspect = av_guess_sample_aspect_ratio(s.format, stream, nullptr);
    if (aspect.num > 0 && aspect.den > 0)
        s.aspect = aspect;

    // A movie plays without its sound when the sound cannot be decoded.
    s.audioIndex = av_find_best_stream(s.format, AVMEDIA_TYPE_AUDIO, -1, s.videoIndex, nullptr, 0);
    std::string audioError;
    if (s.audioIndex >= 0 && (s.audio = s.OpenCodec(s.audioIndex, &audioError)) != nullptr)
    {
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        if (swr_alloc_set_opts2(&s.resampler, &stereo, AV_SAMPLE_FMT_FLT, s.audio->sample_rate, &s.audio->ch_layout, s.audio->sample_fmt,
                                s.audio->sample_rate, 0, nullptr) < 0 ||
            swr_init(s.resampler) < 0)
        {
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
    AdvanceTo(0);
    if (s.showing == nullptr)
    {
        *error = s.aborted ? "cancelled" : "no picture could be decoded";
        return false;
    }
    return true;
}

int MovieDecoder::Width() const
{
    return m_State->video ? m_State->video->width : 0;
}

int MovieDecoder::Height() const
{
    return m_State->video ? m_State->video->height : 0;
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
    const AVFormatContext* format = m_State->format;
    return format != nullptr && format->duration > 0 ? double(format->duration) / AV_TIME_BASE : 0;
}

bool MovieDecoder::AdvanceTo(double seconds)
{
    State& s = *m_State;
    if (s.video == nullptr)
        return false;
    while (true)
    {
        while (!s.pictures.empty() && (s.showing == nullptr || s.pictures.front().first <= seconds + kTimeEpsilon))
        {
            av_frame_free(&s.showing);
            s.showing = s.pictures.front().second;
            s.pictures.pop_front();
            ++s.showingSerial;
        }
        const bool pictureAhead = !s.pictures.empty() || s.inputEnded;
        const bool soundAhead = s.audio == nullptr || s.inputEnded || s.audioDecoded >= seconds + kAudioLead ||
                                s.pictures.size() >= kMaxQueuedPictures;
        if ((pictureAhead && soundAhead) || s.aborted)
            break;
        s.ReadOne();
    }
    return !(s.inputEnded && s.pictures.empty() && seconds + kTimeEpsilon >= s.lastEnd);
}

void MovieDecoder::Compose(int width, int height, int scalingMode, const uint8_t background[4], uint8_t* rgba)
{
    State& s = *m_State;
    for (size_t i = 0, n = size_t(width) * size_t(height); i < n; ++i)
        memcpy(rgba + i * 4, background, 4);
    if (s.showing == nullptr || width <= 0 || height <= 0)
        return;
    const double movieWidth = double(s.showing->width) * av_q2d(s.aspect), movieHeight = s.showing->height;
    double placedWidth = movieWidth, placedHeight = movieHeight;
    if (scalingMode == 1 || scalingMode == 2)
    {
        const double across = width / movieWidth, down = height / movieHeight;
        const double scale = scalingMode == 1 ? std::min(across, down) : std::max(across, down);
        placedWidth = movieWidth * scale;
        placedHeight = movieHeight * scale;
    }
    else if (scalingMode == 3)
    {
        placedWidth = width;
        placedHeight = height;
    }
    const int w = std::clamp(int(std::lround(placedWidth)), 1, kMaxSide), h = std::clamp(int(std::lround(placedHeight)), 1, kMaxSide);
    if (s.scaledSerial != s.showingSerial || s.scaledWidth != w || s.scaledHeight != h)
    {
        s.scaler = sws_getCachedContext(s.scaler, s.showing->width, s.showing->height, AVPixelFormat(s.showing->format), w, h, AV_PIX_FMT_RGBA,
                                        SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (s.scaler == nullptr)
            return;
        s.scaled.resize(size_t(w) * size_t(h) * 4);
        uint8_t* planes[4] = { s.scaled.data(), nullptr, nullptr, nullptr };
        int strides[4] = { w * 4, 0, 0, 0 };
        sws_scale(s.scaler, s.showing->data, s.showing->linesize, 0, s.showing->height, planes, strides);
        s.scaledSerial = s.showingSerial;
        s.scaledWidth = w;
        s.scaledHeight = h;
    }
    // Centred; the part outside the screen is cut off.
    const int left = (width - w) / 2, top = (height - h) / 2;
    const int x0 = std::max(left, 0), x1 = std::min(left + w, width);
    for (int y = std::max(top, 0); y < std::min(top + h, height) && x0 < x1; ++y)
        memcpy(rgba + (size_t(y) * width + x0) * 4, s.scaled.data() + (size_t(y - top) * w + (x0 - left)) * 4, size_t(x1 - x0) * 4);
}

size_t MovieDecoder::ReadAudio(float* stereo, size_t frames)
{
    State& s = *m_State;
    std::lock_guard<std::mutex> lock(s.audioLock);
    const size_t taken = std::min(frames, s.audioQueue.size() / 2);
    std::copy(s.audioQueue.begin(), s.audioQueue.begin() + long(taken * 2), stereo);
    s.audioQueue.erase(s.audioQueue.begin(), s.audioQueue.begin() + long(taken * 2));
    return taken;
}
