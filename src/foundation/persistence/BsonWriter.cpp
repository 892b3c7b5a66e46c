#include "foundation/persistence/BsonWriter.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/reflect/FieldError.h"
#include "engine/text/DateTime.h"
#include "engine/text/Utf8.h"

namespace bw {
namespace {

// BSON's element types.
constexpr uint8_t TypeDouble = 0x01;
constexpr uint8_t TypeUtf8 = 0x02;
constexpr uint8_t TypeDocument = 0x03;
constexpr uint8_t TypeArray = 0x04;
constexpr uint8_t TypeBool = 0x08;
constexpr uint8_t TypeDateTime = 0x09;
constexpr uint8_t TypeNull = 0x0A;
constexpr uint8_t TypeInt32 = 0x10;
constexpr uint8_t TypeInt64 = 0x12;

// A document's length is an int32, as is a text's.
constexpr size_t MaxLength = static_cast<size_t>(std::numeric_limits<int32_t>::max());

}  // namespace

BsonWriter::BsonWriter(const engine::TypeRegistry& types, std::string& out)
    : StreamingWriter(types), out(out), used(out.size()) {
    frames.push_back({used, false, 0, {}});
    Put(4);
}

char* BsonWriter::Put(size_t count) {
    // The text grows by doubling and is cut to what was written at the end: small appends to a string
    // cost more than the bytes they add.
    if (used + count > out.size()) out.resize(std::max(2 * out.size(), used + count + 256));
    char* at = out.data() + used;
    used += count;
    return at;
}

void BsonWriter::Append(std::string_view bytes) {
    std::memcpy(Put(bytes.size()), bytes.data(), bytes.size());
}

void BsonWriter::Append(char byte) {
    *Put(1) = byte;
}

void BsonWriter::Append(uint32_t value) {
    char* at = Put(4);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<char>(value >> (8 * i));
}

void BsonWriter::Append(uint64_t value) {
    char* at = Put(8);
    for (int i = 0; i < 8; ++i) at[i] = static_cast<char>(value >> (8 * i));
}

void BsonWriter::Element(uint8_t type, std::string_view name) {
    Append(static_cast<char>(type));
    Frame& frame = frames.back();
    if (frame.isArray) {
        char digits[16];
        char* end = digits + sizeof digits;
        char* at = end;
        uint32_t index = frame.next++;
        do {
            *--at = static_cast<char>('0' + index % 10);
            index /= 10;
        } while (index > 0);
        Append(std::string_view(at, static_cast<size_t>(end - at)));
    } else if (name.find('\0') == std::string_view::npos && engine::Utf8::IsValid(name)) {
        Append(name);
    } else {
        // A BSON key ends at its first NUL and must be UTF-8: a key that is not (a dictionary key read from
        // a damaged file) is written repaired rather than making the slot unwritable.
        repaired = engine::Utf8::Repaired(name);
        for (size_t at = repaired.find('\0'); at != std::string::npos; at = repaired.find('\0', at))
            repaired.replace(at, 1, "\uFFFD");
        Append(repaired);
    }
    Append('\0');
}

bool BsonWriter::Value(std::string_view name, bool& value) {
    Element(TypeBool, name);
    Append(value ? '\1' : '\0');
    return true;
}

bool BsonWriter::Value(std::string_view name, int64_t& value) {
    if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
        Element(TypeInt32, name);
        Append(static_cast<uint32_t>(static_cast<int32_t>(value)));
    } else {
        Element(TypeInt64, name);
        Append(static_cast<uint64_t>(value));
    }
    return true;
}

bool BsonWriter::Value(std::string_view name, uint64_t& value) {
    if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        throw engine::FieldError(FieldPath(name), "value " + std::to_string(value) + " does not fit BSON");
    int64_t signedValue = static_cast<int64_t>(value);
    return Value(name, signedValue);
}

bool BsonWriter::Value(std::string_view name, double& value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Element(TypeDouble, name);
    Append(bits);
    return true;
}

bool BsonWriter::Value(std::string_view name, std::string& value) {
    // BSON texts carry their length, so a NUL inside one is kept; a malformed sequence is written as
    // U+FFFD, as reading a slot file would have made it.
    const bool valid = engine::Utf8::IsValid(value);
    const std::string repairedText = valid ? std::string() : engine::Utf8::Repaired(value);
    const std::string& text = valid ? value : repairedText;
    if (text.size() >= MaxLength)
        throw engine::FieldError(FieldPath(name), "the BSON document cannot grow further");
    Element(TypeUtf8, name);
    Append(static_cast<uint32_t>(text.size() + 1));
    Append(text);
    Append('\0');
    return true;
}

bool BsonWriter::Value(std::string_view name, engine::DateTime& value) {
    const engine::DateTime utc = value.Kind() == engine::DateTimeKind::Utc ? value : value.ToUniversalTime();
    const int64_t ticks = utc.Ticks() - engine::DateTime::UnixEpoch().Ticks();
    // Whole milliseconds, rounded towards the past.
    int64_t milliseconds = ticks / engine::TimeSpan::TicksPerMillisecond;
    if (ticks % engine::TimeSpan::TicksPerMillisecond < 0) --milliseconds;
    Element(TypeDateTime, name);
    Append(static_cast<uint64_t>(milliseconds));
    return true;
}

bool BsonWriter::Null(std::string_view name, bool& isNull) {
    if (isNull) Element(TypeNull, name);
    return true;
}

void BsonWriter::Begin(std::string_view name, bool isArray) {
    Element(isArray ? TypeArray : TypeDocument, name);
    frames.push_back({used, isArray, 0, std::string(name)});
    Put(4);
}

void BsonWriter::End() {
    Append('\0');
    const size_t length = used - frames.back().start;
    if (length > MaxLength) throw engine::FieldError(FieldPath({}), "the BSON document cannot grow further");
    const auto value = static_cast<uint32_t>(length);
    char* at = out.data() + frames.back().start;
    for (int i = 0; i < 4; ++i) at[i] = static_cast<char>(value >> (8 * i));
    frames.pop_back();
}

void BsonWriter::Finish() {
    End();
    out.resize(used);
}

std::string BsonWriter::FieldPath(std::string_view name) const {
    std::string path;
    for (size_t i = 1; i < frames.size(); ++i) {
        if (frames[i - 1].isArray) {
            path.append(1, '[').append(std::to_string(frames[i - 1].next - 1)).append(1, ']');
        } else {
            if (!path.empty()) path += '.';
            path += frames[i].name;
        }
    }
    if (!frames.empty() && frames.back().isArray)
        return path.append(1, '[').append(std::to_string(frames.back().next)).append(1, ']');
    if (!path.empty()) path += '.';
    return path + std::string(name);
}

}  // namespace bw
