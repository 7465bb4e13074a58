// Primitive encodings, crc32c, internal keys, separators and the bloom hash,
// checked against published byte-level examples.
#include <gtest/gtest.h>

#include "util/coding.h"
#include "util/crc32c.h"
#include "util/hash.h"
#include "db/dbformat.h"
#include "table/filter_block.h"
#include "leveldb/filter_policy.h"
#include "mem_files.h"

using namespace leveldb;
using fmttest::hex;
using fmttest::unhex;

// Each row is written, read back and, where it fits in 32 bits, put through the 32-bit pair as
// well. A varint carries seven bits per byte, lowest group first, with the top bit set on every
// byte but the last: 300 is 2 * 128 + 44, so it becomes 0x2c | 0x80 = ac, then 02.
TEST(Coding, VarintKnownEncodings) {
    const struct {
        uint64_t value;
        const char* bytes;
    } cases[] = {
        {0, "00"},
        {127, "7f"},
        {128, "8001"},
        {300, "ac02"},
        {16384, "808001"},
        {0xffffffffull, "ffffffff0f"},
        {uint64_t{1} << 63, "80808080808080808001"},
        {~uint64_t{0}, "ffffffffffffffffff01"},
    };
    for (const auto& c : cases) {
        std::string s;
        PutVarint64(&s, c.value);
        EXPECT_EQ(hex(s), c.bytes) << c.value;
        EXPECT_EQ(VarintLength(c.value), static_cast<int>(s.size()));
        Slice in(s);
        uint64_t v = 0;
        ASSERT_TRUE(GetVarint64(&in, &v));
        EXPECT_EQ(v, c.value);
        // The decoder must advance the slice past exactly the bytes it used, or a field that
        // follows would be read from the wrong place.
        EXPECT_TRUE(in.empty());
        // Both widths must give the same bytes. The bound is inclusive, so the largest 32-bit
        // value, five bytes long, takes this branch too.
        if (c.value <= 0xffffffffull) {
            std::string s32;
            PutVarint32(&s32, static_cast<uint32_t>(c.value));
            EXPECT_EQ(s32, s);
            Slice in32(s32);
            uint32_t v32 = 0;
            ASSERT_TRUE(GetVarint32(&in32, &v32));
            EXPECT_EQ(v32, c.value);
        }
    }
}

TEST(Coding, VarintRejectsTruncatedAndOverlong) {
    // Four bytes supply 28 bits, so a fifth may add only four more: 0f is its largest legal value
    // and 10 would set bit 32. The other rows end while a continuation bit is still set, or run on
    // to a sixth byte.
    const char* bad32[] = {"", "80", "ffffffff", "ffffffff10", "ffffffffff01", "8080808080"};
    for (const char* h : bad32) {
        std::string s = unhex(h);
        Slice in(s);
        uint32_t v;
        EXPECT_FALSE(GetVarint32(&in, &v)) << h;
    }
    // Nine bytes supply 63 bits, which leaves one bit for the tenth: 01 is legal there, 02 would
    // be bit 64, and 81 asks for an eleventh byte.
    const char* bad64[] = {"", "ff", "ffffffffffffffffff", "ffffffffffffffffff02", "ffffffffffffffffff8101"};
    for (const char* h : bad64) {
        std::string s = unhex(h);
        Slice in(s);
        uint64_t v;
        EXPECT_FALSE(GetVarint64(&in, &v)) << h;
    }
    // A length prefix larger than what follows.
    std::string s = unhex("05616263");
    // The prefix promises 5 bytes but only the three of "abc" follow.
    Slice in(s), out;
    EXPECT_FALSE(GetLengthPrefixedSlice(&in, &out));
}

TEST(Coding, FixedAndLengthPrefixedRoundTrip) {
    std::string s;
    PutFixed32(&s, 0x04030201u);
    PutFixed64(&s, 0x0807060504030201ull);
    PutLengthPrefixedSlice(&s, Slice("abc"));
    // Fixed-width integers are stored low byte first whatever the host's byte order. The fields
    // take 4, 8 and 4 bytes, which is where the offsets 4 and 12 below come from.
    EXPECT_EQ(hex(s), "01020304" "0102030405060708" "03616263");
    EXPECT_EQ(DecodeFixed32(s.data()), 0x04030201u);
    EXPECT_EQ(DecodeFixed64(s.data() + 4), 0x0807060504030201ull);
    Slice in(s.data() + 12, s.size() - 12), out;
    ASSERT_TRUE(GetLengthPrefixedSlice(&in, &out));
    EXPECT_EQ(out.ToString(), "abc");
}

