/*
 * Replaces a key's value and logs both texts.
 */
#include "core/remote/KeyInfo.h"

#include "engine/log/Log.h"

namespace bw {

void KeyInfo::UpdateValue(std::string newValue) {
    // Comes before the move, which overwrites the old value and gives up newValue's text.
    engine::Log::Info("Update key " + key + " old value " + value + " new value " + newValue);
    value = std::move(newValue);
}

}  // namespace bw
