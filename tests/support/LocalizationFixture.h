/*
 * Turns TSV text into localization tables and runs a localizator session over them, with the
 * preferences object staying the same from one start to the next.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Preferences.h"
#include "framework/localization/LocalizationTable.h"
#include "framework/localization/Localizator.h"
#include "support/TempFolder.h"

namespace bw::test {

// Real preferences in a temporary folder and a localizator session over tables made from TSV text.
struct LocalizationFixture {
    // The order of these members matters: preferences take their path from the folder, and
    // destruction runs backwards, so the session ends first and the folder last.
    TempFolder folder;
    engine::Preferences preferences{engine::Preferences::FileIn(folder.Path())};
    std::optional<Localizator::Session> session;

    static std::shared_ptr<LocalizationTable> Table(std::string name, std::string_view tsv,
                                                    engine::HttpClient* http = nullptr) {
        auto table = std::make_shared<LocalizationTable>(std::move(name), http);
        // The token is two characters, a backslash and an n, since a real line break already ends
        // a row in the TSV text.
        table->newLineTokens = {"\\n"};
        table->SetGrid(RemoteData::SplitTable(tsv, '\t'));
        return table;
    }

    void Start(std::vector<std::shared_ptr<LocalizationTable>> tables,
               SystemLanguage device = SystemLanguage::English) {
        // The arguments of emplace are evaluated before it destroys the old value, so without this
        // reset the new session would start while the previous one still lived.
        session.reset();
        session.emplace(Localizator::Start(preferences, std::move(tables), device));
    }
    void StartGeneral(std::string_view tsv, SystemLanguage device = SystemLanguage::English) {
        Start({Table("general", tsv)}, device);
    }
};

// English and Russian unit words of durations.
inline constexpr std::string_view UnitWords =
    "key\tEnglish\tRussian\n"
    "days\td\tд\nhours\th\tч\nminutes\tm\tм\nseconds\ts\tс\n"
    "Second\ts\tс\nMinute\tm\tм\nHour\th\tч\nDay\td\tд\nMonth\tmo\tмес\nForever\tForever\tНавсегда\n";

}  // namespace bw::test