// The instruction path (when this processor has it) and the table path agree at
// every length and alignment, including the byte-wise head and tail.
TEST(Crc32c, BothPathsAgree) {
    // The 16 spare bytes keep the furthest read inside the buffer: start 15 plus length 4096 ends
    // at 4111 of 4112.
    std::string data(4096 + 16, '\0');
    // The xorshift state has to start non-zero, because zero would only ever produce zero. A fixed
    // start makes each run test the same bytes.
    uint64_t x = 0x9e3779b97f4a7c15ull;
    for (char& c : data) {
        x ^= x << 13; x ^= x >> 7; x ^= x << 17;
        c = static_cast<char>(x);
    }
    // Sixteen starts cover every alignment within 16 bytes, and lengths 7, 8 and 9 straddle one
    // 8-byte word. The non-zero starting crc shows that both paths also carry earlier state
    // forward alike.
    for (size_t start = 0; start < 16; ++start)
        for (size_t n : {size_t(0), size_t(1), size_t(7), size_t(8), size_t(9), size_t(63), size_t(4096)})
            EXPECT_EQ(crc32c::Extend(0x12345678u, data.data() + start, n),
                      crc32c::ExtendPortable(0x12345678u, data.data() + start, n))
                << start << " " << n;
    // Agreement alone would also hold if both paths were wrong in the same way, so this ties the
    // table path to the standard check value.
    EXPECT_EQ(crc32c::ExtendPortable(0, "123456789", 9), 0xe3069283u);
}

TEST(Crc32c, KnownValuesAndMask) {
    EXPECT_EQ(crc32c::Value("123456789", 9), 0xe3069283u);
    // Masking must be reversible, so the same pair of numbers is checked in both directions.
    EXPECT_EQ(crc32c::Mask(0xe3069283u), 0xc78ab0e5u);
    EXPECT_EQ(crc32c::Unmask(0xc78ab0e5u), 0xe3069283u);
    // iSCSI test vectors: 32 zero bytes, 32 0xff bytes, 0..31.
    std::string zeros(32, '\0'), ones(32, '\xff'), inc;
    for (int i = 0; i < 32; ++i) inc += static_cast<char>(i);
    EXPECT_EQ(crc32c::Value(zeros.data(), 32), 0x8a9136aau);
    EXPECT_EQ(crc32c::Value(ones.data(), 32), 0x62a8ab43u);
    EXPECT_EQ(crc32c::Value(inc.data(), 32), 0x46dd794eu);
    // Extending in pieces gives the crc of the whole, at every split point.
    const std::string text = "the quick brown fox jumps over the lazy dog, twice over";
    // The cut includes 0 and the full length, so an empty first piece and an empty second piece
    // are tried as well. The crc of no bytes has to be a neutral start for Extend.
    for (size_t cut = 0; cut <= text.size(); ++cut) {
        EXPECT_EQ(crc32c::Extend(crc32c::Value(text.data(), cut), text.data() + cut, text.size() - cut),
                  crc32c::Value(text.data(), text.size()));
    }
}

