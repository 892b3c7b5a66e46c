/*
 * Runs a process-wide localization service from one State kept in a function-local static. Start
 * creates it, registers the tables and initializes them; the Session it returns ends the service
 * on destruction. Lookups and language calls reach the state through Current, which first runs a
 * start left by StartOnFirstUse if no session exists. They then pick the general or a named table
 * and ask it for the text. A language change is stored in the preferences before OnLanguageChanged
 * is raised, because the tables refill from Language while handling that event.
 */
#include "framework/localization/Localizator.h"

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"
#include "engine/text/Culture.h"
#include "engine/text/Regex.h"
#include "engine/text/Utf8.h"
#include "framework/localization/ReplaceAll.h"

namespace bw {

using engine::Log;

// The preferences are held by reference and must outlive the session. generalTable points at an
// entry of tables, which keeps it alive. std::less<> lets a string_view be looked up without
// building a string.
struct Localizator::State {
    engine::Preferences& preferences;
    SystemLanguage deviceLanguage;
    std::map<std::string, std::shared_ptr<LocalizationTable>, std::less<>> tables;
    LocalizationTable* generalTable = nullptr;
};

namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\r\v\f") == std::string_view::npos;
}

bool IsGeneralName(std::string_view name) {
    constexpr std::string_view general = "general";
    if (name.size() != general.size()) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
        if (c != general[i]) return false;
    }
    return true;
}

// A reference to another key: a name in braces, but not a numeric placeholder such as "{0}".
const engine::Regex& ComplexTranslationToken() {
    // The lookahead refuses digits directly followed by the closing brace: "{0}" stays as it is,
    // while "{0a}" and "{item_1}" match, with the bare name in group 1.
    static const engine::Regex pattern(R"((?!{\d+}){([a-zA-Z\d_]+)})");
    return pattern;
}

std::string Join(const std::vector<SystemLanguage>& languages) {
    std::string text;
    for (SystemLanguage language : languages) {
        if (!text.empty()) text += ", ";
        text += NameOf(language);
    }
    return text;
}

}  // namespace

std::unique_ptr<Localizator::State>& Localizator::Running() {
    static std::unique_ptr<State> state;
    return state;
}

std::function<Localizator::Session()>& Localizator::FirstUseStart() {
    static std::function<Session()> start;
    return start;
}

std::unique_ptr<Localizator::State>& Localizator::Current() {
    if (!Running() && FirstUseStart()) {
        // Taken first: the start itself uses the service.
        const auto start = std::exchange(FirstUseStart(), nullptr);
        // The callback is expected to call Start, which fills Running. Without the reset below,
        // this local session would end the service when the block closes.
        Session session = start();
        // Started on first use, the service runs for the rest of the run.
        session.state = nullptr;
    }
    return Running();
}

// Only stores the callback; it runs when Current finds no session. Set while a session runs, it
// waits until that one has ended.
void Localizator::StartOnFirstUse(std::function<Session()> start) {
    FirstUseStart() = std::move(start);
}

void Localizator::ClearMenuChecks() {}

// The source gives up its state, so only one of the two sessions can end the service.
Localizator::Session::Session(Session&& other) noexcept : state(std::exchange(other.state, nullptr)) {}

Localizator::Session::~Session() {
    // A session that was replaced leaves its successor running.
    if (state && Running().get() == state) Running().reset();
}

Localizator::Session Localizator::Start(engine::Preferences& preferences,
                                        std::vector<std::shared_ptr<LocalizationTable>> tables,
                                        SystemLanguage deviceLanguage) {
    // Builds the pattern now instead of during the first GetComplex.
    ComplexTranslationToken();
    if (Running()) Log::Error("Localizator: a session is running already; it is replaced");
    FirstUseStart() = nullptr;
    // Must be in place before any table's Init: its refill asks Language, which without a running
    // state answers Unknown, and the column of the current language would not be found.
    Running() = std::make_unique<State>(State{preferences, deviceLanguage, {}, nullptr});
    State& state = *Running();
    if (tables.empty()) {
        Log::Warning("Localizator: no tables exist");
        return Session(&state);
    }
    for (auto& table : tables) {
        if (!table) continue;
        const std::string name = table->TableName();
        if (IsBlank(name)) {
            Log::Warning("Localizator: table name is empty");
            continue;
        }
        // The first table of a name wins. Names compare exactly here, so "General" and "general"
        // both enter, and the later one becomes the general table.
        if (state.tables.contains(name)) {
            Log::Warning("Localizator: table with name \"" + name + "\" already exist");
            continue;
        }
        LocalizationTable& added = *state.tables.emplace(name, table).first->second;
        const bool general = IsGeneralName(name);
        if (general) state.generalTable = &added;
        // Fills AvailableLanguages, which the log line below reads.
        added.Init();
        Log::Info(std::string("Localizator: ") + (general ? "general" : "non-general") + " table '" + name +
                  "' is loaded with languages: " + Join(added.AvailableLanguages()));
    }
    if (!state.generalTable)
        Log::Warning("Localizator: there is no general table (" + std::string(ResourcesFolder) +
                     "/general.tsv); every text of it shows its key");
    return Session(&state);
}

Event<>& Localizator::OnLanguageChanged() {
    static Event<> event;
    return event;
}

Event<const std::string&, const std::string&>& Localizator::OnMissedKey() {
    static Event<const std::string&, const std::string&> event;
    return event;
}

SystemLanguage Localizator::Language() {
    const auto& state = Current();
    if (!state) return SystemLanguage::Unknown;
    if (state->preferences.HasKey(ForceLanguageKey))
        return static_cast<SystemLanguage>(state->preferences.GetInt(ForceLanguageKey));
    return state->deviceLanguage;
}

