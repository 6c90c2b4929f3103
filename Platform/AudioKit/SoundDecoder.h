#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string>

#include "Platform/AudioKit/AudioKit.h"

namespace AudioKit
{
struct SoundData;

// Where a sound's encoded bytes come from.
struct SoundSource
{
    // Memory: data and size.
    const uint8_t* data = nullptr;
    size_t size = 0;
    // A file, or a range of it (length 0: to its end).
    std::string path;
    uint32_t offset = 0;
    uint32_t length = 0;
    // The user's file system; name is handed to open.
    const char* name = nullptr;
    FileOpenCallback open = nullptr;
    FileCloseCallback close = nullptr;
    FileReadCallback read = nullptr;
    FileSeekCallback seek = nullptr;
};

// Decodes with libsndfile (WAV, AIFF, Ogg Vorbis, MPEG) and libopenmpt (modules).
class SoundDecoder
{
public:
    // The type the bytes start like (0 when none).
    static int DetectType(const uint8_t* head, size_t size);
    // A sample (all frames in their native format: PCM 1-4 or float; compressed data as 16-bit)
    // or a stream (data->stream). suggestedType 9, 22, 24 answer kErrFormat.
    static Result Open(const SoundSource& source, int suggestedType, bool stream, SoundData& data);
    // Whether encoded bytes in memory decode whole as a sample; else why not.
    static bool Decodes(const uint8_t* data, size_t size, int suggestedType, std::string& reason);
    // Why this thread's last Open failed, in words (empty after a success).
    static const std::string& LastFailure();
};
} // namespace AudioKit
