/*
 * Reads tokens from the JSON text of the id settings and answers lookups by name. The constructor
 * copies two parameter objects out of the parsed tree, and Find searches the platform's before the
 * shared one. GetTokenByName puts a cached instance in front of this, which is rebuilt when the
 * run changes.
 */
#include "sdk/TokenInformation.h"

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "engine/text/TextCase.h"
#include "foundation/SingletonUtility.h"
#include "sdk/Json.h"
#include "sdk/KorvenitIDSettings.h"

namespace bw {
namespace {

// Strips ASCII white space at both ends; a text of nothing else becomes "".
std::string Trimmed(std::string_view text) {
    const auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// Strings come back without quotes and null as ""; other values come back as JSON text, so the
// number 42 gives "42".
std::string TextOf(const JsonValue& value) {
    if (const auto* text = value.As<std::string>()) return *text;
    if (value.IsNull()) return "";
    return Json::Serialize(value);
}

}  // namespace

TokenInformation::TokenInformation(std::string_view jsonText) {
    const JsonValue root = Json::Deserialize(jsonText, "KorvenitIDSettings");
    const auto* object = root.As<JsonObject>();
    if (!object) {
        engine::Log::Error("Local Token values could not be deserialized. Ad values can't be initialized");
        return;
    }
    // An error reply is only logged; params in the same object are still read.
    if (const auto* error = object->Find("error")) {
        engine::Log::Error("KorvenitIDSettings holds an error reply: " + TextOf(*error));
    }
    if (const auto* platforms = object->Find("platforms"); platforms && platforms->As<JsonList>()) {
        for (const JsonValue& entry : *platforms->As<JsonList>()) {
            const auto* fields = entry.As<JsonObject>();
            const JsonValue* platform = fields ? fields->Find("platform") : nullptr;
            if (!platform || !platform->As<std::string>() || *platform->As<std::string>() != "google_play")
                continue;
            if (const auto* params = fields->Find("params"); params && params->As<JsonObject>())
                platformParams = *params->As<JsonObject>();
            // The first "google_play" entry ends the search even when it has no params object, so
            // a second one is never looked at.
            break;
        }
    }
    if (const auto* params = object->Find("params"); params && params->As<JsonObject>())
        sharedParams = *params->As<JsonObject>();
}

std::string TokenInformation::Find(std::string_view name) const {
    // Only the asked name is lowered, not the keys in the settings. The invariant culture keeps
    // "I" turning into "i" whatever the user's language.
    const std::string key = engine::TextCase::ToLower(name, engine::Culture::Invariant());
    // A key present here wins even when its value is null or blank: the result is then "" and the
    // shared params are not asked.
    if (const auto* value = platformParams.Find(key)) return Trimmed(TextOf(*value));
    if (const auto* value = sharedParams.Find(key)) return Trimmed(TextOf(*value));
    return "";
}

std::string TokenInformation::GetTokenByName(std::string_view name) {
    struct Cached {
        std::unique_ptr<TokenInformation> tokens;
        engine::LifetimeRef run;
    };
    static Cached cached;
    engine::LifetimeRef run = SingletonUtility::RunLife();
    // Reloads when nothing is cached, when the cached run has ended, or when just one of the two
    // references is bound, as when tokens were first asked for outside a run.
    if (!cached.tokens || !cached.run.IsAlive() || cached.run.IsBound() != run.IsBound()) {
        engine::AssetDatabase* assets = SingletonUtility::Assets();
        const std::string text = assets ? KorvenitIDSettings::Load(*assets)->JsonString : std::string();
        cached = {std::make_unique<TokenInformation>(text), run};
    }
    return cached.tokens->Find(name);
}

}  // namespace bw
