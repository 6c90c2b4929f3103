/*
 * Compiles, links and applies the GLSL programs of the ES 2.0 device. A program written in shader
 * source is split into its two stages and linked by GlslGpuProgramGLES20, which adds fog variants
 * when a draw first needs them; a generated program is linked from two cached shaders into a
 * GLES2GeneratedProgram. On both paths the active uniforms are listed once after linking and
 * stored as parameters, and applying a program uploads those from a property sheet. Attribute
 * locations come from one table, so vertex data can be laid out alike for both kinds.
 */
#include "Runtime/GfxDevice/opengles20/Private/GlslGpuProgramGLES20.h"

#include <stdio.h>
#include <string.h>

#include <vector>

#include "Runtime/GfxDevice/GLSLUtilities.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GpuProgramParams.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Runtime/Shaders/PropertyLookups.h"
#include "Runtime/Shaders/SubProgram.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// Ties a GLSL attribute name to its fixed location, to the shader channel that feeds it and to the
// vertex component it fills.
struct GlslAttribute
{
    const char* name;
    int location; // -1: never bound
    const char* channelName;
    int target;
};

// Coordinate set n has location 3 + n, so set 7 ends at 10 and the full table needs 11 attributes.
// The row with location -1 is skipped wherever attributes are bound.
const GlslAttribute kGlslAttributes[] = {
    {"_glesVertex", 0, "Vertex", kVertexCompVertex},
    {"_glesColor", 1, "Color", kVertexCompColor},
    {"_glesNormal", 2, "Normal", kVertexCompNormal},
    {"_gles_unused__", -1, "", kVertexCompTexCoord},
    {"_glesMultiTexCoord0", 3, "TexCoord", kVertexCompTexCoord0},
    {"_glesMultiTexCoord1", 4, "TexCoord1", kVertexCompTexCoord1},
    {"_glesMultiTexCoord2", 5, "TexCoord2", kVertexCompTexCoord2},
    {"_glesMultiTexCoord3", 6, "TexCoord3", kVertexCompTexCoord3},
    {"_glesMultiTexCoord4", 7, "TexCoord4", kVertexCompTexCoord4},
    {"_glesMultiTexCoord5", 8, "TexCoord5", kVertexCompTexCoord5},
    {"_glesMultiTexCoord6", 9, "TexCoord6", kVertexCompTexCoord6},
    {"_glesMultiTexCoord7", 10, "TexCoord7", kVertexCompTexCoord7},
};

struct GlslUniformAlias
{
    const char* glslName;
    const char* builtinName;
};

