#pragma once

#include <string>

#include "Runtime/GfxDevice/GpuProgram.h"

class ChannelAssigns;
class GpuProgramParams;
class SubProgram;
namespace Lumaform { class PropertySheet; }

// A "!!GLES" program: one GLSL ES text with VERTEX and FRAGMENT sections, and its fog variants.
class GlslGpuProgramGLES20 : public GpuProgramGL
{
public:
    GlslGpuProgramGLES20(SubProgram& owner, const std::string& source);
    ~GlslGpuProgramGLES20() override;

    void ApplyGpuProgram() override {}

    // The fog mode whose program can draw (0: the plain program); builds the variant on first use.
    int GetFogVariant(int fogMode);
    // Binds the variant for the device's fog mode and uploads its parameters and textures;
    // the variant used, 0 when nothing was bound.
    int ApplyGlslProgram(const Lumaform::PropertySheet* sheet);

    SubProgram& GetOwner() const { return m_Owner; }
    const std::string& GetVertexSource() const { return m_VertexSource; }
    const std::string& GetFragmentSource() const { return m_SourceText; }
    bool HasFailedFogMode(int fogMode) const { return m_FogFailed[fogMode] != 0; }

private:
    bool Create(const std::string& source);

    SubProgram& m_Owner;
    std::string m_VertexSource;
    unsigned m_VertexShader[kFogModeCount];
    unsigned m_FragmentShader[kFogModeCount];
    int m_FogColorLocation[kFogModeCount];
    int m_FogParamsLocation[kFogModeCount];
    unsigned char m_FogFailed[kFogModeCount];
};

// A program made from fixed-function state; the shaders belong to the device's caches.
struct GLES2GeneratedProgram
{
    GLES2GeneratedProgram();
    ~GLES2GeneratedProgram();
    GLES2GeneratedProgram(const GLES2GeneratedProgram&) = delete;
    GLES2GeneratedProgram& operator=(const GLES2GeneratedProgram&) = delete;

    unsigned program;
    unsigned vertexShader;
    unsigned fragmentShader;
    GpuProgramParams* params;
};

void CreateGeneratedProgram(GLES2GeneratedProgram& record, unsigned vertexShader, unsigned fragmentShader);
// Binds the program and uploads its value parameters from the sheet.
void ApplyGeneratedProgramParams(GLES2GeneratedProgram& record, const Lumaform::PropertySheet* sheet);

// Section text of "#ifdef " + name up to its matching "#endif"; rest receives the text without it.
std::string ExtractGlslSection(const char* name, const std::string& text, std::string& rest);
bool CompileGlslShader(unsigned shader, int kind, const std::string& text);
bool CompileGlslVertexShader(const std::string& text, ChannelAssigns& channels, unsigned program, unsigned* outShader);
bool CompileGlslFragmentShader(const std::string& text, unsigned* outShader);
// kind: 0 vertex shader, 1 fragment shader, 2 program. True when GL had a log to print.
bool ReportGlslError(unsigned object, int kind, const char* source);
void CollectGlslUniforms(unsigned program, GpuProgramParams& params);
// The built-in name a GLSL uniform is registered under, or null.
const char* FindGlslUniformAlias(const char* name);

// Makes "!!GLES" programs through this file.
void RegisterGlslGpuProgramGLES20();
