/*
 * Runs a shader parse and supplies the steps that build its tree. ParseShader sets up the
 * process-wide parser state, runs the scanner and parser over the text, and hands back the tree or
 * null. In between, Begin and End functions work on a stack of render states: opening a scope
 * copies the top state, closing it moves results into a pass, a sub-shader or the state below.
 * Finished passes collect in the shared state until their sub-shader takes them, and programs wait
 * in slots until their pass does. Since all of this is global, one parse must end before the next
 * begins.
 */
#include "Runtime/Shaders/lumaform/ShaderParser.h"

#include <math.h>
#include <limits.h>

#include "Runtime/Shaders/lumaform/ParsedShader.h"
#include "Runtime/Shaders/lumaform/Private/ShaderParserState.h"
#include "Runtime/Shaders/lumaform/Private/ShaderScanner.h"
#include "Runtime/Shaders/lumaform/ShaderTags.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Base/ShaderErrors.h"
#include "Runtime/Utilities/Word.h"

namespace Lumaform
{
ShaderParserState g_ParserState;

// ParseShader calls this before and after a parse. Owned records left half-built by a failed parse
// are freed here, while shader and errors are borrowed pointers and are only cleared.
void ShaderParserState::Reset()
{
    shader = nullptr;
    errors = nullptr;
    rendererKind = 0;
    stateStack.clear();
    for (int i = 0; i < kParserProgramSlots; ++i)
        programSlots[i].reset();
    skipSubProgram = false;
    passes.clear();
    stages.clear();
    grabPass.reset();
    programKind.clear();
    program.reset();
    subProgram.reset();
    textureDefault = ParsedTextureDefault();
    tagBlock.clear();
    channelBlock = ParsedChannels();
    keywordBlock.clear();
}

// The stack must not be empty. ParseShader puts the root state on it before parsing starts.
ParsedPassState& TopParsedState()
{
    return *g_ParserState.stateStack.back();
}

// The new scope starts as a full copy, so it inherits every setting, and its own changes vanish
// when it is popped.
void PushParsedState()
{
    g_ParserState.stateStack.push_back(std::unique_ptr<ParsedPassState>(new ParsedPassState(TopParsedState())));
}

void PopParsedState()
{
    g_ParserState.stateStack.pop_back();
}

// A null token gives an empty string.
std::string TakeToken(char*& text)
{
    std::string result(text != nullptr ? text : "");
    delete[] text;
    text = nullptr;
    return result;
}

int TruncateNumber(float value)
{
    // Toward zero, clamped so that huge or NaN values stay defined.
    if (isnan(value))
        return 0;
    // As a float, 2147483647 rounds up to 2147483648, so this test catches every value too large
    // for int. The next float below is 2147483520, which converts exactly.
    if (value >= 2147483647.0f)
        return INT_MAX;
    if (value <= -2147483648.0f)
        return INT_MIN;
    return (int)value;
}

int GetPropertyNameIndex(const std::string& name)
{
    FastPropertyName property;
    property.Init(name.c_str());
    return property.index;
}

std::string ToUpperAscii(std::string text)
{
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = ToUpper(text[i]);
    return text;
}

// Within one block, a repeated key keeps its last value.
void AddTag(const std::string& key, const std::string& value)
{
    int keyID = GetShaderTagID(key);
    int valueID = GetShaderTagID(value);
    g_ParserState.tagBlock[keyID] = valueID;
}

void MergeTagBlock(ParsedTagMap& into)
{
    // Insert does not overwrite: merging {1:7, 2:9} into {1:5} gives {1:5, 2:9}. The block is then
    // emptied so that its tags do not leak into the next one.
    into.insert(g_ParserState.tagBlock.begin(), g_ParserState.tagBlock.end());
    g_ParserState.tagBlock.clear();
}

void BeginPass()
{
    PushParsedState();
    // Programs and stages are not part of the copied state, so leftovers have to be cleared
    // separately.
    for (int i = 0; i < kParserProgramSlots; ++i)
        g_ParserState.programSlots[i].reset();
    g_ParserState.stages.clear();
}

void EndPass()
{
    ParserPass* pass = new ParserPass();
    g_ParserState.passes.push_back(std::unique_ptr<ParserBasePass>(pass));
    // The state is copied before the pop below destroys it, while stages and programs are moved
    // out of the shared state.
    pass->state = TopParsedState();
    pass->stages.swap(g_ParserState.stages);
    g_ParserState.stages.clear();
    for (int i = 0; i < kParserProgramSlots; ++i)
        pass->programs[i] = std::move(g_ParserState.programSlots[i]);
    PopParsedState();
}

void EndGrabPass()
{
    g_ParserState.passes.push_back(std::move(g_ParserState.grabPass));
}

void EndSubShader()
{
    // Takes all passes gathered so far, in order. Tags and lod come from the top state, so they
    // must be read before it is popped.
    ParsedSubShader* subShader = new ParsedSubShader();
    g_ParserState.shader->subShaders.push_back(std::unique_ptr<ParsedSubShader>(subShader));
    subShader->passes.swap(g_ParserState.passes);
    g_ParserState.passes.clear();
    subShader->tags = TopParsedState().tags;
    subShader->lod = TopParsedState().lod;
    PopParsedState();
}

namespace
{
// Needs at least two states on the stack; with fewer, the unsigned index would wrap around.
ParsedPassState& StateBelowTop()
{
    std::deque<std::unique_ptr<ParsedPassState>>& stack = g_ParserState.stateStack;
    return *stack[stack.size() - 2];
}
}

// Only these five settings survive the block; other changes made inside it are lost with the
// popped state. The pop comes last because top refers into the state it destroys.
void EndMaterialBlock()
{
    const ParsedPassState& top = TopParsedState();
    ParsedPassState& below = StateBelowTop();
    below.ambient = top.ambient;
    below.diffuse = top.diffuse;
    below.specular = top.specular;
    below.emission = top.emission;
    below.shininess = top.shininess;
    PopParsedState();
}

// Works like EndMaterialBlock, but carries down the fog settings only.
void EndFogBlock()
{
    const ParsedPassState& top = TopParsedState();
    ParsedPassState& below = StateBelowTop();
    below.fogStart = top.fogStart;
    below.fogEnd = top.fogEnd;
    below.fogDensity = top.fogDensity;
    below.fogColor = top.fogColor;
    below.fogMode = top.fogMode;
    PopParsedState();
}

void BeginProgram(const std::string& kind)
{
    g_ParserState.programKind = kind;
    g_ParserState.program.reset(new ParsedSubProgramList());
}

// The kind "vp" goes to slot 1 and "fp" to slot 2; with any other kind an error is added and the
// collected sub-programs are dropped.
void EndProgram()
{
    ShaderParserState& state = g_ParserState;
    int slot = -1;
    if (state.programKind == "vp")
        slot = 1;
    else if (state.programKind == "fp")
        slot = 2;
    if (slot < 0)
    {
        state.errors->AddError("Shader program had errors", GetShaderScanLine(), false);
        state.program.reset();
        return;
    }
    // A second program of the same kind is reported, and then still replaces the first.
    if (state.programSlots[slot])
        state.errors->AddError(Format("Shader program of type '%s' already exists", state.programKind.c_str()), GetShaderScanLine(), false);
    state.programSlots[slot] = std::move(state.program);
}

// Without a device string the sub-program is never skipped. The record is created either way, and
// EndSubProgram decides whether it is kept.
void BeginSubProgram(const std::string* deviceString)
{
    g_ParserState.skipSubProgram = deviceString != nullptr && ShouldSkipSubProgram(g_ParserState.rendererKind, *deviceString);
    g_ParserState.subProgram.reset(new ParsedSubProgram());
}

void EndSubProgram()
{
    // Nothing is stored when no program is open, and the reset below then frees the record.
    if (!g_ParserState.skipSubProgram && g_ParserState.program)
        g_ParserState.program->push_back(std::move(g_ParserState.subProgram));
    g_ParserState.subProgram.reset();
    g_ParserState.skipSubProgram = false;
}

// Returns null when the parser's result is not 0. Errors added during a parse that still ends with
// 0 do not discard the tree, so callers have to look at errors as well.
std::unique_ptr<ParsedShader> ParseShader(const char* text, int length, int rendererKind, ShaderErrors& errors)
{
    FastPropertyName fogStart, fogEnd, fogDensity, fogColor;
    fogStart.Init("vorna_FogStart");
    fogEnd.Init("vorna_FogEnd");
    fogDensity.Init("vorna_FogDensity");
    fogColor.Init("vorna_FogColor");

    ShaderParserState& state = g_ParserState;
    state.Reset();
    state.rendererKind = rendererKind;
    ParsedPassState* root = new ParsedPassState();
    // Fog follows these named properties unless the shader sets its own values, because each
    // nested state is copied from this root.
    root->fogStart = MakeParsedFloat(0, fogStart.index);
    root->fogEnd = MakeParsedFloat(0, fogEnd.index);
    root->fogDensity = MakeParsedFloat(0, fogDensity.index);
    root->fogColor.ref = fogColor.index;
    state.stateStack.push_back(std::unique_ptr<ParsedPassState>(root));
    state.errors = &errors;
    SetShaderScanErrorSink(&errors);
    // Reset leaves this name alone, so it is cleared here. It stays readable through
    // GetCurrentShaderName after the parse.
    state.currentShaderName.clear();
    std::unique_ptr<ParsedShader> shader(new ParsedShader());
    state.shader = shader.get();

    BeginShaderScan(text, length);
    int result = RunShaderParser();
    EndShaderScan();

    // The sink and the state both point at the caller's error list, so both let go of it before
    // returning.
    SetShaderScanErrorSink(nullptr);
    state.Reset();
    if (result != 0)
        shader.reset();
    return shader;
}

const std::string& GetCurrentShaderName()
{
    return g_ParserState.currentShaderName;
}

void SetCurrentShaderName(const std::string& name)
{
    g_ParserState.currentShaderName = name;
}
}

