/*
 * Holds the patterns, separators and names that DateTimeFormatter reads, with defaults that form a
 * complete English set, so a default-constructed object is usable as it is.
 */
#pragma once

#include <array>
#include <string>

namespace bw::engine {

// The date and time patterns and names of one culture, in the custom pattern language of
// DateTime::ToString ("MM/dd/yyyy", "HH:mm:ss", ...).
struct DateTimeFormatInfo {
    std::string shortDatePattern = "MM/dd/yyyy";
    std::string longDatePattern = "dddd, dd MMMM yyyy";
    std::string shortTimePattern = "HH:mm";
    std::string longTimePattern = "HH:mm:ss";
    std::string monthDayPattern = "MMMM dd";
    std::string yearMonthPattern = "yyyy MMMM";
    // Written wherever a pattern has an unquoted '/'; timeSeparator does the same for ':'.
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    std::array<std::string, 12> monthNames{"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
    // Copies monthNames while the object is built, so it must be declared after it. Later changes
    // to monthNames do not carry over.
    std::array<std::string, 12> monthGenitiveNames = monthNames;
    std::array<std::string, 12> abbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Sunday comes first because the numeric value of DayOfWeek is the index.
    std::array<std::string, 7> dayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> abbreviatedDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
};

}  // namespace bw::engine