// Rows with the same name on both sides matter too: they let the lookup succeed for uniforms whose
// GLSL name is already the built-in one. The light rows are spelled out per element because GL
// reports members of a struct array one by one.
const GlslUniformAlias kGlslUniformAliases[] = {
    {"gl_ProjectionMatrix", "glstate_matrix_projection"},
    {"_glesNormalMatrix", "_glesNormalMatrix"},
    {"gl_ModelViewProjectionMatrix", "glstate_matrix_mvp"},
    {"gl_ModelViewMatrixTranspose", "glstate_matrix_transpose_modelview0"},
    {"gl_ModelViewMatrixInverseTranspose", "glstate_matrix_invtrans_modelview0"},
    {"gl_ModelViewMatrix", "glstate_matrix_modelview0"},
    {"gl_TextureMatrix0", "glstate_matrix_texture0"},
    {"gl_TextureMatrix1", "glstate_matrix_texture1"},
    {"gl_TextureMatrix2", "glstate_matrix_texture2"},
    {"gl_TextureMatrix3", "glstate_matrix_texture3"},
    {"gl_TextureMatrix4", "glstate_matrix_texture4"},
    {"gl_TextureMatrix5", "glstate_matrix_texture5"},
    {"gl_TextureMatrix6", "glstate_matrix_texture6"},
    {"gl_TextureMatrix7", "glstate_matrix_texture7"},
    {"_glesAlphaTestReference", "_glesAlphaTestReference"},
    {"_glesLightSource[0].diffuse", "vorna_LightColor0"},
    {"_glesLightSource[1].diffuse", "vorna_LightColor1"},
    {"_glesLightSource[2].diffuse", "vorna_LightColor2"},
    {"_glesLightSource[3].diffuse", "vorna_LightColor3"},
    {"_glesLightSource[0].position", "vorna_LightPosition0"},
    {"_glesLightSource[1].position", "vorna_LightPosition1"},
    {"_glesLightSource[2].position", "vorna_LightPosition2"},
    {"_glesLightSource[3].position", "vorna_LightPosition3"},
    {"_glesLightSource[0].spotDirection", "glstate_light0_spotDirection"},
    {"_glesLightSource[1].spotDirection", "glstate_light1_spotDirection"},
    {"_glesLightSource[2].spotDirection", "glstate_light2_spotDirection"},
    {"_glesLightSource[3].spotDirection", "glstate_light3_spotDirection"},
    {"_glesLightSource[0].atten", "vorna_LightAtten0"},
    {"_glesLightSource[1].atten", "vorna_LightAtten1"},
    {"_glesLightSource[2].atten", "vorna_LightAtten2"},
    {"_glesLightSource[3].atten", "vorna_LightAtten3"},
    {"_glesLightModel.ambient", "glstate_lightmodel_ambient"},
    {"_glesFrontMaterial.emission", "_glesFrontMaterial.emission"},
    {"_glesFrontMaterial.ambient", "_glesFrontMaterial.ambient"},
    {"_glesFrontMaterial.diffuse", "_glesFrontMaterial.diffuse"},
    {"_glesFrontMaterial.specular", "_glesFrontMaterial.specular"},
    {"_glesFrontMaterial.shininess", "_glesFrontMaterial.shininess"},
    {"_glesFogColor", "_glesFogColor"},
    {"_glesFogParams", "_glesFogParams"},
    {"_glesFFColor", "_glesFFColor"},
    {"_glesTextureEnvColor0", "_glesTextureEnvColor0"},
    {"_glesTextureEnvColor1", "_glesTextureEnvColor1"},
    {"_glesTextureEnvColor2", "_glesTextureEnvColor2"},
    {"_glesTextureEnvColor3", "_glesTextureEnvColor3"},
    {"_glesTextureEnvColor4", "_glesTextureEnvColor4"},
    {"_glesTextureEnvColor5", "_glesTextureEnvColor5"},
    {"_glesTextureEnvColor6", "_glesTextureEnvColor6"},
    {"_glesTextureEnvColor7", "_glesTextureEnvColor7"},
};

// Keeps an element index to two digits when it is appended to the uniform's name.
const int kMaxGlslArraySize = 99;

bool HasGLSL()
{
    return gGraphicsCaps.gles20.hasGLSL;
}

// Accepts 0 and resets the variable to 0, so calling it twice on the same slot is harmless.
// DeleteProgramIfAny works the same way.
void DeleteShaderIfAny(unsigned& shader)
{
    if (shader != 0)
        gGL.glDeleteShader(shader);
    shader = 0;
}

void DeleteProgramIfAny(unsigned& program)
{
    if (program != 0)
        gGL.glDeleteProgram(program);
    program = 0;
}

// The link result has to be asked for, because glLinkProgram itself returns nothing. Attribute
// locations must be bound before this call, since GL applies them only at link time.
bool LinkProgramGLES20(unsigned program)
{
    gGL.glLinkProgram(program);
    GLint linked = 0;
    gGL.glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked != 0;
}

std::string ReadShaderSource(unsigned shader)
{
    GLint length = 0;
    gGL.glGetShaderiv(shader, GL_SHADER_SOURCE_LENGTH, &length);
    if (length <= 0)
        return std::string();
    // The length that GL reports already counts the terminating zero. The extra byte keeps the
    // buffer terminated in every case.
    std::vector<char> buffer(size_t(length) + 1, '\0');
    gGL.glGetShaderSource(shader, length, nullptr, buffer.data());
    return buffer.data();
}

