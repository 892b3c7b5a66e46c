/*
 * Fills a console line with a copy of its message and its type's colour, and blanks it for reuse.
 */
#include "sdk/debug/GameplayTestSuiteLogItemView.h"

namespace bw {

void GameplayTestSuiteLogItemView::Show(const LogMessage& message) {
    logMessage = message;
    color = LogTypeColor(message.type);
    shown = true;
}

void GameplayTestSuiteLogItemView::ResetStateObject() {
    logMessage = {};
    color = engine::Color::White();
    shown = false;
}

}  // namespace bw
