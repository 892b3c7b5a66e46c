/*
 * Turns JSON text into a JsonValue tree and back. Reading is recursive descent over one shared
 * offset: each read step starts at the offset and leaves it just behind what it consumed, and a
 * failure travels up as nullopt until Deserialize logs it with the first reason and the place.
 * Writing visits the held kind of each value and appends to one output string, recursing into
 * lists and objects. The text written is plain ASCII, because other characters become escapes.
 */
#include "sdk/Json.h"

#include <cmath>
#include <optional>

#include "engine/log/Log.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormatter.h"
#include "engine/text/NumberParser.h"
#include "engine/text/Utf8.h"

namespace bw {
namespace {

// A cursor over one text, good for one ReadDocument call, since the offset and the error are not
// reset. A nullopt from a read step means failure; the JSON word null is a success that holds a
// null JsonValue.
class Reader {
public:
    explicit Reader(std::string_view text) : text(text) {}

    std::optional<JsonValue> ReadDocument() {
        auto value = ReadValue(0);
        SkipSpace();
        // Only a value that was read is checked for leftovers, so "1 2" fails here, while a failed
        // value returns with its own reason.
        if (value && offset != text.size()) return Fail("text after the value");
        return value;
    }

    const std::string& Error() const { return error; }
    size_t Offset() const { return offset; }

private:
    // Keeps the first reason, the one closest to the cause, if more than one step fails. The
    // nullopt it returns converts to the optional of whichever read step calls it.
    std::nullopt_t Fail(std::string reason) {
        if (error.empty()) error = std::move(reason);
        return std::nullopt;
    }

    void SkipSpace() {
        while (offset < text.size() &&
               (text[offset] == ' ' || text[offset] == '\t' || text[offset] == '\n' || text[offset] == '\r'))
            ++offset;
    }

    // Moves the offset only on a match, so ReadValue can try one word after another from the same
    // place. Just the prefix is compared: in "truex" the word matches and the x is refused by
    // whoever reads next.
    bool Literal(std::string_view word) {
        if (text.substr(offset, word.size()) != word) return false;
        offset += word.size();
        return true;
    }

    std::optional<JsonValue> ReadValue(int depth) {
        // The outermost value has depth 0 and each list or object adds 1, so a value at depth 64
        // is still read and one at 65 is refused. This bounds the recursion, and with it the stack
        // that a hostile or broken text can use.
        if (depth > Json::MaxDepth) return Fail("nested too deeply");
        SkipSpace();
        if (offset >= text.size()) return Fail("unexpected end");
        const char c = text[offset];
        if (c == '{') return ReadObject(depth);
        if (c == '[') return ReadList(depth);
        if (c == '"') {
            auto s = ReadString();
            if (!s) return std::nullopt;
            return JsonValue(std::move(*s));
        }
        if (c == '-' || (c >= '0' && c <= '9')) return ReadNumber();
        if (Literal("true")) return JsonValue(true);
        if (Literal("false")) return JsonValue(false);
        if (Literal("null")) return JsonValue();
        return Fail("unexpected character");
    }

    std::optional<JsonValue> ReadObject(int depth) {
        ++offset;
        JsonObject object;
        SkipSpace();
        // The empty object is handled before the loop, because the loop insists on a member name.
        // For the same reason a trailing comma, as in {"a":1,}, is an error.
        if (offset < text.size() && text[offset] == '}') {
            ++offset;
            return JsonValue(std::move(object));
        }
        while (true) {
            SkipSpace();
            if (offset >= text.size() || text[offset] != '"') return Fail("a member name was expected");
            auto key = ReadString();
            if (!key) return std::nullopt;
            SkipSpace();
            if (offset >= text.size() || text[offset] != ':') return Fail("':' was expected");
            ++offset;
            auto value = ReadValue(depth + 1);
            if (!value) return std::nullopt;
            // Set keeps the place of the first occurrence: {"a":1,"b":2,"a":3} gives a = 3
            // followed by b = 2.
            object.Set(std::move(*key), std::move(*value));
            SkipSpace();
            if (offset < text.size() && text[offset] == ',') {
                ++offset;
                continue;
            }
            if (offset < text.size() && text[offset] == '}') {
                ++offset;
                return JsonValue(std::move(object));
            }
            return Fail("',' or '}' was expected");
        }
    }