// The value parameters of a block, uploaded from the sheet and the built-in values.
void UploadValueParams(GpuProgramParams& params, const Lumaform::PropertySheet* sheet)
{
    const GpuProgramParams::ValueParameterArray& values = params.GetReadyParams();
    for (size_t i = 0; i < values.size(); ++i)
    {
        const GpuProgramParams::ValueParameter& p = values[i];
        // One row means a scalar or vector, and anything else is treated as a matrix. Parameters
        // of other shapes cannot occur because AddUniformParam creates none.
        if (p.rows == 1)
        {
            if (p.cols <= 1)
            {
                gGL.glUniform1fv(p.location, 1, &GetFloatValue(sheet, p.name));
                continue;
            }
            const Vector4f& v = GetVectorValue(sheet, p.name);
            // Reads two to four floats onward from x, which relies on Vector4f storing its
            // components next to each other.
            const float* data = &v.x;
            if (p.cols == 2)
                gGL.glUniform2fv(p.location, 1, data);
            else if (p.cols == 3)
                gGL.glUniform3fv(p.location, 1, data);
            else
                gGL.glUniform4fv(p.location, 1, data);
            continue;
        }
        const Matrix4x4f& m = GetMatrixValue(sheet, p.name);
        if (p.rows == 3)
        {
            // Takes the upper left 3x3 part of a matrix stored column by column: indices 0 to 2, 4
            // to 6 and 8 to 10 are kept, while 3, 7 and 11, the fourth row, are left out. ES 2.0
            // requires the transpose argument to be GL_FALSE, so the data must already be in this
            // order.
            const float m3[9] = {m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]};
            gGL.glUniformMatrix3fv(p.location, 1, GL_FALSE, m3);
        }
        else
            gGL.glUniformMatrix4fv(p.location, 1, GL_FALSE, m.GetPtr());
    }
}

// Types that are not listed, such as integers, booleans and 2x2 matrices, are dropped without a
// message and so are never uploaded. Samplers also end here for generated programs, which is fine
// because LinkGeneratedProgram has already given them their units.
void AddUniformParam(GpuProgramParams& params, GLenum type, int location, const char* name)
{
    switch (type)
    {
    case GL_FLOAT: params.AddVectorParam(location, 1, name); break;
    case GL_FLOAT_VEC2: params.AddVectorParam(location, 2, name); break;
    case GL_FLOAT_VEC3: params.AddVectorParam(location, 3, name); break;
    case GL_FLOAT_VEC4: params.AddVectorParam(location, 4, name); break;
    case GL_FLOAT_MAT3: params.AddMatrixParam(location, name, 3, 3); break;
    case GL_FLOAT_MAT4: params.AddMatrixParam(location, name, 4, 4); break;
    default: break;
    }
}

GpuProgram* CreateGlslGpuProgramGLES20(SubProgram& owner, const std::string& source)
{
    return new GlslGpuProgramGLES20(owner, source);
}
} // namespace

// Matches either side of the table, so a shader may use the GLSL name or the built-in one and gets
// the built-in name back. The result points into the static table and needs no freeing; null means
// that the uniform keeps its own name.
const char* FindGlslUniformAlias(const char* name)
{
    for (const GlslUniformAlias& alias : kGlslUniformAliases)
        if (strcmp(alias.glslName, name) == 0 || strcmp(alias.builtinName, name) == 0)
            return alias.builtinName;
    return nullptr;
}

// Cuts the body of the first "#ifdef name" block out of the text and puts what surrounds it into
// rest. From "A #ifdef VERTEX V #endif B" it returns V and leaves A and B. When the block is
// absent or has no matching #endif, it returns an empty string and does not touch rest, so the
// caller should fill rest beforehand.
std::string ExtractGlslSection(const char* name, const std::string& text, std::string& rest)
{
    const std::string marker = std::string("#ifdef ") + name;
    const size_t markerPos = text.find(marker);
    if (markerPos == std::string::npos)
        return std::string();
    const size_t start = markerPos + marker.size();
    size_t position = start;
    int depth = 1;
    while (true)
    {
        const size_t endif = text.find("#endif", position);
        if (endif == std::string::npos)
            return std::string();
        // Searching for "#if" also finds #ifdef and #ifndef but not #endif, so each nested
        // conditional raises the depth by one. The block ends at the #endif that brings the depth
        // back to 0.
        const size_t nested = text.find("#if", position);
        if (nested != std::string::npos && nested < endif)
        {
            ++depth;
            position = nested + 3;
            continue;
        }
        if (--depth == 0)
        {
            std::string section = text.substr(start, endif - start);
            // Steps over the six characters of "#endif" and the one after it, normally the line
            // break, unless the text ends there.
            size_t after = endif + 6;
            if (after < text.size())
                ++after;
            rest = text.substr(0, markerPos) + text.substr(after);
            return section;
        }
        position = endif + 6;
    }
}

