#pragma once

#include "framework/remote/RemoteData.h"

namespace bw {

// A game table: records authored in its asset that a fetched table may replace. Nothing else starts a
// game table, so one that does not fetch when it is enabled is ready with its authored records as soon
// as it is enabled: the start-up waits for every table.
class GameTable : public RemoteData {
public:
    using RemoteData::RemoteData;

    void OnEnable() final;

protected:
    // Readies the authored records (nothing by default); runs on every enable, before a fetch may start.
    virtual void ReadAuthored() {}
};

}  // namespace bw
