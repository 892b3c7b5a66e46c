#pragma once

#include <memory>
#include <string>

#include "engine/assets/TemplateRef.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// A description of one screen template: what opening a screen copies.
class IModalInfo {
public:
    virtual ~IModalInfo() = default;
    // nullptr when the description names none.
    virtual const engine::Template* Template() const = 0;
};

// One entry of the screen catalogue: the template of a screen, by its path under content/.
class ModalInfo final : public IModalInfo {
public:
    ModalInfo() = default;
    explicit ModalInfo(std::shared_ptr<const engine::Template> source) : source(std::move(source)) {}

    const engine::Template* Template() const override { return source.Get(); }
    // The name of the template's root object (every copy is named after it); empty without a template.
    std::string Name() const;
    // How errors name the description: the template's file, or "none".
    std::string ToString() const;

    void Fields(engine::FieldVisitor& v) { v("template", source); }

private:
    engine::TemplateRef source;
};

}  // namespace bw
