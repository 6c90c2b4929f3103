/*
 * Owns a device program and its parameter blocks, which are reached through a table with one
 * pointer per fog mode.
 */
#include "Runtime/Shaders/SubProgram.h"

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/GfxDevice/GpuProgramParams.h"

SubProgram::SubProgram(const std::string& programText, ShaderErrors& errors)
    : m_Blocks(nullptr), m_BlockCount(0), m_GpuProgram(nullptr)
{
    // The device receives this object while it is still being built, so the fog table must already
    // point at a block.
    SetParameterBlocks(false);
    m_GpuProgram = GetGfxDevice().CreateGpuProgram(*this, programText, errors);
}

SubProgram::~SubProgram()
{
    Destroy();
}

void SubProgram::SetParameterBlocks(bool perFogMode)
{
    // References obtained from GetParams before this call are dead afterwards.
    delete[] m_Blocks;
    m_BlockCount = perFogMode ? kFogModeCount : 1;
    m_Blocks = new GpuProgramParams[m_BlockCount];
    for (int m = 0; m < kFogModeCount; ++m)
        m_ParametersForFog[m] = &m_Blocks[perFogMode ? m : 0];
}

void SubProgram::Destroy()
{
    // Nulling the members lets the destructor run this again after a device has called it.
    delete m_GpuProgram;
    m_GpuProgram = nullptr;
    delete[] m_Blocks;
    m_Blocks = nullptr;
    m_BlockCount = 0;
    for (int m = 0; m < kFogModeCount; ++m)
        m_ParametersForFog[m] = nullptr;
}
