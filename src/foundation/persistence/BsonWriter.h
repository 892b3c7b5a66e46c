#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/StreamingWriter.h"

namespace bw {

// Writes visited members straight into a BSON document, byte for byte as BsonConverter (libbson) would
// write the tree of a JsonWriter in its BSON date form, without the tree: records and dictionaries become
// documents, lists arrays, date-times BSON UTC date-times (local and unspecified times taken as local
// times of the device), integers int32 when they fit and int64 otherwise. A malformed UTF-8 sequence in a
// text or a key is written as U+FFFD, and so is a NUL in a key; a NUL inside a text is kept. The bytes go
// straight into the caller's text, which a save pass hands to the file writer as they are.
class BsonWriter final : public engine::StreamingWriter {
public:
    // Appends the document to `out`.
    BsonWriter(const engine::TypeRegistry& types, std::string& out);
    BsonWriter(const BsonWriter&) = delete;
    BsonWriter& operator=(const BsonWriter&) = delete;

    // Ends the document, once every record, list and dictionary has ended; until then `out` may hold more
    // bytes than were written.
    void Finish();

    bool Value(std::string_view name, bool& value) override;
    bool Value(std::string_view name, int64_t& value) override;
    bool Value(std::string_view name, uint64_t& value) override;
    bool Value(std::string_view name, double& value) override;
    bool Value(std::string_view name, std::string& value) override;
    bool Value(std::string_view name, engine::DateTime& value) override;
    bool Null(std::string_view name, bool& isNull) override;
    std::string FieldPath(std::string_view name) const override;

private:
    struct Frame {
        size_t start;  // where the document's length goes
        bool isArray = false;
        uint32_t next = 0;  // the next element of an array
        std::string name;
    };

    // The element's type and key (its name, or the next index inside an array) and room for `payload`
    // bytes of its value, which the caller fills.
    char* Element(uint8_t type, std::string_view name, size_t payload);
    void Begin(std::string_view name, bool isArray) override;
    void End() override;
    // Room for `count` more bytes.
    char* Put(size_t count);
    void Grow(size_t count);

    std::string& out;
    size_t used;
    std::vector<Frame> frames;
    std::string repaired;
};

}  // namespace bw
