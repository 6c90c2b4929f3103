#pragma once

#include <stdint.h>
#include <vector>

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"

class ChannelAssigns;
struct ParsedColor;
struct ParsedFloat;
struct ParsedPassState;
namespace Lumaform { class Program; class PropertySheet; }

// The render state of a normal pass as the device takes it: state objects, and values given
// literally or by property name, resolved against the material's sheet when applied.
struct PassState
{
    enum { kProgramSlots = 3 }; // 1 vertex, 2 fragment

    PassState();
    ~PassState();
    PassState(const PassState&) = delete;
    PassState& operator=(const PassState&) = delete;

    // The property indices the state reads go to usedProperties.
    void InitFromParsed(const ParsedPassState& parsed, std::vector<int>& usedProperties);
    // The program's source channels when it is usable and attached; else 0, and the state fails.
    uint32_t SetProgram(int slot, Lumaform::Program* program);
    // Whether the device can honour the blend settings and every program was attached.
    bool IsSupported() const;
    bool UsesShadowKeywords() const;
    // Sets everything on the device; the channels of the vertex sub-program used, or null.
    const ChannelAssigns* Apply(const Lumaform::PropertySheet* sheet) const;

    const DeviceBlendState* blendState;
    const DeviceDepthState* depthState;
    const DeviceRasterState* rasterState;
    FloatPropertyValue alphaTestRef;
    FloatPropertyValue shininess;
    bool lighting;
    bool alphaToMask;
    ColorPropertyValue color;
    ColorPropertyValue diffuse;
    ColorPropertyValue ambient;
    ColorPropertyValue specular;
    ColorPropertyValue emission;
    bool separateSpecular;
    FloatPropertyValue fogStart, fogEnd, fogDensity;
    ColorPropertyValue fogColor;
    int fogMode;       // -1: the scene's
    int colorMaterial; // ColorMaterialMode
    Lumaform::Program* programs[kProgramSlots];
    bool failed;
};

FloatPropertyValue ConvertParsedFloat(const ParsedFloat& value);
ColorPropertyValue ConvertParsedColor(const ParsedColor& value);
// -1 and indices already listed are left out.
void AddUsedProperty(std::vector<int>& list, int index);
void AddUsedColorProperties(std::vector<int>& list, const ColorPropertyValue& value);
