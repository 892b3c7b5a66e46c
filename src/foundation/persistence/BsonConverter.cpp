#include "foundation/persistence/BsonConverter.h"

#include <bson/bson.h>

#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/io/InputLimits.h"
#include "engine/text/Utf8.h"

namespace bw {
namespace {

using Json = nlohmann::json;

// bson_t carries an alignment attribute that std::unique_ptr's template argument would drop.
class OwnedBson {
public:
    OwnedBson() : doc(bson_new()) {}
    ~OwnedBson() { bson_destroy(doc); }
    OwnedBson(const OwnedBson&) = delete;
    OwnedBson& operator=(const OwnedBson&) = delete;
    bson_t* get() const { return doc; }

private:
    bson_t* doc;
};

void Append(bson_t* doc, const std::string& key, const Json& value);

void AppendMembers(bson_t* doc, const Json& object) {
    for (const auto& [key, value] : object.items()) Append(doc, key, value);
}

void AppendItems(bson_t* array, const Json& items) {
    for (size_t i = 0; i < items.size(); ++i) Append(array, std::to_string(i), items[i]);
}

void Append(bson_t* doc, const std::string& key, const Json& value) {
    const char* k = key.c_str();
    const int len = static_cast<int>(key.size());
    bool ok = true;
    switch (value.type()) {
        case Json::value_t::null:
        case Json::value_t::discarded:
            ok = bson_append_null(doc, k, len);
            break;
        case Json::value_t::boolean:
            ok = bson_append_bool(doc, k, len, value.get<bool>());
            break;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: {
            if (value.is_number_unsigned() &&
                value.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())) {
                throw std::runtime_error("integer too large for BSON: " + key);
            }
            const int64_t v = value.get<int64_t>();
            if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
                ok = bson_append_int32(doc, k, len, static_cast<int32_t>(v));
            } else {
                ok = bson_append_int64(doc, k, len, v);
            }
            break;
        }
        case Json::value_t::number_float:
            ok = bson_append_double(doc, k, len, value.get<double>());
            break;
        case Json::value_t::string: {
            const auto& s = value.get_ref<const std::string&>();
            ok = bson_append_utf8(doc, k, len, s.data(), static_cast<int>(s.size()));
            break;
        }
        case Json::value_t::array: {
            bson_t child;
            ok = bson_append_array_begin(doc, k, len, &child);
            if (ok) {
                AppendItems(&child, value);
                ok = bson_append_array_end(doc, &child);
            }
            break;
        }
        case Json::value_t::object: {
            if (BsonConverter::IsDate(value)) {
                ok = bson_append_date_time(doc, k, len, value[BsonConverter::DateMember].get<int64_t>());
                break;
            }
            bson_t child;
            ok = bson_append_document_begin(doc, k, len, &child);
            if (ok) {
                AppendMembers(&child, value);
                ok = bson_append_document_end(doc, &child);
            }
            break;
        }
        case Json::value_t::binary:
            throw std::runtime_error("binary values are not part of slot documents: " + key);
    }
    if (!ok) throw std::runtime_error("BSON document too large at member " + key);
}

Json Read(bson_iter_t* iter, bool asArray);

Json ReadValue(bson_iter_t* iter) {
    switch (bson_iter_type(iter)) {
        case BSON_TYPE_DOUBLE:
            return bson_iter_double(iter);
        case BSON_TYPE_UTF8: {
            uint32_t length = 0;
            const char* text = bson_iter_utf8(iter, &length);
            // Kept readable, and writable again, rather than refused: a NUL stays, a malformed sequence
            // becomes U+FFFD.
            return engine::Utf8::Repaired(std::string_view(text, length));
        }
        case BSON_TYPE_DOCUMENT:
        case BSON_TYPE_ARRAY: {
            const bool isArray = bson_iter_type(iter) == BSON_TYPE_ARRAY;
            bson_iter_t child;
            if (!bson_iter_recurse(iter, &child)) throw std::runtime_error("damaged BSON sub-document");
            return Read(&child, isArray);
        }
        case BSON_TYPE_BOOL:
            return bson_iter_bool(iter);
        case BSON_TYPE_DATE_TIME:
            return BsonConverter::Date(bson_iter_date_time(iter));
        case BSON_TYPE_NULL:
        case BSON_TYPE_UNDEFINED:
            return nullptr;
        case BSON_TYPE_INT32:
            return bson_iter_int32(iter);
        case BSON_TYPE_INT64:
            return bson_iter_int64(iter);
        default:
            throw std::runtime_error(std::string("unsupported BSON element type for ") + bson_iter_key(iter));
    }
}

