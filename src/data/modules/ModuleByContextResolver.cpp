/*
 * Checks the column name against the pattern first, then walks the resolutions in order for one
 * that fits the row.
 */
#include "data/modules/ModuleByContextResolver.h"

#include "engine/log/Log.h"

namespace bw {

bool ModuleByContextResolver::Resolution::Fits(const LocationId* location, const ModuleId* module,
                                               int32_t moduleIndex) const {
    // An unset location or module matches any row. A limit of 2 admits indexes 0 and 1.
    return (!locationId || locationId == location) && (!moduleId || moduleId == module) &&
           (moduleIndexLimit <= 0 || moduleIndexLimit > moduleIndex);
}

bool ModuleByContextResolver::TryGet(std::string& paramName, const LocationId* location,
                                     const ModuleId* module, int32_t moduleIndex, const ParamId*& param,
                                     double&) const {
    param = nullptr;
    const engine::Regex* regex = Compiled();
    if (!regex || !regex->IsMatch(paramName)) return false;
    for (const Resolution& resolution : resolutions) {
        if (!resolution.Fits(location, module, moduleIndex)) continue;
        param = resolution.paramId;
        // Ends at the first fit even if its param is null, so such an entry makes the lookup fail
        // instead of passing on to later ones.
        break;
    }
    return param != nullptr;
}

const engine::Regex* ModuleByContextResolver::Compiled() const {
    if (!isCompiled) {
        // Set before compiling, so a bad pattern is logged once and not tried again.
        isCompiled = true;
        try {
            compiled = std::make_shared<engine::Regex>(pattern);
        } catch (const engine::RegexError& error) {
            engine::Log::Error("Module param pattern '" + pattern + "' does not compile: " + error.what());
        }
    }
    return compiled.get();
}

}  // namespace bw
