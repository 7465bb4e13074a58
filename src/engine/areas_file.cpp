#include "engine/areas_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "platform/platform.h"

namespace {

// The length of the well-formed UTF-8 sequence at text[at], or 0 when the bytes
// there are not one (overlong forms, surrogates and code points past U+10FFFF
// included).
size_t utf8Length(const std::string& text, size_t at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) return 1;
    size_t n = 0;
    uint32_t code = 0;
    if (c >= 0xC2 && c <= 0xDF) n = 2, code = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, code = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, code = c & 0x07;
    else return 0;
    if (at + n > text.size()) return 0;
    for (size_t i = 1; i < n; ++i) {
        const unsigned char k = static_cast<unsigned char>(text[at + i]);
        if ((k & 0xC0) != 0x80) return 0;
        code = (code << 6) | (k & 0x3F);
    }
    if ((n == 3 && code < 0x800) || (n == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return n;
}

// Just enough JSON for this document: objects, arrays, strings, whole numbers,
// true, false and null.
struct jsonValue {
    enum class type { null, boolean, number, string, array, object } kind = type::null;
    bool flag = false;
    int64_t number = 0;
    bool integral = true;
    std::string text;
    std::vector<jsonValue> items;
    std::vector<std::pair<std::string, jsonValue>> members;

    const jsonValue* member(const std::string& name) const {
        for (const auto& [key, value] : members)
            if (key == name) return &value;
        return nullptr;
    }
};

class jsonParser {
public:
    explicit jsonParser(const std::string& text) : s_(text) {}

    bool parseDocument(jsonValue* out, std::string* error) {
        if (!value(out, 0)) {
            *error = error_.empty() ? "it is not valid JSON" : error_;
            return false;
        }
        space();
        if (pos_ != s_.size()) {
            *error = "there is text after the JSON document (at byte " + std::to_string(pos_) + ")";
            return false;
        }
        return true;
    }

private:
    bool fail(const std::string& what) {
        if (error_.empty()) error_ = what + " at byte " + std::to_string(pos_);
        return false;
    }
    void space() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
            ++pos_;
    }
    bool literal(const char* word) {
        const std::string w(word);
        if (s_.compare(pos_, w.size(), w) != 0) return fail("unexpected text");
        pos_ += w.size();
        return true;
    }
    bool value(jsonValue* out, int depth) {
        if (depth > 32) return fail("nesting too deep");
        space();
        if (pos_ >= s_.size()) return fail("unexpected end");
        const char c = s_[pos_];
        if (c == '{') return object(out, depth);
        if (c == '[') return array(out, depth);
        if (c == '"') {
            out->kind = jsonValue::type::string;
            return string(&out->text);
        }
        if (c == 't') {
            out->kind = jsonValue::type::boolean;
            out->flag = true;
            return literal("true");
        }
        if (c == 'f') {
            out->kind = jsonValue::type::boolean;
            return literal("false");
        }
        if (c == 'n') return literal("null");
        if (c == '-' || (c >= '0' && c <= '9')) return number(out);
        return fail("unexpected character");
    }
    bool number(jsonValue* out) {
        out->kind = jsonValue::type::number;
        const size_t start = pos_;
        bool negative = false;
        if (s_[pos_] == '-') {
            negative = true;
            ++pos_;
        }
        if (pos_ >= s_.size() || s_[pos_] < '0' || s_[pos_] > '9') return fail("a number without digits");
        uint64_t magnitude = 0;
        bool overflow = false;
        for (; pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9'; ++pos_) {
            // Far past any coordinate: such a number is reported as not whole.
            if (magnitude > 100000000000000000ULL) overflow = true;
            if (!overflow) magnitude = magnitude * 10 + uint64_t(s_[pos_] - '0');
        }
        if (pos_ < s_.size() && (s_[pos_] == '.' || s_[pos_] == 'e' || s_[pos_] == 'E')) {
            out->integral = false;
            while (pos_ < s_.size() && std::string("0123456789.eE+-").find(s_[pos_]) != std::string::npos) ++pos_;
        }
        if (overflow) out->integral = false;
        out->number = negative ? -int64_t(magnitude) : int64_t(magnitude);
        out->text = s_.substr(start, pos_ - start);
        return true;
    }
    bool string(std::string* out) {
        ++pos_;  // the opening quote
        while (pos_ < s_.size()) {
            const char c = s_[pos_++];
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < 0x20) return fail("a control character in a string");
            if (c != '\\') {
                // Names end up in reports and other JSON: text that is not UTF-8
                // would make those unreadable.
                const size_t n = utf8Length(s_, pos_ - 1);
                if (n == 0) return fail("text that is not valid UTF-8");
                out->append(s_, pos_ - 1, n);
                pos_ += n - 1;
                continue;
            }
            if (pos_ >= s_.size()) break;
            const char e = s_[pos_++];
            switch (e) {
                case '"': *out += '"'; break;
                case '\\': *out += '\\'; break;
                case '/': *out += '/'; break;
                case 'b': *out += '\b'; break;
                case 'f': *out += '\f'; break;
                case 'n': *out += '\n'; break;
                case 'r': *out += '\r'; break;
                case 't': *out += '\t'; break;
                case 'u': {
                    if (pos_ + 4 > s_.size()) return fail("a short \\u escape");
                    unsigned code = 0;
                    for (int i = 0; i < 4; ++i) {
                        const char h = s_[pos_++];
                        code <<= 4;
                        if (h >= '0' && h <= '9') code |= unsigned(h - '0');
                        else if (h >= 'a' && h <= 'f') code |= unsigned(h - 'a' + 10);
                        else if (h >= 'A' && h <= 'F') code |= unsigned(h - 'A' + 10);
                        else return fail("a bad \\u escape");
                    }
                    // Names only: a lone surrogate becomes U+FFFD rather than an error.
                    if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;
                    if (code < 0x80) {
                        *out += char(code);
                    } else if (code < 0x800) {
                        *out += char(0xC0 | (code >> 6));
                        *out += char(0x80 | (code & 0x3F));
                    } else {
                        *out += char(0xE0 | (code >> 12));
                        *out += char(0x80 | ((code >> 6) & 0x3F));
                        *out += char(0x80 | (code & 0x3F));
                    }
                    break;
                }
                default:
                    return fail("a bad escape in a string");
            }
        }
        return fail("a string without its closing quote");
    }
    bool array(jsonValue* out, int depth) {
        out->kind = jsonValue::type::array;
        ++pos_;
        space();
        if (pos_ < s_.size() && s_[pos_] == ']') {
            ++pos_;
            return true;
        }
        for (;;) {
            out->items.emplace_back();
            if (!value(&out->items.back(), depth + 1)) return false;
            space();
            if (pos_ < s_.size() && s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < s_.size() && s_[pos_] == ']') {
                ++pos_;
                return true;
            }
            return fail("expected , or ]");
        }
    }
    bool object(jsonValue* out, int depth) {
        out->kind = jsonValue::type::object;
        ++pos_;
        space();
        if (pos_ < s_.size() && s_[pos_] == '}') {
            ++pos_;
            return true;
        }
        for (;;) {
            space();
            if (pos_ >= s_.size() || s_[pos_] != '"') return fail("expected a member name");
            std::string key;
            if (!string(&key)) return false;
            // Readers disagree on which of two equal names wins; refuse to guess.
            for (const auto& member : out->members)
                if (member.first == key) return fail("the member \"" + key + "\" given twice");
            space();
            if (pos_ >= s_.size() || s_[pos_] != ':') return fail("expected :");
            ++pos_;
            jsonValue v;
            if (!value(&v, depth + 1)) return false;
            out->members.emplace_back(std::move(key), std::move(v));
            space();
            if (pos_ < s_.size() && s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < s_.size() && s_[pos_] == '}') {
                ++pos_;
                return true;
            }
            return fail("expected , or }");
        }
    }

