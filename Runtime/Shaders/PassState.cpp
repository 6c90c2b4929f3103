/*
 * Converts a parsed render state into device state objects and property values, then sets it all
 * on the device when a pass is applied. A value is either a literal, with ref -1, or a property
 * index that is looked up in the sheet only from Apply on, so a changed property needs no new
 * conversion. InitFromParsed and SetProgram fill the state, IsSupported judges the result, and
 * Apply runs last, with the program variants chosen from the keywords enabled at that moment.
 */
#include "Runtime/Shaders/PassState.h"

#include <algorithm>

#include "Runtime/Shaders/lumaform/ParsedShader.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Shaders/Program.h"
#include "Runtime/Shaders/ShaderRuntimeHooks.h"
#include "Runtime/Shaders/SubProgram.h"

namespace
{
FloatPropertyValue Literal(float value)
{
    FloatPropertyValue f = {value, -1};
    return f;
}

ColorPropertyValue LiteralColor(float r, float g, float b, float a)
{
    ColorPropertyValue c;
    c.r = Literal(r);
    c.g = Literal(g);
    c.b = Literal(b);
    c.a = Literal(a);
    c.ref = -1;
    return c;
}

FloatPropertyValue ConvertAndNote(const ParsedFloat& value, std::vector<int>& used)
{
    FloatPropertyValue f = ConvertParsedFloat(value);
    AddUsedProperty(used, f.ref);
    return f;
}

ColorPropertyValue ConvertAndNote(const ParsedColor& value, std::vector<int>& used)
{
    ColorPropertyValue c = ConvertParsedColor(value);
    AddUsedColorProperties(used, c);
    return c;
}

bool IsSourceColorFactor(int factor)
{
    return factor == kBlendSrcColor || factor == kBlendOneMinusSrcColor;
}

bool IsDestinationColorFactor(int factor)
{
    return factor == kBlendDstColor || factor == kBlendOneMinusDstColor;
}
}

// A referenced value gets 0 as its literal, so val means something only while ref is -1.
FloatPropertyValue ConvertParsedFloat(const ParsedFloat& value)
{
    FloatPropertyValue f;
    f.ref = value.ref;
    f.val = value.ref == -1 ? value.val : 0.0f;
    return f;
}

ColorPropertyValue ConvertParsedColor(const ParsedColor& value)
{
    ColorPropertyValue c;
    // A colour can be one reference as a whole or have a reference in each component; a whole
    // reference leaves the components as plain zeros.
    if (value.ref == -1)
    {
        c.r = ConvertParsedFloat(value.r);
        c.g = ConvertParsedFloat(value.g);
        c.b = ConvertParsedFloat(value.b);
        c.a = ConvertParsedFloat(value.a);
    }
    else
        c.r = c.g = c.b = c.a = Literal(0.0f);
    c.ref = value.ref;
    return c;
}

void AddUsedProperty(std::vector<int>& list, int index)
{
    // Adding 7, -1, 7 and 3 to an empty list leaves 7 and 3, in order of first use.
    if (index == -1 || std::find(list.begin(), list.end(), index) != list.end())
        return;
    list.push_back(index);
}

void AddUsedColorProperties(std::vector<int>& list, const ColorPropertyValue& value)
{
    if (value.ref != -1)
    {
        AddUsedProperty(list, value.ref);
        return;
    }
    AddUsedProperty(list, value.r.ref);
    AddUsedProperty(list, value.g.ref);
    AddUsedProperty(list, value.b.ref);
    AddUsedProperty(list, value.a.ref);
}

PassState::PassState()
    : blendState(nullptr),
      depthState(nullptr),
      rasterState(nullptr),
      alphaTestRef(Literal(0.0f)),
      shininess(Literal(0.0f)),
      lighting(false),
      alphaToMask(false),
      color(LiteralColor(0, 0, 0, 1)),
      diffuse(LiteralColor(0, 0, 0, 1)),
      ambient(LiteralColor(0, 0, 0, 1)),
      specular(LiteralColor(0, 0, 0, 1)),
      emission(LiteralColor(0, 0, 0, 1)),
      separateSpecular(false),
      fogStart(Literal(0.0f)),
      fogEnd(Literal(1.0f)),
      fogDensity(Literal(1.0f)),
      fogColor(LiteralColor(0, 0, 0, 0)),
      fogMode(kFogDisabled),
      colorMaterial(kColorMatDisabled),
      failed(false)
{
    for (int i = 0; i < kProgramSlots; ++i)
        programs[i] = nullptr;
}

PassState::~PassState()
{
    for (int i = 0; i < kProgramSlots; ++i)
    {
        if (programs[i] != nullptr)
            programs[i]->Release();
    }
}

