/*
 * Keeps one set of ready indicators and announces every call through the indicator's own event.
 * The set changes before the raise, so a listener asking IsInitialized sees the new state.
 */
#include "foundation/InitIndicator.h"

#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"
#include "foundation/ClassName.h"

namespace bw {

std::set<const IInitIndicator*>& InitIndicator::Initialized() {
    static std::set<const IInitIndicator*> initialized;
    return initialized;
}

void InitIndicator::SetInitialized(IInitIndicator& indicator, bool isInitialized) {
    if (isInitialized) {
        const std::string type = FullClassName(typeid(indicator));
        if (Initialized().insert(&indicator).second) {
            engine::Log::Info(engine::CompositeFormat::FormatInvariant("{0} is initialized", type));
        } else {
            engine::Log::Warning(engine::CompositeFormat::FormatInvariant("{0} is initialized again", type));
        }
    } else {
        // The set holds bare addresses and owns nothing; an entry that outlived its indicator
        // would match a new one at the same address.
        Initialized().erase(&indicator);
    }
    indicator.OnInitialized().Raise(isInitialized);
}

bool InitIndicator::IsInitialized(const IInitIndicator& indicator) {
    return Initialized().count(&indicator) > 0;
}

}  // namespace bw
