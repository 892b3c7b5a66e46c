#pragma once

#include <string>

#include "framework/remote/RemoteData.h"

namespace bw {

// A remote table fetched from its data address; the debug address is kept with the asset for authoring.
class SimpleTSVRemoteData : public RemoteData {
public:
    using RemoteData::RemoteData;

    std::string debugDataUrl;

    void Fields(engine::FieldVisitor& v) override {
        RemoteData::Fields(v);
        v("debugDataUrl", debugDataUrl);
    }
    std::string DataURL() const override { return dataUrl; }
};

}  // namespace bw
