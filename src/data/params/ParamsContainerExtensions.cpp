/*
 * Adds bulk and combined operations on top of a params container, using its public interface and
 * keeping no state. The lookups set the result to null first, so a failed call does not leave a
 * caller's old pointer in place.
 */
#include "data/params/ParamsContainerExtensions.h"

namespace bw {

void ParamsContainerExtensions::AddParams(IParamsContainer& container,
                                          std::vector<std::unique_ptr<IParam>> params) {
    // Ownership of each param moves into the container.
    for (auto& param : params) container.AddParam(std::move(param));
}

bool ParamsContainerExtensions::TryAddParam(IParamsContainer& container, const ParamId* id,
                                            double initialValue, IParam*& param) {
    param = nullptr;
    // The lookup runs only after a successful add, so a param that could not be added is not
    // handed out.
    return container.TryAddParam(id, initialValue) && container.TryGetParam(id, param);
}

bool ParamsContainerExtensions::TryAddOrGetParam(IParamsContainer& container, const ParamId* id,
                                                 double initialValue, IParam*& param) {
    param = nullptr;
    // The result is ignored on purpose: whether the param was added now or was there before, the
    // lookup below decides.
    container.TryAddParam(id, initialValue);
    return container.TryGetParam(id, param);
}

bool ParamsContainerExtensions::TryGetParam(IParamsContainer& container, const ParamId* id,
                                            LinkedParamPurpose purpose, IParam*& param) {
    const ParamInfo* info = nullptr;
    // A failed lookup needs no check here, since the overload below treats a null record as not
    // found.
    container.Info().TryGet(id, info);
    return TryGetParam(container, info, purpose, param);
}

bool ParamsContainerExtensions::TryGetParam(IParamsContainer& container, const ParamInfo* info,
                                            LinkedParamPurpose purpose, IParam*& param) {
    param = nullptr;
    const ParamId* linked = nullptr;
    // The order matters: the record must exist before its link is read, and the link must be found
    // before the container is asked for that param.
    return info && info->TryGet(purpose, linked) && container.TryGetParam(linked, param);
}

void ParamsContainerExtensions::AddEffects(IParamsContainer& container, const std::string& sourceId,
                                           std::span<const ParamEffect> effects) {
    for (const ParamEffect& effect : effects) container.AddEffect(sourceId, effect);
}

void ParamsContainerExtensions::RemoveEffects(IParamsContainer& container, const std::string& sourceId,
                                              std::span<const ParamEffect> effects) {
    // Effects are removed one by one under the source id, so pass the id and effects that were
    // given to AddEffects.
    for (const ParamEffect& effect : effects) container.RemoveEffect(sourceId, effect);
}

}  // namespace bw
