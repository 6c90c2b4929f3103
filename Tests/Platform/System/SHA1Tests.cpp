/*
 * Checks the SHA-1 code first against fixed digests and then against the system's sha1sum tool.
 * The second test feeds random data to the incremental hasher in uneven pieces, writes the same
 * bytes to a temporary file, and compares the piecewise digest with both the tool's answer and the
 * one-call helper. It therefore needs a writable /tmp and sha1sum on the path.
 */
#include "Platform/System/SHA1.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <unistd.h>

namespace
{
TEST(SHA1, KnownDigests)
{
    struct Case
    {
        std::string text;
        const char* digest;
    };
    const Case cases[] = {
        { "", "da39a3ee5e6b4b0d3255bfef95601890afd80709" },
        { "abc", "a9993e364706816aba3e25717850c26c9cd0d89d" },
        { "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1" },
        { "The quick brown fox jumps over the lazy dog", "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12" },
        { std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sha1HexDigest(c.text.data(), c.text.size()), c.digest) << c.text.size() << " bytes";
}

TEST(SHA1, PiecewiseUpdatesMatchSha1sum)
{
    std::mt19937 random(7);
    // SHA-1 pads with one byte and an 8-byte length to a multiple of 64, so 55 bytes still fit one
    // block (55 + 1 + 8 = 64) while 56 need a second; 119 and 120 are the same edge one block
    // later.
    for (size_t length : { 55, 56, 57, 63, 64, 65, 119, 120, 128, 4099 })
    {
        std::string data(length, '\0');
        for (char& c : data)
            c = char(random());
        SHA1 sha1;
        for (size_t at = 0; at < length;)
        {
            // A piece has 0 to 69 bytes, so empty updates and ones longer than a block both occur.
            size_t piece = std::min(length - at, size_t(random() % 70));
            sha1.Update(data.data() + at, piece);
            at += piece;
        }
        unsigned char pieces[SHA1::kDigestSize];
        sha1.Final(pieces);
        std::string hex;
        for (unsigned char b : pieces)
        {
            char two[3];
            snprintf(two, sizeof(two), "%02x", b);
            hex += two;
        }

        char path[] = "/tmp/vorna-sha1-XXXXXX";
        int fd = mkstemp(path);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(write(fd, data.data(), data.size()), ssize_t(data.size()));
        close(fd);
        FILE* pipe = popen((std::string("sha1sum ") + path).c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char line[128] = {};
        ASSERT_NE(fgets(line, sizeof(line), pipe), nullptr);
        pclose(pipe);
        unlink(path);
        EXPECT_EQ(hex, std::string(line, 40)) << length;
        EXPECT_EQ(Sha1HexDigest(data.data(), data.size()), hex) << length;
    }
}
}
