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

// Whether a key can be written as it is: UTF-8 without a NUL. Keys are short and mostly ASCII.
bool IsWritableKey(std::string_view key) {
    for (const char c : key)
        if (c == '\0' || static_cast<unsigned char>(c) >= 0x80)
            return key.find('\0') == std::string_view::npos && engine::Utf8::IsValid(key);
    return true;
}

void StoreLittleEndian(char* at, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<char>(value >> (8 * i));
}

}  // namespace

BsonWriter::BsonWriter(const engine::TypeRegistry& types, std::string& out)
    : StreamingWriter(types), out(out), used(out.size()) {
    frames.push_back({used, false, 0, {}});
    Put(4);
}

void BsonWriter::Grow(size_t count) {
    // The text grows by doubling and is cut to what was written at the end: small appends to a string
    // cost more than the bytes they add. A text given again (the file of the last pass) takes its whole
    // capacity at once, so that it is filled once rather than at every doubling.
    out.resize(std::max({2 * out.size(), used + count + 256, out.capacity()}));
}

inline char* BsonWriter::Put(size_t count) {
    if (used + count > out.size()) [[unlikely]]
        Grow(count);
    char* at = out.data() + used;
    used += count;
    return at;
}

char* BsonWriter::Element(uint8_t type, std::string_view name, size_t payload) {
    Frame& frame = frames.back();
    char digits[16];
    if (frame.isArray) {
        char* end = digits + sizeof digits;
        char* at = end;
        uint32_t index = frame.next++;
        do {
            *--at = static_cast<char>('0' + index % 10);
            index /= 10;
        } while (index > 0);
        name = std::string_view(at, static_cast<size_t>(end - at));
    } else if (!IsWritableKey(name)) {
        // A BSON key ends at its first NUL and must be UTF-8: a key that is not (a dictionary key read from
        // a damaged file) is written repaired rather than making the slot unwritable.
        repaired = engine::Utf8::Repaired(name);
        for (size_t at = repaired.find('\0'); at != std::string::npos; at = repaired.find('\0', at))
            repaired.replace(at, 1, "\uFFFD");
        name = repaired;
    }
    char* at = Put(1 + name.size() + 1 + payload);
    at[0] = static_cast<char>(type);
    std::memcpy(at + 1, name.data(), name.size());
    at[1 + name.size()] = '\0';
    return at + 1 + name.size() + 1;
}

bool BsonWriter::Value(std::string_view name, bool& value) {
    *Element(TypeBool, name, 1) = value ? '\1' : '\0';
    return true;
}

bool BsonWriter::Value(std::string_view name, int64_t& value) {
    if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
        StoreLittleEndian(Element(TypeInt32, name, 4), static_cast<uint32_t>(static_cast<int32_t>(value)), 4);
    } else {
        StoreLittleEndian(Element(TypeInt64, name, 8), static_cast<uint64_t>(value), 8);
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
    StoreLittleEndian(Element(TypeDouble, name, 8), bits, 8);
    return true;
}

bool BsonWriter::Value(std::string_view name, std::string& value) {
    // BSON texts carry their length, so a NUL inside one is kept; a malformed sequence is written as
    // U+FFFD, as reading a slot file would have made it.
    std::string repairedText;
    std::string_view text = value;
    if (!engine::Utf8::IsValid(text)) text = repairedText = engine::Utf8::Repaired(value);
    if (text.size() >= MaxLength)
        throw engine::FieldError(FieldPath(name), "the BSON document cannot grow further");
    char* at = Element(TypeUtf8, name, 4 + text.size() + 1);
    StoreLittleEndian(at, static_cast<uint32_t>(text.size() + 1), 4);
    std::memcpy(at + 4, text.data(), text.size());
    at[4 + text.size()] = '\0';
    return true;
}

bool BsonWriter::Value(std::string_view name, engine::DateTime& value) {
    const engine::DateTime utc = value.Kind() == engine::DateTimeKind::Utc ? value : value.ToUniversalTime();
    const int64_t ticks = utc.Ticks() - engine::DateTime::UnixEpoch().Ticks();
    // Whole milliseconds, rounded towards the past.
    int64_t milliseconds = ticks / engine::TimeSpan::TicksPerMillisecond;
    if (ticks % engine::TimeSpan::TicksPerMillisecond < 0) --milliseconds;
    StoreLittleEndian(Element(TypeDateTime, name, 8), static_cast<uint64_t>(milliseconds), 8);
    return true;
}

bool BsonWriter::Null(std::string_view name, bool& isNull) {
    if (isNull) Element(TypeNull, name, 0);
    return true;
}

void BsonWriter::Begin(std::string_view name, bool isArray) {
    // The document's length is written when it ends.
    Element(isArray ? TypeArray : TypeDocument, name, 4);
    frames.push_back({used - 4, isArray, 0, std::string(name)});
}

void BsonWriter::End() {
    *Put(1) = '\0';
    const size_t length = used - frames.back().start;
    if (length > MaxLength) throw engine::FieldError(FieldPath({}), "the BSON document cannot grow further");
    StoreLittleEndian(out.data() + frames.back().start, static_cast<uint32_t>(length), 4);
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