    std::optional<JsonValue> ReadList(int depth) {
        ++offset;
        JsonList list;
        SkipSpace();
        if (offset < text.size() && text[offset] == ']') {
            ++offset;
            return JsonValue(std::move(list));
        }
        while (true) {
            // After a comma another value must follow, so [1,] fails inside ReadValue on the
            // closing bracket.
            auto value = ReadValue(depth + 1);
            if (!value) return std::nullopt;
            list.push_back(std::move(*value));
            SkipSpace();
            if (offset < text.size() && text[offset] == ',') {
                ++offset;
                continue;
            }
            if (offset < text.size() && text[offset] == ']') {
                ++offset;
                return JsonValue(std::move(list));
            }
            return Fail("',' or ']' was expected");
        }
    }

    // Reads exactly four digits of either case, shifting the earlier ones up by four bits: "00e9"
    // gives 0xE9. On a wrong digit the offset has already moved, so a caller that wants to go on
    // must restore it.
    std::optional<unsigned> ReadHex4() {
        if (offset + 4 > text.size()) return std::nullopt;
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = text[offset++];
            code <<= 4;
            if (h >= '0' && h <= '9') {
                code |= static_cast<unsigned>(h - '0');
            } else if (h >= 'a' && h <= 'f') {
                code |= static_cast<unsigned>(h - 'a' + 10);
            } else if (h >= 'A' && h <= 'F') {
                code |= static_cast<unsigned>(h - 'A' + 10);
            } else {
                return std::nullopt;
            }
        }
        return code;
    }

    std::optional<std::string> ReadString() {
        ++offset;
        std::string out;
        while (offset < text.size()) {
            const char c = text[offset++];
            if (c == '"') return out;
            if (c != '\\') {
                // Bytes are copied as they stand, so UTF-8 sequences pass through whole: none of
                // their bytes can equal a quote or a backslash.
                out.push_back(c);
                continue;
            }
            // A backslash as the last byte has nothing to escape, and leaves the loop to be
            // reported as an unterminated text.
            if (offset >= text.size()) break;
            const char e = text[offset++];
            switch (e) {
                case '"':
                    out.push_back('"');
                    break;
                case '\\':
                    out.push_back('\\');
                    break;
                case '/':
                    out.push_back('/');
                    break;
                case 'b':
                    out.push_back('\b');
                    break;
                case 'f':
                    out.push_back('\f');
                    break;
                case 'n':
                    out.push_back('\n');
                    break;
                case 'r':
                    out.push_back('\r');
                    break;
                case 't':
                    out.push_back('\t');
                    break;
                case 'u': {
                    auto unit = ReadHex4();
                    if (!unit) return Fail("a four-digit escape was expected");
                    char32_t code = *unit;
                    // A high surrogate followed by an escaped low one is one character.
                    if (code >= 0xD800 && code <= 0xDBFF && text.substr(offset, 2) == "\\u") {
                        // Remembered so that a second escape which turns out not to be a low
                        // surrogate can be read again as a character of its own.
                        const size_t back = offset;
                        offset += 2;
                        auto low = ReadHex4();
                        if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
                            code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
                        } else {
                            offset = back;
                        }
                    }
                    // A surrogate still alone here has no valid UTF-8 form, so the replacement
                    // character takes its place and the reading goes on.
                    if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;
                    engine::Utf8::Append(out, code);
                    break;
                }
                default:
                    return Fail("an unknown escape");
            }
        }
        return Fail("an unterminated text");
    }

