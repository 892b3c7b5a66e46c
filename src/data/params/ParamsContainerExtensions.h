#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/params/IParamsContainer.h"
#include "data/params/LinkedParamPurpose.h"
#include "data/params/ParamEffect.h"

namespace bw {

// Operations over any params owner. Every lookup gives false and none at any miss.
class ParamsContainerExtensions {
public:
    static void AddParams(IParamsContainer& container, std::vector<std::unique_ptr<IParam>> params);
    // Adds the param and gives it; false when either step fails.
    static bool TryAddParam(IParamsContainer& container, const ParamId* id, double initialValue,
                            IParam*& param);
    // Adds the param unless the owner has it, and gives the owner's param (an existing one unchanged).
    static bool TryAddOrGetParam(IParamsContainer& container, const ParamId* id, double initialValue,
                                 IParam*& param);
    // The param that the record of `id` (or `info`) links for that purpose, as the owner holds it.
    static bool TryGetParam(IParamsContainer& container, const ParamId* id, LinkedParamPurpose purpose,
                            IParam*& param);
    static bool TryGetParam(IParamsContainer& container, const ParamInfo* info, LinkedParamPurpose purpose,
                            IParam*& param);
    // The owner's param when it has one of that form (a ParamAccumulator, say).
    template <class T>
    static bool TryGetParam(IParamsContainer& container, const ParamId* id, T*& param) {
        IParam* found = nullptr;
        param = container.TryGetParam(id, found) ? dynamic_cast<T*>(found) : nullptr;
        return param != nullptr;
    }
    // Every effect in order, under one source id.
    static void AddEffects(IParamsContainer& container, const std::string& sourceId,
                           std::span<const ParamEffect> effects);
    static void RemoveEffects(IParamsContainer& container, const std::string& sourceId,
                              std::span<const ParamEffect> effects);
};

}  // namespace bw
