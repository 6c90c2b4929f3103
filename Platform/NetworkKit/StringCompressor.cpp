/*
 * Builds one fixed Huffman code for all 256 byte values and uses it to write and read strings in a
 * BitStream. The constructor turns the weights into a tree, then into m_Tree for decoding and
 * m_Codes for encoding; later calls only read these tables. Both peers must build the same tree,
 * so a change to a weight or to the merge order breaks decoding between peers that differ in it.
 */
#include "Platform/NetworkKit/StringCompressor.h"

#include "Platform/NetworkKit/BitStream.h"

#include <cstring>
#include <vector>

namespace
{
// Relative byte frequencies of language table 0 (English text and identifiers).
unsigned LanguageZeroWeight(int byte)
{
    static const char* const kCommon = " etaoinsrhldcumfpgwybvkxjqz";
    if (byte == ' ')
        return 1800;
    if (byte >= 'a' && byte <= 'z')
    {
        const char* at = std::strchr(kCommon, byte);
        // 'e' is at index 1 and weighs 1160, 'z' at 26 and weighs 160, still above an upper-case
        // letter.
        return 1200 - static_cast<unsigned>(at - kCommon) * 40;
    }
    if (byte >= 'A' && byte <= 'Z')
        return 120;
    if (byte >= '0' && byte <= '9')
        return 100;
    if (byte == '.' || byte == ',' || byte == '_' || byte == '-' || byte == ':' || byte == '/')
        return 60;
    if (byte >= 32 && byte < 127)
        return 20;
    return 1;
}
}

StringCompressor& StringCompressor::Instance()
{
    static StringCompressor instance;
    return instance;
}

StringCompressor::StringCompressor()
{
    // Nodes 0..255 are leaves, 256.. inner nodes; ties go to the lower node number, so the
    // table is the same everywhere.
    struct Node
    {
        unsigned long weight;
        int child[2];
        bool used;
    };
    std::vector<Node> nodes(511);
    for (int b = 0; b < 256; ++b)
        nodes[b] = Node{LanguageZeroWeight(b), {-1, -1}, false};
    int count = 256;
    auto takeLightest = [&]() {
        int best = -1;
        for (int i = 0; i < count; ++i)
            if (!nodes[i].used && (best < 0 || nodes[i].weight < nodes[best].weight))
                best = i;
        nodes[best].used = true;
        return best;
    };
    for (int inner = 0; inner < 255; ++inner)
    {
        // The node taken first becomes child 0, so the order of these two calls fixes the code
        // bits.
        const int a = takeLightest();
        const int b = takeLightest();
        nodes[count] = Node{nodes[a].weight + nodes[b].weight, {a, b}, false};
        ++count;
    }
    // 255 merges over 256 leaves end at node 510, so the root is 254 once inner nodes are
    // renumbered from 0. Leaf 65 is stored as -66 and inner node 300 as 44.
    m_Root = count - 1 - 256;
    for (int i = 0; i < 255; ++i)
        for (int c = 0; c < 2; ++c)
        {
            const int child = nodes[256 + i].child[c];
            m_Tree[i][c] = child < 256 ? -1 - child : child - 256;
        }
    struct Walk
    {
        int node;
        unsigned bits;
        unsigned length;
    };
    std::vector<Walk> stack{{m_Root, 0, 0}};
    while (!stack.empty())
    {
        const Walk w = stack.back();
        stack.pop_back();
        for (int c = 0; c < 2; ++c)
        {
            const int child = m_Tree[w.node][c];
            const unsigned bits = (w.bits << 1) | static_cast<unsigned>(c);
            if (child < 0)
                m_Codes[-1 - child] = Code{bits, w.length + 1};
            else
                stack.push_back(Walk{child, bits, w.length + 1});
        }
    }
}

void StringCompressor::EncodeString(const char* input, size_t maxChars, BitStream& output, int languageID)
{
    // An unknown table or no room still writes a count, zero, which table 0 decodes as an empty
    // string.
    if (languageID != 0 || maxChars == 0)
    {
        output.WriteCompressed(0);
        return;
    }
    // With maxChars 5, "hello" is sent as "hell".
    const size_t length = strnlen(input, maxChars - 1);
    // Collected apart because the bit count has to go out ahead of the bits.
    BitStream code;
    for (size_t i = 0; i < length; ++i)
    {
        const Code& c = m_Codes[static_cast<unsigned char>(input[i])];
        // Highest bit first, since the walk from the root put the first branch there.
        for (unsigned b = c.length; b-- > 0;)
            code.Write(static_cast<bool>((c.bits >> b) & 1));
    }
    output.WriteCompressed(static_cast<uint32_t>(code.GetNumberOfBitsUsed()));
    output.Write(code);
}

void StringCompressor::EncodeString(const std::string& input, size_t maxChars, BitStream& output, int languageID)
{
    // Text after an embedded NUL cannot be told apart from the terminator: it is not sent.
    EncodeString(input.c_str(), maxChars, output, languageID);
}

bool StringCompressor::DecodeString(char* output, size_t maxChars, BitStream& input, int languageID)
{
    if (maxChars == 0)
        return false;
    output[0] = 0;
    if (languageID != 0)
        return false;
    uint32_t bitCount;
    if (!input.ReadCompressed(bitCount))
        return false;
    // Checked up front so that the reads in the loop cannot run out of data.
    if (bitCount > input.GetNumberOfUnreadBits())
        return false;
    size_t written = 0;
    int node = m_Root;
    for (uint32_t i = 0; i < bitCount; ++i)
    {
        bool bit = false;
        input.Read(bit);
        const int next = m_Tree[node][bit ? 1 : 0];
        if (next < 0)
        {
            // Characters that do not fit are dropped but their bits are still read, leaving the
            // stream just after the string.
            if (written + 1 < maxChars)
                output[written++] = static_cast<char>(-1 - next);
            node = m_Root;
        }
        else
            node = next;
    }
    output[written] = 0;
    return true;
}

bool StringCompressor::DecodeString(std::string& output, size_t maxChars, BitStream& input, int languageID)
{
    std::vector<char> buffer(maxChars > 0 ? maxChars : 1);
    const bool ok = DecodeString(buffer.data(), buffer.size(), input, languageID);
    output.assign(buffer.data());
    // With maxChars 0 the one-byte buffer still lets the string be read past, but the result is
    // false and `output` is empty.
    return ok && maxChars > 0;
}
