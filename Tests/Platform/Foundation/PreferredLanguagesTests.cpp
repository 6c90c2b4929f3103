/*
 * Tests how the preferred languages are derived from the locale variables of the environment,
 * replaced by SetPreferredLanguages, and shown by UserDefaults under "AppleLanguages". The
 * environment and the set list belong to the whole process, so the fixture clears both before a
 * test, then restores the variables and clears the list again afterwards.
 */
#include "Platform/Foundation/PreferredLanguages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "Platform/Foundation/UserDefaults.h"

namespace
{
class PreferredLanguagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : kNames)
        {
            const char* value = std::getenv(name);
            // Copied before unsetenv, which may invalidate the pointer from getenv. nullopt marks
            // a variable that was not set, as opposed to one set to an empty value.
            m_Saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        // An empty list takes back an earlier setting, so that the environment counts again.
        SetPreferredLanguages({});
    }
    void TearDown() override
    {
        for (const auto& saved : m_Saved)
        {
            if (saved.second)
                setenv(saved.first.c_str(), saved.second->c_str(), 1);
            else
                unsetenv(saved.first.c_str());
        }
        SetPreferredLanguages({});
    }

    static constexpr const char* kNames[] = { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" };
    std::vector<std::pair<std::string, std::optional<std::string>>> m_Saved;
};

TEST_F(PreferredLanguagesTest, ComeFromTheEnvironment)
{
    struct Case
    {
        const char* variable;
        const char* value;
        std::vector<std::string> languages;
    };
    // The encoding after '.' and the modifier after '@' are dropped, and '_' becomes '-'. C and
    // POSIX give English. LANGUAGE is a list separated by colons, whose empty last entry is
    // ignored.
    const Case cases[] = {
        { "LANG", "en_GB.UTF-8", { "en-GB" } },
        { "LANG", "de_DE@euro", { "de-DE" } },
        { "LANG", "C.UTF-8", { "en" } },
        { "LANG", "POSIX", { "en" } },
        { "LC_MESSAGES", "fr_CA", { "fr-CA" } },
        { "LANGUAGE", "sr_RS@latin:en_US:", { "sr-RS", "en-US" } },
        { "LANGUAGE", "", {} },
        { nullptr, nullptr, {} },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value ? c.value : "(nothing set)");
        // The cases share one environment, so what the case before has set must go first.
        for (const char* name : kNames)
            unsetenv(name);
        if (c.variable)
            setenv(c.variable, c.value, 1);
        EXPECT_EQ(GetPreferredLanguages(), c.languages);
        // Nothing is stored here, yet the store answers for "AppleLanguages" with the same list,
        // while an unrelated key stays empty.
        UserDefaults store("");
        EXPECT_EQ(store.StringArrayForKey("AppleLanguages"), c.languages);
        EXPECT_TRUE(store.StringArrayForKey("Other").empty());
    }
}

TEST_F(PreferredLanguagesTest, SettingWinsOverTheEnvironment)
{
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    // LC_ALL takes precedence over LANG, so German does not appear, not even as a second choice.
    EXPECT_EQ(GetPreferredLanguages(), std::vector<std::string>{ "ja-JP" });
    SetPreferredLanguages({ "sr-Latn", "en" });
    // The set list replaces the one from the environment instead of being put in front of it.
    EXPECT_EQ(GetPreferredLanguages(), (std::vector<std::string>{ "sr-Latn", "en" }));
}
}
