/*
 * Turns shader text into a runtime IntShader. CompileShader parses the text and BuildIntShader
 * walks the tree downwards, from default properties and subshaders to passes, programs and
 * sub-programs. One ShaderErrors object collects messages along the way, and an error during
 * building does not by itself stop it. Passes add the properties they use to their subshader's
 * list, and use-passes add the shaders they borrow from to the shader's list. Fallback subshaders
 * and linking come last, when the shader's own subshaders are in place.
 */
#include "Runtime/Shaders/ShaderBuilder.h"

#include <string>

#include "Runtime/Shaders/lumaform/ShaderParser.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/GfxDevice/GpuProgramParams.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/Pass.h"
#include "Runtime/Shaders/PassState.h"
#include "Runtime/Shaders/Program.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/Base/ShaderErrors.h"
#include "Runtime/Shaders/SubProgram.h"
#include "Runtime/Shaders/SubShader.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Runtime/GfxDevice/Types/TextureStage.h"
#include "Runtime/Utilities/Word.h"

namespace
{
// Longer use-pass shader names are treated as unknown.
const size_t kMaxUsePassShaderName = 255;

FastPropertyName NameIndex(const std::string& name)
{
    FastPropertyName index;
    index.Init(name.c_str());
    return index;
}

// insert does not overwrite, so a tag the target already has keeps its value.
void AddMissingTags(Lumaform::ShaderTagMap& target, const ParsedTagMap& tags)
{
    for (ParsedTagMap::const_iterator i = tags.begin(); i != tags.end(); ++i)
        target.insert(*i);
}

// The caller takes over the new sheet.
Lumaform::PropertySheet* BuildDefaultProperties(const ParsedShader& tree)
{
    Lumaform::PropertySheet* sheet = new Lumaform::PropertySheet();
    for (size_t i = 0; i < tree.properties.size(); ++i)
    {
        const ParsedProperty& property = tree.properties[i];
        FastPropertyName name = NameIndex(property.name);
        const float* v = property.values;
        switch (property.kind)
        {
            // A colour is stored as a vector; the separate name mark is what tells the two apart
            // later.
            case ParsedProperty::kColor:
                sheet->AddColorProperty(name);
                sheet->SetVector(name, Vector4f(v[0], v[1], v[2], v[3]));
                break;
            case ParsedProperty::kVector:
                sheet->SetVector(name, Vector4f(v[0], v[1], v[2], v[3]));
                break;
            // Only the first value is the default that gets stored.
            case ParsedProperty::kFloat:
            case ParsedProperty::kRange:
                sheet->SetFloat(name, v[0]);
                break;
            case ParsedProperty::kTexture:
            {
                // The new entry comes with a plain environment, which is swapped for one built
                // from the parsed defaults. The old one must be deleted here, because the sheet
                // frees only the environment it holds at the end. The entry's vector pointers stay
                // as they were.
                Lumaform::PropertySheet::TextureProperty& entry = sheet->GetOrCreateTextureProperty(name);
                delete entry.texEnv;
                entry.texEnv = new TexEnv(property.texture);
                entry.texEnv->SetOwnerSheet(sheet);
                break;
            }
            default:
                break;
        }
    }
    return sheet;
}

// Every distinct parameter block of the sub-program (one, or one per fog mode).
template<class Function>
void ForEachParameterBlock(SubProgram& subProgram, Function function)
{
    // Blocks are told apart by address. If two fog modes share a block, the second is skipped;
    // otherwise its parameters would be registered twice. With no blocks the loop never starts, so
    // GetParams is not called.
    GpuProgramParams* seen[kFogModeCount] = {};
    for (int mode = 0; mode < kFogModeCount && subProgram.GetParameterBlockCount() > 0; ++mode)
    {
        GpuProgramParams* block = &subProgram.GetParams((FogMode)mode);
        bool repeated = false;
        for (int i = 0; i < mode; ++i)
            repeated = repeated || seen[i] == block;
        seen[mode] = block;
        if (!repeated)
            function(*block);
    }
}

// Adds the passes a use-pass names to the subshader; the number added.
int AddUsePasses(const Lumaform::ParserUsePass& use, Lumaform::SubShader& subShader, std::vector<int>& dependencyShaders,
                 ShaderErrors& errors)
{
    const std::string& reference = use.passName;
    // Shader names may contain slashes themselves, so the last one separates: "Custom/Glass/BASE"
    // is pass "BASE" of shader "Custom/Glass". A slash at position 0 would leave no shader name
    // and is reported as an error.
    size_t slash = reference.rfind('/');
    if (slash == std::string::npos || slash == 0)
    {
        errors.AddError("UsePass: unable to separate shader/passname part in '" + reference + "'", -1, false);
        return 0;
    }
    if (slash > kMaxUsePassShaderName)
        return 0;
    int instanceID = 0;
    Lumaform::IntShader* shader = Lumaform::FindShaderForLink(reference.substr(0, slash), instanceID);
    // An unknown shader adds no error. The 0 alone makes BuildSubShader drop the subshader.
    if (shader == nullptr)
        return 0;
    // Recorded before any pass is looked up, so the dependency stays listed even if no pass is
    // found. An id of 0 is not recorded.
    if (instanceID != 0)
        dependencyShaders.push_back(instanceID);
    if (shader->GetSubShaderCount() == 0)
        return 0;
    // Only the first subshader of the named shader is searched.
    return shader->GetSubShader(0).CollectPassesByName(reference.substr(slash + 1), subShader);
}
}

