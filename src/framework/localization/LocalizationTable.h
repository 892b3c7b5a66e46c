#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Subscription.h"
#include "framework/localization/LocalizationRow.h"
#include "framework/localization/SystemLanguage.h"
#include "framework/remote/SimpleTSVRemoteData.h"

namespace bw {

// A grid of texts with one column per language and one row per key: row 0 is the header (any text in
// cell 0, then language names up to the first blank cell), every other row a key and its texts. The
// dictionary holds the texts of the current language (Localizator::Language) and refills when the table
// becomes ready or the language changes. It can be refreshed from a published TSV table.
class LocalizationTable : public SimpleTSVRemoteData {
public:
    using SimpleTSVRemoteData::SimpleTSVRemoteData;

    // Each occurrence of any of these inside a text cell stands for a line break ("\n" as two characters).
    std::vector<std::string> newLineTokens;

    // Besides the remote-table fields: newLineTokens and the authored rows as "table".
    void Fields(engine::FieldVisitor& v) override {
        SimpleTSVRemoteData::Fields(v);
        v("newLineTokens", newLineTokens);
        v("table", table);
    }

    std::string TableName() const { return Name(); }

    // The text of the key in the current language; the key itself when it has none.
    std::string operator[](std::string_view key) const;
    // Whether the key is not blank and has a non-blank text.
    bool TranslationExist(std::string_view key) const;
    // True with the text when it exists and is not blank; otherwise false with text = key.
    bool TryGet(std::string_view key, std::string& text) const;
    // Every language's text of the key (the first row with that key, the header included), without the
    // blank ones; empty for a blank key.
    std::map<SystemLanguage, std::string> GetAll(std::string_view key) const;
    const std::vector<SystemLanguage>& AvailableLanguages() const { return availableLanguages; }
    const std::vector<LocalizationRow>& Rows() const { return table; }

    // Subscribes the refill (the first time), refills, then starts as a remote table does.
    void Init() override;
    // Takes a grid as the table's rows: the rows with a non-blank key and at least one non-blank text,
    // newline tokens turned into line feeds. An empty grid changes nothing. Used for the authored grid
    // and for a fetched one; the dictionary refills later (when ready, or on a language change).
    void SetGrid(const Table& grid);

    // Why a grid cannot serve as a table of texts (nothing in it, bytes that are not text or not UTF-8, a
    // header that names no language), or nullopt for a usable one. Such a grid is not taken: the texts
    // the table holds stay.
    static std::optional<std::string> GridProblem(const Table& grid);

    // A header cell's language: a language name ignoring case (or its number), else "en", "eng",
    // "ru", "rus" in any case; false with Unknown otherwise.
    static bool TryGetLanguage(std::string_view text, SystemLanguage& language);

protected:
    using SimpleTSVRemoteData::OnData;
    void OnData(const Table& grid) override;

private:
    void Refill();
    std::string ReplaceNewLineTokens(std::string text) const;

    std::vector<LocalizationRow> table;
    std::unordered_map<std::string, std::string> dictionary;
    std::vector<SystemLanguage> availableLanguages;
    // The column (position in Values) of each available language.
    std::vector<size_t> languageColumns;
    bool initialized = false;
    engine::Subscription refillOnReady;
    engine::Subscription refillOnLanguageChanged;
};

}  // namespace bw
