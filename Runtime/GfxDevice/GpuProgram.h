#pragma once

#include <string>

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"

class GfxDevice;
class ShaderErrors;
class SubProgram;

enum GpuProgramKind
{
    kGpuProgramNone = -1,
    kGpuProgramGLSL = 2,
};

// A device program made from one program text.
class GpuProgram
{
public:
    GpuProgram() : m_ProgramKind(kGpuProgramNone), m_NotSupported(0) {}
    virtual ~GpuProgram() {}
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;

    virtual void ApplyGpuProgram() = 0;

    bool IsSupported() const { return !m_NotSupported; }
    void MarkNotSupported() { m_NotSupported = 1; }
    int GetProgramKind() const { return m_ProgramKind; }

protected:
    int m_ProgramKind;
    unsigned char m_NotSupported;
};

// A GL program: its source and one GL program name per fog mode.
class GpuProgramGL : public GpuProgram
{
public:
    GpuProgramGL() { for (int i = 0; i < kFogModeCount; ++i) m_GLNames[i] = 0; }

    const std::string& GetSourceText() const { return m_SourceText; }
    unsigned int GetGLName(int fogMode) const { return m_GLNames[fogMode]; }

protected:
    std::string m_SourceText;
    unsigned int m_GLNames[kFogModeCount];
};

// What the first characters of a program text say it is.
enum GpuProgramTextKind
{
    kProgramTextUnknown = 0,
    kProgramTextDesktopGL,
    kProgramTextGLES,
    kProgramTextATIfs,
    kProgramTextOtherPlatform,
};
GpuProgramTextKind ClassifyProgramText(const std::string& text);

// Whether the running device can use the text; unknown texts count as usable and are reported
// when the program is created.
bool IsProgramTextSupported(const std::string& text);
bool IsProgramTextSupported(const std::string& text, GfxDeviceRenderer renderer);

// The base GfxDevice::CreateGpuProgram.
GpuProgram* CreateGpuProgramFromSource(SubProgram& owner, const std::string& text, ShaderErrors& outErrors);
GpuProgram* CreateGpuProgramFromSource(SubProgram& owner, const std::string& text, ShaderErrors& outErrors, GfxDeviceRenderer renderer);

// The ES 2.0 code registers how a "!!GLES" program (text after the marker) becomes a device program.
typedef GpuProgram* (*CreateGLESProgramFunc)(SubProgram& owner, const std::string& source);
void SetGLESProgramFactory(CreateGLESProgramFunc factory);
