/*
 * Turns a remote JSON text into a new rewards table: OnData checks and parses the text, ReadCard
 * makes an entry from each card object, and Number reads the amounts. The table is assigned only
 * after everything has been read, so an exception on the way leaves the earlier rewards in place.
 */
#include "data/RemoteProfilesRewardInfo.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/io/InputLimits.h"
#include "engine/log/Log.h"
#include "framework/JsonMember.h"

namespace bw {
namespace {

using Json = nlohmann::json;

// A missing member gives 0; a member of another kind is an error of the value.
float Number(const Json& object, std::string_view name) {
    const Json* member = JsonMember::Find(object, name);
    if (!member || member->is_null()) return 0;
    // Caught in OnData, so one amount of a wrong kind, such as "incomeReward": "5", rejects the
    // whole remote value and not just its card.
    if (!member->is_number()) throw std::invalid_argument("\"" + std::string(name) + "\" is not a number");
    return member->get<float>();
}

// An id that is missing, not a string or unknown leaves the pointer null, and the card is still
// returned with its rewards.
ProfileRewardInfo ReadCard(const Json& card, const std::string& context) {
    const ProfileId* id = nullptr;
    if (const Json* name = JsonMember::Find(card, "id"); name && name->is_string()) {
        if (!ProfileIds::TryGet(name->get<std::string>(), id)) {
            engine::Log::Error("Not found  profiles " + name->get<std::string>(), context);
        }
    }
    const Json* type = JsonMember::Find(card, "typeReward");
    // Only a JSON integer counts: 2 gives 2, while 2.0 or "2" gives 0 without an error, unlike the
    // amounts.
    const int32_t typeReward = type && type->is_number_integer() ? type->get<int32_t>() : 0;
    return ProfileRewardInfo(id, typeReward, Number(card, "incomeReward"), Number(card, "crystalsReward"));
}

}  // namespace

void RemoteProfilesRewardInfo::OnData(const std::string& data) {
    if (JsonMember::IsBlank(data)) return;
    const std::string context = AssetPath().empty() ? Key() : AssetPath();
    try {
        engine::InputLimits::RemoteReply().CheckJsonText(data, "remote value " + Key());
        const Json document = Json::parse(data);
        const Json* section = JsonMember::Find(document, "CardReward");
        if (!section || !section->is_object()) {
            engine::Log::Warning(
                "The remote value of " + Key() + " has no \"CardReward\" object: the rewards stay", context);
            return;
        }
        std::vector<ProfileRewardInfo> cards;
        // Without a "Card" array the list stays empty, and the new table then replaces the old
        // cards with none.
        if (const Json* list = JsonMember::Find(*section, "Card"); list && list->is_array()) {
            for (const Json& card : *list) {
                if (card.is_object()) cards.push_back(ReadCard(card, context));
            }
        }
        profilesRewardInfo = bw::ProfilesRewardInfo(Number(*section, "BaseIncomeReward"),
                                                    Number(*section, "BaseCrystalsReward"), std::move(cards));
    } catch (const std::exception& error) {
        engine::Log::Error(
            "The remote value of " + Key() + " cannot be read (" + error.what() + "): the rewards stay",
            context);
    }
}

}  // namespace bw
