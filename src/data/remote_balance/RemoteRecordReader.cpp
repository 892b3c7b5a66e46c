/*
 * Turns JSON text, remote or shipped, into a document that is known to be an object. Read and
 * LoadResource take the same steps in the same order: limit check, parse, object test. A failure
 * in any of them is thrown to the catch of the same method and logged there. Read hands the
 * document to a callback, while LoadResource returns it.
 */
#include "data/remote_balance/RemoteRecordReader.h"

#include <exception>

#include "engine/io/InputLimits.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"

namespace bw {

void RemoteRecordReader::Read(const FirebaseRemoteData& asset, const std::string& data,
                              std::string_view keeps,
                              const std::function<void(const nlohmann::json&)>& read) {
    if (JsonMember::IsBlank(data)) return;
    try {
        // Checked before parsing, so that text over the limits never reaches the parser.
        engine::InputLimits::RemoteReply().CheckJsonText(data, "remote value " + asset.Key());
        const nlohmann::json document = nlohmann::json::parse(data);
        // Text such as [1, 2] is valid JSON and parses, so the kind of the document needs its own
        // test.
        if (!document.is_object()) throw std::invalid_argument("it is not a JSON object");
        // Called inside the try, so that what the callback throws, such as List's error for an
        // element that is no object, is logged here too. Nothing is rolled back, which is why the
        // callback must assign last.
        read(document);
    } catch (const std::exception& error) {
        engine::Log::Error("The remote value of " + asset.Key() + " cannot be read (" + error.what() +
                               "): " + std::string(keeps),
                           Context(asset));
    }
}

std::string RemoteRecordReader::Context(const FirebaseRemoteData& asset) {
    return asset.AssetPath().empty() ? asset.Key() : asset.AssetPath();
}

void RemoteRecordReader::LogMissing(const FirebaseRemoteData& asset, std::string_view member,
                                    std::string_view keeps) {
    engine::Log::Warning("The remote value of " + asset.Key() + " has no \"" + std::string(member) +
                             "\" list: " + std::string(keeps),
                         Context(asset));
}

std::optional<nlohmann::json> RemoteRecordReader::LoadResource(const FirebaseRemoteData& asset,
                                                               const std::filesystem::path& resourcesRoot) {
    const std::string path = "Resources/remote_balance_" + asset.Key() + ".json";
    const std::optional<std::string> text = engine::Resources(resourcesRoot).LoadText(path);
    if (!text) return std::nullopt;
    try {
        // A shipped file is held to the content limits, not to those of a remote reply.
        engine::InputLimits::Content().CheckJsonText(*text, path);
        nlohmann::json document = nlohmann::json::parse(*text);
        if (!document.is_object()) throw std::invalid_argument("it is not a JSON object");
        return document;
    } catch (const std::exception& error) {
        engine::Log::Error("The shipped default cannot be read (" + std::string(error.what()) + ")", path);
        return std::nullopt;
    }
}

}  // namespace bw