void Localizator::SetLanguage(SystemLanguage language) {
    if (const auto& state = Current()) {
        // Stored before the event, since the refills it triggers read Language. Without a state
        // the event is raised all the same.
        state->preferences.SetInt(ForceLanguageKey, static_cast<int32_t>(language));
    } else {
        Log::Warning("Localizator: not started, the language is not stored");
    }
    OnLanguageChanged().Raise();
}

std::vector<SystemLanguage> Localizator::Languages() {
    const LocalizationTable* general = GeneralTable();
    return general ? general->AvailableLanguages() : std::vector<SystemLanguage>{};
}

int Localizator::LanguageIndex() {
    const std::vector<SystemLanguage> languages = Languages();
    const auto found = std::find(languages.begin(), languages.end(), Language());
    return found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
}

void Localizator::SetLanguageIndex(int index) {
    const std::vector<SystemLanguage> languages = Languages();
    // std::clamp needs a non-empty range, hence the early return. With three languages, 7 becomes
    // 2 and -4 becomes 0.
    if (languages.empty()) return;
    SetLanguage(languages[std::clamp(index, 0, static_cast<int>(languages.size()) - 1)]);
}

std::string Localizator::Get(std::string_view key, std::string_view table) {
    LocalizationTable* found = nullptr;
    if (table.empty()) {
        found = GeneralTable();
    } else if (auto named = TryGetTable(table)) {
        // The raw pointer outlives `named` because the state's map holds the table too.
        found = named.get();
    }
    std::string text;
    if (!found || !found->TryGet(key, text)) {
        // The event carries an empty table name for a miss in the general table.
        OnMissedKey().Raise(std::string(key), std::string(table));
        return std::string(key);
    }
    return text;
}

std::string Localizator::Get(std::string_view key, CaseType caseType, std::string_view table) {
    return FormatString(Get(key, table), caseType);
}

bool Localizator::TryGet(std::string_view key, std::string& text, std::string_view tableName) {
    const LocalizationTable* table = tableName.empty() ? GeneralTable() : TryGetTable(tableName).get();
    if (!table) {
        text = std::string(key);
        return false;
    }
    return table->TryGet(key, text);
}

bool Localizator::IsLocalizable(std::string_view key, std::string_view tableName) {
    if (key.empty()) return false;
    const LocalizationTable* table = tableName.empty() ? GeneralTable() : TryGetTable(tableName).get();
    return table && table->TranslationExist(key);
}

std::string Localizator::GetComplex(std::string_view phrase) {
    // Inserted texts are not scanned again, so a reference inside one stays as written. A missed
    // name loses its braces: "{gold}" without a text becomes "gold".
    return ComplexTranslationToken().Replace(
        phrase, [](const engine::RegexMatch& match) { return Get(match.groups[1].value); });
}

std::optional<std::map<SystemLanguage, std::string>> Localizator::GetAllValuesForKey(std::string_view key) {
    const LocalizationTable* general = GeneralTable();
    // nullopt means there is no general table; a key without texts gives an empty map instead.
    if (!general) return std::nullopt;
    return general->GetAll(key);
}

std::shared_ptr<LocalizationTable> Localizator::TryGetTable(std::string_view tableName) {
    const auto& state = Current();
    if (!state) return nullptr;
    // Case counts here, unlike in the test for the general table: "Shop" does not find "shop".
    const auto found = state->tables.find(tableName);
    return found == state->tables.end() ? nullptr : found->second;
}

const std::map<std::string, std::shared_ptr<LocalizationTable>, std::less<>>& Localizator::Tables() {
    static const std::map<std::string, std::shared_ptr<LocalizationTable>, std::less<>> none;
    const auto& state = Current();
    return state ? state->tables : none;
}

LocalizationTable* Localizator::GeneralTable() {
    const auto& state = Current();
    return state ? state->generalTable : nullptr;
}

std::string Localizator::FormatString(std::string_view str, CaseType caseType) {
    switch (caseType) {
        case CaseType::UpperCase:
            return engine::Culture::Current().ToUpper(str);
        case CaseType::LowerCase:
            return engine::Culture::Current().ToLower(str);
        case CaseType::Capitalize:
            return ToCapitalized(str);
        case CaseType::Normal:
        case CaseType::TitleCase:
            break;
    }
    return std::string(str);
}

std::string Localizator::ToCapitalized(std::string_view str) {
    if (str.empty()) return {};
    size_t firstEnd = 0;
    // Next moves firstEnd past the first whole character, so "élan" with a two-byte "é" splits
    // after byte 2 and gives "Élan".
    engine::Utf8::Next(str, firstEnd);
    return engine::Culture::Current().ToUpper(str.substr(0, firstEnd)) + std::string(str.substr(firstEnd));
}

std::string Localizator::linebreak(std::string_view str) {
    return ReplaceAll(str, "<br>", "\n");
}

std::vector<std::string_view> Localizator::GetAllLanguagesNames() {
    const auto names = EnumNames(SystemLanguage{});
    return {names.begin(), names.end()};
}

void Localizator::LocalizatorSetDefault() {
    // With the key gone, Language falls back to the device's language; it must go before the event
    // so that the refills see that.
    if (const auto& state = Current()) state->preferences.DeleteKey(ForceLanguageKey);
    OnLanguageChanged().Raise();
}

void Localizator::ForceFetch() {
    // Tables() can start the service as well; without a session it yields an empty map and nothing
    // is fetched.
    for (const auto& [name, table] : Tables()) table->FetchData();
}

}  // namespace bw
