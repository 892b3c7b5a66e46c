/*
 * Hands the saved reactive values out as plain strings, and stores a received value by updating
 * the key's existing reactive entry or adding a new one.
 */
#include "core/remote/RemoteBalanceSlot.h"

#include <memory>

namespace bw {

std::map<std::string, std::string> RemoteBalanceSlot::Configs() const {
    std::map<std::string, std::string> copy;
    for (const auto& [key, value] : configs) copy.emplace(key, value->Value());
    return copy;
}

void RemoteBalanceSlot::SetConfig(const std::string& key, const std::string& value) {
    if (configs.ContainsKey(key)) {
        configs.Get(key)->SetValue(value);
    } else {
        configs.Add(key, std::make_shared<ReactiveValue<std::string>>(value));
    }
}

}  // namespace bw
