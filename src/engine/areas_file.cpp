/*
 * Turns keep-areas JSON into an areasFile and back, and merges a loaded file into the values of a
 * trim. On the way in, loadAreasFile vets the path and size, parseDocument vets the text before
 * building it, and parseAreasJson checks each field, stopping at the first error. On the way out,
 * areasJson builds an ordered document and jsonText lays it out for reading. The layout and
 * setPathMember also serve documents whose strings may not be valid UTF-8.
 */
#include "engine/areas_file.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/platform.h"

namespace {

using json = nlohmann::json;

// The position is the dimension number that indexes present, margin and areas throughout, so the
// order must not change.
const char* const kDimensionKeys[3] = {"overworld", "nether", "end"};
// areasJson writes this and parseAreasJson demands it exactly; changing it makes files already
// saved unreadable.
const char* const kFormat = "tessellon-keep-areas";
constexpr int64_t kVersion = 1;
// Far deeper than this document goes; a reader is never led further.
constexpr int kMaxDepth = 32;

// JSON text is UTF-8 as a whole; names end up in reports and other JSON, where
// text that is not would make those unreadable. Writing a string strictly is the
// library's own UTF-8 check (overlong forms and surrogates included), and text
// that is not UTF-8 is the only thing it throws for.
bool isUtf8(const std::string& text) {
    try {
        (void)json(text).dump();
        return true;
    } catch (const json::type_error&) {
        return false;
    }
}

// Reads a document through once before it is built, for what the parser itself
// lets pass: a member name given twice (readers disagree on which one wins, so
// such a document is refused rather than guessed at) and nesting far deeper than
// this format goes. Stops at the first of them, or at the first syntax error.
class DocumentCheck : public nlohmann::json_sax<json> {
public:
    // Filled just before a callback returns false, which is what makes sax_parse stop;
    // parseDocument passes it on.
    std::string why;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override {
        // Each open object or list has one set here, so the size of names_ is the current depth
        // and its back holds the names of the innermost object.
        names_.emplace_back();
        return deeper();
    }
    bool key(string_t& name) override {
        // Names are compared within one object only: two areas may each have a "name", one area
        // may not have two.
        if (names_.back().insert(name).second) return true;
        why = "the member \"" + name + "\" given twice";
        return false;
    }
    bool end_object() override {
        names_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        names_.emplace_back();  // no names, only the depth
        return deeper();
    }
    bool end_array() override {
        names_.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        why = "the first error is at byte " + std::to_string(position);
        return false;
    }

private:
    bool deeper() {
        // The new level is already counted: 32 open levels pass, the 33rd is refused.
        if (names_.size() <= size_t(kMaxDepth)) return true;
        why = "nesting too deep";
        return false;
    }

    std::vector<std::set<std::string>> names_;  // of each object or list open at the moment
};

// The document, or false with *why.
bool parseDocument(const std::string& text, json* doc, std::string* why) {
    // Comes first because a repeated member's name is copied into *why, which must itself be
    // readable text.
    if (!isUtf8(text)) {
        *why = "it holds text that is not valid UTF-8";
        return false;
    }
    DocumentCheck check;
    if (!json::sax_parse(text, &check)) {
        *why = check.why;
        return false;
    }
    *doc = json::parse(text, nullptr, false);
    return !doc->is_discarded();
}

// A number without a fraction that fits 64 bits; anything past that is no
// coordinate either.
bool wholeNumber(const json& v, int64_t* out) {
    // The parser stores numbers without a sign as unsigned and negative ones as signed, and
    // is_number_integer is true for both, so unsigned has to be asked first.
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        // 9223372036854775808 would turn negative in the cast below, so it is refused. A number
        // such as 5.0 is stored as a float and fails the integer test further down.
        if (u > uint64_t(INT64_MAX)) return false;
        *out = int64_t(u);
        return true;
    }
    if (!v.is_number_integer()) return false;
    *out = v.get<int64_t>();
    return true;
}

// A missing member and one of the wrong type give the same message, which where opens, as in: Area
// 2 of "nether" needs "x1" as a whole number of blocks.
bool wholeMember(const json& object, const char* name, const std::string& where, int64_t* out, std::string* error) {
    const auto it = object.find(name);
    if (it == object.end() || !wholeNumber(*it, out)) {
        *error = where + " needs \"" + name + "\" as a whole number of blocks.";
        return false;
    }
    return true;
}

}  // namespace

