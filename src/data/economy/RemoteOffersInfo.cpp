/*
 * Turns a JSON document into a tree of screens, offer kinds and offers and answers lookups by name
 * in it. The shipped default is loaded in OnEnable, and a remote value later replaces the whole
 * tree through OnData; both go through the same record readers. Lookups hand out pointers into the
 * tree, so a caller must not keep one across a new value.
 */
#include "data/economy/RemoteOffersInfo.h"

#include <nlohmann/json.hpp>

#include "data/remote_balance/RemoteRecordReader.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"
#include "framework/infos/JsonMember.h"

namespace bw {
namespace {

using Json = nlohmann::json;

// The numbers fall back to 0 and the switch to off, so an offer has to be turned on explicitly by
// its record.
OfferInfo ReadOffer(const Json& record) {
    return OfferInfo(JsonMember::Text(record, "name"), JsonMember::Int32(record, "offerPriority", 0),
                     JsonMember::Int32(record, "offerMinInterval", 0),
                     JsonMember::Int32(record, "offer24HCapping", 0),
                     JsonMember::Bool(record, "status", false));
}

OfferTypesInfo ReadType(const Json& record) {
    // A kind without an "offers" list is kept with no offers instead of failing the whole
    // document.
    return OfferTypesInfo(
        JsonMember::Text(record, "name"), JsonMember::Int32(record, "typePriority", 0),
        JsonMember::Int32(record, "typeMinInterval", 0),
        RemoteRecordReader::List<OfferInfo>(record, "offers", ReadOffer).value_or(std::vector<OfferInfo>{}));
}

ScreensInfo ReadScreen(const Json& record) {
    return ScreensInfo(JsonMember::Text(record, "name"),
                       RemoteRecordReader::List<OfferTypesInfo>(record, "types", ReadType)
                           .value_or(std::vector<OfferTypesInfo>{}));
}

}  // namespace

RemoteOffersInfo::RemoteOffersInfo() : resourcesRoot(engine::Resources::DefaultRoot()) {}

RemoteOffersInfo::RemoteOffersInfo(std::string key)
    : RemoteOffersInfo(std::move(key), engine::Resources::DefaultRoot()) {}

RemoteOffersInfo::RemoteOffersInfo(std::string key, std::filesystem::path resourcesRoot)
    : FirebaseRemoteData(std::move(key)), resourcesRoot(std::move(resourcesRoot)) {}

// Only the first screen of the name counts, even when its list of kinds is empty: the result is
// then true with an empty list.
bool RemoteOffersInfo::TryGetTypes(const std::string& screenName,
                                   const std::vector<OfferTypesInfo>*& offerTypes) const {
    for (const ScreensInfo& screen : screens) {
        if (screen.Name() != screenName) continue;
        offerTypes = &screen.Types();
        return true;
    }
    offerTypes = nullptr;
    return false;
}

// A name used under two screens yields the offer of the earlier screen, whatever its switch says;
// the caller has to look at Status itself.
bool RemoteOffersInfo::TryGetOffer(const std::string& offerName, const OfferInfo*& offer) const {
    for (const ScreensInfo& screen : screens) {
        for (const OfferTypesInfo& type : screen.Types()) {
            for (const OfferInfo& candidate : type.Offers()) {
                if (candidate.Name() != offerName) continue;
                offer = &candidate;
                return true;
            }
        }
    }
    offer = nullptr;
    return false;
}

bool RemoteOffersInfo::TryGetType(const std::string& nameOfferType,
                                  const OfferTypesInfo*& offerTypesInfo) const {
    for (const ScreensInfo& screen : screens) {
        for (const OfferTypesInfo& type : screen.Types()) {
            if (type.Name() != nameOfferType) continue;
            offerTypesInfo = &type;
            return true;
        }
    }
    offerTypesInfo = nullptr;
    return false;
}

void RemoteOffersInfo::OnEnable() {
    const std::optional<Json> document = RemoteRecordReader::LoadResource(*this, resourcesRoot);
    if (!document) return;
    try {
        // The list is built completely before it is stored, so an exception in any record leaves
        // the previous screens whole.
        auto read = RemoteRecordReader::List<ScreensInfo>(*document, "Screens", ReadScreen);
        // Thrown to reach the handler below, so that a missing list and an unreadable record are
        // logged the same way.
        if (!read) throw std::invalid_argument("it has no \"Screens\" list");
        screens = std::move(*read);
    } catch (const std::exception& error) {
        engine::Log::Error("The shipped offers of " + Key() + " cannot be read (" + error.what() + ")",
                           RemoteRecordReader::Context(*this));
    }
}

void RemoteOffersInfo::OnData(const std::string& data) {
    constexpr std::string_view Keeps = "the offers stay";
    RemoteRecordReader::Read(*this, data, Keeps, [this, Keeps](const Json& document) {
        auto read = RemoteRecordReader::List<ScreensInfo>(document, "Screens", ReadScreen);
        // An empty "Screens" list is still a list and clears the offers; only a missing one keeps
        // them.
        if (read)
            screens = std::move(*read);
        else
            RemoteRecordReader::LogMissing(*this, "Screens", Keeps);
    });
}

}  // namespace bw
