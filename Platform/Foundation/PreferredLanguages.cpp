/*
 * Answers with the list set through SetPreferredLanguages when it is not empty, and otherwise with
 * one worked out from the environment at the time of the call. The set list is shared under a
 * mutex and handed out as a copy, so a later change does not reach a list a caller already holds.
 */
#include "Platform/Foundation/PreferredLanguages.h"

#include <cstdlib>
#include <mutex>

namespace
{
std::mutex gMutex;
std::vector<std::string> gPreferredLanguages;

// "en_GB.UTF-8@euro" -> "en-GB"; the C and POSIX locales -> "en"; "" for nothing usable.
std::string LanguageTagFromLocale(const std::string& locale)
{
    std::string tag = locale.substr(0, locale.find_first_of(".@"));
    if (tag == "C" || tag == "POSIX")
        return "en";
    for (char& c : tag)
        if (c == '_')
            c = '-';
    return tag;
}

std::vector<std::string> LanguagesFromEnvironment()
{
    std::vector<std::string> result;
    const char* list = std::getenv("LANGUAGE");
    if (list && list[0])
    {
        std::string all(list);
        size_t start = 0;
        // With "<=" a trailing colon yields one last empty piece, which is skipped: for "de:"
        // start becomes 3, the size, and substr(3, 0) is still valid.
        while (start <= all.size())
        {
            size_t colon = all.find(':', start);
            if (colon == std::string::npos)
                colon = all.size();
            std::string tag = LanguageTagFromLocale(all.substr(start, colon - start));
            if (!tag.empty())
                result.push_back(tag);
            start = colon + 1;
        }
        if (!result.empty())
            return result;
    }
    for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANG" })
    {
        const char* value = std::getenv(name);
        if (value && value[0])
        {
            std::string tag = LanguageTagFromLocale(value);
            if (!tag.empty())
                result.push_back(tag);
            // The first variable that is not empty decides, even if no tag comes out of it.
            break;
        }
    }
    return result;
}
}

void SetPreferredLanguages(const std::vector<std::string>& languages)
{
    std::lock_guard<std::mutex> lock(gMutex);
    gPreferredLanguages = languages;
}

std::vector<std::string> GetPreferredLanguages()
{
    {
        // The lock is released before the environment is read.
        std::lock_guard<std::mutex> lock(gMutex);
        if (!gPreferredLanguages.empty())
            return gPreferredLanguages;
    }
    return LanguagesFromEnvironment();
}
