#include "Classes/MemoryReport.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoUtility.h"

namespace
{
const double kMiB = 1024.0 * 1024.0;

// The kB figure of a "Name:   N kB" line of /proc/self/status, in bytes; 0 when absent.
size_t StatusBytes(const char* name)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(name);
    while (std::getline(status, line))
        if (line.compare(0, length, name) == 0 && line.size() > length && line[length] == ':')
            return size_t(std::strtoull(line.c_str() + length + 1, nullptr, 10)) * 1024;
    return 0;
}

// Which part of the process a mapping of /proc/self/smaps belongs to, by its name.
const char* MappingPart(const std::string& name)
{
    if (name == "[heap]")
        return "C heap (brk)";
    if (name.empty())
        return "anonymous maps (script runtime's collected heap, thread arenas, rasterizer's tiles)";
    if (name[0] == '[')
        return "stacks and kernel pages";
    if (name.find("libLLVM") != std::string::npos || name.find("_dri.so") != std::string::npos ||
        name.find("libgallium") != std::string::npos || name.find("mesa_shader_cache") != std::string::npos)
        return "rasterizer's code (Mesa, LLVM)";
    if (name.find("/mono/") != std::string::npos || name.find("libmono") != std::string::npos || name.find(".dll") != std::string::npos)
        return "script runtime's code and assemblies (Mono)";
    if (name.find("vorna-player") != std::string::npos)
        return "player's code";
    return "other libraries and files";
}

std::map<std::string, size_t> ResidentByPart()
{
    std::map<std::string, size_t> parts;
    std::ifstream smaps("/proc/self/smaps");
    std::string line, name;
    while (std::getline(smaps, line))
    {
        if (line.empty())
            continue;
        const size_t space = line.find(' ');
        const std::string first = line.substr(0, space);
        if (first.find('-') != std::string::npos && first.back() != ':')
        {
            // "start-end perms offset dev inode [name]": the name is the sixth field.
            std::istringstream fields(line);
            std::string skip;
            for (int i = 0; i < 5; ++i)
                fields >> skip;
            std::getline(fields, name);
            name.erase(0, name.find_first_not_of(' '));
        }
        else if (first == "Rss:")
            parts[MappingPart(name)] += size_t(std::strtoull(line.c_str() + 4, nullptr, 10)) * 1024;
    }
    return parts;
}

void AppendLine(std::string& text, const char* format, const char* what, double a, double b)
{
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, what, a, b);
    text += buffer;
}
} // namespace

std::string BuildMemoryReport()
{
    MemoryManager& manager = GetMemoryManager();
    std::string text = "Memory report (MiB)\n";
    AppendLine(text, "  %-44s %9.1f peak %9.1f now\n", "resident", StatusBytes("VmHWM") / kMiB, StatusBytes("VmRSS") / kMiB);

    text += "  memory labels:\n";
    struct Label
    {
        const char* name;
        size_t peak, now;
    };
    std::vector<Label> labels;
    for (int label = 0; label < kMemLabelCount; ++label)
        if (manager.GetLabelPeakBytes(label) != 0 && GetMemoryLabelName(label) != nullptr)
            labels.push_back({GetMemoryLabelName(label), manager.GetLabelPeakBytes(label), manager.GetLabelBytes(label)});
    std::stable_sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.peak > b.peak; });
    for (const Label& label : labels)
        AppendLine(text, "    %-42s %9.2f peak %9.2f now\n", label.name, label.peak / kMiB, label.now / kMiB);
    AppendLine(text, "    %-42s %9.2f peak %9.2f now\n", "all labels together", manager.GetLabelledPeakBytes() / kMiB,
               manager.GetLabelledBytes() / kMiB);

    text += "  apart from the labels, now:\n";
    const struct mallinfo2 heap = mallinfo2();
    const size_t inUse = heap.uordblks + heap.hblkhd;
    const size_t labelled = manager.GetLabelledBytes();
    AppendLine(text, "    %-42s %9.2f in use %9.2f outside the labels\n", "C heap (malloc)", inUse / kMiB,
               (inUse > labelled ? inUse - labelled : 0) / kMiB);
    AppendLine(text, "    %-42s %9.2f free   %9.2f in large blocks mapped apart\n", "", heap.fordblks / kMiB, heap.hblkhd / kMiB);
    if (IsScriptRuntimeRunning())
        AppendLine(text, "    %-42s %9.2f heap %9.2f used\n", "script runtime's collected heap (Mono)",
                   double(mono_gc_get_heap_size()) / kMiB, double(mono_gc_get_used_size()) / kMiB);
    text += "  resident pages by part, now:\n";
    for (const auto& part : ResidentByPart())
    {
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, "    %-86s %9.1f\n", part.first.c_str(), part.second / kMiB);
        text += buffer;
    }
    return text;
}
