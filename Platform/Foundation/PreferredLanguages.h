#pragma once

#include <string>
#include <vector>

// The preferred languages as BCP 47 tags, most preferred first ("en-GB", "sr-Latn"). An empty
// setting means: from LANGUAGE, else LC_ALL, LC_MESSAGES, LANG ("en_GB.UTF-8" becomes "en-GB";
// the C and POSIX locales mean "en"); nothing set gives an empty list.
void SetPreferredLanguages(const std::vector<std::string>& languages);
std::vector<std::string> GetPreferredLanguages();
