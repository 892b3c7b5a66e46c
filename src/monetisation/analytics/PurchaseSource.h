#pragma once

#include <string>

#include "monetisation/analytics/AnalyticalComponent.h"

namespace bw {

// Names the source of a selling screen's purchases: the impression data of the next purchase and
// ad-revenue reports becomes exactly {"source": the source}, where the source is the caller's override,
// when the screen was opened with one among its arguments, else `defaultSourceName`.
class PurchaseSource final : public AnalyticalComponent {
public:
    // A screen argument that replaces the screen's own source.
    struct Override {
        explicit Override(std::string sourceName) : SourceName(std::move(sourceName)) {}
        std::string SourceName;
    };

    std::string defaultSourceName;

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override { v("defaultSourceName", defaultSourceName); }

    const std::string& Source() const { return source; }

private:
    std::string source;
};

}  // namespace bw