// The kind is 0 for a vertex shader, 1 for a fragment shader and 2 for a program, and it decides
// which info log is read. Returns true only if there was a log to print, so false does not mean
// that the object is valid. A log longer than the buffer is cut off by GL.
bool ReportGlslError(unsigned object, int kind, const char* source)
{
    char log[4096];
    log[0] = '\0';
    GLsizei length = 0;
    if (kind == 0 || kind == 1)
        gGL.glGetShaderInfoLog(object, sizeof(log), &length, log);
    else if (kind == 2)
        gGL.glGetProgramInfoLog(object, sizeof(log), &length, log);
    else
    {
        ErrorString("Unknown error type");
        return false;
    }
    if (length <= 0 || log[0] == '\0')
        return false;
    if (source != nullptr)
    {
        ConsolePrintf("-------- GLSL source: \n");
        const char* line = source;
        while (*line)
        {
            // Prints the source line by line rather than in one call. Empty lines are left out, so
            // counting the printed lines may not match the line numbers in the log.
            const char* end = strchr(line, '\n');
            const size_t n = end ? size_t(end - line) : strlen(line);
            if (n > 0)
                ConsolePrintf("%.*s\n", int(n), line);
            line += n + (end ? 1 : 0);
        }
    }
    ConsolePrintf("-------- GLSL error: %s\n\n", log);
    return true;
}

bool CompileGlslShader(unsigned shader, int kind, const std::string& text)
{
    const char* source = text.c_str();
    gGL.glShaderSource(shader, 1, &source, nullptr);
    gGL.glCompileShader(shader);
    GLint compiled = 0;
    gGL.glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled)
        return true;
    ReportGlslError(shader, kind, source);
    return false;
}

// Besides compiling, binds the attributes that the text mentions to their fixed locations in
// program and records in channels which data feeds them. It must therefore run before the program
// is linked. The shader name is stored in outShader first, so the caller can delete it even when
// this returns false.
bool CompileGlslVertexShader(const std::string& text, ChannelAssigns& channels, unsigned program, unsigned* outShader)
{
    const unsigned shader = gGL.glCreateShader(GL_VERTEX_SHADER);
    *outShader = shader;
    for (const GlslAttribute& attribute : kGlslAttributes)
    {
        // A plain text search, so a mention in a comment or in unused code also counts and binds
        // the channel.
        if (attribute.location < 0 || text.find(attribute.name) == std::string::npos)
            continue;
        if (unsigned(attribute.location) >= unsigned(gGraphicsCaps.gles20.maxAttributes))
        {
            ErrorString("Shader uses too many vertex attributes for this platform");
            return false;
        }
        gGL.glBindAttribLocation(program, GLuint(attribute.location), attribute.name);
        const int channel = GetShaderChannelFromName(attribute.channelName);
        if (channel >= 0)
            channels.Bind(ShaderChannel(channel), VertexComponent(attribute.target));
    }
    // A tangent is wired up only if the word occurs at least twice; a single mention is not
    // enough. It then takes the first coordinate slot from 2 to 6 that no channel uses yet. With
    // sets 0 to 2 in use, it goes to slot 3.
    const size_t firstTangent = text.find("TANGENT");
    if (firstTangent != std::string::npos && text.find("TANGENT", firstTangent + 1) != std::string::npos)
    {
        for (int target = kVertexCompTexCoord2; target <= kVertexCompTexCoord6; ++target)
            if (channels.GetSourceForTarget(VertexComponent(target)) == kShaderChannelNone)
            {
                channels.Bind(kShaderChannelTangent, VertexComponent(target));
                // Subtracting 2 gives the location in the attribute table only while the enum
                // values sit two above it: set 2 has location 5, so kVertexCompTexCoord2 has to be
                // 7.
                gGL.glBindAttribLocation(program, GLuint(target - 2), "_glesTANGENT");
                break;
            }
    }
    if (CompileGlslShader(shader, 0, text))
        return true;
    ConsolePrintf("GLES20: failed to compile vertex shader:\n%s\n", text.c_str());
    return false;
}

