/*
 * Recognises program texts by their opening characters and decides from that, together with the
 * renderer, whether a text is usable and how it becomes a device program. The support check and
 * the creation both go through ClassifyProgramText, so they agree on a text's kind. Only GLES
 * texts can yield a program, made by the factory in s_GLESProgramFactory, which has to be set
 * before the first such creation. The overloads without a renderer take it from the underlying
 * device.
 */
#include "Runtime/GfxDevice/GpuProgram.h"

#include <string.h>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Shaders/Base/ShaderErrors.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
struct Marker
{
    const char* text;
    GpuProgramTextKind kind;
};

// Matching is case-sensitive and no marker is a prefix of another, so the order of the entries
// does not affect the result.
const Marker kMarkers[] = {
    {"!!ARBvp1.0", kProgramTextDesktopGL},
    {"3.0-!!ARBvp1.0", kProgramTextDesktopGL},
    {"!!ARBfp1.0", kProgramTextDesktopGL},
    {"3.0-!!ARBfp1.0", kProgramTextDesktopGL},
    {"!!GLSL", kProgramTextDesktopGL},
    {"!!GLES", kProgramTextGLES},
    {"!!ATIfs1.0", kProgramTextATIfs},
    {"vs_1_1", kProgramTextOtherPlatform},
    {"vs_2_0", kProgramTextOtherPlatform},
    {"vs_3_0", kProgramTextOtherPlatform},
    {"ps_2_0", kProgramTextOtherPlatform},
    {"ps_3_0", kProgramTextOtherPlatform},
    {"vs_dx11", kProgramTextOtherPlatform},
    {"ps_dx11", kProgramTextOtherPlatform},
    {"vs_360", kProgramTextOtherPlatform},
    {"ps_360", kProgramTextOtherPlatform},
    {"sce_vp_rsx", kProgramTextOtherPlatform},
    {"sce_fp_rsx", kProgramTextOtherPlatform},
    {"agal_vs", kProgramTextOtherPlatform},
    {"agal_ps", kProgramTextOtherPlatform},
};

// Must stay the length of "!!GLES": creation cuts this many characters, so "!!GLESabc" reaches the
// factory as "abc".
const size_t kGLESMarkerLength = 6;

CreateGLESProgramFunc s_GLESProgramFactory = nullptr;

bool AcceptsGLES(GfxDeviceRenderer renderer)
{
    return renderer == kGfxRendererOpenGLES20 || renderer == kGfxRendererOpenGLESCompatible;
}

void PrintObsoleteForm()
{
    ConsolePrintf("@TODO: found ATIfs1.0 shader; those are not supported anymore\n");
}
}

GpuProgramTextKind ClassifyProgramText(const std::string& text)
{
    for (const Marker& m : kMarkers)
    {
        const size_t length = strlen(m.text);
        // The size test comes first so that memcmp never reads past a text shorter than the
        // marker.
        if (text.size() >= length && memcmp(text.data(), m.text, length) == 0)
            return m.kind;
    }
    return kProgramTextUnknown;
}

bool IsProgramTextSupported(const std::string& text, GfxDeviceRenderer renderer)
{
    // Answered before classification, so this renderer accepts even ATIfs texts and prints no
    // message for them.
    if (renderer == kGfxRendererNull)
        return true;
    switch (ClassifyProgramText(text))
    {
    case kProgramTextDesktopGL:
    case kProgramTextOtherPlatform:
        return false;
    case kProgramTextGLES:
        return AcceptsGLES(renderer);
    case kProgramTextATIfs:
        PrintObsoleteForm();
        return false;
    // Empty text and "!!error" also land here and count as supported, though creation returns null
    // for both.
    default:
        return true;
    }
}

bool IsProgramTextSupported(const std::string& text)
{
    return IsProgramTextSupported(text, GetUnderlyingGfxDevice().GetRenderer());
}

GpuProgram* CreateGpuProgramFromSource(SubProgram& owner, const std::string& text, ShaderErrors& outErrors, GfxDeviceRenderer renderer)
{
    switch (ClassifyProgramText(text))
    {
    case kProgramTextDesktopGL:
    case kProgramTextOtherPlatform:
        // Nothing is added to outErrors here, so null is the caller's only sign.
        return nullptr;
    case kProgramTextATIfs:
        PrintObsoleteForm();
        return nullptr;
    case kProgramTextGLES:
        if (!AcceptsGLES(renderer))
            return nullptr;
        if (s_GLESProgramFactory == nullptr)
        {
            ErrorString("No GLSL ES program support in this build");
            return nullptr;
        }
        return s_GLESProgramFactory(owner, text.substr(kGLESMarkerLength));
    default:
        break;
    }
    // No marker matches this text, so it arrives as unknown and has to be caught before the
    // general errors below are recorded.
    if (text == "!!error")
    {
        ConsolePrintf("Shader had programs with errors, disabling subshader\n");
        return nullptr;
    }
    // At most ten characters are quoted: "vs_4_0 main" is reported as "vs_4_0 mai".
    if (text.empty())
        outErrors.AddError("Empty program string", -1, false);
    else
        outErrors.AddError(Format("Unrecognized program string: %s ...", text.substr(0, 10).c_str()), -1, false);
    return nullptr;
}

GpuProgram* CreateGpuProgramFromSource(SubProgram& owner, const std::string& text, ShaderErrors& outErrors)
{
    return CreateGpuProgramFromSource(owner, text, outErrors, GetUnderlyingGfxDevice().GetRenderer());
}

void SetGLESProgramFactory(CreateGLESProgramFunc factory)
{
    s_GLESProgramFactory = factory;
}
