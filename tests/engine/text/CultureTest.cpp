/*
 * Checks how culture names are resolved, which separators and date patterns a few cultures carry,
 * and how the default is picked from the environment. Environment variables and the current
 * culture are process-wide, so each change to them is undone before its test ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/text/Culture.h"

using namespace bw::engine;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    // The old value is copied into a string before the variable changes, because the pointer from
    // getenv may no longer be valid after setenv or unsetenv. A null value removes the variable.
    ScopedEnvironment(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    // Empty means the variable was not set at all, which the destructor must tell apart from a
    // variable set to an empty string.
    std::optional<std::string> previous;
};

}  // namespace

TEST(Culture, NamesAndInvariant) {
    EXPECT_TRUE(Culture::Get("").IsInvariant());
    EXPECT_TRUE(Culture::Get("C").IsInvariant());
    EXPECT_TRUE(Culture::Get("POSIX").IsInvariant());
    EXPECT_EQ(Culture::Get("ru_RU.UTF-8").Name(), "ru-RU");
    // Compares addresses: both spellings must lead to one shared object.
    EXPECT_EQ(&Culture::Get("ru_RU.UTF-8"), &Culture::Get("ru-RU"));
    const auto& invariant = Culture::Invariant().NumberFormat();
    EXPECT_EQ(invariant.decimalSeparator, ".");
    EXPECT_EQ(invariant.groupSeparator, ",");
    EXPECT_EQ(Culture::Invariant().DateTimeFormat().shortDatePattern, "MM/dd/yyyy");
    const auto& russian = Culture::Get("ru-RU").NumberFormat();
    EXPECT_EQ(russian.decimalSeparator, ",");
    EXPECT_EQ(russian.groupSeparator, "\u00A0");
    EXPECT_EQ(Culture::Get("ru-RU").DateTimeFormat().shortDatePattern, "dd.MM.yyyy");
}

TEST(Culture, DefaultComesFromTheEnvironment) {
    {
        ScopedEnvironment all("LC_ALL", "ru_RU.UTF-8");
        EXPECT_EQ(Culture::FromEnvironment().Name(), "ru-RU");
    }
    {
        // LC_ALL outranks LANG, so it has to be absent for LANG to decide.
        ScopedEnvironment all("LC_ALL", nullptr);
        ScopedEnvironment lang("LANG", "en_US.UTF-8");
        EXPECT_EQ(Culture::FromEnvironment().Name(), "en-US");
    }
    {
        ScopedEnvironment all("LC_ALL", nullptr);
        ScopedEnvironment lang("LANG", nullptr);
        EXPECT_TRUE(Culture::FromEnvironment().IsInvariant());
    }
    const Culture& previous = Culture::Current();
    Culture::SetCurrent(Culture::Get("de-DE"));
    EXPECT_EQ(Culture::Current().Name(), "de-DE");
    Culture::SetCurrent(previous);
}