// GLSL ES has no default float precision in fragment shaders, so a precision line is put in front
// of the text. As in the vertex case, outShader is set before compiling.
bool CompileGlslFragmentShader(const std::string& text, unsigned* outShader)
{
    const unsigned shader = gGL.glCreateShader(GL_FRAGMENT_SHADER);
    *outShader = shader;
    const std::string prefixed =
        (gGraphicsCaps.gles20.isTegra ? "precision highp float;\n" : "precision mediump float;\n") + text;
    if (CompileGlslShader(shader, 1, prefixed))
        return true;
    ConsolePrintf("GLES20: failed to compile fragment shader:\n%s\n", prefixed.c_str());
    return false;
}

// Lists the active uniforms of a linked program and stores them in params, giving each sampler its
// texture unit on the way. The program is made current first because glUniform1i writes to the
// current program. A program name of 0 leaves params unchanged.
void CollectGlslUniforms(unsigned program, GpuProgramParams& params)
{
    if (program == 0)
        return;
    UseProgramCached(program);
    GLint count = 0;
    gGL.glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int textureCount = int(params.GetTextureParams().size());
    for (GLint i = 0; i < count; ++i)
    {
        char glslName[1024];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        gGL.glGetActiveUniform(program, GLuint(i), sizeof(glslName), &length, &size, &type, glslName);
        // The fog uniforms are not looked up in a property sheet. GetFogVariant fetches their
        // locations and ApplyGlslProgram sets them from the device's fog.
        if (strcmp(glslName, "_vorna_FogParams") == 0 || strcmp(glslName, "_vorna_FogColor") == 0)
            continue;
        const char* alias = FindGlslUniformAlias(glslName);
        // Built-in uniforms have no location that could be set, so they are passed over.
        if (strncmp(glslName, "gl_", 3) == 0)
            continue;
        const GLint location = gGL.glGetUniformLocation(program, glslName);

        bool endsWithZero = false;
        const bool isArray = IsUniformArray(glslName, length, size, &endsWithZero);
        std::string baseName = glslName;
        // Drops the trailing "[0]" that GL adds to array names, so "_Colors[0]" becomes "_Colors".
        if (endsWithZero)
            baseName.resize(baseName.size() - 3);
        int elements = size;
        if (isArray && elements > kMaxGlslArraySize)
        {
            ErrorString("GLSL: array sizes larger than 99 not supported");
            elements = kMaxGlslArraySize;
        }

        if (type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE)
        {
            // Units are handed out in the order in which the samplers are found. ApplyGlslProgram
            // binds the texture at index i to unit i, so the unit number and the position in the
            // texture list have to stay equal.
            gGL.glUniform1i(location, textureCount++);
            params.AddTextureParam(location, (alias ? alias : baseName.c_str()), type == GL_SAMPLER_CUBE ? 4 : 2);
            continue;
        }
        if (!isArray)
        {
            AddUniformParam(params, type, location, alias ? alias : baseName.c_str());
            continue;
        }
        // Each array element becomes a parameter of its own. GL is asked for "_Colors[3]", while
        // the property is stored under "_Colors3".
        for (int element = 0; element < elements; ++element)
        {
            char suffix[16];
            snprintf(suffix, sizeof(suffix), "[%d]", element);
            const GLint elementLocation = gGL.glGetUniformLocation(program, (baseName + suffix).c_str());
            snprintf(suffix, sizeof(suffix), "%d", element);
            AddUniformParam(params, type, elementLocation, (baseName + suffix).c_str());
        }
    }
}

