#pragma once

#include <vector>

#include "data/modules/ModuleId.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

class LocationEventCrashVariantsInfo;

// Which submodules of a struck module break down. An entry of its own enumeration; only its kinds are
// authored.
class LocationEventCrashVariantInfo
    : public ScriptableEnum<LocationEventCrashVariantsInfo, LocationEventCrashVariantInfo>::Entry {
protected:
    LocationEventCrashVariantInfo() = default;
};

// Every owned submodule breaks.
class LocationEventBaseCrashModule final : public LocationEventCrashVariantInfo {};

// The owned submodules of the listed kinds break.
class LocationEventSpecificCrashModules final : public LocationEventCrashVariantInfo {
public:
    const std::vector<const ModuleId*>& Submodules() const { return submodules; }
    void Fields(engine::FieldVisitor& v) override { v("submodules", submodules); }

private:
    std::vector<const ModuleId*> submodules;
};

// One random set of same-index submodules of the listed kinds breaks.
class CrashSubModuleByIndexGroup final : public LocationEventCrashVariantInfo {
public:
    const std::vector<const ModuleId*>& Submodules() const { return submodules; }
    void Fields(engine::FieldVisitor& v) override { v("submodules", submodules); }

private:
    std::vector<const ModuleId*> submodules;
};

// The enumeration of every crash variant.
class LocationEventCrashVariantsInfo
    : public ScriptableEnum<LocationEventCrashVariantsInfo, LocationEventCrashVariantInfo> {};

}  // namespace bw
