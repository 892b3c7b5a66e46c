/*
 * Holds rows of texts and serves lookups from a dictionary built for one language. Grids enter
 * through SetGrid, which only replaces the rows; Refill then derives the languages, their columns
 * and the dictionary from them, so TryGet keeps giving the old texts until it runs. Init arranges
 * for that at the start, on OnDataReady and on a language change. A fetched grid arrives in OnData
 * and must first pass GridProblem.
 */
#include "framework/localization/LocalizationTable.h"

#include <algorithm>

#include "engine/text/Utf8.h"
#include "framework/extensions/Is.h"
#include "framework/localization/Localizator.h"
#include "framework/localization/ReplaceAll.h"

namespace bw {

namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\r\v\f") == std::string_view::npos;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace

std::string LocalizationTable::operator[](std::string_view key) const {
    std::string text;
    TryGet(key, text);
    return text;
}

bool LocalizationTable::TranslationExist(std::string_view key) const {
    std::string text;
    return TryGet(key, text);
}

bool LocalizationTable::TryGet(std::string_view key, std::string& text) const {
    if (!IsBlank(key)) {
        const auto found = dictionary.find(std::string(key));
        if (found != dictionary.end() && !IsBlank(found->second)) {
            text = found->second;
            return true;
        }
    }
    text = std::string(key);
    return false;
}

std::map<SystemLanguage, std::string> LocalizationTable::GetAll(std::string_view key) const {
    std::map<SystemLanguage, std::string> all;
    if (IsBlank(key)) return all;
    for (const LocalizationRow& row : table) {
        if (row.Key != key) continue;
        for (size_t k = 0; k < availableLanguages.size(); ++k) {
            // availableLanguages and languageColumns run in step: entry k of one belongs to entry
            // k of the other.
            const size_t column = languageColumns[k];
            if (column < row.Values.size() && !IsBlank(row.Values[column]))
                all.emplace(availableLanguages[k], row.Values[column]);
        }
        break;
    }
    return all;
}

void LocalizationTable::Init() {
    if (!initialized) {
        // Subscribed before the base Init below, so a ready event raised from there on already
        // reaches Refill.
        refillOnReady = OnDataReady.Subscribe([this](bool) { Refill(); });
        refillOnLanguageChanged = Localizator::OnLanguageChanged().Subscribe([this] { Refill(); });
        Refill();
        initialized = true;
    }
    SimpleTSVRemoteData::Init();
}

void LocalizationTable::SetGrid(const Table& grid) {
    if (grid.empty()) return;
    std::vector<LocalizationRow> rows;
    for (const Row& cells : grid) {
        if (cells.size() < 2 || IsBlank(cells[0])) continue;
        bool hasText = false;
        for (size_t i = 1; i < cells.size() && !hasText; ++i) hasText = !IsBlank(cells[i]);
        if (!hasText) continue;
        LocalizationRow row{cells[0], {}};
        // Blank cells are kept so that a value's position still matches its header column: cells
        // "hi", "", "salut" become key "hi" with "salut" at Values[1].
        for (size_t i = 1; i < cells.size(); ++i) row.Values.push_back(ReplaceNewLineTokens(cells[i]));
        rows.push_back(std::move(row));
    }
    table = std::move(rows);
}

std::optional<std::string> LocalizationTable::GridProblem(const Table& grid) {
    // Without this check an empty grid would reach grid.front() below, which needs at least one
    // row.
    const bool hasRow = std::any_of(grid.begin(), grid.end(),
                                    [](const Row& cells) { return cells.size() >= 2 && !IsBlank(cells[0]); });
    if (!hasRow) return "it holds no rows of texts";
    for (const Row& cells : grid) {
        for (const std::string& cell : cells) {
            if (!engine::Utf8::IsValid(cell)) return "it holds text that is not UTF-8";
            const bool binary = std::any_of(cell.begin(), cell.end(), [](char c) {
                // Where char is signed, UTF-8 bytes from 0x80 up are negative and would count as
                // below 0x20 without the cast.
                const auto byte = static_cast<unsigned char>(c);
                return byte < 0x20 && c != '\t' && c != '\n' && c != '\r';
            });
            if (binary) return "it holds bytes that are not text";
        }
    }
    const Row& header = grid.front();
    for (size_t i = 1; i < header.size() && !IsBlank(header[i]); ++i) {
        SystemLanguage language;
        if (TryGetLanguage(header[i], language)) return std::nullopt;
    }
    return "its header names no language";
}

void LocalizationTable::OnData(const Table& grid) {
    if (const auto problem = GridProblem(grid)) {
        LogWarning("the fetched table is not taken: " + *problem + "; the shipped texts stay");
        return;
    }
    SetGrid(grid);
}

std::string LocalizationTable::ReplaceNewLineTokens(std::string text) const {
    for (const std::string& token : newLineTokens) {
        // Tokens run in list order over the result so far: with "|" listed before "||", "a||b"
        // gets two line feeds, with "||" first just one.
        if (!token.empty()) text = ReplaceAll(text, token, "\n");
    }
    return text;
}

void LocalizationTable::Refill() {
    if (table.empty()) return;
    availableLanguages.clear();
    languageColumns.clear();
    const SystemLanguage current = Localizator::Language();
    const std::vector<std::string>& header = table.front().Values;
    // Column 0 serves when the header has no column for the current language.
    size_t chosen = 0;
    for (size_t i = 0; i < header.size() && !IsBlank(header[i]); ++i) {
        SystemLanguage language;
        // Unrecognized header cells are skipped but still counted, so English, Notes, Russian
        // gives columns 0 and 2.
        if (!TryGetLanguage(header[i], language)) continue;
        availableLanguages.push_back(language);
        languageColumns.push_back(i);
        if (language == current) chosen = i;
    }
    // The dictionary is cleared only past this point, so a header without languages leaves the
    // earlier texts in use.
    if (availableLanguages.empty()) return;

    dictionary.clear();
    // Starts past the header row. A row without text in the chosen column adds no entry, so its
    // key reads as a miss; of repeated keys the last row with text wins.
    for (size_t r = 1; r < table.size(); ++r) {
        const LocalizationRow& row = table[r];
        if (chosen < row.Values.size() && !IsBlank(row.Values[chosen]))
            dictionary[row.Key] = row.Values[chosen];
    }
}

bool LocalizationTable::TryGetLanguage(std::string_view text, SystemLanguage& language) {
    if (Is::Enum(text, language)) return true;
    const std::string lower = Lower(text);
    if (lower == "en" || lower == "eng") {
        language = SystemLanguage::English;
        return true;
    }
    if (lower == "ru" || lower == "rus") {
        language = SystemLanguage::Russian;
        return true;
    }
    language = SystemLanguage::Unknown;
    return false;
}

}  // namespace bw