// Builds only the program without fog; fog variants wait for the first draw that needs them. An
// empty source leaves the object without a program and does not mark it as unsupported. A failed
// build does mark it, and so do more textures than the hardware has units.
GlslGpuProgramGLES20::GlslGpuProgramGLES20(SubProgram& owner, const std::string& source) : m_Owner(owner)
{
    m_ProgramKind = kGpuProgramGLSL;
    for (int i = 0; i < kFogModeCount; ++i)
    {
        m_VertexShader[i] = m_FragmentShader[i] = 0;
        m_FogColorLocation[i] = m_FogParamsLocation[i] = -1;
        m_FogFailed[i] = 0;
    }
    owner.SetParameterBlocks(true);
    if (source.empty())
        return;
    if (!Create(source))
    {
        MarkNotSupported();
        return;
    }
    GpuProgramParams& params = owner.GetParams(kFogDisabled);
    CollectGlslUniforms(m_GLNames[0], params);
    if (int(params.GetTextureParams().size()) > gGraphicsCaps.maxTexImageUnits)
        MarkNotSupported();
}

GlslGpuProgramGLES20::~GlslGpuProgramGLES20()
{
    for (int i = 0; i < kFogModeCount; ++i)
    {
        DeleteShaderIfAny(m_VertexShader[i]);
        DeleteShaderIfAny(m_FragmentShader[i]);
        DeleteProgramIfAny(m_GLNames[i]);
    }
}

// Splits the source into a vertex block, a fragment block and the common text around them, and
// compiles each block with the common text in front. The shader names go straight into the
// members, so the destructor can free them even after a failure.
bool GlslGpuProgramGLES20::Create(const std::string& source)
{
    if (!HasGLSL())
        return false;
    m_GLNames[0] = gGL.glCreateProgram();
    // Starts as the whole source because ExtractGlslSection leaves its last argument alone when
    // there is no such block.
    std::string withoutVertex = source;
    const std::string vertexSection = ExtractGlslSection("VERTEX", source, withoutVertex);
    std::string common = withoutVertex;
    const std::string fragmentSection = ExtractGlslSection("FRAGMENT", withoutVertex, common);
    const std::string vertexSource = common + vertexSection;
    const std::string fragmentSource = common + fragmentSection;

    if (!CompileGlslVertexShader(vertexSource, m_Owner.GetChannels(), m_GLNames[0], &m_VertexShader[0]))
        return false;
    if (!CompileGlslFragmentShader(fragmentSource, &m_FragmentShader[0]))
        return false;
    gGL.glAttachShader(m_GLNames[0], m_VertexShader[0]);
    gGL.glAttachShader(m_GLNames[0], m_FragmentShader[0]);
    if (LinkProgramGLES20(m_GLNames[0]))
    {
        // Both texts are kept only after a successful link, as the raw material for fog variants.
        // GetFogVariant takes an empty m_SourceText as a sign that it has nothing to patch.
        m_VertexSource = vertexSource;
        m_SourceText = fragmentSource;
        return true;
    }
    ReportGlslError(m_GLNames[0], 2, nullptr);
    ConsolePrintf("Vertex Shader:\n%s\n", ReadShaderSource(m_VertexShader[0]).c_str());
    ConsolePrintf("Fragment Shader:\n%s\n", ReadShaderSource(m_FragmentShader[0]).c_str());
    return false;
}

