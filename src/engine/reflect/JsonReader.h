#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/IReflected.h"

namespace bw::engine {

// Reads a JSON document into visited members, filling existing objects: members the document does not
// name keep their values. A stored value of the wrong kind throws FieldError naming the member.
class JsonReader final : public FieldVisitor {
public:
    JsonReader(const nlohmann::json& source, const TypeRegistry& types,
               IReferenceResolver* references = nullptr);

    // `origin` names the document in log lines (a file's path).
    static void Read(const nlohmann::json& source, IReflected& record, const TypeRegistry& types,
                     IReferenceResolver* references = nullptr, std::string origin = {});

    bool IsLoading() const override { return true; }
    const TypeRegistry& Types() const override { return types; }
    IReferenceResolver* References() override { return references; }
    std::string_view Source() const override { return source; }
    void SetSource(std::string name) { source = std::move(name); }

    bool Value(std::string_view name, bool& value) override;
    bool Value(std::string_view name, int64_t& value) override;
    bool Value(std::string_view name, uint64_t& value) override;
    bool Value(std::string_view name, double& value) override;
    bool Value(std::string_view name, std::string& value) override;
    // Reads both forms a JsonWriter writes: round-trip text (with its kind) and {"$date": milliseconds},
    // which gives a UTC time.
    bool Value(std::string_view name, DateTime& value) override;
    bool Null(std::string_view name, bool& isNull) override;
    bool BeginRecord(std::string_view name) override;
    void EndRecord() override { frames.pop_back(); }
    bool BeginList(std::string_view name, size_t& count) override;
    void EndList() override { frames.pop_back(); }
    bool BeginDictionary(std::string_view name, std::vector<std::string>& keys) override;
    void EndDictionary() override { frames.pop_back(); }
    std::string FieldPath(std::string_view name) const override;
    // The members of the document's root that no visit asked for, in the document's order: members the
    // record does not have.
    std::vector<std::string> UnvisitedMembers() const;
    // Logs the refusal as a warning naming the source and the member.
    void RefuseNumber(std::string_view name, double stored) override;

private:
    struct Frame {
        const nlohmann::json* node;
        std::string name;
        size_t next = 0;  // the next element of a list
    };

    // The stored value of `name` in the current record, or the next element of the current list.
    const nlohmann::json* Find(std::string_view name);
    // The path of the current record or list.
    std::string Prefix() const;
    // The path of the member or list element just read.
    std::string ReadPath(std::string_view name) const;
    [[noreturn]] void Mismatch(std::string_view name, const nlohmann::json& found,
                               const char* expected) const;

    // Notes a name asked for at the root.
    void Visited(std::string_view name);

    const TypeRegistry& types;
    IReferenceResolver* references;
    std::set<std::string, std::less<>> visitedRoot;
    std::string source;
    std::vector<Frame> frames;
};

}  // namespace bw::engine
