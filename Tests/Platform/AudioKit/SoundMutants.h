#pragma once

// Damaged copies of whole sound files, made from a seed: a ProTracker module with samples and
// notes (written here) and an MP3 that lame encoded. Cuts and flipped structure bits must be
// refused; a flipped bit in the sound data (sample bytes, an MPEG frame's body) or in a header
// field that may take other values is sound data, which may be taken, and then decodes whole.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>

#include <random>
#include <string>
#include <vector>

namespace soundmutants
{
const uint32_t kSeed = 132;

struct Mutant
{
    std::string what;
    std::vector<uint8_t> bytes;
    bool mustRefuse;
};

// Four channels, two samples (a looped sine of 64 bytes, a square of 32), a song of two
// positions over two patterns with notes, volume and speed effects.
inline std::vector<uint8_t> Module()
{
    const size_t patterns = 1084, samples = patterns + 2 * 1024;
    std::vector<uint8_t> m(samples + 64 + 32, 0);
    const char title[] = "mutants";
    std::copy(title, title + 7, m.begin());
    const uint8_t entries[2][8] = {{0, 32, 0, 48, 0, 0, 0, 32}, {0, 16, 0, 64, 0, 0, 0, 1}};
    for (int s = 0; s < 2; s++)
        std::copy(entries[s], entries[s] + 8, m.begin() + 20 + 30 * s + 22);
    m[950] = 2;
    m[951] = 127;
    m[952] = 0;
    m[953] = 1;
    const char tag[] = "M.K.";
    std::copy(tag, tag + 4, m.begin() + 1080);
    struct Note
    {
        int pattern, row, channel, sample, period, effect, parameter;
    };
    const Note notes[] = {{0, 0, 0, 1, 428, 0, 0}, {0, 0, 1, 2, 214, 0xc, 0x20}, {0, 16, 2, 1, 320, 0, 0},
                          {0, 32, 3, 2, 856, 0xf, 0x04}, {1, 0, 0, 1, 381, 0, 0}, {1, 48, 1, 2, 285, 0xc, 0x30}};
    for (const Note& n : notes)
    {
        uint8_t* cell = &m[patterns + n.pattern * 1024 + (n.row * 4 + n.channel) * 4];
        cell[0] = uint8_t((n.sample & 0xf0) | (n.period >> 8));
        cell[1] = uint8_t(n.period & 0xff);
        cell[2] = uint8_t(((n.sample & 0x0f) << 4) | n.effect);
        cell[3] = uint8_t(n.parameter);
    }
    const int8_t sine[16] = {0, 48, 90, 117, 127, 117, 90, 48, 0, -48, -90, -117, -127, -117, -90, -48};
    for (size_t i = 0; i < 64; i++)
        m[samples + i] = uint8_t(sine[i % 16]);
    for (size_t i = 0; i < 32; i++)
        m[samples + 64 + i] = uint8_t(i % 8 < 4 ? 100 : -100);
    return m;
}

inline std::string Number(size_t value)
{
    char text[24];
    snprintf(text, sizeof(text), "%zu", value);
    return text;
}

// 8 cuts, 10 flipped bits in the header's numeric fields and signature, 8 in the patterns and 4
// in the sample bytes.
inline std::vector<Mutant> ModuleMutants()
{
    const std::vector<uint8_t> whole = Module();
    std::mt19937 random(kSeed);
    std::vector<Mutant> mutants;
    for (int i = 0; i < 8; i++)
    {
        const size_t keep = 1 + random() % (whole.size() - 1);
        mutants.push_back({"MOD cut to " + Number(keep) + " bytes", std::vector<uint8_t>(whole.begin(), whole.begin() + keep), true});
    }
    std::vector<size_t> fields;
    for (size_t s = 0; s < 2; s++)
        for (size_t at = 42; at < 50; at++)
            fields.push_back(30 * s + at);
    for (size_t at : {950, 951, 952, 953, 1080, 1081, 1082, 1083})
        fields.push_back(at);
    struct Range
    {
        const char* part;
        size_t count;
        size_t from, to;
    };
    const Range ranges[] = {{"header", 10, 0, 0}, {"pattern", 8, 1084, 1084 + 2048}, {"sample", 4, 1084 + 2048, whole.size()}};
    for (const Range& r : ranges)
        for (size_t i = 0; i < r.count; i++)
        {
            const size_t at = r.to == 0 ? fields[random() % fields.size()] : r.from + random() % (r.to - r.from);
            const int bit = int(random() % 8);
            std::vector<uint8_t> bytes = whole;
            bytes[at] ^= uint8_t(1 << bit);
            mutants.push_back({std::string("MOD ") + r.part + " byte " + Number(at) + " bit " + Number(bit) + " flipped", bytes, false});
        }
    return mutants;
}

// Half a second of a 440 Hz tone that lame encoded at 128 kbit/s, 44100 Hz, mono, made in folder;
// empty when sox or lame failed.
inline std::vector<uint8_t> EncodedMp3(const std::string& folder)
{
    const std::string wav = folder + "/mutants.wav", mp3 = folder + "/mutants.mp3";
    const std::string command = "sox -n -r 44100 -c 1 -b 16 '" + wav + "' synth 0.5 sine 440 && lame --quiet -b 128 --cbr '" + wav + "' '" + mp3 + "'";
    if (system(command.c_str()) != 0)
        return std::vector<uint8_t>();
    std::ifstream in(mp3, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The frames of an MPEG-1 layer III stream: (start, length) each, after an ID3v2 tag if any.
inline std::vector<std::pair<size_t, size_t>> Frames(const std::vector<uint8_t>& mp3)
{
    static const int kBitRates[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kRates[4] = {44100, 48000, 32000, 0};
    size_t at = 0;
    if (mp3.size() >= 10 && mp3[0] == 'I' && mp3[1] == 'D' && mp3[2] == '3')
        at = 10 + ((mp3[6] & 0x7f) << 21 | (mp3[7] & 0x7f) << 14 | (mp3[8] & 0x7f) << 7 | (mp3[9] & 0x7f));
    std::vector<std::pair<size_t, size_t>> frames;
    while (at + 4 <= mp3.size() && mp3[at] == 0xff && (mp3[at + 1] & 0xfe) == 0xfa)
    {
        const int bitRate = kBitRates[mp3[at + 2] >> 4], rate = kRates[(mp3[at + 2] >> 2) & 3];
        if (bitRate == 0 || rate == 0)
            break;
        const size_t length = size_t(144000 * bitRate / rate + ((mp3[at + 2] >> 1) & 1));
        if (at + length > mp3.size())
            break;
        frames.emplace_back(at, length);
        at += length;
    }
    return frames;
}

// 7 cuts inside a frame, 7 flipped bits of a frame header's sync, version, layer, sample rate or
// channel mode, 7 flipped bits in a frame's body; never the first frame (the encoder's own).
inline std::vector<Mutant> Mp3Mutants(const std::vector<uint8_t>& whole)
{
    const std::vector<std::pair<size_t, size_t>> frames = Frames(whole);
    std::vector<Mutant> mutants;
    if (frames.size() < 3)
        return mutants;
    // (header byte, bit): the fields whose change the stream cannot hide.
    const int structure[][2] = {{0, 0}, {0, 3}, {0, 7}, {1, 5}, {1, 6}, {1, 7}, {1, 4}, {1, 3}, {1, 2}, {1, 1}, {2, 3}, {2, 2}, {3, 7}, {3, 6}};
    std::mt19937 random(kSeed);
    for (int kind = 0; kind < 3; kind++)
        for (int i = 0; i < 7; i++)
        {
            const size_t frame = 1 + random() % (frames.size() - 1);
            const size_t start = frames[frame].first, length = frames[frame].second;
            std::vector<uint8_t> bytes = whole;
            std::string what = "MP3 frame " + Number(frame + 1) + " ";
            if (kind == 0)
            {
                const size_t keep = start + 1 + random() % (length - 1);
                bytes.resize(keep);
                what += "cut at byte " + Number(keep);
            }
            else
            {
                const int* bit = structure[random() % 14];
                const size_t at = kind == 1 ? start + size_t(bit[0]) : start + 4 + random() % (length - 4);
                const int flipped = kind == 1 ? bit[1] : int(random() % 8);
                bytes[at] ^= uint8_t(1 << flipped);
                what += std::string(kind == 1 ? "header" : "body") + " byte " + Number(at) + " bit " + Number(flipped) + " flipped";
            }
            mutants.push_back({what, bytes, kind != 2});
        }
    return mutants;
}
} // namespace soundmutants
