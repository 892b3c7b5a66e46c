#include "platform/analytics/AnalyticsSink.h"

#include <fstream>

#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"

namespace bw::platform {

std::filesystem::path AnalyticsFiles::FileOf(std::string_view service) const {
    return folder / (std::string(service) + ".jsonl");
}

void AnalyticsFiles::Record(std::string_view service, const nlohmann::ordered_json& call) {
    const auto file = FileOf(service);
    bool written = false;
    if (engine::FileSystem::CreateFolder(folder)) {
        std::ofstream out(file, std::ios::app | std::ios::binary);
        // Texts that are not valid UTF-8 are repaired, so that every line can be read back.
        out << call.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        written = static_cast<bool>(out);
    }
    // A full or read-only disk would fail every call: it is told once.
    if (!written && !failureReported) {
        failureReported = true;
        engine::Log::Error("cannot append to " + file.string() + "; analytics calls are not kept",
                           "AnalyticsFiles");
    }
}

}  // namespace bw::platform
