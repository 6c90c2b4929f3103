#pragma once

#include <fstream>
#include <string>

// The 1-based number of the first line of the file holding marker, or -1.
inline int LineOf(const std::string& path, const char* marker)
{
    std::ifstream file(path.c_str());
    std::string text;
    for (int line = 1; std::getline(file, text); line++)
    {
        if (text.find(marker) != std::string::npos)
            return line;
    }
    return -1;
}

// A logged source path as from the checkout's top: without the "../" that a build through ccache's
// base folder puts before it.
inline std::string SourcePath(std::string logged)
{
    while (logged.compare(0, 3, "../") == 0)
        logged.erase(0, 3);
    return logged;
}
