/*
 * Holds the global record of graphics limits and fills in the part that comes from the driver's
 * strings. The record starts with modest defaults, so it can be read before a context exists.
 * QueryGLDriverInfo then needs a current context: it stores and prints the GL strings and derives
 * the driver version and a memory estimate from them and the system memory. Extension tests go
 * through a kept copy of the extension list, which has to be dropped when the context changes.
 */
#include "Runtime/GfxDevice/GraphicsCaps.h"

#include <string.h>

#include <algorithm>

#include "Runtime/DeviceInfo/DeviceInfo.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/Utilities/LogAssert.h"

GraphicsCapabilities gGraphicsCaps;

GraphicsCapabilities::GraphicsCapabilities()
{
    vendorID = 0;
    rendererID = 0;
    shaderCaps = 5;
    videoMemoryMB = 16.0f;
    maxLights = 8;
    maxAnisoLevel = 1;
    maxTexImageUnits = 1;
    maxTexCoords = 1;
    maxTexUnits = 1;
    maxTextureSize = 256;
    maxCubeMapSize = 64;
    maxRenderTextureSize = 128;
    maxMRTs = 1;

    hasAnisoFilter = false;
    hasMipLevelBias = false;
    hasMipMaxLevel = false;
    hasFixedFunction = true;
    hasVertexPrograms = false;
    hasShaderShadows = false;
    hasMultiSample = false;
    hasBlendSrcColor = false;
    hasSeparateAlphaBlend = false;
    hasBlendOps = false;
    hasTextureLoadOption = false;
    hasMipmappedRenderTextures = false;
    for (int i = 0; i < kTexFormatTotalCount; ++i)
        supportsTextureFormat[i] = i <= 12;
    for (int i = 0; i < kRTFormatCount; ++i)
        supportsRenderTextureFormat[i] = i == kRTFormatDefault || i == kRTFormatDefaultHDR;
    hasCubeMaps = false;
    has3DTextures = false;
    npotLevel = 0;
    hasSRGBReadWrite = false;
    hasRenderToTexture = false;
    hasRenderToCubemap = false;
    hasStencilInDepthTexture = false;
    hasNativeDepthTexture = false;
    hasNativeShadowMap = false;
    hasNativeDepthTexture2 = false;
    hasTwoSidedStencil = false;
    renderLoopOption = true;
    meshOption = false;

    // Clearing the two nested parts has to come before maxAttributes is set, or the 16 would be
    // wiped again.
    memset(&gles, 0, sizeof(gles));
    memset(&gles20, 0, sizeof(gles20));
    gles20.maxAttributes = 16;
}

bool HasExtensionToken(const char* extensionList, const char* name)
{
    if (extensionList == nullptr || name == nullptr || *name == '\0' || strchr(name, ' ') != nullptr)
        return false;
    const size_t length = strlen(name);
    // A hit inside a longer name is passed over and the search resumes one character on. Looking
    // for "GL_foo" in "GL_foo_bar GL_foo", the first hit ends at '_' and is rejected, the second
    // ends at the terminator and counts.
    for (const char* p = strstr(extensionList, name); p != nullptr; p = strstr(p + 1, name))
    {
        // The test for the list's start comes first, so p[-1] is not read in front of the string.
        const bool startsToken = p == extensionList || p[-1] == ' ';
        const bool endsToken = p[length] == ' ' || p[length] == '\0';
        if (startsToken && endsToken)
            return true;
    }
    return false;
}

namespace
{
// A copy: the context's own string is only valid while the context lives.
std::string s_Extensions;
// Kept apart from the string, so that an empty list still counts as read.
bool s_HasExtensions = false;

const char* GetGLString(GLenum name)
{
    if (gGL.glGetString == nullptr)
        return nullptr;
    return reinterpret_cast<const char*>(gGL.glGetString(name));
}

std::string GLStringOrUnknown(GLenum name)
{
    const char* s = GetGLString(name);
    return s != nullptr ? std::string(s) : std::string("<unknown>");
}
}