void ConvertChannelBindings(ChannelAssigns& target, const ParsedChannels& parsed)
{
    target.Load(parsed.source, parsed.targetMask, parsed.sourceMask);
}

void RegisterProgramParams(GpuProgramParams& params, const std::vector<ParsedVectorParam>& vectors,
                           const std::vector<ParsedMatrixParam>& matrices)
{
    for (size_t i = 0; i < vectors.size(); ++i)
        params.AddVectorParam(vectors[i].index, vectors[i].dim, vectors[i].name.c_str());
    for (size_t i = 0; i < matrices.size(); ++i)
        params.AddMatrixParam(matrices[i].index, matrices[i].name.c_str(), matrices[i].rows, 4);
    params.MakeReady();
}

namespace Lumaform
{

// The caller owns the returned shader. Null means that parsing failed or that no subshader was
// left; in the latter case outTree still holds the parsed tree.
IntShader* CompileShader(const char* text, int length, std::unique_ptr<ParsedShader>& outTree, ShaderErrors& errors,
                         int rendererKind)
{
    errors.Clear();
    outTree = ParseShader(text, length, rendererKind, errors);
    if (!outTree || errors.HasErrors())
        return nullptr;
    IntShader* shader = BuildIntShader(*outTree, errors);
    // BuildIntShader has already added the fallback subshaders and pruned, so zero means that
    // neither the shader nor its fallback left one. A shader that turned its fallback off gets
    // null without an error.
    if (shader->GetSubShaderCount() == 0)
    {
        if (!outTree->fallbackOff)
            errors.AddError("No subshaders can run on this graphics card", -1, true);
        delete shader;
        return nullptr;
    }
    return shader;
}

IntShader* BuildIntShader(const ParsedShader& tree, ShaderErrors& errors)
{
    IntShader* shader = new IntShader();
    // An empty fallback name passes even if the shader's own name is empty too. A shader naming
    // itself gets the error and no fallback name, but is still built.
    if (tree.fallbackName.empty() || tree.fallbackName != tree.name)
        shader->SetFallbackName(tree.fallbackName);
    else
        errors.AddError(Format("can't fallback to the same shader name '%s'", tree.name.c_str()), 0, true);
    shader->GetDependencies() = tree.dependencies;
    shader->SetDefaultProperties(BuildDefaultProperties(tree));
    for (size_t i = 0; i < tree.subShaders.size(); ++i)
    {
        SubShader* subShader = BuildSubShader(*tree.subShaders[i], shader->GetDependencyShaders(), errors);
        // A dropped subshader does not end the build; the remaining ones are still added.
        if (subShader != nullptr)
            shader->AddSubShader(subShader);
    }
    shader->AddFallbackSubShaders();
    shader->LinkAndPrune();
    return shader;
}

// One use-pass that finds nothing discards the whole subshader, including passes already built,
// and the result is null.
SubShader* BuildSubShader(const ParsedSubShader& parsed, std::vector<int>& dependencyShaders, ShaderErrors& errors)
{
    SubShader* subShader = new SubShader((int)parsed.passes.size());
    int usable = 0;
    for (size_t i = 0; i < parsed.passes.size(); ++i)
    {
        const ParserBasePass& base = *parsed.passes[i];
        if (base.type == kParserPassUse)
        {
            int added = AddUsePasses(static_cast<const ParserUsePass&>(base), *subShader, dependencyShaders, errors);
            if (added == 0)
            {
                delete subShader;
                return nullptr;
            }
            // A use-pass can bring in several passes: two normal passes and a use-pass matching
            // three make 5 usable ones from 3 parsed.
            usable += added;
        }
        else if (base.type == kParserPassGrab)
        {
            subShader->AppendPass(BuildGrabPass(static_cast<const ParserGrabPass&>(base)));
            usable++;
        }
        else
        {
            subShader->AppendPass(BuildPass(static_cast<const ParserPass&>(base), errors, subShader->GetUsedProperties()));
            usable++;
        }
    }
    subShader->SetUsablePassCount(usable);
    AddMissingTags(subShader->GetTags(), parsed.tags);
    subShader->SetLOD(parsed.lod);
    return subShader;
}

Pass* BuildGrabPass(const ParserGrabPass& parsed)
{
    Pass* pass = new Pass(kPassGrab);
    pass->SetName(parsed.name);
    AddMissingTags(pass->GetTags(), parsed.tags);
    // Without a texture name the pass keeps the grab name its constructor gave it.
    if (!parsed.textureName.empty())
        pass->SetGrabTextureName(NameIndex(parsed.textureName).index);
    return pass;
}

// usedProperties is the subshader's list, so it grows from pass to pass. The state is filled
// before the programs, which are then put into that same state.
Pass* BuildPass(const ParserPass& parsed, ShaderErrors& errors, std::vector<int>& usedProperties)
{
    Pass* pass = new Pass(kPassNormal);
    pass->GetState().InitFromParsed(parsed.state, usedProperties);
    ConvertChannelBindings(pass->GetChannels(), parsed.state.channels);
    AddMissingTags(pass->GetTags(), parsed.state.tags);
    pass->SetName(parsed.state.name);

    for (int slot = 0; slot < kParserProgramSlots; ++slot)
    {
        // An empty slot is skipped without shifting the others: a program parsed for slot 1 goes
        // to slot 1 of the state.
        if (!parsed.programs[slot])
            continue;
        Program* program = BuildProgram(*parsed.programs[slot], errors);
        pass->AddProgramChannels(pass->GetState().SetProgram(slot, program));
        // Gives up the builder's own reference. It has to come after the state has received the
        // program, as that reference keeps it alive until then.
        program->Release();
    }

    int count = (int)parsed.stages.size();
    if (count > 0)
    {
        // The array is handed to the pass below and not deleted here. A pass without stages gets
        // no array at all.
        TextureStage* stages = new TextureStage[count];
        for (int i = 0; i < count; ++i)
        {
            const ParsedTextureStage& source = parsed.stages[i];
            TextureStage& stage = stages[i];
            stage.textureName = source.textureName;
            stage.matrixName = source.matrixName;
            AddUsedProperty(usedProperties, source.matrixName);
            stage.colorCombiner = source.colorCombiner;
            stage.alphaCombiner = source.alphaCombiner;
            if (source.hasConstantColor)
            {
                // Converted first, because the list takes the property names from the converted
                // colour. Without a constant colour the stage keeps its defaults.
                stage.constantColor = ConvertParsedColor(source.constantColor);
                AddUsedColorProperties(usedProperties, stage.constantColor);
                stage.hasConstantColor = true;
            }
        }
        pass->SetTextureStages(stages, count);
    }
    return pass;
}

// BuildSubProgram may give null for a text that is not supported; it is passed on together with
// its keywords.
Program* BuildProgram(const ParsedSubProgramList& parsed, ShaderErrors& errors)
{
    Program* program = new Program((int)parsed.size());
    for (size_t i = 0; i < parsed.size(); ++i)
        program->AddSubProgram(BuildSubProgram(*parsed[i], errors), parsed[i]->keywords);
    return program;
}

SubProgram* BuildSubProgram(const ParsedSubProgram& parsed, ShaderErrors& errors)
{
    if (!IsProgramTextSupported(parsed.programText))
        return nullptr;
    SubProgram* subProgram = new SubProgram(parsed.programText, errors);
    ChannelAssigns& channels = subProgram->GetChannels();
    // Bindings that the sub-program already has after construction win. The parsed ones are used
    // only if it has none, and if those are empty as well, the vertex channel is bound to the
    // vertex component.
    if (channels.IsEmpty())
    {
        ConvertChannelBindings(channels, parsed.channels);
        if (channels.IsEmpty())
            channels.Bind(kShaderChannelVertex, kVertexCompVertex);
    }
    // Each distinct block gets the same parameters, so a name is registered whichever fog mode is
    // in use.
    ForEachParameterBlock(*subProgram, [&parsed](GpuProgramParams& params) {
        RegisterProgramParams(params, parsed.vectorParams, parsed.matrixParams);
        if (!parsed.constantBuffers.empty())
            RegisterProgramParams(params, parsed.constantBuffers[0].vectorParams, parsed.constantBuffers[0].matrixParams);
        for (size_t i = 0; i < parsed.textureParams.size(); ++i)
            params.AddTextureParam(parsed.textureParams[i].index, parsed.textureParams[i].name.c_str(), parsed.textureParams[i].dim);
    });
    GpuProgram* gpu = subProgram->GetGpuProgram();
    // More textures than the card has units marks the program unsupported, for example 10
    // parameters with 8 units. The sub-program is returned all the same.
    if (gpu != nullptr && (int)parsed.textureParams.size() > gGraphicsCaps.maxTexImageUnits)
        gpu->MarkNotSupported();
    return subProgram;
}

} // namespace Lumaform
