/*
 * Turns a key into display text in steps: look up, replace a blank result, apply the letter case,
 * fill in arguments. Format errors raised while filling are caught here.
 */
#include "framework/localization/LocalizedText.h"

#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"
#include "engine/text/Culture.h"
#include "engine/text/FormatError.h"
#include "framework/localization/Localizator.h"

namespace bw {

namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\r\v\f") == std::string_view::npos;
}

std::string Fill(std::string_view format, const std::vector<engine::FormatArg>& arguments) {
    return engine::CompositeFormat::FormatWith(engine::Culture::Current(), format, arguments);
}

}  // namespace

std::string LocalizedText::Compose(std::string_view id, std::vector<engine::FormatArg>& arguments,
                                   CaseType letters, std::string_view context) {
    std::string text = Localizator::Get(id);
    // A result equal to the key is taken to mean that the table has no entry.
    if (text == id) text = Localizator::GetComplex(id);
    if (IsBlank(text)) text = "Undefined";
    // The case is applied before filling, so argument values keep their own case.
    const std::string format = Localizator::FormatString(text, letters);
    if (arguments.empty()) return format;
    try {
        return Fill(format, arguments);
    } catch (const engine::FormatError& first) {
        // Longer lists are cut too: 12 arguments become 10.
        arguments.resize(RetryArgumentCount);
        try {
            return Fill(format, arguments);
        } catch (const engine::FormatError&) {
            engine::Log::Exception(first, context);
            return format;
        }
    }
}

}  // namespace bw
