#include "mcworld.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include "engine/output_paths.h"
#include "engine/scratch_files.h"
#include "platform/platform.h"

#ifdef TESSELLON_HAVE_LIBZIP
#include <zip.h>
#endif

namespace fs = std::filesystem;

#ifndef TESSELLON_HAVE_LIBZIP

bool mcworldSupported() { return false; }
OutcomeKind unpackMcworld(const std::string&, const std::string&, uint64_t, std::string* error) {
    *error = "this build cannot read .mcworld files";
    return OutcomeKind::Refused;
}
bool packMcworld(const std::string&, platform::OutputFolder&, const std::string&, std::string* error,
                 std::vector<std::string>*) {
    *error = "this build cannot write .mcworld files";
    return false;
}
bool abandonedArchiveTemporary(const std::string&, const std::string&) { return false; }

#else

namespace {

// A name inside the archive that stays inside the folder it is unpacked to.
bool safeEntryName(const std::string& name) {
    // Both kinds of slash count on each platform, since a backslash also separates folders on
    // Windows.
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    if (name.size() > 1 && name[1] == ':') return false;  // a drive letter
    size_t start = 0;
    for (;;) {
        // Compares whole components, so "a..b" passes while "a/../b" splits into "a" and ".." and
        // is refused. A trailing slash leaves start at the end of the name, where substr gives an
        // empty last part, which is accepted.
        const size_t end = name.find_first_of("/\\", start);
        const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..") return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

std::string zipError(zip_t* z) { return z ? zip_strerror(z) : "unknown error"; }

// Every entry is judged before anything is written, so a hostile archive
// leaves nothing behind: its name, its kind, and the bytes all of them state.
OutcomeKind judgeEntries(zip_t* z, zip_int64_t n, const std::string& archive, uint64_t maxBytes, uint64_t limit,
                           std::string* error) {
    uint64_t total = 0;
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            *error = "an entry of " + archive + " cannot be read: " + zipError(z);
            return OutcomeKind::OpenFailed;
        }
        const std::string name = st.name;
        if (!safeEntryName(name)) {
            *error = archive + " holds the entry \"" + name + "\", which points outside the world folder";
            return OutcomeKind::Refused;
        }
        zip_uint8_t os = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(z, zip_uint64_t(i), 0, &os, &attributes) == 0 && os == ZIP_OPSYS_UNIX) {
            const unsigned mode = (attributes >> 16) & 0170000u;
            if (mode != 0 && mode != 0100000u && mode != 0040000u) {
                *error = archive + " holds \"" + name + "\", a link or device rather than a file";
                return OutcomeKind::Refused;
            }
        }
        if (st.valid & ZIP_STAT_SIZE) total += st.size;
        if (total > maxBytes) {
            *error = archive + " would unpack to more than " + std::to_string(maxBytes / (1024 * 1024)) +
                     " MB, more than any world this program trims";
            return OutcomeKind::Refused;
        }
        if (total > limit) {
            *error = archive + " would unpack to more than " + std::to_string(kMaxMcworldRatio) +
                     " times its own size, which no world does; it is refused as a zip bomb";
            return OutcomeKind::Refused;
        }
    }
    return OutcomeKind::Completed;
}

// What unpacking one entry into dir needs and keeps: the bytes written so far
// by all entries, which may never pass limit, and one buffer for them all.
struct unpacking {
    zip_t* z;
    const std::string& archive;
    const std::string& dir;
    uint64_t limit;
    uint64_t written = 0;
    std::vector<char> buffer = std::vector<char>(1 << 16);
};

