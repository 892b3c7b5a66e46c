#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/ITemplateSource.h"
#include "engine/assets/Template.h"
#include "engine/reflect/FieldError.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/IReferenceField.h"
#include "engine/reflect/IReferenceResolver.h"

namespace bw::engine {

// A member that names a template (one object tree under content/) by its path; stored as the path, parsed
// and bound on load, and copied only when the code that holds it asks.
class TemplateRef {
public:
    TemplateRef() = default;
    TemplateRef(std::shared_ptr<const Template> source) : source(std::move(source)) {}  // NOLINT: implicit

    const Template* Get() const { return source.get(); }
    const Template* operator->() const { return source.get(); }
    explicit operator bool() const { return static_cast<bool>(source); }
    const std::shared_ptr<const Template>& Shared() const { return source; }
    void Reset() { source.reset(); }

private:
    std::shared_ptr<const Template> source;
};

class TemplateRefField final : public IReferenceField {
public:
    explicit TemplateRefField(TemplateRef& target) : target(target) {}

    std::optional<std::string> SavePath(IReferenceResolver*) const override {
        if (!target) return std::nullopt;
        // A template's file is its path with the extension the database adds.
        std::string path = target->File();
        constexpr std::string_view Extension = ".json";
        if (path.ends_with(Extension)) path.resize(path.size() - Extension.size());
        return path;
    }
    void Reset() override { target.Reset(); }
    std::function<bool()> Bind(IReferenceResolver& resolver, std::string path) override {
        auto* source = dynamic_cast<ITemplateSource*>(&resolver);
        if (!source) throw FieldError("", "a template reference where no templates can be loaded");
        TemplateRef* member = &target;
        return [source, member, path = std::move(path)] {
            *member = TemplateRef(source->FindTemplate(path));
            return static_cast<bool>(*member);
        };
    }

private:
    TemplateRef& target;
};

template <>
struct FieldTraits<TemplateRef> {
    static bool Visit(FieldVisitor& v, std::string_view name, TemplateRef& value) {
        TemplateRefField field(value);
        return v.Reference(name, field);
    }
};

}  // namespace bw::engine