// Indices are added to used without clearing it, so one list can gather those of several passes.
// The programs and the failed flag are left untouched.
void PassState::InitFromParsed(const ParsedPassState& parsed, std::vector<int>& used)
{
    shininess = ConvertAndNote(parsed.shininess, used);
    lighting = parsed.lighting;
    alphaToMask = parsed.alphaToMask;

    color = ConvertAndNote(parsed.color, used);
    diffuse = ConvertAndNote(parsed.diffuse, used);
    ambient = ConvertAndNote(parsed.ambient, used);
    specular = ConvertAndNote(parsed.specular, used);
    emission = ConvertAndNote(parsed.emission, used);

    separateSpecular = parsed.separateSpecular;
    fogStart = ConvertAndNote(parsed.fogStart, used);
    fogEnd = ConvertAndNote(parsed.fogEnd, used);
    fogDensity = ConvertAndNote(parsed.fogDensity, used);
    fogColor = ConvertAndNote(parsed.fogColor, used);
    fogMode = parsed.fogMode;
    colorMaterial = parsed.colorMaterial;

    alphaTestRef = ConvertAndNote(parsed.alphaTestRef, used);

    DepthStateDesc depth;
    depth.depthWrite = parsed.zWrite ? 1 : 0;
    depth.depthFunc = parsed.zTest;

    RasterStateDesc raster;
    raster.cullMode = parsed.cullMode;
    // The cast drops any fraction toward zero: 1.5 units become 1.
    raster.depthBias = (int32_t)parsed.offsetUnits;
    raster.slopeScaledDepthBias = parsed.offsetFactor;

    BlendStateDesc blend;
    blend.srcBlend = parsed.srcBlend;
    blend.dstBlend = parsed.dstBlend;
    blend.srcBlendAlpha = parsed.srcBlendAlpha;
    blend.dstBlendAlpha = parsed.dstBlendAlpha;
    blend.blendOp = parsed.blendOp;
    blend.blendOpAlpha = parsed.blendOpAlpha;
    blend.renderTargetWriteMask = (uint8_t)parsed.colorMask;
    blend.alphaTest = parsed.alphaTest;
    blend.alphaToMask = parsed.alphaToMask ? 1 : 0;

    // With no device the three state pointers keep their old values, null in a new state, and
    // IsSupported then judges a default BlendStateDesc.
    if (IsGfxDevice())
    {
        GfxDevice& device = GetGfxDevice();
        blendState = device.CreateBlendState(blend);
        depthState = device.CreateDepthState(depth);
        rasterState = device.CreateRasterState(raster);
    }
}

uint32_t PassState::SetProgram(int slot, Lumaform::Program* program)
{
    if (program == nullptr || slot < 0 || slot >= kProgramSlots)
        return 0;
    // An unusable program leaves the slot as it was, and failed stays set even if a usable one
    // follows.
    if (!program->IsUsable())
    {
        failed = true;
        return 0;
    }
    // The new reference is taken before the old one is dropped, so setting the same program again
    // cannot delete it in between.
    program->AddRef();
    if (programs[slot] != nullptr)
        programs[slot]->Release();
    programs[slot] = program;
    // This call also refreshes the program's shadow flag that UsesShadowKeywords reads, so the
    // variants must all be added before.
    return program->GetSourceChannels();
}

bool PassState::IsSupported() const
{
    if (failed)
        return false;
    // Source colour as the source factor, or destination colour as the destination factor, needs
    // hasBlendSrcColor. The crossed forms do not: a multiply with kBlendDstColor as source factor
    // and zero as destination factor passes this test.
    const BlendStateDesc blend = blendState != nullptr ? blendState->sourceState : BlendStateDesc();
    if ((IsSourceColorFactor(blend.srcBlend) || IsDestinationColorFactor(blend.dstBlend)) && !gGraphicsCaps.hasBlendSrcColor)
        return false;
    // Without separate alpha blending, one set of factors and one operation serve both colour and
    // alpha, so the two must agree.
    if (!gGraphicsCaps.hasSeparateAlphaBlend &&
        (blend.srcBlend != blend.srcBlendAlpha || blend.dstBlend != blend.dstBlendAlpha || blend.blendOp != blend.blendOpAlpha))
        return false;
    if (gGraphicsCaps.hasBlendOps)
        return true;
    return blend.blendOp == kBlendOpAdd && blend.blendOpAlpha == kBlendOpAdd;
}

bool PassState::UsesShadowKeywords() const
{
    for (int i = 0; i < kProgramSlots; ++i)
    {
        if (programs[i] != nullptr && programs[i]->UsesShadowKeywords())
            return true;
    }
    return false;
}

const ChannelAssigns* PassState::Apply(const Lumaform::PropertySheet* sheet) const
{
    GfxDevice& device = GetGfxDevice();

    // kFogUnknown leaves the fog to the scene, whose mode is read anew at each call.
    int mode = fogMode == kFogUnknown ? GetSceneFogMode() : fogMode;
    if (mode != kFogDisabled)
        device.EnableFogFromProperties((FogMode)mode, fogStart, fogEnd, fogDensity, fogColor, sheet);
    else
        device.DisableFog();

    SubProgram* vertex = programs[1] != nullptr ? programs[1]->GetMatchingSubProgram() : nullptr;
    SubProgram* fragment = programs[2] != nullptr ? programs[2]->GetMatchingSubProgram() : nullptr;
    // Either pointer may be null, for an empty slot or a program with no stored variant.
    device.SetShaders(vertex, fragment, sheet);

    device.SetLighting(lighting, separateSpecular, (ColorMaterialMode)colorMaterial);
    if (lighting || programs[1] != nullptr)
        device.SetMaterialFromProperties(ambient, diffuse, specular, emission, shininess, sheet);
    device.SetColorFromProperty(color, sheet);
    device.SetBlendStateWithProperty(blendState, alphaTestRef, sheet);
    device.SetDepthState(depthState);
    device.SetRasterState(rasterState);
    // Null makes Pass::ApplyPass draw with the pass's own bindings. The returned channels belong
    // to the sub-program, so they last only as long as the program keeps it.
    return vertex != nullptr ? &vertex->GetChannels() : nullptr;
}
