/*
 * Turns the remote JSON text into a new reward record and swaps it in whole. OnData filters blank
 * text, checks the input limits, parses, finds the section and reads its cards through ReadCard.
 * Each early return or exception comes before the assignment, so the current record survives it.
 */
#include "data/profiles/RemoteProfilesRewardInfo.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/io/InputLimits.h"
#include "engine/log/Log.h"
#include "framework/infos/JsonMember.h"

namespace bw {
namespace {

using Json = nlohmann::json;

// A card whose id is missing, not text or unknown is still returned, with a null id; only the
// unknown name is logged.
ProfileRewardInfo ReadCard(const Json& card, const std::string& context) {
    const ProfileId* id = nullptr;
    if (const Json* name = JsonMember::Find(card, "id"); name && name->is_string()) {
        if (!ProfileIds::TryGet(name->get<std::string>(), id)) {
            engine::Log::Error("Not found  profiles " + name->get<std::string>(), context);
        }
    }
    const Json* type = JsonMember::Find(card, "typeReward");
    // A type that is absent, fractional or text, such as "2", becomes 0.
    const int32_t typeReward = type && type->is_number_integer() ? type->get<int32_t>() : 0;
    return ProfileRewardInfo(id, typeReward, JsonMember::Float(card, "incomeReward", 0),
                             JsonMember::Float(card, "crystalsReward", 0));
}

}  // namespace

void RemoteProfilesRewardInfo::OnData(const std::string& data) {
    if (JsonMember::IsBlank(data)) return;
    const std::string context = AssetPath().empty() ? Key() : AssetPath();
    try {
        // Checked before the parse, which would otherwise build the whole document first.
        engine::InputLimits::RemoteReply().CheckJsonText(data, "remote value " + Key());
        const Json document = Json::parse(data);
        const Json* section = JsonMember::Find(document, "CardReward");
        if (!section || !section->is_object()) {
            engine::Log::Warning(
                "The remote value of " + Key() + " has no \"CardReward\" object: the rewards stay", context);
            return;
        }
        // Without a "Card" array the list stays empty and still replaces the old cards.
        std::vector<ProfileRewardInfo> cards;
        if (const Json* list = JsonMember::Find(*section, "Card"); list && list->is_array()) {
            for (const Json& card : *list) {
                if (card.is_object()) cards.push_back(ReadCard(card, context));
            }
        }
        profilesRewardInfo =
            bw::ProfilesRewardInfo(JsonMember::Float(*section, "BaseIncomeReward", 0),
                                   JsonMember::Float(*section, "BaseCrystalsReward", 0), std::move(cards));
    } catch (const std::exception& error) {
        engine::Log::Error(
            "The remote value of " + Key() + " cannot be read (" + error.what() + "): the rewards stay",
            context);
    }
}

}  // namespace bw
