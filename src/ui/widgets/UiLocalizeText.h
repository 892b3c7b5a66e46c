#pragma once

#include <string>

#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiWidget.h"
#include "framework/localization/LocalizeText.h"

namespace bw {

// A localized text as content names it: puts a LocalizeText with the authored key on the object's UI node,
// beside the node's text, which it then writes.
class UiLocalizeText final : public engine::UiWidget<LocalizeText> {
public:
    std::string id;

    void Fields(engine::FieldVisitor& v) override { v("ID", id); }

protected:
    void Apply(LocalizeText& text) override {
        if (!id.empty()) text.SetID(id);
    }
};

}  // namespace bw
