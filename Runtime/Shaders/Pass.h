#pragma once

#include <stdint.h>
#include <map>
#include <string>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Runtime/Shaders/PassState.h"
#include "Runtime/Shaders/Base/ShaderTagValues.h"

struct TextureStage;

namespace Lumaform
{
class PropertySheet;

enum PassType
{
    kPassNormal = 0,
    kPassUse = 1, // a parse-time reference; never supported at run time
    kPassGrab = 2,
};

// Tag-name id to tag-value id.
typedef std::map<int, int> ShaderTagMap;

// One pass of a subshader, shared between subshaders with a plain reference count.
class Pass
{
public:
    explicit Pass(PassType kind);
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

    void Retain() { ++m_RefCount; }
    // Deletes the pass at the last reference.
    void Release();
    int GetRefCount() const { return m_RefCount; }

    // Reads the "LIGHTMODE" and "REQUIREOPTIONS" tags into the light mode and options.
    LightMode ComputeLightMode();
    // Creates the fixed-function combiners the first time a normal pass is found supported.
    bool IsSupported(const PropertySheet* sheet);
    // Completes the channel bindings; the mesh channels the pass reads.
    uint32_t PrepareChannels(const PropertySheet* sheet);
    // The channels to draw with, or null when nothing is to be drawn (a grab pass).
    const ChannelAssigns* ApplyPass(const PropertySheet* sheet);

    PassType GetKind() const { return m_Kind; }
    PassState& GetState() { return m_State; }
    const PassState& GetState() const { return m_State; }
    ChannelAssigns& GetChannels() { return m_Channels; }
    const ChannelAssigns& GetChannels() const { return m_Channels; }
    uint32_t GetProgramChannels() const { return m_ProgramChannels; }
    void AddProgramChannels(uint32_t mask) { m_ProgramChannels |= mask; }
    const std::string& GetName() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }
    ShaderTagMap& GetTags() { return m_Tags; }
    const ShaderTagMap& GetTags() const { return m_Tags; }
    // The tag's value id, or -1.
    int GetTag(int tagID) const;
    // Owned; count entries.
    void SetTextureStages(TextureStage* stages, int count);
    int GetTextureStageCount() const { return m_TextureStageCount; }
    const TextureStage* GetTextureStages() const { return m_TextureStages; }
    TextureCombinersHandle GetCombiners() const { return m_Combiners; }
    uint32_t GetLightModeAndOptions() const { return m_LightModeAndOptions; }
    int GetGrabTextureName() const { return m_GrabTextureName; }
    void SetGrabTextureName(int name) { m_GrabTextureName = name; }

private:
    ~Pass();
    void ComputeDefaultChannels(const PropertySheet* sheet);

    PassState m_State;
    ChannelAssigns m_Channels;
    uint32_t m_ProgramChannels;
    std::string m_Name;
    PassType m_Kind;
    int m_TextureStageCount;
    TextureStage* m_TextureStages;
    TextureCombinersHandle m_Combiners;
    int m_RefCount;
    uint32_t m_LightModeAndOptions;
    ShaderTagMap m_Tags;
    int m_GrabTextureName;
};

// Whether the pass's tag has one of the two values.
bool HasTagValue(const Pass& pass, int tagID, int value1, int value2);

} // namespace Lumaform

