#include "foundation/persistence/BsonWriter.h"

#include <limits>

#include "engine/reflect/FieldError.h"
#include "engine/text/DateTime.h"
#include "engine/text/Utf8.h"

namespace bw {

BsonWriter::BsonWriter(const engine::TypeRegistry& types) : StreamingWriter(types) {
    frames.emplace_back();
    bson_init(&frames.back().document);
}

BsonWriter::~BsonWriter() {
    // Open children are abandoned with their root, which owns their bytes.
    bson_destroy(&frames.front().document);
}

std::vector<uint8_t> BsonWriter::Bytes() const {
    const bson_t& root = frames.front().document;
    const uint8_t* data = bson_get_data(&root);
    return {data, data + root.len};
}

BsonWriter::Key BsonWriter::KeyOf(std::string_view name) {
    Frame& frame = frames.back();
    if (!frame.isArray) {
        // A BSON key ends at its first NUL and must be UTF-8: a key that is not (a dictionary key read from
        // a damaged file) is written repaired rather than making the slot unwritable.
        if (name.find('\0') == std::string_view::npos && engine::Utf8::IsValid(name))
            return {name.data(), static_cast<int>(name.size())};
        repairedKey = engine::Utf8::Repaired(name);
        for (size_t at = repairedKey.find('\0'); at != std::string::npos; at = repairedKey.find('\0', at))
            repairedKey.replace(at, 1, "\uFFFD");
        return {repairedKey.data(), static_cast<int>(repairedKey.size())};
    }
    const char* key = nullptr;
    const size_t length = bson_uint32_to_string(frame.next++, &key, indexBuffer, sizeof indexBuffer);
    return {key, static_cast<int>(length)};
}

void BsonWriter::Check(bool appended, std::string_view name) const {
    if (!appended) throw engine::FieldError(FieldPath(name), "the BSON document cannot grow further");
}

bool BsonWriter::Value(std::string_view name, bool& value) {
    const Key key = KeyOf(name);
    Check(bson_append_bool(&frames.back().document, key.text, key.length, value), name);
    return true;
}

bool BsonWriter::Value(std::string_view name, int64_t& value) {
    const Key key = KeyOf(name);
    bson_t* document = &frames.back().document;
    const bool fits =
        value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
    Check(fits ? bson_append_int32(document, key.text, key.length, static_cast<int32_t>(value))
               : bson_append_int64(document, key.text, key.length, value),
          name);
    return true;
}

bool BsonWriter::Value(std::string_view name, uint64_t& value) {
    if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        throw engine::FieldError(FieldPath(name), "value " + std::to_string(value) + " does not fit BSON");
    int64_t signedValue = static_cast<int64_t>(value);
    return Value(name, signedValue);
}

bool BsonWriter::Value(std::string_view name, double& value) {
    const Key key = KeyOf(name);
    Check(bson_append_double(&frames.back().document, key.text, key.length, value), name);
    return true;
}

bool BsonWriter::Value(std::string_view name, std::string& value) {
    // BSON texts carry their length, so a NUL inside one is kept; a malformed sequence is written as
    // U+FFFD, as reading a slot file would have made it.
    const std::string repaired = engine::Utf8::IsValid(value) ? std::string() : engine::Utf8::Repaired(value);
    const std::string& text = repaired.empty() ? value : repaired;
    const Key key = KeyOf(name);
    Check(bson_append_utf8(&frames.back().document, key.text, key.length, text.data(),
                           static_cast<int>(text.size())),
          name);
    return true;
}

bool BsonWriter::Value(std::string_view name, engine::DateTime& value) {
    const engine::DateTime utc = value.Kind() == engine::DateTimeKind::Utc ? value : value.ToUniversalTime();
    const int64_t ticks = utc.Ticks() - engine::DateTime::UnixEpoch().Ticks();
    // Whole milliseconds, rounded towards the past.
    int64_t milliseconds = ticks / engine::TimeSpan::TicksPerMillisecond;
    if (ticks % engine::TimeSpan::TicksPerMillisecond < 0) --milliseconds;
    const Key key = KeyOf(name);
    Check(bson_append_date_time(&frames.back().document, key.text, key.length, milliseconds), name);
    return true;
}

bool BsonWriter::Null(std::string_view name, bool& isNull) {
    if (!isNull) return true;
    const Key key = KeyOf(name);
    Check(bson_append_null(&frames.back().document, key.text, key.length), name);
    return true;
}

void BsonWriter::Begin(std::string_view name, bool isArray) {
    const Key key = KeyOf(name);
    bson_t* parent = &frames.back().document;
    Frame& child = frames.emplace_back();
    child.isArray = isArray;
    child.name = std::string(name);
    const bool begun = isArray ? bson_append_array_begin(parent, key.text, key.length, &child.document)
                               : bson_append_document_begin(parent, key.text, key.length, &child.document);
    if (!begun) {
        frames.pop_back();
        Check(false, name);
    }
}

void BsonWriter::End() {
    Frame& child = frames.back();
    Frame& parent = frames[frames.size() - 2];
    const bool ended = child.isArray ? bson_append_array_end(&parent.document, &child.document)
                                     : bson_append_document_end(&parent.document, &child.document);
    frames.pop_back();
    if (!ended) throw engine::FieldError(FieldPath({}), "the BSON document cannot grow further");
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
    if (frames.back().isArray)
        return path.append(1, '[').append(std::to_string(frames.back().next)).append(1, ']');
    if (!path.empty()) path += '.';
    return path + std::string(name);
}

}  // namespace bw
