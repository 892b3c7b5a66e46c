#pragma once

#include <string>

#include "core/remote/FirebaseRemoteData.h"

namespace bw {

// The switches that hold for every real event.
class GeneralEventsParameters {
public:
    bool IsEnabledAllEvents() const { return isEnabledAllEvents; }
    void SetEnabledAllEvents(bool value) { isEnabledAllEvents = value; }

    void Fields(engine::FieldVisitor& v) { v("isEnabledAllEvents", isEnabledAllEvents); }

private:
    bool isEnabledAllEvents = false;
};

// The real events' switch, from the remote value of its key: a JSON object whose member
// "GeneralEventsParameters" holds "IsEnabledAllEvents" (member names in any letter case). A blank value
// changes nothing; a value that cannot be read is logged and changes nothing, so the remote values after
// it are still applied.
class RemoteEventInfo final : public FirebaseRemoteData {
public:
    RemoteEventInfo() = default;
    explicit RemoteEventInfo(std::string key) : FirebaseRemoteData(std::move(key)) {}

    const bw::GeneralEventsParameters& GeneralEventsParameters() const { return generalEventsParameters; }

    void Fields(engine::FieldVisitor& v) override {
        FirebaseRemoteData::Fields(v);
        v("generalEventsParameters", generalEventsParameters);
    }

protected:
    void OnData(const std::string& data) override;

private:
    bw::GeneralEventsParameters generalEventsParameters;
};

}  // namespace bw
