#pragma once

#include <string>
#include <vector>

#include "data/modules/ModuleId.h"
#include "data/research/ResearchGroup.h"
#include "data/research/ResearchId.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/IReflected.h"

namespace bw {

// The authored look of one research, matched to the table's records by research id: its picture (a
// sprite name). The two kinds tell area researches from talents.
class ResearchCommonInfo : public engine::IReflected {
public:
    const ResearchId* Id() const { return id; }
    const std::string& Preview() const { return preview; }

    void Fields(engine::FieldVisitor& v) override {
        v("id", id);
        v("preview", preview);
    }

private:
    const ResearchId* id = nullptr;
    std::string preview;
};

// An area research's look, with the module kinds its card shows as what the area opens.
class ResearchModuleCommonInfo final : public ResearchCommonInfo {
public:
    const std::vector<const ModuleId*>& TeaserModules() const { return teaserModules; }

    void Fields(engine::FieldVisitor& v) override {
        ResearchCommonInfo::Fields(v);
        v("teaserModules", teaserModules);
    }

private:
    std::vector<const ModuleId*> teaserModules;
};

// A talent's look.
class ResearchTalentCommonInfo final : public ResearchCommonInfo {};

// The look of one group's card.
class ResearchGroupInfo {
public:
    const ResearchGroup* Group() const { return group; }
    const std::string& Preview() const { return preview; }
    const std::string& Icon() const { return icon; }

    void Fields(engine::FieldVisitor& v) {
        v("group", group);
        v("preview", preview);
        v("icon", icon);
    }

private:
    const ResearchGroup* group = nullptr;
    std::string preview;
    std::string icon;
};

}  // namespace bw