// Inflates entry i of the archive into out; false with *error and *result set.
bool inflateEntry(unpacking& u, zip_int64_t i, const std::string& name, platform::WritableFile& out,
                  bool* writeFailed, OutcomeKind* result, std::string* error) {
    zip_file_t* f = zip_fopen_index(u.z, zip_uint64_t(i), 0);
    if (!f) {
        *error = "cannot unpack \"" + name + "\": " + zipError(u.z);
        *result = OutcomeKind::OpenFailed;
        return false;
    }
    for (;;) {
        const zip_int64_t got = zip_fread(f, u.buffer.data(), u.buffer.size());
        if (got < 0) {
            zip_fclose(f);
            *error = "\"" + name + "\" in " + u.archive + " is damaged";
            *result = OutcomeKind::OpenFailed;
            return false;
        }
        if (got == 0) break;
        u.written += uint64_t(got);
        // The sizes the archive states may lie; the bytes it inflates may not.
        if (u.written > u.limit) {
            zip_fclose(f);
            *error = u.archive + " unpacks to more than it states";
            *result = OutcomeKind::Refused;
            return false;
        }
        if (!out.append(u.buffer.data(), size_t(got))) {
            *writeFailed = true;
            break;
        }
    }
    zip_fclose(f);
    return true;
}

// Entry i as a folder or a new file under dir.
OutcomeKind unpackEntry(unpacking& u, zip_int64_t i, std::string* error) {
    const std::string name = zip_get_name(u.z, zip_uint64_t(i), 0);
    const fs::path target = fs::u8path(u.dir) / fs::u8path(name);
    std::error_code ec;
    if (!name.empty() && (name.back() == '/' || name.back() == '\\')) {
        fs::create_directories(target, ec);
        if (ec) *error = "cannot create " + target.u8string() + ": " + ec.message();
        return ec ? OutcomeKind::Failed : OutcomeKind::Completed;
    }
    fs::create_directories(target.parent_path(), ec);
    bool exists = false;
    std::string openError;
    std::unique_ptr<platform::WritableFile> out = platform::createNewFile(target.u8string(), &exists, &openError);
    if (!out) {
        *error = exists ? u.archive + " holds \"" + name + "\" twice" : "cannot unpack \"" + name + "\": " + openError;
        return exists ? OutcomeKind::Refused : OutcomeKind::Failed;
    }
    bool writeFailed = false;
    OutcomeKind result = OutcomeKind::Completed;
    if (!inflateEntry(u, i, name, *out, &writeFailed, &result, error)) return result;
    // Stops at the first failed write: the rest would only fail the same way.
    if (writeFailed || !out->close()) {
        const bool full = platform::lastErrorKind() == platform::ErrorKind::DiskFull;
        *error = full ? "the disk of the temporary folder " + u.dir + " is full: cannot unpack " + u.archive +
                            "; set TMPDIR to a folder with room"
                      : "cannot write " + target.u8string() + " while unpacking " + u.archive;
        return OutcomeKind::Failed;
    }
    return OutcomeKind::Completed;
}

}  // namespace

bool mcworldSupported() { return true; }

OutcomeKind unpackMcworld(const std::string& archive, const std::string& dir, uint64_t maxBytes,
                            std::string* error) {
    int code = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY, &code);
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        *error = archive + " is not a readable .mcworld file (" + zip_error_strerror(&e) + ")";
        zip_error_fini(&e);
        return OutcomeKind::OpenFailed;
    }
    uint64_t packed = 0;
    std::string sizeError;
    platform::fileSize(archive, &packed, &sizeError);
    // What this archive may inflate to: the smaller of the caller's cap and a
    // ratio no world reaches, so a small archive cannot fill the disk.
    const uint64_t slack = 16u << 20;
    const uint64_t limit = std::min<uint64_t>(maxBytes, packed * kMaxMcworldRatio + slack);
    const zip_int64_t n = zip_get_num_entries(z, 0);
    OutcomeKind result = OutcomeKind::Completed;
    if (n < 0 || uint64_t(n) > kMaxMcworldEntries) {
        *error = archive + " holds more than " + std::to_string(kMaxMcworldEntries) + " entries, more than any world";
        result = OutcomeKind::Refused;
    } else {
        result = judgeEntries(z, n, archive, maxBytes, limit, error);
    }
    unpacking u{z, archive, dir, limit};
    for (zip_int64_t i = 0; result == OutcomeKind::Completed && i < n; ++i) result = unpackEntry(u, i, error);
    zip_close(z);
    return result;
}