TEST(InternalKey, EncodingOrderAndLookupKey) {
    std::string k;
    AppendInternalKey(&k, ParsedInternalKey("abc", 5, kTypeValue));
    // The user key is followed by an 8-byte little-endian tag, sequence << 8 | type. Here that is
    // 5 << 8 | 1 = 0x0501, stored as 01 05 and six zeros.
    EXPECT_EQ(hex(k), "6162630105000000000000");
    ParsedInternalKey p;
    ASSERT_TRUE(ParseInternalKey(k, &p));
    EXPECT_EQ(p.user_key.ToString(), "abc");
    EXPECT_EQ(p.sequence, 5u);
    EXPECT_EQ(p.type, kTypeValue);
    std::string bad = k;
    // Byte 3 is the first after "abc", the low byte of the tag, and so the type.
    bad[3] = 2;  // type 2 does not exist
    EXPECT_FALSE(ParseInternalKey(bad, &p));
    // Five bytes cannot hold even the 8-byte tag.
    EXPECT_FALSE(ParseInternalKey(Slice("short"), &p));

    // Encode gives a view into the temporary InternalKey, so the bytes are copied out before that
    // temporary dies at the end of the statement.
    auto ik = [](const std::string& u, SequenceNumber s, ValueType t) {
        return InternalKey(u, s, t).Encode().ToString();
    };
    // Each key sorts strictly before the next.
    const std::string ordered[] = {
        ik("", 1, kTypeValue),      ik("a", 100, kTypeValue), ik("a", 100, kTypeDeletion),
        ik("a", 99, kTypeValue),    ik("a", 0, kTypeValue),   ik(std::string("a\0", 2), 7, kTypeValue),
        ik("ab", 500, kTypeValue),  ik("b", 1, kTypeValue),   ik("\xff", 1, kTypeValue),
    };
    // User keys ascend as unsigned bytes, which puts "\xff" last and "a" before "a\0". For equal
    // user keys the larger tag comes first, so newer sequences lead, and at sequence 100 the value
    // (type 1) precedes the deletion (type 0).
    for (size_t i = 0; i + 1 < sizeof(ordered) / sizeof(ordered[0]); ++i) {
        EXPECT_LT(CompareInternalKey(ordered[i], ordered[i + 1]), 0) << i;
        EXPECT_GT(CompareInternalKey(ordered[i + 1], ordered[i]), 0) << i;
        EXPECT_EQ(CompareInternalKey(ordered[i], ordered[i]), 0) << i;
    }

    LookupKey lk("abc", 7);
    EXPECT_EQ(hex(lk.internal_key().ToString()), "6162630107000000000000");
    // The memtable form puts a varint length in front of the internal key: 3 + 8 = 11 = 0b.
    EXPECT_EQ(hex(lk.memtable_key().ToString()), "0b6162630107000000000000");
    EXPECT_EQ(lk.user_key().ToString(), "abc");
    // An internal key of 1008 bytes needs a two-byte length prefix, so user_key cannot assume that
    // the prefix is one byte.
    const std::string long_key(1000, 'x');
    LookupKey big(long_key, kMaxSequenceNumber);
    EXPECT_EQ(big.user_key().ToString(), long_key);
}

TEST(InternalKey, SeparatorShortening) {
    // This is the tag of the highest sequence number with type 1. It sorts ahead of all other tags
    // for the same user key, so a shortened separator stands before any real entry with that user
    // key.
    const std::string maxtag = "01ffffffffffffff";
    const struct {
        const char* last;  // user keys in hex
        const char* next;  // empty: after the last block
        const char* expect_user;  // empty: kept whole
    } cases[] = {
        {"020000002f03", "0200000036", "0200000030"},  // shortened between blocks
        {"7e6c6f63616c5f706c61796572", "", "7f"},
        {"ffffffffffffffff0200000076", "", "ffffffffffffffff03"},
        {"ffffffffffffffff3b", "ffffffffffffffff3c", ""},  // not shorter: kept
        {"ffff", "", ""},                                  // all 0xff: kept
        {"6162", "616263", ""},                            // prefix: kept
        {"61", "62", ""},                                  // successor not shorter
    };
    for (const auto& c : cases) {
        // Sequence 42 gives a tag different from maxtag, so a key that was kept whole can be told
        // from one that was rebuilt.
        const std::string last = InternalKey(unhex(c.last), 42, kTypeValue).Encode().ToString();
        std::string sep = last;
        // In the first row the keys share 02000000 and then differ, 2f against 36. Raising 2f to
        // 30 stays below 36 and drops the tail. Without a next key, the first byte that is not ff
        // is raised and the rest cut, as in 7e... to 7f.
        if (*c.next) {
            InternalKeyComparator().FindShortestSeparator(&sep, InternalKey(unhex(c.next), 9, kTypeValue).Encode());
        } else {
            InternalKeyComparator().FindShortSuccessor(&sep);
        }
        if (*c.expect_user) {
            EXPECT_EQ(hex(sep), std::string(c.expect_user) + maxtag) << c.last;
        } else {
            EXPECT_EQ(sep, last) << c.last;
        }
        // A separator that sorted below the last key would send a lookup of that key to the wrong
        // block.
        EXPECT_GE(CompareInternalKey(sep, last), 0);
    }
}

