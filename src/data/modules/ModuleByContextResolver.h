#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/modules/IModuleParamResolver.h"
#include "engine/text/Regex.h"

namespace bw {

// Columns whose name matches a pattern (anywhere in the name) change the param of the first resolution
// that fits the row: its location and module when set, and instances below its index limit when above 0.
class ModuleByContextResolver final : public IModuleParamResolver {
public:
    struct Resolution {
        const LocationId* locationId = nullptr;
        const ModuleId* moduleId = nullptr;
        int32_t moduleIndexLimit = 0;
        const ParamId* paramId = nullptr;

        bool Fits(const LocationId* location, const ModuleId* module, int32_t moduleIndex) const;
        void Fields(engine::FieldVisitor& v) {
            v("locationId", locationId);
            v("moduleId", moduleId);
            v("moduleIndexLimit", moduleIndexLimit);
            v("paramId", paramId);
        }
    };

    ModuleByContextResolver() = default;
    ModuleByContextResolver(std::string pattern, std::vector<Resolution> resolutions)
        : pattern(std::move(pattern)), resolutions(std::move(resolutions)) {}

    bool TryGet(std::string& paramName, const LocationId* location, const ModuleId* module,
                int32_t moduleIndex, const ParamId*& param, double& multiplier) const override;

    void Fields(engine::FieldVisitor& v) override {
        v("pattern", pattern);
        v("resolutions", resolutions);
    }

private:
    // Compiled on first use; a pattern that does not compile matches nothing.
    const engine::Regex* Compiled() const;

    std::string pattern;
    std::vector<Resolution> resolutions;
    mutable std::shared_ptr<engine::Regex> compiled;
    mutable bool isCompiled = false;
};

}  // namespace bw
