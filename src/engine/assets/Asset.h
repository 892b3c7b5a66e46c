#pragma once

#include <string>

#include "engine/reflect/IReflected.h"

namespace bw::engine {

// A configuration asset: a registered record stored as a JSON file under content/ with its class in
// "$type". Loaded once by the AssetDatabase, which then calls OnEnable.
class Asset : public IReflected {
public:
    // "Game/Data/Params/ParamIds": the file's path under content/ without ".json".
    const std::string& AssetPath() const { return path; }

protected:
    // After the fields were read (and asset references bound); info lists rebuild their caches here.
    virtual void OnEnable() {}

private:
    friend class AssetDatabase;
    std::string path;
};

}  // namespace bw::engine
