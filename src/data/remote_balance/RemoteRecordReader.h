#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/remote/FirebaseRemoteData.h"
#include "engine/log/Log.h"
#include "framework/infos/JsonMember.h"

namespace bw {

// The common reading of the remote JSON records: a blank value changes nothing; a value that is too
// large, is no JSON object or holds a member of the wrong kind is logged as an error naming the key and
// changes nothing, so the remote values after it are still applied.
class RemoteRecordReader {
public:
    // Parses `data` and hands the document to `read`, which assigns only once everything was read.
    // `keeps` ends the log line of a failure ("the shop's lots stay").
    static void Read(const FirebaseRemoteData& asset, const std::string& data, std::string_view keeps,
                     const std::function<void(const nlohmann::json&)>& read);
    // The asset's name in log lines: its path, or its key for one made in code.
    static std::string Context(const FirebaseRemoteData& asset);
    // The warning of a value that lacks a member the asset reads; what the member filled stays.
    static void LogMissing(const FirebaseRemoteData& asset, std::string_view member, std::string_view keeps);
    // The shipped default of the asset's key, "Resources/remote_balance_<key>.json" under `resourcesRoot`:
    // none when the file is missing, and none (logged, naming the file) when it cannot be read.
    static std::optional<nlohmann::json> LoadResource(const FirebaseRemoteData& asset,
                                                      const std::filesystem::path& resourcesRoot);

    // Every element of the listed member, each an object read by `read`; none when the member is absent.
    template <class T, class ReadElement>
    static std::optional<std::vector<T>> List(const nlohmann::json& object, std::string_view name,
                                              const ReadElement& read) {
        const nlohmann::json* list = JsonMember::Array(object, name);
        if (!list) return std::nullopt;
        std::vector<T> records;
        records.reserve(list->size());
        for (const nlohmann::json& element : *list) {
            if (!element.is_object()) {
                throw std::invalid_argument("an element of \"" + std::string(name) + "\" is not an object");
            }
            records.push_back(read(element));
        }
        return records;
    }
    // The entry of an enumeration named `name`; none, with the error `notFound` and the name, without one.
    template <class TIds, class TEntry>
    static const TEntry* Id(const std::string& name, const char* notFound, const std::string& context) {
        const TEntry* entry = nullptr;
        if (!TIds::TryGet(name, entry)) engine::Log::Error(notFound + name, context);
        return entry;
    }
};

}  // namespace bw
