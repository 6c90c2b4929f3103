/*
 * Fills in the records that make up a parse tree: colours, channel tables, default render state,
 * program parameters and shader properties. Parameter order matters, because vector and matrix
 * parameters go to the constant buffer added last, or to the sub-program itself while it has none.
 * Channel tables keep a source per target next to two bit masks, and merging goes through the same
 * binding step so that the three stay in line. Properties of each kind start from one helper and
 * are appended in call order.
 */
#include "Runtime/Shaders/lumaform/ParsedShader.h"

#include "Runtime/Shaders/lumaform/ShaderParser.h"
#include "Runtime/Shaders/Base/ShaderErrors.h"
#include "Runtime/Shaders/Base/ShaderKeywords.h"
#include "Runtime/Utilities/Word.h"

// A reference can sit on a component or on the whole colour, and both levels must say none here.
// The components get ref -1 from the default argument of MakeParsedFloat; the colour's own ref has
// no initialiser, so it is set by hand.
ParsedColor MakeParsedColor(float r, float g, float b, float a)
{
    ParsedColor c;
    c.r = MakeParsedFloat(r);
    c.g = MakeParsedFloat(g);
    c.b = MakeParsedFloat(b);
    c.a = MakeParsedFloat(a);
    c.ref = -1;
    return c;
}

ParsedChannels::ParsedChannels()
    : targetMask(0), sourceMask(0)
{
    // Unbound is -1 and not 0, because 0 is an acceptable source channel. Merge depends on this to
    // tell which targets to copy.
    for (int i = 0; i < kParsedChannelTargets; ++i)
        source[i] = -1;
}

// Binding a target again replaces its source. A null errors pointer is allowed, and a refused pair
// is then dropped silently.
void ParsedChannels::Bind(int sourceChannel, int target, bool check, ShaderErrors* errors)
{
    if (check && !IsValidChannelBinding(sourceChannel, target))
    {
        if (errors != nullptr)
            errors->AddError(Format("Invalid channel binding (%d to %d)", sourceChannel, target), 0, false);
        return;
    }
    // Unchecked calls reach this point with an arbitrary target, so the range test guards both the
    // array write and the shift below. The 29 targets fit in the 32-bit mask.
    if (target < 0 || target >= kParsedChannelTargets)
        return;
    // For example, source 2 on target 5 gives source[5] = 2, adds 0x20 to targetMask and 0x4 to
    // sourceMask.
    source[target] = sourceChannel;
    targetMask |= 1u << target;
    // Shifting by a negative amount or by 32 or more is undefined, so such a source is stored
    // without a mask bit.
    if (sourceChannel >= 0 && sourceChannel < 32)
        sourceMask |= 1u << sourceChannel;
}

// Where both tables bind a target, other wins; targets that other leaves at -1 keep their present
// source.
void ParsedChannels::Merge(const ParsedChannels& other)
{
    for (int target = 0; target < kParsedChannelTargets; ++target)
    {
        if (other.source[target] != -1)
            Bind(other.source[target], target, false, nullptr);
    }
}

// Fog values are plain literals here. ParseShader replaces them in the root state with property
// references, which nested scopes then inherit by copying. Unlike the other colours, fogColor
// starts with alpha 0. The name, tags and channels start empty.
ParsedPassState::ParsedPassState()
    : zTest(4), alphaTest(0), alphaTestRef(MakeParsedFloat(0)), shininess(MakeParsedFloat(0)),
      cullMode(2), zWrite(true), lighting(false), alphaToMask(false),
      srcBlend(1), dstBlend(0), srcBlendAlpha(1), dstBlendAlpha(0), blendOp(0), blendOpAlpha(0),
      colorMask(15),
      color(MakeParsedColor(0, 0, 0, 1)), diffuse(MakeParsedColor(0, 0, 0, 1)),
      ambient(MakeParsedColor(0, 0, 0, 1)), specular(MakeParsedColor(0, 0, 0, 1)),
      emission(MakeParsedColor(0, 0, 0, 1)), separateSpecular(false),
      fogStart(MakeParsedFloat(0)), fogEnd(MakeParsedFloat(0)), fogDensity(MakeParsedFloat(0)),
      fogColor(MakeParsedColor(0, 0, 0, 0)), fogMode(-1), offsetFactor(0), offsetUnits(0),
      colorMaterial(0), lod(0)
{
}