    const std::string& s_;
    size_t pos_ = 0;
    std::string error_;
};

const char* const kDimensionKeys[3] = {"overworld", "nether", "end"};
const char* const kFormat = "tessellon-keep-areas";
constexpr int64_t kVersion = 1;

bool wholeNumber(const jsonValue& object, const char* name, const std::string& where, int64_t* out,
                 std::string* error) {
    const jsonValue* v = object.member(name);
    if (!v || v->kind != jsonValue::type::number || !v->integral) {
        *error = where + " needs \"" + name + "\" as a whole number of blocks.";
        return false;
    }
    *out = v->number;
    return true;
}

std::string quotedText(const std::string& text) {
    std::string q = "\"";
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // A byte that is not UTF-8 (a world folder named in another code page)
        // becomes U+FFFD, so the document stays JSON that every reader takes.
        const size_t n = utf8Length(text, at);
        if (n == 0) {
            q += "\\ufffd";
            continue;
        }
        if (n > 1) {
            q.append(text, at, n);
            at += n - 1;
            continue;
        }
        switch (c) {
            case '"': q += "\\\""; break;
            case '\\': q += "\\\\"; break;
            case '\n': q += "\\n"; break;
            case '\r': q += "\\r"; break;
            case '\t': q += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\u%04x", unsigned(static_cast<unsigned char>(c)));
                    q += hex;
                } else {
                    q += c;
                }
        }
    }
    return q + "\"";
}

}  // namespace

