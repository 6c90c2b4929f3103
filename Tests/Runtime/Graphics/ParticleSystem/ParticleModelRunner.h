/*
 * Lets tests compare their results with those of a Python model run as a child process.
 * RunParticleModel returns the model's output as lines, ModelWords splits a line into words, and
 * ModelFloat and FloatBits convert between floats and their bits so that values can be compared
 * exactly.
 */
#pragma once

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>

// Runs the float32 model with the arguments and gives its output lines; empty when it cannot run.
inline std::vector<std::string> RunParticleModel(const std::string& arguments)
{
    const char* source = getenv("VORNA_SOURCE_DIR");
    std::string command = std::string("python3 '") + (source != NULL ? source : ".") +
                          "/Tests/Runtime/Graphics/ParticleSystem/ParticleModel.py' " + arguments;
    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == NULL)
        return lines;
    char buffer[512];
    while (fgets(buffer, sizeof(buffer), pipe) != NULL)
    {
        std::string line(buffer);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        lines.push_back(line);
    }
    // A failed run may have printed some lines already; dropping them keeps a partial result from
    // passing as a full one.
    if (pclose(pipe) != 0)
        lines.clear();
    return lines;
}

inline float ModelFloat(const std::string& hex)
{
    // The text is the bit pattern in hex, not a number to convert: "3f800000" gives 1.0.
    const uint32_t bits = uint32_t(strtoul(hex.c_str(), NULL, 16));
    float value;
    memcpy(&value, &bits, sizeof(value));
    return value;
}

inline uint32_t FloatBits(float value)
{
    uint32_t bits;
    memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// The whitespace-separated words of a line.
inline std::vector<std::string> ModelWords(const std::string& line)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size())
    {
        const size_t j = line.find(' ', i);
        const size_t end = j == std::string::npos ? line.size() : j;
        // Runs of spaces give no empty words: "a  b" yields two.
        if (end > i)
            words.push_back(line.substr(i, end - i));
        i = end + 1;
    }
    return words;
}
