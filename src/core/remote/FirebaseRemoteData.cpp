/*
 * Passes a remote value on to OnData when its key matches the asset's.
 */
#include "core/remote/FirebaseRemoteData.h"

#include "engine/log/Log.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

void FirebaseRemoteData::FetchData(std::string_view keyConfig, const std::string& value) {
    if (key == keyConfig) OnData(value);
}

void FirebaseRemoteData::OnData(const std::string& data) {
    (void)data;
    // Runs for a kind that leaves OnData as it is; the value is dropped and nothing is thrown.
    engine::Log::Error("Override FetchData to interpret received data", AssetPath());
}

}  // namespace bw
