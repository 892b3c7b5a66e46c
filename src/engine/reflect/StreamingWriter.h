#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/FieldVisitor.h"

namespace bw::engine {

// What the writers that put visited members straight into their output share (JsonTextWriter into JSON
// text, the save storage's BsonWriter into BSON): nothing is loaded, a record and a dictionary each open
// one nested object, a list one nested array, and each ends with its End call.
class StreamingWriter : public FieldVisitor {
public:
    explicit StreamingWriter(const TypeRegistry& types) : types(types) {}

    bool IsLoading() const final { return false; }
    const TypeRegistry& Types() const final { return types; }

    bool BeginRecord(std::string_view name) final {
        Begin(name, false);
        return true;
    }
    void EndRecord() final { End(); }
    bool BeginList(std::string_view name, size_t& count) final {
        (void)count;
        Begin(name, true);
        return true;
    }
    void EndList() final { End(); }
    bool BeginDictionary(std::string_view name, std::vector<std::string>& keys) final {
        (void)keys;
        Begin(name, false);
        return true;
    }
    void EndDictionary() final { End(); }

protected:
    // Opens the member `name` as a nested object, or as an array.
    virtual void Begin(std::string_view name, bool isArray) = 0;
    // Closes the object or array opened last.
    virtual void End() = 0;

private:
    const TypeRegistry& types;
};

}  // namespace bw::engine
