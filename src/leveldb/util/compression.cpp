/*
 * Compresses blocks to deflate, zlib or Snappy bytes and back, appending when it compresses and
 * replacing the output when it decompresses. With libdeflate compiled in, Deflate and Inflate try
 * it first and go to zlib when its codec object cannot be allocated; Deflate also does so for
 * level 0 or when libdeflate produces nothing. The inflated size is not known beforehand, so both
 * inflate paths start from a per-thread guess, enlarge the buffer while it is too small, and
 * record the final size for the next call. The guess and the codec objects are thread-local, which
 * is why no locks are taken.
 */
#include "util/compression.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>

#ifdef TESSELLON_HAVE_LIBDEFLATE
#include <libdeflate.h>
#endif
#ifdef TESSELLON_HAVE_SNAPPY
#include <snappy.h>
#endif

namespace leveldb {
namespace compression {
namespace {

// Level 0 passes through unchanged, a negative level becomes 6 and anything above 9 becomes 9, so
// both libraries get a level they accept.
int effectiveLevel(int level) {
    if (level < 0) return 6;  // zlib's default
    return std::min(level, 9);
}

// Game blocks inflate to 160-240 KiB; guessing from the previous block on this
// thread avoids regrowing the output for almost every block.
thread_local size_t t_inflate_hint = 256 * 1024;

// Takes the larger of the thread's hint and four times the input: with a 256 KiB hint, 100 KiB of
// input gives 400 KiB and 10 KiB gives 256 KiB. The SIZE_MAX / 4 test keeps the multiplication
// from wrapping. max_output is applied last, so it wins even over the 4096 floor.
size_t initialGuess(size_t length, size_t max_output) {
    size_t guess = std::max(t_inflate_hint, length > SIZE_MAX / 4 ? SIZE_MAX : length * 4);
    guess = std::max<size_t>(guess, 4096);
    return std::min(guess, max_output);
}

// A 200 KiB block leaves a hint of 250 KiB. The hint follows the latest block alone, so it shrinks
// as well as grows.
void rememberSize(size_t n) {
    // Round up so a slightly larger next block still fits.
    t_inflate_hint = std::max<size_t>(4096, n + n / 4);
}

#ifdef TESSELLON_HAVE_LIBDEFLATE
// Owns one compressor and one decompressor per thread, allocated on first use and freed when the
// thread ends. A libdeflate object must not be used by two threads at once.
struct DeflateCodecs {
    libdeflate_decompressor* d = nullptr;
    libdeflate_compressor* c = nullptr;
    int c_level = -1;
    ~DeflateCodecs() {
        if (d) libdeflate_free_decompressor(d);
        if (c) libdeflate_free_compressor(c);
    }
    libdeflate_decompressor* decompressor() {
        if (!d) d = libdeflate_alloc_decompressor();
        return d;
    }
    libdeflate_compressor* compressor(int level) {
        // libdeflate fixes the level at allocation, so another level needs a new object. A thread
        // that alternates levels pays for an allocation on each switch.
        if (c && c_level != level) {
            libdeflate_free_compressor(c);
            c = nullptr;
        }
        if (!c) {
            c = libdeflate_alloc_compressor(level);
            c_level = level;
        }
        return c;
    }
};
thread_local DeflateCodecs t_codecs;
#endif

void zlibDeflate(const char* input, size_t length, int level, bool zlib_wrapper, std::string* output) {
    z_stream s;
    std::memset(&s, 0, sizeof(s));
    // The sign of the window size picks the format: 15 adds the zlib header and checksum, -15
    // writes raw deflate.
    if (deflateInit2(&s, level, Z_DEFLATED, zlib_wrapper ? 15 : -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        output->append(input, length);  // cannot happen short of memory exhaustion
        return;
    }
    const size_t base = output->size();
    // The bound covers the worst case, so a single deflate call with Z_FINISH has room to complete
    // the stream.
    const uLong bound = deflateBound(&s, static_cast<uLong>(length));
    output->resize(base + bound);
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input));
    s.avail_in = static_cast<uInt>(length);
    s.next_out = reinterpret_cast<Bytef*>(&(*output)[base]);
    s.avail_out = static_cast<uInt>(bound);
    deflate(&s, Z_FINISH);
    // total_out counts this stream alone; base keeps the bytes that output held before.
    output->resize(base + s.total_out);
    deflateEnd(&s);
}

}  // namespace

void Deflate(const char* input, size_t length, int level, bool zlib_wrapper, std::string* output) {
    level = effectiveLevel(level);
#ifdef TESSELLON_HAVE_LIBDEFLATE
    // libdeflate writes standard deflate streams at a similar ratio in a fraction
    // of zlib's time, which is what lets a full compaction keep up.
    if (libdeflate_compressor* c = t_codecs.compressor(std::max(level, 1))) {
        // Level 0 means stored blocks and is left to zlib; the compressor above was requested with
        // at least level 1.
        if (level > 0) {
            const size_t base = output->size();
            const size_t bound = zlib_wrapper ? libdeflate_zlib_compress_bound(c, length)
                                              : libdeflate_deflate_compress_bound(c, length);
            output->resize(base + bound);
            char* out = &(*output)[base];
            const size_t n = zlib_wrapper ? libdeflate_zlib_compress(c, input, length, out, bound)
                                          : libdeflate_deflate_compress(c, input, length, out, bound);
            if (n != 0) {
                output->resize(base + n);
                return;
            }
            // Drops the unused space so that zlib appends directly after the caller's earlier
            // bytes.
            output->resize(base);
        }
    }
#endif
    zlibDeflate(input, length, level, zlib_wrapper, output);
}

bool InflateWithZlib(const char* input, size_t length, bool zlib_wrapper, size_t max_output, std::string* output) {
    // zlib counts its input in 32 bits; a longer input would be cut by the cast below.
    if (length > UINT_MAX) return false;
    z_stream s;
    std::memset(&s, 0, sizeof(s));
    if (inflateInit2(&s, zlib_wrapper ? 15 : -15) != Z_OK) return false;
    size_t cap = initialGuess(length, max_output);
    if (output->size() < cap) output->resize(cap);
    else cap = output->size();
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input));
    s.avail_in = static_cast<uInt>(length);
    size_t produced = 0;
    bool ok = false;
    for (;;) {
        // avail_out is 32 bits too, so a very large buffer is filled over several rounds.
        const size_t room = std::min<size_t>(cap - produced, UINT_MAX);
        s.next_out = reinterpret_cast<Bytef*>(&(*output)[produced]);
        s.avail_out = static_cast<uInt>(room);
        const int r = inflate(&s, Z_NO_FLUSH);
        produced += room - s.avail_out;
        if (r == Z_STREAM_END) {
            ok = true;
            break;
        }
        if (r != Z_OK && r != Z_BUF_ERROR) break;  // data or memory error
        // Space left over without a stream end means inflate used up the input: the stream is
        // truncated.
        if (s.avail_out != 0) break;               // input ran out mid-stream
        if (produced == cap) {
            if (cap >= max_output) break;
            // Comparing with half the limit first avoids overflow and overshoot: at a 256 MiB
            // limit, 200 MiB grows to 256 MiB, not 400. Decoding then resumes at produced.
            cap = cap > max_output / 2 ? max_output : cap * 2;
            output->resize(cap);
        }
    }
    inflateEnd(&s);
    if (!ok) {
        output->clear();
        return false;
    }
    output->resize(produced);
    rememberSize(produced);
    return true;
}

