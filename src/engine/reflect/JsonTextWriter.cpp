#include "engine/reflect/JsonTextWriter.h"

#include <algorithm>
#include <charconv>
#include <numeric>

#include <nlohmann/json.hpp>

#include "engine/reflect/AppendIndex.h"
#include "engine/reflect/FieldError.h"

namespace bw::engine {
namespace {

// Whether the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    for (size_t i = 0; i < size;) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (size - i < length) return false;
        if (bytes[i + 1] < low || bytes[i + 1] > high) return false;
        for (size_t k = 2; k < length; ++k)
            if (bytes[i + k] < 0x80 || bytes[i + k] > 0xBF) return false;
        i += length;
    }
    return true;
}

// A JSON string's content: quotes, backslashes and control characters escaped, everything else as is.
void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    size_t plain = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.substr(plain, i - plain));
        plain = i + 1;
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\b':
                out.append("\\b");
                break;
            case '\f':
                out.append("\\f");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            default: {
                const char escaped[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
                out.append(escaped, sizeof escaped);
            }
        }
    }
    out.append(text.substr(plain));
}

template <class Integer>
void AppendInteger(std::string& out, Integer value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

}  // namespace

JsonTextWriter::JsonTextWriter(const TypeRegistry& types, int indent)
    : StreamingWriter(types), indent(static_cast<size_t>(std::max(indent, 0))), frames(1) {}

std::string JsonTextWriter::Text() const {
    std::string out;
    Compose(frames.front(), 0, out);
    return out;
}

std::string& JsonTextWriter::Add(std::string_view name) {
    Frame& frame = Current();
    Member member{frame.keys.size(), 0, frame.texts.size(), 0};
    if (!frame.isArray) {
        if (!IsUtf8(name)) throw FieldError(FieldPath(name), "the name is not UTF-8");
        frame.keys.append(name);
        member.keyLength = name.size();
    }
    frame.members.push_back(member);
    return frame.texts;
}

void JsonTextWriter::Finish() {
    Frame& frame = Current();
    Member& member = frame.members.back();
    member.textLength = frame.texts.size() - member.textOffset;
}

bool JsonTextWriter::Value(std::string_view name, bool& value) {
    Add(name).append(value ? "true" : "false");
    Finish();
    return true;
}

bool JsonTextWriter::Value(std::string_view name, int64_t& value) {
    AppendInteger(Add(name), value);
    Finish();
    return true;
}

bool JsonTextWriter::Value(std::string_view name, uint64_t& value) {
    AppendInteger(Add(name), value);
    Finish();
    return true;
}

bool JsonTextWriter::Value(std::string_view name, double& value) {
    // The tree's own number form: the shortest text that reads back to the same double, null when it is
    // not finite.
    Add(name).append(nlohmann::json(value).dump());
    Finish();
    return true;
}

bool JsonTextWriter::Value(std::string_view name, std::string& value) {
    if (!IsUtf8(value)) throw FieldError(FieldPath(name), "the text is not UTF-8");
    std::string& out = Add(name);
    out.push_back('"');
    AppendEscaped(out, value);
    out.push_back('"');
    Finish();
    return true;
}

bool JsonTextWriter::Null(std::string_view name, bool& isNull) {
    if (!isNull) return true;
    Add(name).append("null");
    Finish();
    return true;
}

void JsonTextWriter::Begin(std::string_view name, bool isArray) {
    Add(name);
    if (++depth == frames.size()) frames.emplace_back();
    Frame& child = frames[depth];
    child.isArray = isArray;
    child.name.assign(name);
    child.keys.clear();
    child.texts.clear();
    child.members.clear();
}

void JsonTextWriter::End() {
    const Frame& child = frames[depth--];
    Compose(child, depth + 1, Current().texts);
    Finish();
}

void JsonTextWriter::Compose(const Frame& frame, size_t level, std::string& out) const {
    if (frame.members.empty()) {
        out.append(frame.isArray ? "[]" : "{}");
        return;
    }
    auto keyOf = [&frame](const Member& member) {
        return std::string_view(frame.keys).substr(member.keyOffset, member.keyLength);
    };
    std::vector<size_t> order(frame.members.size());
    std::iota(order.begin(), order.end(), size_t(0));
    if (!frame.isArray) {
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return keyOf(frame.members[a]) < keyOf(frame.members[b]);
        });
        // Of a name visited more than once, the last value stands.
        std::vector<size_t> kept;
        kept.reserve(order.size());
        for (size_t i = 0; i < order.size(); ++i) {
            const bool lastOfName =
                i + 1 == order.size() || keyOf(frame.members[order[i]]) != keyOf(frame.members[order[i + 1]]);
            if (lastOfName) kept.push_back(order[i]);
        }
        order.swap(kept);
    }
    out.push_back(frame.isArray ? '[' : '{');
    out.push_back('\n');
    for (size_t i = 0; i < order.size(); ++i) {
        const Member& member = frame.members[order[i]];
        out.append((level + 1) * indent, ' ');
        if (!frame.isArray) {
            out.push_back('"');
            AppendEscaped(out, keyOf(member));
            out.append("\": ");
        }
        out.append(frame.texts, member.textOffset, member.textLength);
        out.append(i + 1 == order.size() ? "\n" : ",\n");
    }
    out.append(level * indent, ' ');
    out.push_back(frame.isArray ? ']' : '}');
}

std::string JsonTextWriter::FieldPath(std::string_view name) const {
    std::string path;
    for (size_t i = 1; i <= depth; ++i) {
        if (frames[i - 1].isArray) {
            AppendIndex(path, frames[i - 1].members.size() - 1);
        } else {
            if (!path.empty()) path += '.';
            path += frames[i].name;
        }
    }
    if (frames[depth].isArray) return AppendIndex(path, frames[depth].members.size());
    if (!path.empty()) path += '.';
    return path + std::string(name);
}

}  // namespace bw::engine
