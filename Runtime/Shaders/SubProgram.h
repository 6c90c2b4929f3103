#pragma once

#include <string>

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"

class GpuProgram;
class GpuProgramParams;
class ShaderErrors;

// One compiled keyword variant of a program: its device program, channels and parameter blocks.
class SubProgram
{
public:
    // Creates the device program through the global device; problems go to errors.
    SubProgram(const std::string& programText, ShaderErrors& errors);
    ~SubProgram();
    SubProgram(const SubProgram&) = delete;
    SubProgram& operator=(const SubProgram&) = delete;

    // Four empty blocks, one per fog mode, or one shared by all modes.
    void SetParameterBlocks(bool perFogMode);
    // Deletes the device program and the parameter blocks; the devices call it before freeing.
    void Destroy();

    GpuProgram* GetGpuProgram() const { return m_GpuProgram; }
    GpuProgramParams& GetParams(FogMode fog) const { return *m_ParametersForFog[fog]; }
    int GetParameterBlockCount() const { return m_BlockCount; }
    ChannelAssigns& GetChannels() { return m_Channels; }
    const ChannelAssigns& GetChannels() const { return m_Channels; }

private:
    GpuProgramParams* m_Blocks;
    int m_BlockCount;
    GpuProgramParams* m_ParametersForFog[kFogModeCount];
    ChannelAssigns m_Channels;
    GpuProgram* m_GpuProgram;
};