// Returns the index of the program to use for a fog mode, building it on first request. Modes out
// of range, and variants that cannot be built, give 0, the program without fog, so a draw still
// goes ahead. A failure is remembered in m_FogFailed, which avoids patching and compiling again on
// every draw.
int GlslGpuProgramGLES20::GetFogVariant(int fogMode)
{
    if (fogMode <= 0 || fogMode >= kFogModeCount)
        return 0;
    if (m_FogFailed[fogMode] || m_SourceText.empty())
        return 0;
    if (m_GLNames[fogMode] != 0)
        return fogMode;

    // Patches copies, because the stored texts are needed unchanged for the other fog modes.
    std::string vertexSource = m_VertexSource;
    std::string fragmentSource = m_SourceText;
    if (!PatchShaderForFog(vertexSource, fragmentSource, fogMode))
    {
        m_FogFailed[fogMode] = 1;
        return 0;
    }
    // Works on local names and moves them into the members only once everything has succeeded, so
    // a nonzero m_GLNames entry stands for a linked variant.
    unsigned program = gGL.glCreateProgram();
    unsigned vertexShader = 0, fragmentShader = 0;
    bool ok = CompileGlslVertexShader(vertexSource, m_Owner.GetChannels(), program, &vertexShader) &&
              CompileGlslFragmentShader(fragmentSource, &fragmentShader);
    if (ok)
    {
        // Repeats the base program's attribute locations in the variant, so the same vertex setup
        // fits both. The last binding before the link counts, which means that these replace the
        // ones made while compiling, including that of a tangent placed in another slot.
        GLint attributes = 0;
        gGL.glGetProgramiv(m_GLNames[0], GL_ACTIVE_ATTRIBUTES, &attributes);
        for (GLint i = 0; i < attributes; ++i)
        {
            char name[1024];
            GLint size = 0;
            GLenum type = 0;
            gGL.glGetActiveAttrib(m_GLNames[0], GLuint(i), sizeof(name), nullptr, &size, &type, name);
            const GLint location = gGL.glGetAttribLocation(m_GLNames[0], name);
            if (location >= 0)
                gGL.glBindAttribLocation(program, GLuint(location), name);
        }
        gGL.glAttachShader(program, vertexShader);
        gGL.glAttachShader(program, fragmentShader);
        ok = LinkProgramGLES20(program);
        if (!ok)
            ReportGlslError(program, 2, nullptr);
    }
    if (!ok)
    {
        // The helpers accept 0, so this also covers a failed vertex compile, after which no
        // fragment shader exists.
        DeleteShaderIfAny(vertexShader);
        DeleteShaderIfAny(fragmentShader);
        DeleteProgramIfAny(program);
        m_FogFailed[fogMode] = 1;
        return 0;
    }
    m_GLNames[fogMode] = program;
    m_VertexShader[fogMode] = vertexShader;
    m_FragmentShader[fogMode] = fragmentShader;
    // Each variant has its own parameter block, since uniform locations belong to one linked
    // program and cannot be carried over from another.
    CollectGlslUniforms(program, m_Owner.GetParams(FogMode(fogMode)));
    m_FogParamsLocation[fogMode] = gGL.glGetUniformLocation(program, "_vorna_FogParams");
    m_FogColorLocation[fogMode] = gGL.glGetUniformLocation(program, "_vorna_FogColor");
    return fogMode;
}

// Makes the program that suits the device's fog current, uploads its values, binds its textures
// and returns the variant used. Without a base program it does nothing and returns 0, which is
// also the result for a draw without fog.
int GlslGpuProgramGLES20::ApplyGlslProgram(const Lumaform::PropertySheet* sheet)
{
    if (m_GLNames[0] == 0)
        return 0;
    const FogParams& fog = GetGfxDevice().GetFogParams();
    const int variant = GetFogVariant(fog.mode);
    // Has to come before the uploads below, because the glUniform calls write to the current
    // program.
    UseProgramCached(m_GLNames[variant]);

    GpuProgramParams& params = m_Owner.GetParams(FogMode(variant));
    UploadValueParams(params, sheet);
    const GpuProgramParams::TextureParameterArray& textures = params.GetTextureParams();
    for (size_t i = 0; i < textures.size(); ++i)
    {
        TexEnv* env = FindTexEnvForDrawing(sheet, textures[i].name, textures[i].dim);
        TextureBinding binding;
        env->GetBinding(textures[i].name, sheet, binding);
        ApplyTextureBinding(int(i), binding);
    }
    if (variant > 0)
    {
        gGL.glUniform4fv(m_FogColorLocation[variant], 1, fog.color);
        const float range = fog.end - fog.start;
        // A range close to zero gives a scale of 0 instead of a division by zero, and so does a
        // mode that is not linear. For linear fog from 10 to 60 the scale is 1 / 50 = 0.02, so the
        // last two values become -0.02 and 60 * 0.02 = 1.2; multiplying a distance by the first
        // and adding the second gives 1 at 10 and 0 at 60.
        const float scale = (fog.mode == kFogLinear && (range > 0.0001f || range < -0.0001f)) ? 1.0f / range : 0.0f;
        const float values[4] = {fog.density * 1.2011224f, fog.density * 1.442695f, -scale, fog.end * scale};
        gGL.glUniform4fv(m_FogParamsLocation[variant], 1, values);
    }
    return variant;
}

