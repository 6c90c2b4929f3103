#pragma once

#include <cstddef>
#include <string>

class BitStream;

// Huffman coding of byte strings. Language table 0 is built in; a string is sent as the number
// of code bits (a compressed count) followed by the code bits.
class StringCompressor
{
public:
    static StringCompressor& Instance();

    // Writes at most maxChars - 1 characters of `input` (maxChars counts the terminator).
    void EncodeString(const char* input, size_t maxChars, BitStream& output, int languageID = 0);
    void EncodeString(const std::string& input, size_t maxChars, BitStream& output, int languageID = 0);
    // Decodes into `output` (maxChars bytes, terminator included; longer text is cut). False when
    // the count or the code bits are missing, or the language table is unknown.
    bool DecodeString(char* output, size_t maxChars, BitStream& input, int languageID = 0);
    bool DecodeString(std::string& output, size_t maxChars, BitStream& input, int languageID = 0);

private:
    StringCompressor();
    struct Code
    {
        unsigned bits;
        unsigned length;
    };
    Code m_Codes[256];
    // Decoding tree: node i has children m_Tree[i][0/1]; a negative entry -1 - b is leaf byte b.
    int m_Tree[255][2];
    int m_Root;
};
