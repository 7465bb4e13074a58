#include "mcworld.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include "engine/output_paths.h"
#include "platform/platform.h"

#ifdef TESSELLON_HAVE_LIBZIP
#include <zip.h>
#endif

namespace fs = std::filesystem;

#ifndef TESSELLON_HAVE_LIBZIP

bool mcworldSupported() { return false; }
McworldResult unpackMcworld(const std::string&, const std::string&, uint64_t, std::string* error) {
    *error = "this build cannot read .mcworld files";
    return McworldResult::Refused;
}
bool packMcworld(const std::string&, const std::string&, std::string* error, std::vector<std::string>*) {
    *error = "this build cannot write .mcworld files";
    return false;
}

#else

namespace {

// A name inside the archive that stays inside the folder it is unpacked to.
bool safeEntryName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    if (name.size() > 1 && name[1] == ':') return false;  // a drive letter
    size_t start = 0;
    for (;;) {
        const size_t end = name.find_first_of("/\\", start);
        const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..") return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

std::string zipError(zip_t* z) { return z ? zip_strerror(z) : "unknown error"; }

}  // namespace

bool mcworldSupported() { return true; }

McworldResult unpackMcworld(const std::string& archive, const std::string& dir, uint64_t maxBytes,
                            std::string* error) {
    int code = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY, &code);
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        *error = archive + " is not a readable .mcworld file (" + zip_error_strerror(&e) + ")";
        zip_error_fini(&e);
        return McworldResult::NotArchive;
    }
    auto fail = [&](McworldResult result, const std::string& why) {
        *error = why;
        zip_close(z);
        return result;
    };
    uint64_t packed = 0;
    std::string sizeError;
    platform::fileSize(archive, &packed, &sizeError);
    // What this archive may inflate to: the smaller of the caller's cap and a
    // ratio no world reaches, so a small archive cannot fill the disk.
    const uint64_t slack = 16u << 20;
    const uint64_t limit = std::min<uint64_t>(maxBytes, packed * kMaxMcworldRatio + slack);
    const zip_int64_t n = zip_get_num_entries(z, 0);
    if (n < 0 || uint64_t(n) > kMaxMcworldEntries)
        return fail(McworldResult::Refused, archive + " holds more than " + std::to_string(kMaxMcworldEntries) +
                                                " entries, more than any world");
    // Every entry is judged before anything is written, so a hostile archive
    // leaves nothing behind.
    uint64_t total = 0;
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            return fail(McworldResult::NotArchive, "an entry of " + archive + " cannot be read: " + zipError(z));
        const std::string name = st.name;
        if (!safeEntryName(name))
            return fail(McworldResult::Refused,
                        archive + " holds the entry \"" + name + "\", which points outside the world folder");
        zip_uint8_t os = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(z, zip_uint64_t(i), 0, &os, &attributes) == 0 && os == ZIP_OPSYS_UNIX) {
            const unsigned mode = (attributes >> 16) & 0170000u;
            if (mode != 0 && mode != 0100000u && mode != 0040000u)
                return fail(McworldResult::Refused,
                            archive + " holds \"" + name + "\", a link or device rather than a file");
        }
        if (st.valid & ZIP_STAT_SIZE) total += st.size;
        if (total > maxBytes)
            return fail(McworldResult::Refused, archive + " would unpack to more than " +
                                                    std::to_string(maxBytes / (1024 * 1024)) +
                                                    " MB, more than any world this program trims");
        if (total > limit)
            return fail(McworldResult::Refused,
                        archive + " would unpack to more than " + std::to_string(kMaxMcworldRatio) +
                            " times its own size, which no world does; it is refused as a zip bomb");
    }
    std::vector<char> buffer(1 << 16);
    uint64_t written = 0;
    for (zip_int64_t i = 0; i < n; ++i) {
        const std::string name = zip_get_name(z, zip_uint64_t(i), 0);
        const fs::path target = fs::u8path(dir) / fs::u8path(name);
        std::error_code ec;
        if (!name.empty() && (name.back() == '/' || name.back() == '\\')) {
            fs::create_directories(target, ec);
            if (ec) return fail(McworldResult::WriteFailed, "cannot create " + target.u8string() + ": " + ec.message());
            continue;
        }
        fs::create_directories(target.parent_path(), ec);
        bool exists = false;
        std::string openError;
        std::unique_ptr<platform::WritableFile> out = platform::createNewFile(target.u8string(), &exists, &openError);
        if (!out && exists) return fail(McworldResult::Refused, archive + " holds \"" + name + "\" twice");
        if (!out) return fail(McworldResult::WriteFailed, "cannot unpack \"" + name + "\": " + openError);
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        if (!f) return fail(McworldResult::NotArchive, "cannot unpack \"" + name + "\": " + zipError(z));
        bool ok = true;
        for (;;) {
            const zip_int64_t got = zip_fread(f, buffer.data(), buffer.size());
            if (got < 0) {
                zip_fclose(f);
                return fail(McworldResult::NotArchive, "\"" + name + "\" in " + archive + " is damaged");
            }
            if (got == 0) break;
            written += uint64_t(got);
            // The sizes the archive states may lie; the bytes it inflates may not.
            if (written > limit) {
                zip_fclose(f);
                return fail(McworldResult::Refused, archive + " unpacks to more than it states");
            }
            if (!out->append(buffer.data(), size_t(got))) {
                ok = false;
                break;
            }
        }
        zip_fclose(f);
        // Stops at the first failed write: the rest would only fail the same way.
        if (!ok || !out->close()) {
            const bool full = platform::lastErrorKind() == platform::ErrorKind::DiskFull;
            return fail(McworldResult::WriteFailed,
                        full ? "the disk of the temporary folder " + dir + " is full: cannot unpack " + archive +
                                   "; set TMPDIR to a folder with room"
                             : "cannot write " + target.u8string() + " while unpacking " + archive);
        }
    }
    zip_close(z);
    return McworldResult::Ok;
}