namespace {

constexpr const char* kTemporaryMark = ".tessellon-";
constexpr const char* kTemporaryEnd = ".partial";
constexpr const char* kZipStart = "PK\x03\x04";

// libzip writes the archive through this source into a file we made inside the
// output's folder, so there is no temporary file of libzip's own anywhere.
// Writes are gathered into large ones; the headers libzip fills in afterwards
// arrive as writes at earlier offsets.
struct ZipSink {
    platform::PositionedFile* file = nullptr;
    uint64_t pos = 0, size = 0, bufAt = 0;
    std::string buf;
    zip_error_t error;

    bool flush() {
        if (buf.empty()) return true;
        const bool ok = file->write(bufAt, buf.data(), buf.size());
        buf.clear();
        if (!ok) zip_error_set(&error, ZIP_ER_WRITE, 0);
        return ok;
    }
};

zip_int64_t zipSink(void* state, void* data, zip_uint64_t len, zip_source_cmd_t cmd) {
    ZipSink& s = *static_cast<ZipSink*>(state);
    switch (cmd) {
        case ZIP_SOURCE_OPEN:
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE:
        case ZIP_SOURCE_REMOVE:
        case ZIP_SOURCE_READ:  // the archive is always new: nothing to read back
        case ZIP_SOURCE_TELL:
        case ZIP_SOURCE_SEEK: return 0;
        case ZIP_SOURCE_STAT: {
            if (len < sizeof(zip_stat_t)) return -1;
            zip_stat_t* st = static_cast<zip_stat_t*>(data);
            zip_stat_init(st);
            st->size = 0;
            st->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&s.error, data, len);
        case ZIP_SOURCE_BEGIN_WRITE:
            s.pos = s.size = s.bufAt = 0;
            s.buf.clear();
            return 0;
        case ZIP_SOURCE_WRITE: {
            if (!s.buf.empty() && s.pos != s.bufAt + s.buf.size() && !s.flush()) return -1;
            if (s.buf.empty()) s.bufAt = s.pos;
            s.buf.append(static_cast<const char*>(data), size_t(len));
            s.pos += len;
            s.size = std::max(s.size, s.pos);
            if (s.buf.size() >= (1u << 20) && !s.flush()) return -1;
            return zip_int64_t(len);
        }
        case ZIP_SOURCE_SEEK_WRITE: {
            const zip_int64_t at = zip_source_seek_compute_offset(s.pos, s.size, data, len, &s.error);
            if (at < 0) return -1;
            s.pos = uint64_t(at);
            return 0;
        }
        case ZIP_SOURCE_TELL_WRITE: return zip_int64_t(s.pos);
        case ZIP_SOURCE_COMMIT_WRITE: return s.flush() ? 0 : -1;
        case ZIP_SOURCE_ROLLBACK_WRITE: s.buf.clear(); return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(
                ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_SUPPORTS, ZIP_SOURCE_BEGIN_WRITE, ZIP_SOURCE_COMMIT_WRITE,
                ZIP_SOURCE_ROLLBACK_WRITE, ZIP_SOURCE_WRITE, ZIP_SOURCE_SEEK_WRITE, ZIP_SOURCE_TELL_WRITE,
                ZIP_SOURCE_REMOVE, -1);
        default: zip_error_set(&s.error, ZIP_ER_OPNOTSUPP, 0); return -1;
    }
}

// The temporaries of killed runs for name: our exact name, made here by a
// process that no longer runs, this user's, a plain file holding only the start
// of an archive.
void removeLeftoverTemporaries(platform::OutputFolder& folder, const std::string& name) {
    std::vector<std::string> names;
    if (!folder.list(&names, nullptr)) return;
    for (const std::string& candidate : names) {
        if (!abandonedArchiveTemporary(name, candidate)) continue;
        platform::PathInfo info;
        if (!folder.info(candidate, &info, nullptr) || info.kind != platform::PathKind::Regular || info.links != 1 ||
            !folder.ownedBySelf(candidate))
            continue;
        std::unique_ptr<platform::RandomAccessFile> f = folder.openRead(candidate, nullptr);
        if (!f || !platform::beginsWith(*f, kZipStart)) continue;
        f.reset();
        folder.remove(candidate, nullptr);
    }
}

}  // namespace

