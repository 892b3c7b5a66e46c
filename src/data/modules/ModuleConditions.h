#pragma once

#include <vector>

#include "data/modules/ModuleId.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/IReflected.h"

namespace bw {

// Which modules of a location a location event can strike; each kind selects its own way.
class IConditionModule : public engine::IReflected {};

// Which modules of a location hold the needs that a need condition measures.
class IModuleNecessityCondition : public engine::IReflected {};

// The modules of one kind.
class SelfModulesCondition final : public IConditionModule {
public:
    const bw::ModuleId* ModuleId() const { return moduleId; }
    void Fields(engine::FieldVisitor& v) override { v("moduleId", moduleId); }

private:
    const bw::ModuleId* moduleId = nullptr;
};

// The modules of one kind that hold submodules of the listed kinds.
class SpecificModulesCondition final : public IConditionModule {
public:
    const bw::ModuleId* ModuleId() const { return moduleId; }
    const std::vector<const bw::ModuleId*>& SpecificModuleIds() const { return specificModuleIds; }
    void Fields(engine::FieldVisitor& v) override {
        v("moduleId", moduleId);
        v("specificModuleIds", specificModuleIds);
    }

private:
    const bw::ModuleId* moduleId = nullptr;
    std::vector<const bw::ModuleId*> specificModuleIds;
};

// The rooms below modules of one kind whose furniture holds a whole set of the listed kinds.
class SpecificModuleWithSubmoduleCondition final : public IConditionModule {
public:
    const bw::ModuleId* ModuleId() const { return moduleId; }
    const bw::ModuleId* SubModuleRootId() const { return subModuleRootId; }
    // The room kind (its module id) and the furniture kinds that make a set.
    const SpecificModulesCondition& SpecificModuleIds() const { return specificModuleIds; }
    const std::vector<const bw::ModuleId*>& AdditionModuleIds() const { return additionModulesIds; }
    void Fields(engine::FieldVisitor& v) override {
        v("moduleId", moduleId);
        v("subModuleRootId", subModuleRootId);
        v("specificModuleIds", specificModuleIds);
        v("additionModulesIds", additionModulesIds);
    }

private:
    const bw::ModuleId* moduleId = nullptr;
    const bw::ModuleId* subModuleRootId = nullptr;
    SpecificModulesCondition specificModuleIds;
    std::vector<const bw::ModuleId*> additionModulesIds;
};

// The needs held in the candidate module's own subtree.
class SelfModuleNecessity final : public IModuleNecessityCondition {
public:
    const bw::ModuleId* NecessityModuleId() const { return necessityModule; }
    void Fields(engine::FieldVisitor& v) override { v("necessityModule", necessityModule); }

private:
    const bw::ModuleId* necessityModule = nullptr;
};

// The needs held below the candidate's nearest module of a parent kind.
class ParentModuleNecessity final : public IModuleNecessityCondition {
public:
    const bw::ModuleId* ParentModuleId() const { return parentModuleId; }
    const bw::ModuleId* NecessityModuleId() const { return necessityModule; }
    void Fields(engine::FieldVisitor& v) override {
        v("parentModuleId", parentModuleId);
        v("necessityModule", necessityModule);
    }

private:
    const bw::ModuleId* parentModuleId = nullptr;
    const bw::ModuleId* necessityModule = nullptr;
};

}  // namespace bw
