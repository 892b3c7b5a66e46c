#pragma once

#include <string>
#include <utility>

#include "data/modules/ModuleDescriptor.h"
#include "logic/location_events/LocationEventResults.h"

namespace bw {

// One struck location event as its message screen gets it: the event's name (also the name of its
// offer), the module it struck and what remains to be done once the message is closed.
class LocationEventModalInfo {
public:
    LocationEventModalInfo(std::string id, ModuleDescriptor moduleDescriptor,
                           ConsequenceResult consequenceResult)
        : id(std::move(id)),
          moduleDescriptor(moduleDescriptor),
          consequenceResult(std::move(consequenceResult)) {}

    const std::string& Id() const { return id; }
    const bw::ModuleDescriptor& ModuleDescriptor() const { return moduleDescriptor; }
    const bw::ConsequenceResult& ConsequenceResult() const { return consequenceResult; }

private:
    std::string id;
    bw::ModuleDescriptor moduleDescriptor;
    bw::ConsequenceResult consequenceResult;
};

}  // namespace bw
