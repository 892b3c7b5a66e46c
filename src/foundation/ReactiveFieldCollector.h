#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/FieldVisitor.h"
#include "foundation/IReactive.h"

namespace bw {

// A walk over a record's stored members that finds its reactive members instead of saving anything: the
// reactive types recognise it in their VisitField and report themselves without descending. Used to wire
// a record's reactive members to a change reaction without listing them a second time.
class ReactiveFieldCollector final : public engine::FieldVisitor {
public:
    ReactiveFieldCollector(const engine::TypeRegistry& types, std::vector<IReactive<>*>& found)
        : types(types), found(found) {}

    // The collector behind `v`, or nullptr when `v` is an ordinary visitor.
    // Every saved reactive member asks, on every save: the answer is a virtual call, not a cast.
    static ReactiveFieldCollector* Of(engine::FieldVisitor& v) {
        return v.IsCollecting() ? static_cast<ReactiveFieldCollector*>(&v) : nullptr;
    }
    bool IsCollecting() const override { return true; }

    void Add(IReactive<>& reactive) { found.push_back(&reactive); }

    bool IsLoading() const override { return false; }
    const engine::TypeRegistry& Types() const override { return types; }
    bool Value(std::string_view, bool&) override { return true; }
    bool Value(std::string_view, int64_t&) override { return true; }
    bool Value(std::string_view, uint64_t&) override { return true; }
    bool Value(std::string_view, double&) override { return true; }
    bool Value(std::string_view, std::string&) override { return true; }
    bool Value(std::string_view, engine::DateTime&) override { return true; }
    bool Null(std::string_view, bool&) override { return true; }
    // Only the record's own members count: nested records, lists and dictionaries are not entered.
    bool BeginRecord(std::string_view) override { return false; }
    void EndRecord() override {}
    bool BeginList(std::string_view, size_t&) override { return false; }
    void EndList() override {}
    bool BeginDictionary(std::string_view, std::vector<std::string>&) override { return false; }
    void EndDictionary() override {}
    std::string FieldPath(std::string_view name) const override { return std::string(name); }

private:
    const engine::TypeRegistry& types;
    std::vector<IReactive<>*>& found;
};

}  // namespace bw
