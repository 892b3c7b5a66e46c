/*
 * Turns each request to notify, cancel or clear into a JSON object that ends in `calls` and, when
 * a file is set, as a line of that file. Sending and cancelling change `pending` before they
 * record, so the map holds the current state while the list keeps the history. The requests meet
 * in Record, which does the file work.
 */
#include "platform/LocalNotificationPlugin.h"

#include <fstream>

#include "engine/log/Log.h"

namespace bw::platform {

void LocalNotificationPlugin::SendNotification(const std::string& managerClass,
                                               const Notification& notification) {
    pending[notification.id] = notification;
    Record({{"class", managerClass},
            {"method", "SendNotification"},
            {"id", notification.id},
            {"delay", notification.delayMilliseconds},
            {"title", notification.title},
            {"message", notification.message},
            {"smallIcon", notification.smallIcon},
            {"bigIcon", notification.bigIconBase64},
            {"ticker", notification.ticker},
            {"sound", notification.sound},
            {"vibrate", notification.vibrate},
            {"key", notification.key},
            {"mainActivity", notification.mainActivity}});
}

void LocalNotificationPlugin::CancelNotification(const std::string& managerClass, int32_t id) {
    // Erasing an id that is not pending changes nothing, yet the call is still recorded.
    pending.erase(id);
    Record({{"class", managerClass}, {"method", "CancelNotification"}, {"id", id}});
}

void LocalNotificationPlugin::ClearAll(const std::string& managerClass) {
    // Clears what the device shows; nothing is shown on the desktop, and scheduled ones stay.
    Record({{"class", managerClass}, {"method", "ClearAll"}});
}

void LocalNotificationPlugin::Record(nlohmann::json call) {
    if (!file.empty() && !fileFailed) {
        // Opened in append mode for each call and closed at the end of the block, so lines already
        // there stay.
        std::ofstream out(file, std::ios::app | std::ios::binary);
        // The replace handler puts U+FFFD in place of invalid UTF-8; the default one would throw,
        // and the call would miss `calls` too.
        out << call.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        if (!out) {
            fileFailed = true;
            engine::Log::Error(
                "The notifications cannot be recorded: " + file.string() + " cannot be written",
                "LocalNotificationPlugin");
        }
    }
    calls.push_back(std::move(call));
}

}  // namespace bw::platform