bool abandonedArchiveTemporary(const std::string& name, const std::string& candidate) {
    const std::string tail = kTemporaryEnd;
    if (candidate.size() <= tail.size() || candidate.compare(candidate.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    return abandonedName(candidate.substr(0, candidate.size() - tail.size()), name + kTemporaryMark);
}

bool packMcworld(const std::string& dir, platform::OutputFolder& folder, const std::string& name,
                 std::string* error, std::vector<std::string>* leftOut) {
    removeLeftoverTemporaries(folder, name);
    const std::string tmp = ownedName(name + kTemporaryMark) + kTemporaryEnd;
    const std::string shown = folder.path() + "/" + name;
    bool exists = false;
    std::unique_ptr<platform::PositionedFile> file = folder.createNewPositioned(tmp, &exists, error);
    if (!file) return false;
    auto failed = [&](const std::string& why) {
        *error = why;
        file.reset();
        folder.remove(tmp, nullptr);
        return false;
    };
    ZipSink sink;
    sink.file = file.get();
    zip_error_init(&sink.error);
    struct ErrorEnd {
        zip_error_t* e;
        ~ErrorEnd() { zip_error_fini(e); }
    } errorEnd{&sink.error};
    zip_error_t openError;
    zip_error_init(&openError);
    zip_source_t* source = zip_source_function_create(zipSink, &sink, &openError);
    zip_t* z = source ? zip_open_from_source(source, ZIP_CREATE | ZIP_TRUNCATE, &openError) : nullptr;
    const std::string openWhy = zip_error_strerror(&openError);
    zip_error_fini(&openError);
    if (!z) {
        if (source) zip_source_free(source);
        return failed("cannot create " + shown + ": " + openWhy);
    }
    const fs::path root = fs::u8path(dir);
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        const fs::file_type type = it->symlink_status(typeEc).type();
        const std::string entry = it->path().lexically_relative(root).generic_u8string();
        // The copy being packed already holds the world's own files in place of
        // the links that led to them; a link still standing leads elsewhere, and
        // what it leads to is no part of the world, so it stays out.
        if (type == fs::file_type::symlink && leftOut) {
            std::error_code linkEc;
            leftOut->push_back(entry + " (a link to " + fs::read_symlink(it->path(), linkEc).u8string() + ")");
        }
        if (type != fs::file_type::regular) continue;
        zip_source_t* src = zip_source_file(z, it->path().u8string().c_str(), 0, -1);
        if (!src || zip_file_add(z, entry.c_str(), src, ZIP_FL_ENC_UTF_8) < 0) {
            const std::string why = "cannot add " + entry + " to " + shown + ": " + zipError(z);
            if (src) zip_source_free(src);
            zip_discard(z);
            return failed(why);
        }
    }
    if (ec) {
        zip_discard(z);
        return failed("cannot read " + dir + ": " + ec.message());
    }
    if (zip_close(z) != 0) {
        const bool full = platform::lastErrorKind() == platform::ErrorKind::DiskFull;
        const std::string why =
            full ? "the disk is full: cannot write " + shown : "cannot write " + shown + ": " + zipError(z);
        zip_discard(z);
        return failed(why);
    }
    // On the disk before it takes the name, and the name on the disk before the
    // run says the archive is there.
    if (!file->sync() || !file->close()) {
        const bool full = platform::lastErrorKind() == platform::ErrorKind::DiskFull;
        return failed(full ? "the disk is full: cannot write " + shown : "cannot write " + shown);
    }
    file.reset();
    if (!folder.rename(tmp, name, error)) {
        folder.remove(tmp, nullptr);
        return false;
    }
    return folder.sync(error);
}

#endif
