#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// The build's version code, shown beside the application version on the settings screen.
class BuildInfo final : public engine::Asset {
public:
    std::string versionCode;

    void Fields(engine::FieldVisitor& v) override { v("versionCode", versionCode); }
};

}  // namespace bw
