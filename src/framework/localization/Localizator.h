#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Preferences.h"
#include "foundation/Event.h"
#include "framework/localization/CaseType.h"
#include "framework/localization/LocalizationTable.h"
#include "framework/localization/SystemLanguage.h"

namespace bw {

// The localization service over all tables: the current language (the player's choice in the preference
// "localizatorForceLanguage", else the device's language), lookups in the general table or a named one,
// references to other keys ("{key}") filled in, letter case, and the language-change event on which
// tables refill and texts redraw. No lookup fails: a miss gives the key itself and raises OnMissedKey.
// Without a running session every lookup misses. Main thread only.
class Localizator {
    struct State;

public:
    static constexpr std::string_view ResourcesFolder = "Localization";
    static constexpr std::string_view ForceLanguageKey = "localizatorForceLanguage";
    // The project folder of the table assets, for authoring.
    static constexpr std::string_view TranslationPathFolder = "Assets/Resources/Localization";
    // The labels of the developer commands in the developer menu.
    static constexpr std::string_view MenuUseDefaultLanguage = "Korvenit/Localizator/Use Default Language";
    static constexpr std::string_view MenuForceEnglish = "Korvenit/Localizator/Force English";
    static constexpr std::string_view MenuForceRussian = "Korvenit/Localizator/Force Russian";
    static constexpr std::string_view MenuFetchTables = "Korvenit/Localizator/FetchLocalizationTables";
    static constexpr std::string_view MenuNewTable = "Korvenit/Localizator/NewLocalizationTable";

    // The service runs while its session lives; its table set is fixed at the start.
    class [[nodiscard]] Session {
    public:
        Session(Session&& other) noexcept;
        Session& operator=(Session&&) = delete;
        Session(const Session&) = delete;
        ~Session();

    private:
        friend class Localizator;
        explicit Session(const State* state) : state(state) {}
        // The state this session started; none once moved from.
        const State* state;
    };

    // Takes the tables in load order (blank and repeated names are refused with a warning, a table
    // named "general" in any case becomes the general table) and initializes each. Only one session
    // at a time.
    static Session Start(engine::Preferences& preferences,
                         std::vector<std::shared_ptr<LocalizationTable>> tables,
                         SystemLanguage deviceLanguage = DeviceLanguage());
    // Lets the service start by itself on its first use, through `start` (which calls Start with the
    // preferences and the loaded tables); it then runs for the rest of the run. An explicit Start before
    // that first use takes its place.
    static void StartOnFirstUse(std::function<Session()> start);

    static Event<>& OnLanguageChanged();
    // The key and the table name of each lookup that missed.
    static Event<const std::string&, const std::string&>& OnMissedKey();

    static SystemLanguage Language();
    // Stores the choice and raises OnLanguageChanged, also when the language did not change.
    static void SetLanguage(SystemLanguage language);
    // The general table's languages (none without one).
    static std::vector<SystemLanguage> Languages();
    // The position of Language in Languages, or -1.
    static int LanguageIndex();
    // Clamped into Languages; nothing without languages.
    static void SetLanguageIndex(int index);

    // The text of the key in the general table (an empty table name) or the named one.
    static std::string Get(std::string_view key, std::string_view table = {});
    static std::string Get(std::string_view key, CaseType caseType, std::string_view table = {});
    static std::string ToLocalized(std::string_view key) { return Get(key); }
    static std::string localized(std::string_view str) { return Get(str); }
    // Like Get, without the miss event: false with text = key on a miss.
    static bool TryGet(std::string_view key, std::string& text, std::string_view tableName = {});
    static bool IsLocalizable(std::string_view key, std::string_view tableName = {});
    // Every "{name}" reference (not a numeric placeholder such as "{0}") replaced by Get(name), in one pass.
    static std::string GetComplex(std::string_view phrase);
    static std::optional<std::map<SystemLanguage, std::string>> GetAllValuesForKey(std::string_view key);
    static std::shared_ptr<LocalizationTable> TryGetTable(std::string_view tableName);
    static const std::map<std::string, std::shared_ptr<LocalizationTable>, std::less<>>& Tables();
    static LocalizationTable* GeneralTable();

    static std::string FormatString(std::string_view str, CaseType caseType);
    static std::string ToCapitalized(std::string_view str);
    // Every "<br>" replaced by a line feed.
    static std::string linebreak(std::string_view str);
    static std::vector<std::string_view> GetAllLanguagesNames();

    // Developer commands.
    static void LocalizatorSetDefault();
    static void LocalizatorSetEnglish() { SetLanguage(SystemLanguage::English); }
    static void LocalizatorSetRussian() { SetLanguage(SystemLanguage::Russian); }
    // Starts a fetch of every localization table.
    static void ForceFetch();
    // The developer menu's hook for refreshing its check marks; the commands show none.
    static void ClearMenuChecks();

private:
    // The running state, started on first use when a start is set.
    static std::unique_ptr<State>& Current();
    static std::unique_ptr<State>& Running();
    static std::function<Session()>& FirstUseStart();
};

}  // namespace bw
