#pragma once

#include <string>

#include "data/profiles/IntentId.h"
#include "engine/reflect/FieldVisitor.h"
#include "framework/infos/Info.h"

namespace bw {

// One intent a unit may wish, with the picture shown over a unit that has it (by name).
class IntentInfo final : public Info<const IntentId*> {
public:
    IntentInfo() = default;
    IntentInfo(const IntentId* id, std::string icon) : Info(id), icon(std::move(icon)) {}

    const std::string& Icon() const { return icon; }

    void Fields(engine::FieldVisitor& v) {
        Info::Fields(v);
        v("icon", icon);
    }

private:
    std::string icon;
};

}  // namespace bw
