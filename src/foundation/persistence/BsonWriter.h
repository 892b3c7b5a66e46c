#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include <bson/bson.h>

#include "engine/reflect/StreamingWriter.h"

namespace bw {

// Writes visited members straight into a BSON document, as BsonConverter would write the tree of a
// JsonWriter in its BSON date form, without the tree: records and dictionaries become documents, lists
// arrays, date-times BSON UTC date-times (local and unspecified times taken as local times of the device),
// integers int32 when they fit and int64 otherwise. A malformed UTF-8 sequence in a text or a key is
// written as U+FFFD, and so is a NUL in a key; a NUL inside a text is kept.
class BsonWriter final : public engine::StreamingWriter {
public:
    explicit BsonWriter(const engine::TypeRegistry& types);
    ~BsonWriter() override;
    BsonWriter(const BsonWriter&) = delete;
    BsonWriter& operator=(const BsonWriter&) = delete;

    // The finished document; only once every record, list and dictionary has ended.
    std::vector<uint8_t> Bytes() const;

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
        bson_t document;
        bool isArray = false;
        uint32_t next = 0;  // the next element of an array
        std::string name;
    };

    // The key of the next member: its name, or the next index inside an array.
    struct Key {
        const char* text;
        int length;
    };
    Key KeyOf(std::string_view name);
    void Check(bool appended, std::string_view name) const;
    void Begin(std::string_view name, bool isArray) override;
    void End() override;

    // A deque keeps every open document where it is: libbson's child documents point into their parent.
    std::deque<Frame> frames;
    char indexBuffer[16];
    std::string repairedKey;
};

}  // namespace bw