// *out is written only once the whole document has passed, so a failure leaves the caller's value
// as it was and explains itself in *error.
bool parseAreasJson(const std::string& text, areasFile* out, std::string* error) {
    json doc;
    std::string why;
    if (!parseDocument(text, &doc, &why)) {
        *error = "The areas file is not valid JSON: " + why + ".";
        return false;
    }
    // A list or a bare number at the top gets end() here and so ends in the "not a keep-areas
    // file" message.
    const auto format = doc.is_object() ? doc.find("format") : doc.end();
    if (format == doc.end() || !format->is_string() || format->get_ref<const std::string&>() != kFormat) {
        *error = std::string("The file is not a keep-areas file (its \"format\" must be \"") + kFormat + "\").";
        return false;
    }
    const auto version = doc.find("version");
    int64_t versionNumber = 0;
    if (version == doc.end() || !wholeNumber(*version, &versionNumber) || versionNumber != kVersion) {
        *error = "The areas file has a version this program does not read (it reads version 1).";
        return false;
    }
    areasFile result;
    // Optional: a world that is missing or not a string is passed over without an error.
    const auto world = doc.find("world");
    if (world != doc.end() && world->is_string()) result.world = world->get<std::string>();
    for (int d = 0; d < 3; ++d) {
        const auto dim = doc.find(kDimensionKeys[d]);
        // A dimension that is missing or null stays not present, and mergeAreasFile then leaves
        // that dimension's values alone.
        if (dim == doc.end() || dim->is_null()) continue;
        const std::string where = std::string("\"") + kDimensionKeys[d] + "\"";
        if (!dim->is_object()) {
            *error = "The areas file's " + where + " must be an object.";
            return false;
        }
        // Set even for an empty object: such a dimension counts as given, and merging it replaces
        // the areas there with none.
        result.present[d] = true;
        const auto margin = dim->find("margin");
        if (margin != dim->end()) {
            int64_t chunks = 0;
            if (!wholeNumber(*margin, &chunks)) {
                *error = "The margin of " + where + " must be a whole number of chunks.";
                return false;
            }
            // Checked while still 64 bits wide; narrowing first could turn a huge margin into an
            // acceptable one. An empty text from checkMargin means accepted.
            const std::string bad = checkMargin(chunks);
            if (!bad.empty()) {
                *error = bad;
                return false;
            }
            result.margin[d] = int32_t(chunks);
        }
        const auto areas = dim->find("areas");
        if (areas == dim->end()) continue;
        if (!areas->is_array()) {
            *error = "The areas of " + where + " must be a list.";
            return false;
        }
        // Refused before a single area is read, so an overlong list costs no further work.
        if (areas->size() > kMaxKeepAreas) {
            *error = "The areas file's " + where + " lists " + std::to_string(areas->size()) +
                     " areas; a trim keeps at most " + std::to_string(kMaxKeepAreas) + " per dimension.";
            return false;
        }
        for (size_t i = 0; i < areas->size(); ++i) {
            const json& item = (*areas)[i];
            // Areas are counted from 1 in messages: i = 0 in the nether reads as Area 1 of
            // "nether".
            const std::string at = "Area " + std::to_string(i + 1) + " of " + where;
            if (!item.is_object()) {
                *error = at + " must be an object.";
                return false;
            }
            keepArea a;
            const auto name = item.find("name");
            if (name != item.end()) {
                if (!name->is_string()) {
                    *error = at + " has a name that is not text.";
                    return false;
                }
                a.name = name->get<std::string>();
            }
            const auto shape = item.find("shape");
            // A missing shape, or one that is not text, becomes the empty string and falls through
            // to the last branch's message.
            const std::string kind = shape != item.end() && shape->is_string() ? shape->get<std::string>() : "";
            if (kind == "rectangle") {
                a.kind = keepArea::shape::rectangle;
                // The chain stops at the first bad member, and wholeMember has already set *error
                // for it.
                if (!wholeMember(item, "x1", at, &a.x1, error) || !wholeMember(item, "z1", at, &a.z1, error) ||
                    !wholeMember(item, "x2", at, &a.x2, error) || !wholeMember(item, "z2", at, &a.z2, error))
                    return false;
            } else if (kind == "circle") {
                a.kind = keepArea::shape::circle;
                if (!wholeMember(item, "x", at, &a.x, error) || !wholeMember(item, "z", at, &a.z, error) ||
                    !wholeMember(item, "radius", at, &a.radius, error))
                    return false;
            } else {
                *error = at + " needs \"shape\": \"rectangle\" or \"circle\".";
                return false;
            }
            // Runs once all members are in place, as it judges the area as a whole; an empty text
            // means accepted.
            const std::string bad = checkArea(a);
            if (!bad.empty()) {
                *error = bad;
                return false;
            }
            result.areas[d].push_back(std::move(a));
        }
    }
    *out = std::move(result);
    return true;
}

