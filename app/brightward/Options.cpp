/*
 * Turns the command line into an Options value in a single pass from left to right. Each flag that
 * takes a value fetches it through a shared lambda, which moves the loop on, and then checks it
 * before storing it. The first problem fills the error text and ends the pass, so the options hold
 * just what was read before it and the caller has to look at the error first. A flag given twice
 * keeps its last value.
 */
#include "Options.h"

#include <charconv>

namespace bw::app {
namespace {

// Accepts the text only if the number uses up all of it. "600" passes, while "600x" stops short of
// the end, "" yields an error code, and a leading space or plus sign is not skipped by from_chars.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::string Usage() {
    return "usage: brightward [--headless] [--frames N] [--game-seconds S] [--data-dir DIR] [--services-url "
           "URL] [--screenshot FILE]\n"
           "  --headless        run without a window, on a manual clock, as fast as possible\n"
           "  --frames N        stop after N frames\n"
           "  --game-seconds S  stop after S seconds of game time\n"
           "  --data-dir DIR    keep saved games, preferences and the log in DIR\n"
           "  --services-url URL  use the web services at URL instead of starting the local ones\n"
           "  --screenshot FILE save the last frame (--frames N, 1 by default) as a PNG file\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the argument after the flag and steps i past it, so the loop doesn't read it again
        // as a flag. At the end of the list it sets the error and returns null, upon which the
        // caller just returns.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                parsed.error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this flag, so a later bad argument still ends in an error.
            o.help = true;
        } else if (arg == "--frames") {
            const std::string* v = value();
            if (!v) return parsed;
            int64_t n = 0;
            if (!ParseNumber(*v, n) || n < 0) {
                parsed.error = "--frames takes a whole number of frames, not '" + *v + "'";
                return parsed;
            }
            o.frames = n;
        } else if (arg == "--game-seconds") {
            const std::string* v = value();
            if (!v) return parsed;
            double s = 0;
            // Written as a negated comparison so that "nan", which from_chars reads as a number,
            // is refused too: with NaN, s < 0 would be false and let it through.
            if (!ParseNumber(*v, s) || !(s >= 0)) {
                parsed.error = "--game-seconds takes a number of seconds, not '" + *v + "'";
                return parsed;
            }
            o.gameSeconds = s;
        } else if (arg == "--data-dir") {
            const std::string* v = value();
            if (!v) return parsed;
            if (v->empty()) {
                parsed.error = "--data-dir needs a folder";
                return parsed;
            }
            o.dataDir = *v;
        } else if (arg == "--services-url") {
            const std::string* v = value();
            if (!v) return parsed;
            // rfind with position 0 can match only at the start, which makes it a prefix test.
            if (v->rfind("http://", 0) != 0 && v->rfind("https://", 0) != 0) {
                parsed.error = "--services-url takes an http:// or https:// address, not '" + *v + "'";
                return parsed;
            }
            o.servicesUrl = *v;
        } else if (arg == "--screenshot") {
            const std::string* v = value();
            if (!v) return parsed;
            if (v->empty()) {
                parsed.error = "--screenshot needs a file";
                return parsed;
            }
            o.screenshot = *v;
        } else {
            parsed.error = "unknown argument '" + arg + "'";
            return parsed;
        }
    }
    return parsed;
}

}  // namespace bw::app
