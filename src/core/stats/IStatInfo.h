/*
 * Read-only contract of a configured statistic: its id, whether a controller computes it, and its
 * display text.
 */
#pragma once

#include <string>

namespace bw {

class IStatInfo {
public:
    virtual ~IStatInfo() = default;
    virtual const std::string& Id() const = 0;
    virtual bool IsCustom() const = 0;
    virtual std::string Format(double stat) const = 0;
};

}  // namespace bw