// The ordered type keeps members as inserted, so name and shape come first in the file. Only the
// members of the area's own shape are written, the same ones parseAreasJson asks for.
nlohmann::ordered_json keepAreaJson(const keepArea& a) {
    nlohmann::ordered_json o;
    o["name"] = a.name;
    if (a.kind == keepArea::shape::circle) {
        o["shape"] = "circle";
        o["x"] = a.x;
        o["z"] = a.z;
        o["radius"] = a.radius;
    } else {
        o["shape"] = "rectangle";
        o["x1"] = a.x1;
        o["z1"] = a.z1;
        o["x2"] = a.x2;
        o["z2"] = a.z2;
    }
    return o;
}

namespace {

using orderedJson = nlohmann::ordered_json;

// With the replace handler, bytes that are not UTF-8 come out as U+FFFD; the default handler would
// throw. It also writes member names, and empty lists as [].
std::string scalarText(const orderedJson& value) {
    return value.dump(-1, ' ', false, orderedJson::error_handler_t::replace);
}

// An object of plain values (a keep area, a set of counts, an empty list) reads
// best on one line.
bool oneLine(const orderedJson& value) {
    // A list with anything in it never goes on one line, not even [1, 2], and neither does an
    // object that holds one.
    if (!value.is_object()) return value.is_primitive() || value.empty();
    for (const auto& member : value)
        if (!member.is_primitive() && !member.empty()) return false;
    return true;
}

// Appends value at the end of *out, with no newline after it. indent is the column of the line the
// value starts on, so members go two columns further in and the closing bracket returns to it:
// {"a": [1]} at 0 puts "a" at column 2, the 1 at column 4 and the last brace at column 0.
void layOut(const orderedJson& value, int indent, std::string* out) {
    if (value.is_object() && oneLine(value)) {
        *out += '{';
        bool first = true;
        for (const auto& [name, member] : value.items()) {
            *out += (first ? "" : ", ") + scalarText(name) + ": " + scalarText(member);
            first = false;
        }
        *out += '}';
        return;
    }
    if (value.is_primitive()) {
        *out += scalarText(value);
        return;
    }
    if (value.empty()) {
        *out += value.is_array() ? "[]" : "{}";
        return;
    }
    const std::string inner(size_t(indent + 2), ' ');
    *out += value.is_array() ? "[" : "{";
    bool first = true;
    for (const auto& [name, member] : value.items()) {
        *out += (first ? "\n" : ",\n") + inner;
        // For a list, items() gives the positions as names, which must not be written.
        if (value.is_object()) *out += scalarText(name) + ": ";
        layOut(member, indent + 2, out);
        first = false;
    }
    *out += "\n" + std::string(size_t(indent), ' ') + (value.is_array() ? "]" : "}");
}

}  // namespace

