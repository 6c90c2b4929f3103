/*
 * Turns a finished parse tree into text by walking it from the shader down through sub-shaders,
 * passes and programs. Small helpers return the text of a single value, while the larger ones
 * append whole records to one shared output string, so the order of calls is the order of the
 * output. References to properties are printed as names in square brackets and literals as
 * numbers, which keeps the two apart. The tree is only read, and its sub-shader, pass and
 * sub-program pointers must not be null.
 */
#include "Runtime/Shaders/lumaform/Private/ParsedShaderDump.h"

#include "Runtime/Shaders/lumaform/ParsedShader.h"
#include "Runtime/Shaders/lumaform/ShaderTags.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Utilities/Word.h"

namespace
{
// Sets the index directly instead of calling Init, since the tree stores name indices and the text
// has to be found from them.
std::string PropertyName(int index)
{
    FastPropertyName name;
    name.index = index;
    return std::string("[") + name.GetName() + "]";
}

std::string FloatText(const ParsedFloat& f)
{
    return f.ref != -1 ? PropertyName(f.ref) : Format("%g", f.val);
}

std::string ColorText(const ParsedColor& c)
{
    // A whole-colour reference takes precedence over the components, which may still hold literals
    // that mean nothing then. Without one, each component may still be a reference of its own, as
    // in (1, [name], 0, 1).
    if (c.ref != -1)
        return PropertyName(c.ref);
    return "(" + FloatText(c.r) + ", " + FloatText(c.g) + ", " + FloatText(c.b) + ", " + FloatText(c.a) + ")";
}

// Tags come out in the order of their key ids, because that is how the map sorts them, not in
// source or alphabetical order. An empty map gives {}.
std::string TagsText(const ParsedTagMap& tags)
{
    std::string text = "{";
    for (ParsedTagMap::const_iterator it = tags.begin(); it != tags.end(); ++it)
    {
        // The separator goes before each tag except the first, so none trails at the end.
        if (it != tags.begin())
            text += ", ";
        text += Lumaform::GetShaderTagName(it->first) + "=" + Lumaform::GetShaderTagName(it->second);
    }
    return text + "}";
}

// Each pair reads target first, then source. Target 3 fed by source 1 gives targets=0x8
// sources=0x2 3<-1. Targets whose bit is clear are left out, so their -1 sources do not clutter
// the line.
std::string ChannelsText(const ParsedChannels& channels)
{
    std::string text = Format("targets=0x%x sources=0x%x", channels.targetMask, channels.sourceMask);
    for (int target = 0; target < kParsedChannelTargets; ++target)
    {
        if (channels.targetMask & (1u << target))
            text += Format(" %d<-%d", target, channels.source[target]);
    }
    return text;
}

// Writes the complete state, defaults included, so the dumps of two passes can be compared line by
// line. The indent is repeated on each line because the caller decides the nesting depth.
void DumpState(std::string& out, const ParsedPassState& s, const char* indent)
{
    out += Format("%sname=\"%s\" lod=%d tags=", indent, s.name.c_str(), s.lod) + TagsText(s.tags) + "\n";
    out += Format("%sztest=%d alphatest=%d ref=", indent, s.zTest, s.alphaTest) + FloatText(s.alphaTestRef)
        + Format(" cull=%d zwrite=%d lighting=%d alphatomask=%d separatespecular=%d\n",
                 s.cullMode, s.zWrite, s.lighting, s.alphaToMask, s.separateSpecular);
    // The four blend values are source and destination for colour, then source and destination for
    // alpha.
    out += Format("%sblend=%d,%d,%d,%d blendop=%d,%d colormask=%d colormaterial=%d offset=%g,%g\n", indent,
                  s.srcBlend, s.dstBlend, s.srcBlendAlpha, s.dstBlendAlpha, s.blendOp, s.blendOpAlpha,
                  s.colorMask, s.colorMaterial, s.offsetFactor, s.offsetUnits);
    out += std::string(indent) + "color=" + ColorText(s.color) + " ambient=" + ColorText(s.ambient)
        + " diffuse=" + ColorText(s.diffuse) + " specular=" + ColorText(s.specular)
        + " emission=" + ColorText(s.emission) + " shininess=" + FloatText(s.shininess) + "\n";
    // In a state that inherits the root fog settings, these values print as property names rather
    // than numbers.
    out += std::string(indent) + Format("fog mode=%d start=", s.fogMode) + FloatText(s.fogStart)
        + " end=" + FloatText(s.fogEnd) + " density=" + FloatText(s.fogDensity) + " color=" + ColorText(s.fogColor) + "\n";
    out += std::string(indent) + "channels " + ChannelsText(s.channels) + "\n";
}

void DumpSubProgram(std::string& out, const ParsedSubProgram& p)
{
    // The keyword set is printed as its two words in hexadecimal, word 0 first.
    out += Format("      SubProgram keywords=0x%08x,0x%08x text=\"%s\"\n", p.keywords.GetWord(0), p.keywords.GetWord(1), p.programText.c_str());
    out += "        channels " + ChannelsText(p.channels) + "\n";
    // These lists hold only parameters that were added before the first constant buffer. Later
    // vectors and matrices appear under their buffer further down, with a deeper indent.
    for (size_t i = 0; i < p.vectorParams.size(); ++i)
        out += Format("        Vector %s index=%d dim=%d\n", p.vectorParams[i].name.c_str(), p.vectorParams[i].index, p.vectorParams[i].dim);
    for (size_t i = 0; i < p.matrixParams.size(); ++i)
        out += Format("        Matrix %s index=%d rows=%d\n", p.matrixParams[i].name.c_str(), p.matrixParams[i].index, p.matrixParams[i].rows);
    for (size_t i = 0; i < p.textureParams.size(); ++i)
        out += Format("        Texture %s unit=%d dim=%d\n", p.textureParams[i].name.c_str(), p.textureParams[i].index, p.textureParams[i].dim);
    for (size_t i = 0; i < p.constantBuffers.size(); ++i)
    {
        const ParsedConstantBuffer& cb = p.constantBuffers[i];
        out += Format("        ConstBuffer \"%s\" size=%d\n", cb.name.c_str(), cb.size);
        for (size_t j = 0; j < cb.vectorParams.size(); ++j)
            out += Format("          Vector %s index=%d dim=%d\n", cb.vectorParams[j].name.c_str(), cb.vectorParams[j].index, cb.vectorParams[j].dim);
        for (size_t j = 0; j < cb.matrixParams.size(); ++j)
            out += Format("          Matrix %s index=%d rows=%d\n", cb.matrixParams[j].name.c_str(), cb.matrixParams[j].index, cb.matrixParams[j].rows);
    }
    // Bindings are listed apart from the buffers, since the tree links the two by name only.
    for (size_t i = 0; i < p.constantBufferBindings.size(); ++i)
        out += Format("        BindCB \"%s\" %d\n", p.constantBufferBindings[i].name.c_str(), p.constantBufferBindings[i].index);
}

// The type field selects the cast, and each derived pass sets it in its constructor. Whatever is
// neither a use pass nor a grab pass is treated as a normal pass, so a new kind needs its own
// branch before that last cast.
void DumpPass(std::string& out, const Lumaform::ParserBasePass& base)
{
    if (base.type == Lumaform::kParserPassUse)
    {
        out += "  UsePass \"" + static_cast<const Lumaform::ParserUsePass&>(base).passName + "\"\n";
        return;
    }
    if (base.type == Lumaform::kParserPassGrab)
    {
        const Lumaform::ParserGrabPass& grab = static_cast<const Lumaform::ParserGrabPass&>(base);
        out += "  GrabPass name=\"" + grab.name + "\" texture=\"" + grab.textureName + "\" tags=" + TagsText(grab.tags) + "\n";
        return;
    }
    const Lumaform::ParserPass& pass = static_cast<const Lumaform::ParserPass&>(base);
    out += "  Pass\n";
    DumpState(out, pass.state, "    ");
    for (size_t i = 0; i < pass.stages.size(); ++i)
    {
        const ParsedTextureStage& st = pass.stages[i];
        out += "    SetTexture " + PropertyName(st.textureName)
            + Format(" color=0x%08x alpha=0x%08x", st.colorCombiner, st.alphaCombiner);
        // A name index of -1 means the stage has no matrix, so the field is left out instead of
        // being looked up.
        if (st.matrixName != -1)
            out += " matrix=" + PropertyName(st.matrixName);
        // The constant colour has a default value, so only the flag can tell whether one was
        // given.
        if (st.hasConstantColor)
            out += " constant=" + ColorText(st.constantColor);
        out += "\n";
    }
    for (int slot = 0; slot < Lumaform::kParserProgramSlots; ++slot)
    {
        // A null slot means that the pass has no program of that kind and prints nothing; a list
        // that exists but is empty still prints count=0.
        if (!pass.programs[slot])
            continue;
        out += Format("    Program %d count=%d\n", slot, (int)pass.programs[slot]->size());
        for (size_t i = 0; i < pass.programs[slot]->size(); ++i)
            DumpSubProgram(out, *(*pass.programs[slot])[i]);
    }
}
}