bool packMcworld(const std::string& dir, const std::string& path, std::string* error,
                 std::vector<std::string>* leftOut) {
    const std::string partial = path + ".partial";
    std::error_code ec;
    // Made new (never through a link or over another file) before libzip fills
    // it; a stale one is replaced only when it is an archive a killed run left.
    {
        std::unique_ptr<platform::WritableFile> made = platform::createTemporary(
            partial, [](const std::string& p) { return beginsAsOurs(p, "PK"); }, error);
        if (!made) return false;
        made->close();
    }
    int code = 0;
    zip_t* z = zip_open(partial.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!z) {
        *error = "cannot create " + partial;
        fs::remove(fs::u8path(partial), ec);
        return false;
    }
    const fs::path root = fs::u8path(dir);
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        const fs::file_type type = it->symlink_status(typeEc).type();
        const std::string name = it->path().lexically_relative(root).generic_u8string();
        // The copy being packed already holds the world's own files in place of
        // the links that led to them; a link still standing leads elsewhere, and
        // what it leads to is no part of the world, so it stays out.
        if (type == fs::file_type::symlink && leftOut) {
            std::error_code linkEc;
            leftOut->push_back(name + " (a link to " + fs::read_symlink(it->path(), linkEc).u8string() + ")");
        }
        if (type != fs::file_type::regular) continue;
        zip_source_t* src = zip_source_file(z, it->path().u8string().c_str(), 0, -1);
        if (!src || zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8) < 0) {
            *error = "cannot add " + name + " to " + path + ": " + zipError(z);
            if (src) zip_source_free(src);
            zip_discard(z);
            fs::remove(fs::u8path(partial), ec);
            return false;
        }
    }
    if (ec) {
        *error = "cannot read " + dir + ": " + ec.message();
        zip_discard(z);
        fs::remove(fs::u8path(partial), ec);
        return false;
    }
    if (zip_close(z) != 0) {
        *error = "cannot write " + path + ": " + zipError(z);
        zip_discard(z);
        fs::remove(fs::u8path(partial), ec);
        return false;
    }
    // On the disk before it takes the name, so a crash never leaves half an
    // archive under it.
    if (!platform::syncFile(partial, error) || !platform::renameReplace(partial, path, error)) {
        fs::remove(fs::u8path(partial), ec);
        return false;
    }
    return platform::syncDirectory(platform::parentFolder(path), error);
}

#endif
