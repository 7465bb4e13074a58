#include "mcworld.h"

#include <filesystem>
#include <fstream>
#include <vector>

#ifdef TESSELLON_HAVE_LIBZIP
#include <zip.h>
#endif

namespace fs = std::filesystem;

#ifndef TESSELLON_HAVE_LIBZIP

bool mcworldSupported() { return false; }
bool unpackMcworld(const std::string&, const std::string&, uint64_t, std::string* error) {
    *error = "this build cannot read .mcworld files";
    return false;
}
bool packMcworld(const std::string&, const std::string&, std::string* error) {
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

bool unpackMcworld(const std::string& archive, const std::string& dir, uint64_t maxBytes, std::string* error) {
    int code = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY, &code);
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        *error = archive + " is not a readable .mcworld file (" + zip_error_strerror(&e) + ")";
        zip_error_fini(&e);
        return false;
    }
    const zip_int64_t n = zip_get_num_entries(z, 0);
    // Every entry is judged before anything is written, so a hostile archive
    // leaves nothing behind.
    uint64_t total = 0;
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            *error = "an entry of " + archive + " cannot be read: " + zipError(z);
            zip_close(z);
            return false;
        }
        const std::string name = st.name;
        if (!safeEntryName(name)) {
            *error = archive + " holds the entry \"" + name + "\", which points outside the world folder";
            zip_close(z);
            return false;
        }
        zip_uint8_t os = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(z, zip_uint64_t(i), 0, &os, &attributes) == 0 && os == ZIP_OPSYS_UNIX) {
            const unsigned mode = (attributes >> 16) & 0170000u;
            if (mode != 0 && mode != 0100000u && mode != 0040000u) {
                *error = archive + " holds \"" + name + "\", a link or device rather than a file";
                zip_close(z);
                return false;
            }
        }
        if (st.valid & ZIP_STAT_SIZE) total += st.size;
        if (total > maxBytes) {
            *error = archive + " would unpack to more than " + std::to_string(maxBytes / (1024 * 1024)) +
                     " MB, more than any world this program trims";
            zip_close(z);
            return false;
        }
    }
    std::vector<char> buffer(1 << 16);
    uint64_t written = 0;
    for (zip_int64_t i = 0; i < n; ++i) {
        const std::string name = zip_get_name(z, zip_uint64_t(i), 0);
        const fs::path target = fs::u8path(dir) / fs::u8path(name);
        std::error_code ec;
        if (!name.empty() && (name.back() == '/' || name.back() == '\\')) {
            fs::create_directories(target, ec);
            if (ec) {
                *error = "cannot create " + target.u8string() + ": " + ec.message();
                zip_close(z);
                return false;
            }
            continue;
        }
        fs::create_directories(target.parent_path(), ec);
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        if (!f || !out) {
            *error = "cannot unpack \"" + name + "\": " + (f ? "cannot write " + target.u8string() : zipError(z));
            if (f) zip_fclose(f);
            zip_close(z);
            return false;
        }
        for (;;) {
            const zip_int64_t got = zip_fread(f, buffer.data(), buffer.size());
            if (got < 0) {
                *error = "\"" + name + "\" in " + archive + " is damaged";
                zip_fclose(f);
                zip_close(z);
                return false;
            }
            if (got == 0) break;
            written += uint64_t(got);
            // The sizes the archive states may lie; the bytes it inflates may not.
            if (written > maxBytes) {
                *error = archive + " unpacks to more than it states";
                zip_fclose(f);
                zip_close(z);
                return false;
            }
            out.write(buffer.data(), got);
        }
        zip_fclose(f);
        out.close();
        if (!out) {
            *error = "cannot write " + target.u8string() + " (is the disk full?)";
            zip_close(z);
            return false;
        }
    }
    zip_close(z);
    return true;
}

bool packMcworld(const std::string& dir, const std::string& path, std::string* error) {
    const std::string partial = path + ".partial";
    std::error_code ec;
    fs::remove(fs::u8path(partial), ec);
    int code = 0;
    zip_t* z = zip_open(partial.c_str(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!z) {
        *error = "cannot create " + partial;
        return false;
    }
    const fs::path root = fs::u8path(dir);
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string name = it->path().lexically_relative(root).generic_u8string();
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
    fs::rename(fs::u8path(partial), fs::u8path(path), ec);
    if (ec) {
        *error = "cannot move " + partial + " to " + path + ": " + ec.message();
        return false;
    }
    return true;
}

#endif