void ParsedSubProgram::SetKeywords(const std::vector<std::string>& names)
{
    // Without the reset, keywords from an earlier call would stay enabled; an empty list therefore
    // leaves an empty set.
    keywords.Reset();
    for (size_t i = 0; i < names.size(); ++i)
        keywords.Enable(GetShaderKeywordIndex(names[i]));
}

namespace
{
// Vector and matrix parameters declared after a constant buffer belong to it.
template<class Param>
void AddBufferedParam(std::vector<ParsedConstantBuffer>& buffers, std::vector<Param> ParsedConstantBuffer::*bufferList,
                      std::vector<Param>& ownList, const Param& param)
{
    // Only the newest buffer can receive parameters: after buffers A and B are added, a parameter
    // goes to B. The member pointer picks the vector or matrix list, so both kinds share this
    // rule.
    if (!buffers.empty())
        (buffers.back().*bufferList).push_back(param);
    else
        ownList.push_back(param);
}
}

void ParsedSubProgram::AddVectorParam(const std::string& name, int index, int dim)
{
    ParsedVectorParam param = { name, index, dim };
    AddBufferedParam(constantBuffers, &ParsedConstantBuffer::vectorParams, vectorParams, param);
}

void ParsedSubProgram::AddMatrixParam(const std::string& name, int index, int rows)
{
    ParsedMatrixParam param = { name, index, rows };
    AddBufferedParam(constantBuffers, &ParsedConstantBuffer::matrixParams, matrixParams, param);
}

// Textures stay on the sub-program even when a constant buffer has been added.
void ParsedSubProgram::AddTextureParam(const std::string& name, int index, int dim)
{
    ParsedTextureParam param = { name, index, dim };
    textureParams.push_back(param);
}

// From here on, this buffer takes the vector and matrix parameters, until another one is added.
void ParsedSubProgram::AddConstantBuffer(const std::string& name, int size)
{
    ParsedConstantBuffer buffer;
    buffer.name = name;
    buffer.size = size;
    constantBuffers.push_back(buffer);
}

// The binding is kept by name and is not matched against the buffers added so far.
void ParsedSubProgram::AddConstantBufferBinding(const std::string& name, int index)
{
    ParsedConstantBufferBinding binding = { name, index };
    constantBufferBindings.push_back(binding);
}

namespace
{
// The count must not exceed 4, the size of the values array. Slots beyond it stay 0, and values
// may be null when count is 0.
ParsedProperty MakeProperty(const std::string& name, const std::string& description, int kind, const float* values, int count)
{
    ParsedProperty property;
    property.name = name;
    property.description = description;
    property.kind = kind;
    for (int i = 0; i < count; ++i)
        property.values[i] = values[i];
    return property;
}
}

void ParsedShader::AddColorProperty(const std::string& name, const std::string& description, const float values[4])
{
    properties.push_back(MakeProperty(name, description, ParsedProperty::kColor, values, 4));
}

void ParsedShader::AddVectorProperty(const std::string& name, const std::string& description, const float values[4])
{
    properties.push_back(MakeProperty(name, description, ParsedProperty::kVector, values, 4));
}

// Passing the address of the parameter works because MakeProperty copies the value before it
// returns.
void ParsedShader::AddFloatProperty(const std::string& name, const std::string& description, float value)
{
    properties.push_back(MakeProperty(name, description, ParsedProperty::kFloat, &value, 1));
}

void ParsedShader::AddRangeProperty(const std::string& name, const std::string& description, float value, float minimum, float maximum)
{
    // The order is value, minimum, maximum: 0.5 in the range 0 to 2 is stored as 0.5, 0, 2, 0. The
    // value is not clamped to the range.
    const float values[3] = { value, minimum, maximum };
    properties.push_back(MakeProperty(name, description, ParsedProperty::kRange, values, 3));
}

void ParsedShader::AddTextureProperty(const std::string& name, const std::string& description, const ParsedTextureDefault& texture)
{
    ParsedProperty property = MakeProperty(name, description, ParsedProperty::kTexture, nullptr, 0);
    property.texture = texture;
    properties.push_back(property);
}