    // Takes the longest run of number characters first and leaves the judgement to the parser. The
    // decimal point picks the kind: 12 becomes an int64_t and 12.0 a double, so code that calls
    // As<double>() gets nullptr for a price written without a point.
    std::optional<JsonValue> ReadNumber() {
        const size_t start = offset;
        while (offset < text.size()) {
            const char c = text[offset];
            if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E') {
                ++offset;
            } else {
                break;
            }
        }
        const std::string_view number = text.substr(start, offset - start);
        if (number.find('.') == std::string_view::npos) {
            return JsonValue(engine::NumberParser::ParseInt64(number).value_or(0));
        }
        return JsonValue(engine::NumberParser::ParseDouble(number).value_or(0.0));
    }

    // A view, not a copy: the text must outlive the reader.
    std::string_view text;
    size_t offset = 0;
    std::string error;
};

void AppendHex4(std::string& out, unsigned unit) {
    static constexpr char digits[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out.push_back(digits[(unit >> shift) & 0xF]);
}

void WriteString(std::string& out, std::string_view text) {
    out.push_back('"');
    size_t offset = 0;
    while (offset < text.size()) {
        const char32_t c = engine::Utf8::Next(text, offset);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c >= 32 && c <= 126) {
                    out.push_back(static_cast<char>(c));
                } else if (c > 0xFFFF) {
                    // Splits a character beyond 16 bits into a surrogate pair, the reverse of the
                    // reader's sum: 0x1F600 leaves 0xF600, whose upper bits 0x3D give d83d and
                    // whose lower ten bits 0x200 give de00.
                    const char32_t v = c - 0x10000;
                    AppendHex4(out, 0xD800 + static_cast<unsigned>(v >> 10));
                    AppendHex4(out, 0xDC00 + static_cast<unsigned>(v & 0x3FF));
                } else {
                    AppendHex4(out, static_cast<unsigned>(c));
                }
        }
    }
    out.push_back('"');
}

template <class T>
void WriteNumber(std::string& out, T number) {
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    // The invariant culture keeps the decimal separator a point; a comma from the player's locale
    // would break the JSON. T stays float or double, so that a single is not widened and written
    // with digits it never had.
    out += engine::NumberFormatter::Format(number, "G", engine::Culture::Invariant());
}

void Write(std::string& out, const JsonValue& value) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                out += "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                out += v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, uint64_t>) {
                // Both integer kinds are written in full, without a detour through double, which
                // would round values above 2^53.
                out += std::to_string(v);
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                WriteNumber(out, v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                WriteString(out, v);
            } else if constexpr (std::is_same_v<T, JsonList>) {
                out.push_back('[');
                for (size_t i = 0; i < v.size(); ++i) {
                    if (i) out.push_back(',');
                    Write(out, v[i]);
                }
                out.push_back(']');
            } else {
                // The last branch takes what the tests above leave over, which is JsonObject. A
                // new kind in JsonValue::Storage needs its own branch before this one.
                out.push_back('{');
                bool first = true;
                for (const auto& [key, member] : v) {
                    if (!first) out.push_back(',');
                    first = false;
                    WriteString(out, key);
                    out.push_back(':');
                    Write(out, member);
                }
                out.push_back('}');
            }
        },
        value.Get());
}

}  // namespace

JsonValue Json::Deserialize(std::string_view text, std::string_view source) {
    // Empty text yields null without a warning. As refused text and the JSON word null give the
    // same result, a caller cannot tell these cases apart by the value.
    if (text.empty()) return {};
    // Checked before any parsing, so an oversized text costs no more than this comparison and the
    // warning. A text of exactly MaxTextLength bytes is still read.
    if (text.size() > MaxTextLength) {
        engine::Log::Warning(std::string(source) + ": the JSON text of " + std::to_string(text.size()) +
                             " bytes is longer than " + std::to_string(MaxTextLength));
        return {};
    }
    Reader reader(text);
    auto value = reader.ReadDocument();
    if (!value) {
        engine::Log::Warning(std::string(source) + ": malformed JSON text (" + reader.Error() + " at " +
                             std::to_string(reader.Offset()) + ")");
        return {};
    }
    return std::move(*value);
}

std::string Json::Serialize(const JsonValue& value) {
    std::string out;
    Write(out, value);
    return out;
}

}  // namespace bw
