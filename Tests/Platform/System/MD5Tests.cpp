/*
 * Checks MD5 digests against fixed values, against the md5sum command and between the one-shot and
 * incremental interfaces. An MD5 object takes data through Update calls and gives its digest in
 * Final, after which it can take a new message. The comparison with md5sum needs that command and
 * a writable /tmp.
 */
#include "Platform/System/MD5.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <unistd.h>

namespace
{
TEST(MD5, KnownDigests)
{
    struct Case
    {
        std::string text;
        const char* digest;
    };
    const Case cases[] = {
        { "", "d41d8cd98f00b204e9800998ecf8427e" },
        { "a", "0cc175b9c0f1b6a831c399e269772661" },
        { "abc", "900150983cd24fb0d6963f7d28e17f72" },
        { "message digest", "f96b697d7cb7938d525a2f31aaf161d0" },
        { "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b" },
        { "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f" },
        { "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
          "57edf4a22be3c955ac49da2e2107b67a" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MD5HexString(c.text.data(), c.text.size()), c.digest) << '"' << c.text << '"';
}

TEST(MD5, PiecewiseUpdatesMatchOneShotAndMd5sum)
{
    std::mt19937 random(5);
    // Lengths around the 56- and 64-byte padding boundaries, and longer ones.
    for (size_t length : { 55, 56, 57, 63, 64, 65, 119, 120, 128, 1000, 4099 })
    {
        std::string data(length, '\0');
        for (char& c : data)
            c = char(random());

        unsigned char oneShot[MD5::kDigestSize];
        ComputeMD5(data.data(), data.size(), oneShot);
        MD5 md5;
        for (size_t at = 0; at < length;)
        {
            // A piece can be empty or longer than a 64-byte block; the minimum stops the last one
            // at the end of the data.
            size_t piece = std::min(length - at, size_t(random() % 70));
            md5.Update(data.data() + at, piece);
            at += piece;
        }
        unsigned char pieces[MD5::kDigestSize];
        md5.Final(pieces);
        EXPECT_EQ(std::string((char*)oneShot, 16), std::string((char*)pieces, 16)) << length;

        // mkstemp overwrites the X characters, so this must be a writable array.
        char path[] = "/tmp/vorna-md5-XXXXXX";
        int fd = mkstemp(path);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(write(fd, data.data(), data.size()), ssize_t(data.size()));
        close(fd);
        FILE* pipe = popen((std::string("md5sum ") + path).c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char line[128] = {};
        ASSERT_NE(fgets(line, sizeof(line), pipe), nullptr);
        // Waits for md5sum to exit before its input is removed.
        pclose(pipe);
        unlink(path);
        // The output line starts with 32 hex digits, followed by the file name.
        EXPECT_EQ(MD5HexString(data.data(), data.size()), std::string(line, 32)) << length;
    }
}

TEST(MD5, ObjectStartsOverAfterFinal)
{
    MD5 md5;
    unsigned char first[MD5::kDigestSize], second[MD5::kDigestSize];
    md5.Update("abc", 3);
    md5.Final(first);
    // Any state left from the first message would change this digest.
    md5.Update("abc", 3);
    md5.Final(second);
    EXPECT_EQ(std::string((char*)first, 16), std::string((char*)second, 16));
}
}