bool ShouldSkipSubProgram(int rendererKind, const std::string& deviceString)
{
    const char* word;
    switch (rendererKind)
    {
        case 0: word = "opengl"; break;
        case 1: word = "d3d9"; break;
        case 2: word = "d3d11"; break;
        case 3: word = "ps3"; break;
        // Kind 5 skips every sub-program that names a device, whereas kinds not listed here skip
        // none.
        case 5: return true;
        case 6: word = "xbox360"; break;
        // The trailing space is part of the match: it keeps "gles " from being found in
        // "glesdesktop ", and it means the device string needs a space after the word.
        case 8: word = "gles "; break;
        case 9: word = "flash"; break;
        case 10: word = "glesdesktop "; break;
        default: return false;
    }
    return deviceString.find(word) == std::string::npos;
}

bool IsValidChannelBinding(int sourceChannel, int target)
{
    // Unknown sources are refused for every target, attributes included.
    if (sourceChannel < 0 || sourceChannel >= kShaderChannelCount)
        return false;
    // Generic attributes take any known source, while the switch below ties vertex, normal and
    // colour to their own target.
    if (target >= kVertexCompAttrib0 && target <= kVertexCompAttrib15)
        return true;
    switch (sourceChannel)
    {
        case kShaderChannelVertex: return target == kVertexCompVertex;
        case kShaderChannelNormal: return target == kVertexCompNormal;
        case kShaderChannelColor: return target == kVertexCompColor;
        // The remaining sources may feed any texture coordinate target, so the range test needs
        // those enum values to be contiguous.
        default: return target >= kVertexCompTexCoord && target <= kVertexCompTexCoord7;
    }
}