GLES2GeneratedProgram::GLES2GeneratedProgram() : program(0), vertexShader(0), fragmentShader(0), params(nullptr) {}

// Leaves the two shaders alone, since they belong to the shader caches and other programs may be
// using them.
GLES2GeneratedProgram::~GLES2GeneratedProgram()
{
    DeleteProgramIfAny(program);
    delete params;
}

namespace
{
// Links the record's two shaders and fills record.params, which must already exist. Returns 0 when
// GLSL is not available or the link fails.
unsigned LinkGeneratedProgram(GLES2GeneratedProgram& record)
{
    if (!HasGLSL())
        return 0;
    unsigned program = gGL.glCreateProgram();
    // Binds the whole table without looking at the shader text, as GL ignores names that the
    // program does not use. Locations beyond the hardware limit are left out because binding them
    // would be a GL error.
    for (const GlslAttribute& attribute : kGlslAttributes)
        if (attribute.location >= 0 && unsigned(attribute.location) < unsigned(gGraphicsCaps.gles20.maxAttributes))
            gGL.glBindAttribLocation(program, GLuint(attribute.location), attribute.name);
    gGL.glAttachShader(program, record.vertexShader);
    gGL.glAttachShader(program, record.fragmentShader);
    if (!LinkProgramGLES20(program))
    {
        ReportGlslError(program, 2, nullptr);
        gGL.glDeleteProgram(program);
        return 0;
    }
    UseProgramCached(program);
    for (int unit = 0; unit < 8; ++unit)
    {
        char name[16];
        // Sampler n is tied to texture unit n once, here. The value is stored in the program, so
        // later draws need not set it again. A location of -1 means that the program does not use
        // this sampler.
        snprintf(name, sizeof(name), "u_sampler%d", unit);
        const GLint location = gGL.glGetUniformLocation(program, name);
        if (location != -1)
            gGL.glUniform1i(location, unit);
    }
    GLint count = 0;
    gGL.glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i)
    {
        char glslName[1024];
        GLint size = 0;
        GLenum type = 0;
        gGL.glGetActiveUniform(program, GLuint(i), sizeof(glslName), nullptr, &size, &type, glslName);
        const char* alias = FindGlslUniformAlias(glslName);
        AddUniformParam(*record.params, type, gGL.glGetUniformLocation(program, glslName), alias ? alias : glslName);
    }
    return program;
}
} // namespace

// The parameter object is created before linking because LinkGeneratedProgram adds the uniforms to
// it. Parameters from an earlier call are deleted first, so they do not mix with the new ones.
void CreateGeneratedProgram(GLES2GeneratedProgram& record, unsigned vertexShader, unsigned fragmentShader)
{
    record.vertexShader = vertexShader;
    record.fragmentShader = fragmentShader;
    delete record.params;
    record.params = new GpuProgramParams();
    record.program = LinkGeneratedProgram(record);
}

// Counterpart of ApplyGlslProgram for generated programs. It uploads values only; texture units
// are fixed at link time, and binding the textures is left to other code.
void ApplyGeneratedProgramParams(GLES2GeneratedProgram& record, const Lumaform::PropertySheet* sheet)
{
    UseProgramCached(record.program);
    if (record.params != nullptr)
        UploadValueParams(*record.params, sheet);
}

// Hands the shared GLES code the function that makes a GlslGpuProgramGLES20, so that code can
// create programs without knowing the class. CreateGfxDeviceGLES20 calls this before it makes the
// device.
void RegisterGlslGpuProgramGLES20()
{
    SetGLESProgramFactory(&CreateGlslGpuProgramGLES20);
}
