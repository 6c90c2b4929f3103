#pragma once

#include <stdint.h>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Shaders/Base/ShaderKeywordSet.h"

class ShaderErrors;

// A float in shader text: a literal (ref -1) or a property reference (val 0, ref = name index).
struct ParsedFloat
{
    float val;
    int ref;
};

inline ParsedFloat MakeParsedFloat(float val, int ref = -1)
{
    ParsedFloat f = { val, ref };
    return f;
}

// A colour: four components, or a whole-colour property reference (ref).
struct ParsedColor
{
    ParsedFloat r, g, b, a;
    int ref;
};

ParsedColor MakeParsedColor(float r, float g, float b, float a);

// Tag-name id to tag-value id, both from the shader tag registry.
typedef std::map<int, int> ParsedTagMap;

enum { kParsedChannelTargets = 29 };

// Which mesh channel (ShaderChannel, -1 none) feeds each binding target (VertexComponent).
struct ParsedChannels
{
    int source[kParsedChannelTargets];
    uint32_t targetMask;
    uint32_t sourceMask;

    ParsedChannels();
    // With check set, an invalid pair is reported to errors (line 0) and not bound.
    void Bind(int sourceChannel, int target, bool check, ShaderErrors* errors);
    // Binds, without check, every target of other that has a source.
    void Merge(const ParsedChannels& other);
};

// Render state as it is parsed; one per open scope.
struct ParsedPassState
{
    std::string name;
    int zTest;
    int alphaTest;
    ParsedFloat alphaTestRef;
    ParsedFloat shininess;
    int cullMode;
    bool zWrite;
    bool lighting;
    bool alphaToMask;
    int srcBlend, dstBlend, srcBlendAlpha, dstBlendAlpha;
    int blendOp, blendOpAlpha;
    int colorMask;
    ParsedColor color;
    ParsedColor diffuse;
    ParsedColor ambient;
    ParsedColor specular;
    ParsedColor emission;
    bool separateSpecular;
    ParsedFloat fogStart, fogEnd, fogDensity;
    ParsedColor fogColor;
    int fogMode;
    float offsetFactor, offsetUnits;
    int colorMaterial;
    ParsedChannels channels;
    ParsedTagMap tags;
    int lod;

    // The root defaults, except that the fog values refer to no property yet.
    ParsedPassState();
};

struct ParsedTextureDefault
{
    std::string matrixName;
    std::string defaultName;
    int dimension = 5;
    int texGenMode = 0;
};

struct ParsedProperty
{
    enum Kind { kColor = 0, kVector = 1, kFloat = 2, kRange = 3, kTexture = 4 };

    std::string name;
    std::string description;
    int kind = kFloat;
    float values[4] = { 0, 0, 0, 0 };
    ParsedTextureDefault texture;
};

struct ParsedTextureStage
{
    int textureName = -1;
    int matrixName = -1;
    uint32_t colorCombiner = 0x01010000;
    uint32_t alphaCombiner = 0x01050004;
    ParsedColor constantColor = MakeParsedColor(0, 0, 0, 0);
    bool hasConstantColor = false;
};

struct ParsedVectorParam
{
    std::string name;
    int index;
    int dim;
};

struct ParsedMatrixParam
{
    std::string name;
    int index;
    int rows;
};

struct ParsedTextureParam
{
    std::string name;
    int index;
    int dim;
};

struct ParsedConstantBuffer
{
    std::string name;
    std::vector<ParsedVectorParam> vectorParams;
    std::vector<ParsedMatrixParam> matrixParams;
    int size;
};

struct ParsedConstantBufferBinding
{
    std::string name;
    int index;
};

struct ParsedSubProgram
{
    std::string programText;
    ParsedChannels channels;
    ShaderKeywordSet keywords;
    std::vector<ParsedVectorParam> vectorParams;
    std::vector<ParsedMatrixParam> matrixParams;
    std::vector<ParsedTextureParam> textureParams;
    std::vector<ParsedConstantBuffer> constantBuffers;
    std::vector<ParsedConstantBufferBinding> constantBufferBindings;

    // Replaces the keyword set by the names' keyword indices (64 and above set nothing).
    void SetKeywords(const std::vector<std::string>& names);
    // Vector and matrix parameters go to the last constant buffer when there is one.
    void AddVectorParam(const std::string& name, int index, int dim);
    void AddMatrixParam(const std::string& name, int index, int rows);
    void AddTextureParam(const std::string& name, int index, int dim);
    void AddConstantBuffer(const std::string& name, int size);
    void AddConstantBufferBinding(const std::string& name, int index);
};

typedef std::vector<std::unique_ptr<ParsedSubProgram>> ParsedSubProgramList;

namespace Lumaform
{
// Values of PassType.
enum ParserPassType
{
    kParserPassNormal = 0,
    kParserPassUse = 1,
    kParserPassGrab = 2
};

struct ParserBasePass
{
    explicit ParserBasePass(int t) : type(t) {}
    virtual ~ParserBasePass() {}
    int type;
};

enum { kParserProgramSlots = 3 }; // 1: vertex program, 2: fragment program

struct ParserPass : ParserBasePass
{
    ParserPass() : ParserBasePass(kParserPassNormal) {}
    ParsedPassState state;
    std::vector<ParsedTextureStage> stages;
    // Null when the pass has no program of that kind.
    std::unique_ptr<ParsedSubProgramList> programs[kParserProgramSlots];
};

struct ParserUsePass : ParserBasePass
{
    ParserUsePass() : ParserBasePass(kParserPassUse) {}
    std::string passName; // shader name, '/', pass name
};

struct ParserGrabPass : ParserBasePass
{
    ParserGrabPass() : ParserBasePass(kParserPassGrab) {}
    std::string name;
    std::string textureName;
    ParsedTagMap tags;
};
}

struct ParsedSubShader
{
    std::vector<std::unique_ptr<Lumaform::ParserBasePass>> passes;
    ParsedTagMap tags;
    int lod = 0;
};

struct ParsedShader
{
    std::vector<ParsedProperty> properties;
    std::vector<std::unique_ptr<ParsedSubShader>> subShaders;
    std::string name;
    std::string fallbackName;
    std::vector<std::pair<std::string, std::string>> dependencies; // dependency name, shader name
    bool fallbackOff = false;

    void AddColorProperty(const std::string& name, const std::string& description, const float values[4]);
    void AddVectorProperty(const std::string& name, const std::string& description, const float values[4]);
    void AddFloatProperty(const std::string& name, const std::string& description, float value);
    void AddRangeProperty(const std::string& name, const std::string& description, float value, float minimum, float maximum);
    void AddTextureProperty(const std::string& name, const std::string& description, const ParsedTextureDefault& texture);
};
