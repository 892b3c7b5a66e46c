#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace bw {

// Converts between the document tree of a slot and BSON. A date-time travels through the tree as an
// object with the one member "$date" holding milliseconds since 1970-01-01 UTC, which becomes a BSON UTC
// date-time; every other object, array and scalar maps to its BSON counterpart. Integers that fit 32 bits
// are written as int32, others as int64.
class BsonConverter {
public:
    static constexpr const char* DateMember = "$date";

    static std::vector<uint8_t> ToBson(const nlohmann::json& document);
    // Reads one document from the start of `data`; bytes after its end (the cipher's zero padding) are
    // ignored. Every length is checked against the data: a damaged or crafted document throws
    // std::runtime_error and never reads outside `data`; a document nested deeper than a saved slot may be
    // throws engine::InputLimitError before anything recursive runs. Texts that are not UTF-8 are read with
    // U+FFFD for each malformed sequence, so that what was read can always be written again.
    static nlohmann::json FromBson(const uint8_t* data, size_t size);

    static nlohmann::json Date(int64_t millisecondsSinceEpoch) {
        return {{DateMember, millisecondsSinceEpoch}};
    }
    static bool IsDate(const nlohmann::json& value);
};

}  // namespace bw
