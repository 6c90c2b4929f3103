#pragma once

#include <string>
#include <vector>

// Records and logs the request. With a URL opener set, an http, https or mailto URL of printable
// ASCII is also handed to that program as its one argument (never through a shell).
void OpenURL(const std::string& url);

// The desktop's URL opener ("xdg-open"); empty (the default) hands nothing over.
void SetURLOpener(const std::string& program);
std::string GetURLOpener();

// Every URL asked for so far, in order.
std::vector<std::string> GetOpenedURLs();
void ClearOpenedURLs();