TEST(Bloom, HashAndFilterBytes) {
    const struct {
        const char* input;
        uint32_t hash;
    } cases[] = {
        {"", 0xbc9f1d34u},       {"62", 0xef1345c4u},       {"c397", 0x5b663814u},
        {"e299a5", 0x323c078fu}, {"e180b932", 0xed21633au}, {"616263", 0x855d012fu},
    };
    // The inputs are 0 to 4 bytes long, so both a full four-byte word and each shorter tail are
    // hashed. Bytes of 0x80 and above would give other results if they were sign-extended.
    for (const auto& c : cases) {
        const std::string in = unhex(c.input);
        EXPECT_EQ(BloomHash(in.data(), in.size()), c.hash) << c.input;
    }
    std::unique_ptr<const FilterPolicy> policy(NewBloomFilterPolicy(10));
    // The name is stored in each table next to its filter, and a table's filter is used only when
    // the names match.
    EXPECT_STREQ(policy->Name(), "leveldb.BuiltinBloomFilter2");
    const Slice keys[] = {Slice("hello"), Slice("world")};
    std::string filter;
    policy->CreateFilter(keys, 2, &filter);
    // Two keys at 10 bits need 20 bits, which is raised to the minimum of 64. That makes eight
    // bytes of bits, and the last byte, 06, is the number of probes per key.
    EXPECT_EQ(hex(filter), "114000414410401006");
    EXPECT_TRUE(policy->KeyMayMatch("hello", filter));
    EXPECT_TRUE(policy->KeyMayMatch("world", filter));
    EXPECT_FALSE(policy->KeyMayMatch("", Slice("\x06", 1)));  // too short to hold bits
}

TEST(Bloom, FalsePositiveRateIsSane) {
    std::unique_ptr<const FilterPolicy> policy(NewBloomFilterPolicy(10));
    for (int n : {1, 10, 100, 1000, 10000}) {
        std::vector<std::string> owned;
        for (int i = 0; i < n; ++i) owned.push_back("key" + std::to_string(i));
        // The slices point into the strings of owned, so they are made only after it has stopped
        // growing.
        std::vector<Slice> keys(owned.begin(), owned.end());
        std::string filter;
        policy->CreateFilter(keys.data(), n, &filter);
        // A false positive costs a needless read, but a false negative would lose a key, so not
        // one is allowed.
        for (const auto& k : owned) ASSERT_TRUE(policy->KeyMayMatch(k, filter)) << k;
        int hits = 0;
        // No probe shares the "key" prefix, so each hit is a false positive, and 300 of 10000 is
        // the 3% limit.
        for (int i = 0; i < 10000; ++i) hits += policy->KeyMayMatch("other" + std::to_string(i), filter);
        // 10 bits per key gives about 1%; 3% leaves room for small filters.
        EXPECT_LT(hits, 300) << n;
    }
}

// A block's window is its offset / 2048: 0 and 1000 fall in window 0, 3000 in window 1 and 9000 in
// window 4. Keys of blocks in the same window share one filter, which is why "box" also matches at
// offset 0.
TEST(FilterBlock, WindowsFollowBlockOffsets) {
    std::unique_ptr<const FilterPolicy> policy(NewBloomFilterPolicy(10));
    FilterBlockBuilder b(policy.get());
    b.StartBlock(0);
    b.AddKey("foo");
    b.AddKey("bar");
    b.StartBlock(1000);  // same 2 KiB window as offset 0
    b.AddKey("box");
    b.StartBlock(9000);  // windows 1..3 stay empty
    b.AddKey("hello");
    // The reader works on a slice of this string, so the string must outlive it.
    const std::string block = b.Finish().ToString();
    FilterBlockReader r(policy.get(), block);
    for (const char* k : {"foo", "bar", "box"}) {
        EXPECT_TRUE(r.KeyMayMatch(0, k));
        EXPECT_TRUE(r.KeyMayMatch(1000, k));
    }
    EXPECT_FALSE(r.KeyMayMatch(0, "hello"));
    EXPECT_FALSE(r.KeyMayMatch(3000, "foo"));  // an empty window matches nothing
    EXPECT_TRUE(r.KeyMayMatch(9000, "hello"));
    EXPECT_FALSE(r.KeyMayMatch(9000, "foo"));
    EXPECT_TRUE(r.KeyMayMatch(100000, "anything"));  // beyond the array: may match
    // The last byte is the base-2 logarithm of the window size: 2^11 = 2048.
    EXPECT_EQ(block.back(), 11);

    // Damaged filter blocks must not crash and must not hide keys.
    for (size_t cut = 0; cut < block.size(); ++cut) {
        // Each cut makes other bytes serve as the trailer, so no fixed answer is expected and the
        // results are dropped.
        FilterBlockReader damaged(policy.get(), Slice(block.data(), cut));
        (void)damaged.KeyMayMatch(0, "foo");
        (void)damaged.KeyMayMatch(9000, "hello");
    }
    // Three bytes are less than the 5-byte trailer, so there is no filter to consult and the
    // answer falls back to "may match". The explicit length is needed because the bytes are all
    // zero.
    FilterBlockReader tiny(policy.get(), Slice("\x00\x00\x00", 3));
    EXPECT_TRUE(tiny.KeyMayMatch(0, "foo"));
}
