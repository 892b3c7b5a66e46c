/*
 * Turns the files of one content folder into filled tables. LoadAll gathers the grid names, sorts
 * them, and takes each through the same steps: read the text, create the table, apply its
 * settings, split and check the grid, then fill it. A table that fails one of these steps is
 * dropped and the loop goes on with the next. Nothing here calls Init, so the returned tables have
 * rows but no dictionary yet.
 */
#include "framework/localization/LocalizationTableLoader.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "framework/extensions/Is.h"
#include "framework/localization/Localizator.h"

namespace bw {

namespace {

constexpr std::array<std::string_view, 5> FetchBehaviourNames = {
    "Manual", "OnInitIfDevelopmentBuild", "OnInit", "WhenEnabledIfDevelopmentBuild", "WhenEnabled"};

// Applies the settings file; false (logged) when a setting has the wrong kind.
bool ApplySettings(const nlohmann::json& settings, LocalizationTable& table, const std::string& file) {
    // Settings are written to the table one by one, so a failure can leave some already applied;
    // LoadAll drops the table then. A value of the wrong kind makes get throw, which ends in the
    // catch below.
    try {
        if (settings.contains("dataUrl")) table.dataUrl = settings.at("dataUrl").get<std::string>();
        if (settings.contains("debugDataUrl"))
            table.debugDataUrl = settings.at("debugDataUrl").get<std::string>();
        if (settings.contains("timeout")) table.timeout = settings.at("timeout").get<int32_t>();
        if (settings.contains("newLineTokens"))
            table.newLineTokens = settings.at("newLineTokens").get<std::vector<std::string>>();
        if (settings.contains("fetchBehaviour")) {
            const nlohmann::json& behaviour = settings.at("fetchBehaviour");
            // A number becomes its digits, so 2 is looked up as "2" and both spellings share one
            // check.
            const std::string text = behaviour.is_number_integer() ? std::to_string(behaviour.get<int>())
                                                                   : behaviour.get<std::string>();
            if (!Is::Enum(text, table.fetchBehaviour)) {
                engine::Log::Error("Localization table settings " + file + ": unknown fetchBehaviour " +
                                   text);
                return false;
            }
        }
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Error("Localization table settings " + file + ": " + error.what());
        return false;
    }
    return true;
}

}  // namespace

// The argument only selects the overload; the span stays valid because the array has static
// storage.
std::span<const std::string_view> EnumNames(FetchBehaviour) {
    return FetchBehaviourNames;
}

std::vector<std::shared_ptr<LocalizationTable>> LocalizationTableLoader::LoadAll(
    const engine::Resources& resources, engine::HttpClient* http) {
    std::vector<std::shared_ptr<LocalizationTable>> tables;
    const std::string folder(Localizator::ResourcesFolder);
    const auto root = resources.Resolve(folder);
    std::error_code error;
    if (!root || !std::filesystem::is_directory(*root, error)) return tables;

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(*root, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".tsv")
            names.push_back(entry.path().stem().string());
    }
    // Directory iteration has no specified order; sorting makes the table order repeatable.
    std::sort(names.begin(), names.end());

    for (const std::string& name : names) {
        const auto grid = resources.LoadText(folder + "/" + name + ".tsv");
        if (!grid) continue;
        auto table = std::make_shared<LocalizationTable>(name, http);
        const std::string settingsFile = folder + "/" + name + ".json";
        if (resources.Exists(settingsFile)) {
            const auto settings = resources.LoadJson(settingsFile);
            if (!settings || !ApplySettings(*settings, *table, settingsFile)) continue;
        }
        const std::string gridFile = folder + "/" + name + ".tsv";
        const RemoteData::Table rows = RemoteData::SplitTable(*grid, '\t');
        if (const auto problem = LocalizationTable::GridProblem(rows)) {
            engine::Log::Warning("Localization table " + gridFile + " is not loaded: " + *problem);
            continue;
        }
        // Comes after ApplySettings because SetGrid replaces the newLineTokens while copying
        // cells; tokens set later would not touch these rows.
        table->SetGrid(rows);
        tables.push_back(std::move(table));
    }
    return tables;
}

}  // namespace bw