bool Inflate(const char* input, size_t length, bool zlib_wrapper, size_t max_output, std::string* output) {
#ifdef TESSELLON_HAVE_LIBDEFLATE
    libdeflate_decompressor* d = t_codecs.decompressor();
    if (d != nullptr) {
        size_t cap = initialGuess(length, max_output);
        if (output->size() < cap) output->resize(cap);
        else cap = output->size();
        for (;;) {
            // Because actual is passed, libdeflate accepts output shorter than cap; with a null
            // pointer it would demand an exact fit.
            size_t actual = 0;
            const libdeflate_result r =
                zlib_wrapper ? libdeflate_zlib_decompress(d, input, length, &(*output)[0], cap, &actual)
                             : libdeflate_deflate_decompress(d, input, length, &(*output)[0], cap, &actual);
            if (r == LIBDEFLATE_SUCCESS) {
                output->resize(actual);
                rememberSize(actual);
                return true;
            }
            if (r != LIBDEFLATE_INSUFFICIENT_SPACE || cap >= max_output) {
                output->clear();
                return false;
            }
            // libdeflate cannot resume, so each retry decodes from the start. Growing fourfold,
            // 256 KiB to 1 MiB to 4 MiB, keeps the retries few.
            cap = cap > max_output / 4 ? max_output : cap * 4;
            output->resize(cap);
        }
    }
#endif
    return InflateWithZlib(input, length, zlib_wrapper, max_output, output);
}

bool SnappyAvailable() {
#ifdef TESSELLON_HAVE_SNAPPY
    return true;
#else
    return false;
#endif
}

void SnappyCompress(const char* input, size_t length, std::string* output) {
#ifdef TESSELLON_HAVE_SNAPPY
    // snappy::Compress overwrites its target, so a temporary is needed to append.
    std::string tmp;
    snappy::Compress(input, length, &tmp);
    output->append(tmp);
#else
    output->append(input, length);  // never chosen: the caller checks SnappyAvailable()
#endif
}

bool SnappyUncompress(const char* input, size_t length, size_t max_output, std::string* output) {
#ifdef TESSELLON_HAVE_SNAPPY
    size_t n = 0;
    // The length is read from the input's own header, so an oversized claim is refused before
    // anything is allocated.
    if (!snappy::GetUncompressedLength(input, length, &n) || n > max_output) return false;
    output->resize(n);
    if (!snappy::RawUncompress(input, length, &(*output)[0])) {
        output->clear();
        return false;
    }
    return true;
#else
    (void)input;
    (void)length;
    (void)max_output;
    (void)output;
    return false;
#endif
}

}  // namespace compression
}  // namespace leveldb
