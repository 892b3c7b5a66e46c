/*
 * Turns a sequence of visitor calls into a tree of nlohmann nodes inside a document the caller
 * owns. The constructor opens the root object, each Begin call pushes a nested container, and its
 * End call pops it again, so the calls must be balanced. Values go to the container on top of the
 * stack.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/IReflected.h"

namespace bw::engine {

// Writes visited members into a JSON document: records become objects, lists arrays, dictionaries objects
// keyed by their keys.
class JsonWriter final : public FieldVisitor {
public:
    // The target, the registry and the resolver are kept by reference or pointer, so they must
    // outlive the writer.
    JsonWriter(nlohmann::json& target, const TypeRegistry& types, IReferenceResolver* references = nullptr);

    // The record's fields into a fresh JSON object.
    static nlohmann::json Write(IReflected& record, const TypeRegistry& types,
                                IReferenceResolver* references = nullptr);

    bool IsLoading() const override { return false; }
    const TypeRegistry& Types() const override { return types; }
    IReferenceResolver* References() override { return references; }

    bool Value(std::string_view name, bool& value) override { return Put(name, value); }
    bool Value(std::string_view name, int64_t& value) override { return Put(name, value); }
    bool Value(std::string_view name, uint64_t& value) override { return Put(name, value); }
    bool Value(std::string_view name, double& value) override { return Put(name, value); }
    bool Value(std::string_view name, std::string& value) override { return Put(name, value); }
    bool Null(std::string_view name, bool& isNull) override;
    bool BeginRecord(std::string_view name) override;
    void EndRecord() override { Pop(); }
    bool BeginList(std::string_view name, size_t& count) override;
    void EndList() override { Pop(); }
    bool BeginDictionary(std::string_view name, std::vector<std::string>& keys) override;
    void EndDictionary() override { Pop(); }
    std::string FieldPath(std::string_view name) const override;

private:
    // `node` points into the target document. It stays valid while the frame is open because only
    // the innermost container receives new members, so no enclosing array grows and moves its
    // elements.
    struct Frame {
        nlohmann::json* node;
        std::string name;
    };

    // The returned reference is good only until the same container gets its next member, because a
    // growing array may relocate its elements.
    nlohmann::json& Slot(std::string_view name);
    template <class T>
    bool Put(std::string_view name, const T& value) {
        Slot(name) = value;
        return true;
    }
    void Push(nlohmann::json& node, std::string_view name) { frames.push_back({&node, std::string(name)}); }
    // The root frame has no End call and must stay, as Slot and FieldPath read frames.back()
    // unchecked.
    void Pop() { frames.pop_back(); }

    const TypeRegistry& types;
    IReferenceResolver* references;
    std::vector<Frame> frames;
};

}  // namespace bw::engine