Json Read(bson_iter_t* iter, bool asArray) {
    Json out = asArray ? Json::array() : Json::object();
    while (bson_iter_next(iter)) {
        if (asArray) {
            out.push_back(ReadValue(iter));
        } else {
            out[engine::Utf8::Repaired(bson_iter_key(iter))] = ReadValue(iter);
        }
    }
    return out;
}

// The depth of every sub-document, walked with a stack of iterators: libbson's own validation recurses
// once per level, so it may only see a document of bounded depth. The iterator's type is over-aligned
// through an attribute that neither arrays nor containers of it honour, hence the wrapper.
constexpr engine::InputLimits slotLimits = engine::InputLimits::SavedSlot();

void CheckNesting(const bson_t* doc) {
    struct alignas(128) Level {
        bson_iter_t iter;
    };
    Level open[slotLimits.maxDepth];
    int depth = 1;
    if (!bson_iter_init(&open[0].iter, doc)) throw std::runtime_error("damaged BSON document");
    while (depth > 0) {
        bson_iter_t& iter = open[depth - 1].iter;
        if (!bson_iter_next(&iter)) {
            --depth;
            continue;
        }
        if (!BSON_ITER_HOLDS_DOCUMENT(&iter) && !BSON_ITER_HOLDS_ARRAY(&iter)) continue;
        slotLimits.CheckDepth(depth + 1, "BSON document");
        if (!bson_iter_recurse(&iter, &open[depth].iter))
            throw std::runtime_error("damaged BSON sub-document");
        ++depth;
    }
}

}  // namespace

bool BsonConverter::IsDate(const Json& value) {
    return value.is_object() && value.size() == 1 && value.contains(DateMember) &&
           value[DateMember].is_number_integer();
}

std::vector<uint8_t> BsonConverter::ToBson(const Json& document) {
    if (!document.is_object()) throw std::runtime_error("a BSON document must be an object");
    OwnedBson doc;
    AppendMembers(doc.get(), document);
    const uint8_t* data = bson_get_data(doc.get());
    return std::vector<uint8_t>(data, data + doc.get()->len);
}

Json BsonConverter::FromBson(const uint8_t* data, size_t size) {
    if (size < 5) throw std::runtime_error("BSON document truncated: " + std::to_string(size) + " bytes");
    int32_t declared = 0;
    std::memcpy(&declared, data, 4);  // BSON lengths are little-endian, as is every machine we build for
    if (declared < 5 || static_cast<size_t>(declared) > size) {
        throw std::runtime_error("BSON document length " + std::to_string(declared) + " does not fit " +
                                 std::to_string(size) + " bytes");
    }
    bson_t doc;
    if (!bson_init_static(&doc, data, static_cast<size_t>(declared))) {
        throw std::runtime_error("damaged BSON document");
    }
    CheckNesting(&doc);
    // Texts are checked while they are read, where a malformed one is repaired instead of refused.
    bson_error_t error;
    if (!bson_validate_with_error(&doc, BSON_VALIDATE_NONE, &error)) {
        throw std::runtime_error(std::string("damaged BSON document: ") + error.message);
    }
    bson_iter_t iter;
    if (!bson_iter_init(&iter, &doc)) throw std::runtime_error("damaged BSON document");
    return Read(&iter, false);
}

}  // namespace bw