bool parseAreasJson(const std::string& text, areasFile* out, std::string* error) {
    jsonValue doc;
    std::string why;
    if (!jsonParser(text).parseDocument(&doc, &why)) {
        *error = "The areas file is not valid JSON: " + why + ".";
        return false;
    }
    const jsonValue* format = doc.kind == jsonValue::type::object ? doc.member("format") : nullptr;
    if (!format || format->kind != jsonValue::type::string || format->text != kFormat) {
        *error = std::string("The file is not a keep-areas file (its \"format\" must be \"") + kFormat + "\").";
        return false;
    }
    const jsonValue* version = doc.member("version");
    if (!version || version->kind != jsonValue::type::number || !version->integral || version->number != kVersion) {
        *error = "The areas file has a version this program does not read (it reads version 1).";
        return false;
    }
    areasFile result;
    for (int d = 0; d < 3; ++d) {
        const jsonValue* dim = doc.member(kDimensionKeys[d]);
        if (!dim || dim->kind == jsonValue::type::null) continue;
        const std::string where = std::string("\"") + kDimensionKeys[d] + "\"";
        if (dim->kind != jsonValue::type::object) {
            *error = "The areas file's " + where + " must be an object.";
            return false;
        }
        result.present[d] = true;
        if (const jsonValue* margin = dim->member("margin")) {
            if (margin->kind != jsonValue::type::number || !margin->integral) {
                *error = "The margin of " + where + " must be a whole number of chunks.";
                return false;
            }
            const std::string bad = checkMargin(margin->number);
            if (!bad.empty()) {
                *error = bad;
                return false;
            }
            result.margin[d] = int32_t(margin->number);
        }
        const jsonValue* areas = dim->member("areas");
        if (!areas) continue;
        if (areas->kind != jsonValue::type::array) {
            *error = "The areas of " + where + " must be a list.";
            return false;
        }
        if (areas->items.size() > kMaxKeepAreas) {
            *error = "The areas file's " + where + " lists " + std::to_string(areas->items.size()) +
                     " areas; a trim keeps at most " + std::to_string(kMaxKeepAreas) + " per dimension.";
            return false;
        }
        for (size_t i = 0; i < areas->items.size(); ++i) {
            const jsonValue& item = areas->items[i];
            const std::string at = "Area " + std::to_string(i + 1) + " of " + where;
            if (item.kind != jsonValue::type::object) {
                *error = at + " must be an object.";
                return false;
            }
            keepArea a;
            if (const jsonValue* name = item.member("name")) {
                if (name->kind != jsonValue::type::string) {
                    *error = at + " has a name that is not text.";
                    return false;
                }
                a.name = name->text;
            }
            const jsonValue* shape = item.member("shape");
            const std::string kind = shape && shape->kind == jsonValue::type::string ? shape->text : "";
            if (kind == "rectangle") {
                a.kind = keepArea::shape::rectangle;
                if (!wholeNumber(item, "x1", at, &a.x1, error) || !wholeNumber(item, "z1", at, &a.z1, error) ||
                    !wholeNumber(item, "x2", at, &a.x2, error) || !wholeNumber(item, "z2", at, &a.z2, error))
                    return false;
            } else if (kind == "circle") {
                a.kind = keepArea::shape::circle;
                if (!wholeNumber(item, "x", at, &a.x, error) || !wholeNumber(item, "z", at, &a.z, error) ||
                    !wholeNumber(item, "radius", at, &a.radius, error))
                    return false;
            } else {
                *error = at + " needs \"shape\": \"rectangle\" or \"circle\".";
                return false;
            }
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

std::string areasJson(const areasFile& file) {
    std::ostringstream o;
    o << "{\n  \"format\": \"" << kFormat << "\",\n  \"version\": " << kVersion;
    for (int d = 0; d < 3; ++d) {
        if (!file.present[d] && file.areas[d].empty() && file.margin[d] == 0) continue;
        o << ",\n  \"" << kDimensionKeys[d] << "\": {\n    \"margin\": " << file.margin[d] << ",\n    \"areas\": [";
        for (size_t i = 0; i < file.areas[d].size(); ++i) {
            const keepArea& a = file.areas[d][i];
            o << (i ? ",\n" : "\n") << "      {\"name\": " << quotedText(a.name);
            if (a.kind == keepArea::shape::circle)
                o << ", \"shape\": \"circle\", \"x\": " << a.x << ", \"z\": " << a.z << ", \"radius\": " << a.radius;
            else
                o << ", \"shape\": \"rectangle\", \"x1\": " << a.x1 << ", \"z1\": " << a.z1 << ", \"x2\": " << a.x2
                  << ", \"z2\": " << a.z2;
            o << "}";
        }
        o << (file.areas[d].empty() ? "]\n  }" : "\n    ]\n  }");
    }
    o << "\n}\n";
    return o.str();
}

std::string jsonQuoted(const std::string& text) { return quotedText(text); }

bool loadAreasFile(const std::string& path, areasFile* out, std::string* error) {
    // Judged before it is opened: a folder, a pipe or a device (/dev/zero) is
    // no keep-areas file, and reading one could block or never end.
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(std::filesystem::u8path(path), ec);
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
    text.resize(size_t(got));
    return parseAreasJson(text, out, error);
}