namespace {

// The length of the valid UTF-8 sequence at text[i], 0 when there is none.
size_t utf8Length(const std::string& text, size_t i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the length: 0xC3 starts two bytes, 0xE2 three. A continuation
    // byte such as 0x80 cannot start a sequence and gives 0.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // A sequence cut off by the end of the text is invalid too, and this keeps the loop below
    // within the string.
    if (n == 0 || i + n > text.size()) return 0;
    // Keeps the lead byte's own value bits; each following byte adds six. C3 A9 gives 3, then 3 *
    // 64 + 0x29 = 0xE9.
    uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1f) : n == 3 ? (c & 0x0f) : (c & 0x07);
    for (size_t k = 1; k < n; ++k) {
        const unsigned char d = static_cast<unsigned char>(text[i + k]);
        if ((d >> 6) != 2) return 0;
        cp = (cp << 6) | (d & 0x3f);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    const uint32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
    // least is indexed by length: C0 AF decodes to 0x2F, which is under the 0x80 a two-byte form
    // must reach, so it is refused.
    if (cp < least[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    return n;
}

}  // namespace

// Stores path under key and, when it holds bytes that are not UTF-8, adds a second member, key
// plus "Bytes", from which the exact bytes can be recovered. The first member keeps the raw bytes,
// so write such a document through jsonText: a strict dump would throw.
void setPathMember(nlohmann::ordered_json& document, const std::string& key, const std::string& path) {
    document[key] = path;
    std::string escaped;
    bool plain = true;
    for (size_t i = 0; i < path.size();) {
        const size_t n = utf8Length(path, i);
        // Only this one byte is escaped and the scan resumes at the next: a, 0xFF, b becomes
        // a\xffb.
        if (n == 0) {
            static const char hex[] = "0123456789abcdef";
            const unsigned char c = static_cast<unsigned char>(path[i]);
            escaped += "\\x";
            escaped += hex[c >> 4];
            escaped += hex[c & 15];
            plain = false;
            ++i;
            continue;
        }
        // Doubled so that a backslash that is really in the path cannot be mistaken for the start
        // of an escaped byte.
        if (path[i] == '\\') escaped += '\\';
        escaped.append(path, i, n);
        i += n;
    }
    // For a path that is valid UTF-8 the escaped copy is dropped, doubled backslashes included.
    if (!plain) document[key + "Bytes"] = escaped;
}

std::string jsonText(const nlohmann::ordered_json& document) {
    std::string text;
    layOut(document, 0, &text);
    return text + "\n";
}

// The result has the members parseAreasJson reads, in a fixed order; an empty world name is left
// out.
std::string areasJson(const areasFile& file) {
    nlohmann::ordered_json doc;
    doc["format"] = kFormat;
    doc["version"] = kVersion;
    if (!file.world.empty()) doc["world"] = file.world;
    for (int d = 0; d < 3; ++d) {
        // Left out only when there is nothing to say. A dimension marked present is written even
        // if empty, so that it is still present when read back.
        if (!file.present[d] && file.areas[d].empty() && file.margin[d] == 0) continue;
        nlohmann::ordered_json dim;
        dim["margin"] = file.margin[d];
        dim["areas"] = nlohmann::ordered_json::array();
        for (const keepArea& a : file.areas[d]) dim["areas"].push_back(keepAreaJson(a));
        doc[kDimensionKeys[d]] = std::move(dim);
    }
    return jsonText(doc);
}

bool loadAreasFile(const std::string& path, areasFile* out, std::string* error) {
    // Judged before it is opened: a folder, a pipe or a device (/dev/zero) is
    // no keep-areas file, and reading one could block or never end.
    std::error_code ec;
    // status follows symbolic links, so a link to a regular file is accepted. With ec it reports
    // failure there instead of throwing.
    const std::filesystem::file_status st = std::filesystem::status(std::filesystem::u8path(path), ec);
    // Asked before ec is looked at, because a missing path can set ec as well and would otherwise
    // get the "not a regular file" message.
    if (st.type() == std::filesystem::file_type::not_found) {
        *error = "The areas file " + path + " does not exist.";
        return false;
    }
    if (st.type() == std::filesystem::file_type::directory) {
        *error = path + " is a folder, not a keep-areas file.";
        return false;
    }
    if (ec || st.type() != std::filesystem::file_type::regular) {
        *error = path + " is not a regular file, so it cannot be a keep-areas file.";
        return false;
    }
    std::string readError;
    std::unique_ptr<platform::RandomAccessFile> file = platform::openRandomAccess(path, &readError);
    if (!file) {
        *error = "The areas file " + path + " cannot be read (" + readError + ").";
        return false;
    }
    // Checked before the buffer is allocated, since the size decides how much memory is taken. The
    // shift by 20 turns bytes into MB for the message.
    if (file->size() > kMaxAreasFileBytes) {
        *error = "The areas file " + path + " is larger than " + std::to_string(kMaxAreasFileBytes >> 20) +
                 " MB, more than any list of keep areas needs.";
        return false;
    }
    // Never more than the cap, even if the file grows while it is read.
    std::string text(size_t(file->size()), '\0');
    const int64_t got = file->read(0, text.size(), &text[0]);
    if (got < 0) {
        *error = "The areas file " + path + " cannot be read.";
        return false;
    }
    // A read may return less than the size seen before; without this cut the leftover zero bytes
    // would reach the parser as a syntax error.
    text.resize(size_t(got));
    return parseAreasJson(text, out, error);
}

// Replaces, never appends: a dimension present in the file loses the areas and margin it had in
// values. Where named is false the dimension is also switched to trimming without a rectangle;
// where it is true, those two settings stay as they are.
void mergeAreasFile(const areasFile& file, const bool (&named)[3], pruneValues& values) {
    for (int d = 0; d < 3; ++d) {
        if (!file.present[d]) continue;
        dimensionValues& dv = values.dimension(d);
        if (!named[d]) {
            dv.trim = true;
            dv.rectangle = false;
        }
        dv.areas = file.areas[d];
        dv.margin = file.margin[d];
    }
}
