#pragma once

#include <memory>
#include <string_view>

namespace bw::engine {

class Asset;

// Where asset references of a file find their assets.
class IAssetSource {
public:
    virtual ~IAssetSource() = default;
    virtual std::shared_ptr<Asset> FindAsset(std::string_view path) = 0;
};

}  // namespace bw::engine
