/*
 * Formats an absence as its counted duration and its begin and end, in both UTC and local time.
 */
#include "core/time/Absence.h"

#include "engine/text/CompositeFormat.h"

namespace bw {

std::string Absence::ToString() const {
    const engine::DateTime end = End();
    // Doubled braces print as single ones. The end comes from the counted duration, so a capped
    // absence shows a capped end.
    return engine::CompositeFormat::Format("Absence{{{0}, [{1:G}..{2:G}]UTC, [{3:G}..{4:G}]Local}}", Duration,
                                           engine::DateTime::SpecifyKind(Begin, engine::DateTimeKind::Utc),
                                           engine::DateTime::SpecifyKind(end, engine::DateTimeKind::Utc),
                                           Begin.ToLocalTime(), end.ToLocalTime());
}

}  // namespace bw