std::string Lumaform::DumpParsedShader(const ParsedShader& shader)
{
    // Indexed by ParsedProperty::Kind, so the order must follow that enum and a new kind needs an
    // entry here.
    static const char* const kKindNames[] = { "Color", "Vector", "Float", "Range", "Texture" };
    std::string out = "Shader \"" + shader.name + "\"\n";
    // The fallback name and the off flag are tested separately, so each shows up exactly as the
    // tree holds it.
    if (!shader.fallbackName.empty())
        out += "Fallback \"" + shader.fallbackName + "\"\n";
    if (shader.fallbackOff)
        out += "Fallback Off\n";
    for (size_t i = 0; i < shader.dependencies.size(); ++i)
        out += "Dependency \"" + shader.dependencies[i].first + "\" = \"" + shader.dependencies[i].second + "\"\n";
    for (size_t i = 0; i < shader.properties.size(); ++i)
    {
        const ParsedProperty& p = shader.properties[i];
        // A kind outside the enum prints as a question mark instead of reading past the table.
        const char* kind = p.kind >= 0 && p.kind <= ParsedProperty::kTexture ? kKindNames[p.kind] : "?";
        out += Format("Property %s \"%s\" %s", p.name.c_str(), p.description.c_str(), kind);
        // Textures print their own fields. For the other kinds all four values are printed, so a
        // float of 0.5 shows as (0.5, 0, 0, 0) and a range shows value, minimum, maximum and 0.
        if (p.kind == ParsedProperty::kTexture)
            out += Format(" dim=%d default=\"%s\" texgen=%d matrix=\"%s\"\n", p.texture.dimension,
                          p.texture.defaultName.c_str(), p.texture.texGenMode, p.texture.matrixName.c_str());
        else
            out += Format(" (%g, %g, %g, %g)\n", p.values[0], p.values[1], p.values[2], p.values[3]);
    }
    for (size_t i = 0; i < shader.subShaders.size(); ++i)
    {
        const ParsedSubShader& sub = *shader.subShaders[i];
        out += Format("SubShader lod=%d tags=", sub.lod) + TagsText(sub.tags) + "\n";
        for (size_t j = 0; j < sub.passes.size(); ++j)
            DumpPass(out, *sub.passes[j]);
    }
    return out;
}
