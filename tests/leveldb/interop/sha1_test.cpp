// The dump fingerprint must be real SHA-1: dumps are compared with ones made by
// other programs.
#include <gtest/gtest.h>

#include "dbcheck/sha1.h"

TEST(Sha1, KnownDigests) {
    const struct {
        std::string input;
        const char* digest;
    } cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        // 56 bytes: the length no longer fits the first block
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const auto& c : cases) EXPECT_EQ(tooling::sha1Hex(c.input.data(), c.input.size()), c.digest);

    tooling::Sha1 pieces;  // fed in uneven pieces across block boundaries
    const std::string text = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    pieces.update(text.data(), 3);
    pieces.update(text.data() + 3, text.size() - 3);
    std::string d = pieces.digest();
    EXPECT_EQ(tooling::toHex(d.data(), d.size()), "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
}

TEST(Sha1, DumpLineFormat) {
    const std::string key("\x00\xff\x2f", 3), value = "abc";
    EXPECT_EQ(tooling::dumpLine(key.data(), key.size(), value.data(), value.size()),
              "00ff2f 3 a9993e364706816aba3e25717850c26c9cd0d89d");
    std::string back;
    EXPECT_TRUE(tooling::fromHex("00ff2f", &back));
    EXPECT_EQ(back, key);
    EXPECT_FALSE(tooling::fromHex("0g", &back));
    EXPECT_FALSE(tooling::fromHex("abc", &back));
}