bool QueryGLExtension(const char* name)
{
    if (!s_HasExtensions)
    {
        const char* list = GetGLString(GL_EXTENSIONS);
        // A failed read is not remembered, so a later call asks the context again.
        if (list == nullptr)
            return false;
        s_Extensions = list;
        s_HasExtensions = true;
    }
    return HasExtensionToken(s_Extensions.c_str(), name);
}

void ResetGLExtensionCache()
{
    s_Extensions.clear();
    s_HasExtensions = false;
}

// "OpenGL ES 3.2 build 7" has its first three blanks at 6, 9 and 13. The tokens "OpenGL" and "ES"
// and the digit '3' pass, and "build 7" is returned. The first two tokens are compared by prefix
// only, so "ES-CM" passes too.
std::string ExtractDriverVersion(const std::string& version)
{
    size_t blanks[3];
    size_t found = 0;
    for (size_t i = 0; i < version.size() && found < 3; ++i)
    {
        if (version[i] == ' ')
            blanks[found++] = i;
    }
    if (found < 3)
        return "n/a";
    const std::string first = version.substr(0, blanks[0]);
    const std::string second = version.substr(blanks[0] + 1, blanks[1] - blanks[0] - 1);
    const char third = version[blanks[1] + 1];
    if (first.compare(0, 6, "OpenGL") != 0 || second.compare(0, 2, "ES") != 0 || third < '0' || third > '9')
        return "n/a";
    return version.substr(blanks[2] + 1);
}

int EstimateGraphicsMemoryMB(int systemMemoryMB)
{
    // Negative sizes count as 0. The 64-bit type lets p double past the int range.
    const long long m = std::max(systemMemoryMB, 0);
    long long p = 1;
    while (p < m)
        p *= 2;
    // For 3000, p is 4096 and the result is max(min(1096, 1024), 187) = 1024. For exactly 4096, p
    // - m is 0, so the m / 16 term gives 256.
    return int(std::max(std::min(p - m, p / 4), m / 16));
}

// The extension list in lines of about 100 columns, broken between names, so a console shows it whole.
static void PrintWrapped(const char* list)
{
    const size_t kColumns = 100;
    std::string line;
    for (const char* p = list; *p;)
    {
        while (*p == ' ')
            ++p;
        const char* end = p;
        while (*end && *end != ' ')
            ++end;
        // Only trailing blanks were left.
        if (end == p)
            break;
        // The 1 is the joining blank. A name longer than the limit is not split but gets a line of
        // its own.
        if (!line.empty() && line.size() + 1 + size_t(end - p) > kColumns)
        {
            ConsolePrintf("%s\n", line.c_str());
            line.clear();
        }
        if (!line.empty())
            line += ' ';
        line.append(p, end);
        p = end;
    }
    if (!line.empty())
        ConsolePrintf("%s\n", line.c_str());
}

void QueryGLDriverInfo()
{
    GraphicsCapabilities& caps = gGraphicsCaps;
    caps.vendorID = 0;
    caps.rendererID = 0;
    caps.rendererString = GLStringOrUnknown(GL_RENDERER);
    caps.vendorString = GLStringOrUnknown(GL_VENDOR);
    caps.versionString = GLStringOrUnknown(GL_VERSION);
    // With no GL string this is "<unknown>", for which ExtractDriverVersion gives "n/a".
    caps.fixedVersionString = caps.versionString;
    caps.driverVersionString = ExtractDriverVersion(caps.versionString);

    ConsolePrintf("Renderer: %s\n", caps.rendererString.c_str());
    ConsolePrintf("Vendor:   %s\n", caps.vendorString.c_str());
    ConsolePrintf("Version:  %s\n", caps.versionString.c_str());
    const char* extensions = GetGLString(GL_EXTENSIONS);
    if (extensions != nullptr)
        PrintWrapped(extensions);
    else
        ConsolePrintf("glGetString(GL_EXTENSIONS) - failure\n");

    caps.videoMemoryMB = float(EstimateGraphicsMemoryMB(GetSystemMemorySize()));
}
