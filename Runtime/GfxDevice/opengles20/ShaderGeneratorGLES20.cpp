/*
 * Writes GLSL ES source text that reproduces fixed-function lighting, fog, texture generation,
 * combiner stages and alpha test from a key. The vertex and fragment generators are separate but
 * must agree on the varyings, which is why both declare texture coordinates through
 * AppendTexCoordVarying. Each combiner stage is packed into one word for colour and one for alpha,
 * which AppendCombinerStatement unpacks into an assignment to "color". The comparison functions at
 * the end order keys by the fields the generated text depends on, so a field that starts to
 * influence the text must be added there too.
 */
#include "Runtime/GfxDevice/opengles20/Private/ShaderGeneratorGLES20.h"

#include <stdio.h>

#include "Runtime/Utilities/LogAssert.h"

namespace
{
// Indexes the type, swizzle and target tables below, so the values must stay 0, 1 and 2.
enum CombinerChannel
{
    kChannelAll = 0,
    kChannelRGB = 1,
    kChannelAlpha = 2,
};

enum CombinerOperation
{
    kOpReplace = 0,
    kOpModulate,
    kOpAdd,
    kOpAddSigned,
    kOpSubtract,
    kOpLerp,
    kOpDot3,
    kOpDot3RGBA,
    // The two multiply operations are selected by the function bits of a three-argument word,
    // apart from the consecutive codes above.
    kOpMultiplyAdd = 100,
    kOpMultiplySubtract,
};

const char* const kChannelTypes[] = {"vec4", "vec3", "float"};

std::string GeneratedNumber(int value)
{
    char buffer[16];
    snprintf(buffer, sizeof(buffer), "%d", value);
    return buffer;
}

// Appends one argument as a parenthesised vec4 followed by a swizzle for the channel. Operands 0
// and 2 take the source's own channels, 1 and 3 its alpha, and 2 and 3 invert it first. Source 1
// with operand 3 for RGB gives "(vec4(1.0) - texture).aaa". An unknown source is logged and
// replaced by white.
void AppendCombinerArgument(std::string& out, int unit, int channel, int operand, int source)
{
    out += "(";
    if (operand == 2 || operand == 3)
        out += "vec4(1.0) - ";
    switch (source)
    {
    case 0: out += "prev"; break;
    case 1: out += "texture"; break;
    case 2: out += "_glesTextureEnvColor" + GeneratedNumber(unit); break;
    case 3: out += "v_color"; break;
    default:
        ConsolePrintf("Error: Unsupported combiner source %d\n", source);
        out += "vec4(1.0)";
        break;
    }
    out += ")";
    if (operand > 3)
        return;
    static const char* const kColorSwizzles[] = {".rgba", ".rgb", ".a"};
    static const char* const kAlphaSwizzles[] = {".aaaa", ".aaa", ".a"};
    out += (operand == 0 || operand == 2) ? kColorSwizzles[channel] : kAlphaSwizzles[channel];
}

// Unpacks a combiner word. Bits 0-7 hold the second argument, 16-23 the first and 24-31 the scale;
// in each argument the low two bits are the source and the rest the operand. Bits 8-15 are the
// operation, or describe a third argument when bit 15 is set. For example, 0x01010100 has
// operation 1, source0 1, source1 0 and scale 1, which for all channels gives "color =
// (texture).rgba * (prev).rgba;".
void AppendCombinerStatement(std::string& out, int unit, uint32_t word, int channel)
{
    const int source1 = word & 3;
    const int operand1 = (word >> 2) & 0x3F;
    const int source0 = (word >> 16) & 3;
    const int operand0 = (word >> 18) & 0x3F;
    const int scale = (word >> 24) & 0xFF;
    const int source2 = (word >> 8) & 3;
    // Setting the low bit turns an even operand into its alpha variant, so the third argument
    // always reads alpha: 0 becomes 1, and 2 becomes 3.
    const int operand2 = ((word >> 10) & 7) | 1;

    int operation = (word >> 8) & 0xFF;
    // In this form bits 13-14 select the function and bits 8-12 the third argument. 0x01018500 has
    // function 0, source2 1 and operand2 1, so it becomes "mix((prev).rgba, (texture).rgba,
    // (texture).a)".
    if (word & 0x8000)
    {
        const int function = (word >> 13) & 3;
        if (function == 1)
            operation = kOpMultiplyAdd;
        else if (function == 3)
            operation = kOpMultiplySubtract;
        else
        {
            if (function == 2)
                ErrorString("Combiner function not supported by OpenGLES, defaulting to LERP!");
            operation = kOpLerp;
        }
    }

    // A dot product writes all four components at once. Its colour statement therefore targets the
    // whole of "color", and an alpha statement with the same kind of operation is left out so as
    // not to overwrite it.
    if (operation == kOpDot3 || operation == kOpDot3RGBA)
    {
        if (channel == kChannelAlpha)
            return;
        channel = kChannelAll;
    }

    static const char* const kTargets[] = {"", ".rgb", ".a"};
    out += "        color";
    out += kTargets[channel];
    out += " = ";

    const char* type = kChannelTypes[channel];
    std::string a0, a1, a2;
    AppendCombinerArgument(a0, unit, channel, operand0, source0);
    AppendCombinerArgument(a1, unit, channel, operand1, source1);
    switch (operation)
    {
    case kOpReplace: out += a0; break;
    case kOpModulate: out += a0 + " * " + a1; break;
    case kOpAdd: out += "(" + a0 + " + " + a1 + ")"; break;
    case kOpAddSigned: out += "(" + a0 + " + " + a1 + " - " + type + "(0.5)" + ")"; break;
    case kOpSubtract: out += "(" + a0 + " - " + a1 + ")"; break;
    case kOpLerp:
        // mix returns its first argument at weight 0, so a1 comes first and a0 is reached at
        // weight 1. The weight is one float whatever the channel.
        AppendCombinerArgument(a2, unit, kChannelAlpha, operand2, source2);
        out += "mix(" + a1 + ", " + a0 + ", " + a2 + ")";
        break;
    case kOpDot3:
    case kOpDot3RGBA:
    {
        std::string rgb0, rgb1;
        AppendCombinerArgument(rgb0, unit, kChannelRGB, operand0, source0);
        AppendCombinerArgument(rgb1, unit, kChannelRGB, operand1, source1);
        // Both arguments are moved from 0..1 to -0.5..0.5, and the factor 4 makes up for the two
        // halvings: two components of 1.0 contribute 4 * 0.5 * 0.5 = 1. kOpDot3 takes its alpha
        // from the first argument, while kOpDot3RGBA repeats the result in all four components.
        out += "vec4";
        if (operation == kOpDot3)
        {
            std::string alpha0;
            AppendCombinerArgument(alpha0, unit, kChannelAlpha, operand0, source0);
            out += "(vec3(4.0 * dot(" + rgb0 + " - vec3(0.5), " + rgb1 + " - vec3(0.5))), " + alpha0 + ")";
        }
        else
            out += "(4.0 * dot(" + rgb0 + " - vec3(0.5), " + rgb1 + " - vec3(0.5)))";
        break;
    }
    case kOpMultiplyAdd:
        AppendCombinerArgument(a2, unit, channel, operand2, source2);
        out += "(" + a0 + " * " + a2 + " + " + a1 + ")";
        break;
    case kOpMultiplySubtract:
        AppendCombinerArgument(a2, unit, channel, operand2, source2);
        out += "(" + a0 + " * " + a2 + " - " + a1 + ")";
        break;
    default:
        ConsolePrintf("Error: Unsupported combiner operation %d\n", operation);
        out += type;
        out += "(1.0)";
        break;
    }
    // The sums and differences above are parenthesised so that this factor applies to the whole
    // expression and not just to its last term.
    if (scale != 1)
        out += " * float(" + GeneratedNumber(scale) + ".0)";
    out += ";\n";
}

// Used by both generators, so the two declarations cannot differ. The cube test comes first: a
// cube unit gets a vec3 even with generation mode 2, while a 2D unit in that mode gets a vec4
// under another name, to be divided per fragment.
void AppendTexCoordVarying(std::string& out, const FixedFunctionKeyGLES20& key, int unit)
{
    if (key.texUnitCube[unit])
        out += "varying highp vec3 v_texCoord";
    else if (key.texUnitGen[unit] == 2)
        out += "varying highp vec4 v_texGenObjCoord";
    else
        out += "varying highp vec2 v_texCoord";
    out += GeneratedNumber(unit) + ";\n";
}

// 0 means no test and 8 passes every fragment, so neither needs a uniform or a discard.
bool HasAlphaTest(const FixedFunctionKeyGLES20& key)
{
    return key.alphaTestFunction != 0 && key.alphaTestFunction != 8;
}

// Clamps the count to 0..8, so loops over the units stay within the key's arrays.
int StageCount(const FixedFunctionKeyGLES20& key)
{
    return key.texUnitCount < 0 ? 0 : key.texUnitCount > kFixedFunctionMaxStages ? kFixedFunctionMaxStages : key.texUnitCount;
}

// One row per light, in the order colour, position, spot direction, attenuation; the vertex
// generator reads the columns by these positions.
const char* const kLightNames[4][4] = {
    {"vorna_LightColor0", "vorna_LightPosition0", "glstate_light0_spotDirection", "vorna_LightAtten0"},
    {"vorna_LightColor1", "vorna_LightPosition1", "glstate_light1_spotDirection", "vorna_LightAtten1"},
    {"vorna_LightColor2", "vorna_LightPosition2", "glstate_light2_spotDirection", "vorna_LightAtten2"},
    {"vorna_LightColor3", "vorna_LightPosition3", "glstate_light3_spotDirection", "vorna_LightAtten3"},
};

// -1, 0 or 1 for the first differing value of a lexicographic comparison.
template<typename T>
int CompareField(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Compares the scalar fields the vertex text reads. texUnitCount is among them, which CompareUnits
// depends on.
int CompareVertexPart(const FixedFunctionKeyGLES20& a, const FixedFunctionKeyGLES20& b)
{
    int c;
    if ((c = CompareField(a.lightingEnabled, b.lightingEnabled))) return c;
    if ((c = CompareField(a.specularEnabled, b.specularEnabled))) return c;
    if ((c = CompareField(a.onlyDirectionalLights, b.onlyDirectionalLights))) return c;
    if ((c = CompareField(a.lightCount, b.lightCount))) return c;
    if ((c = CompareField(a.useUniformInsteadOfVertexColor, b.useUniformInsteadOfVertexColor))) return c;
    if ((c = CompareField(a.useVertexColorAsAmbientAndDiffuse, b.useVertexColorAsAmbientAndDiffuse))) return c;
    if ((c = CompareField(a.useVertexColorAsEmission, b.useVertexColorAsEmission))) return c;
    if ((c = CompareField(a.fogMode, b.fogMode))) return c;
    return CompareField(a.texUnitCount, b.texUnitCount);
}

// Call this after texUnitCount has compared equal, since just a's count limits the loop. Units
// beyond the count are ignored, so leftover values there do not make two keys different.
int CompareUnits(const FixedFunctionKeyGLES20& a, const FixedFunctionKeyGLES20& b, bool combiners)
{
    int c;
    for (int i = 0; i < StageCount(a); ++i)
    {
        if ((c = CompareField(a.texUnitCube[i], b.texUnitCube[i]))) return c;
        if ((c = CompareField(a.texUnitGen[i], b.texUnitGen[i]))) return c;
        // The vertex text does not read the combiner words, so vertex keys that differ just in
        // them compare equal and can share one shader.
        if (!combiners)
            continue;
        if ((c = CompareField(a.texUnitColorCombiner[i], b.texUnitColorCombiner[i]))) return c;
        if ((c = CompareField(a.texUnitAlphaCombiner[i], b.texUnitAlphaCombiner[i]))) return c;
    }
    return 0;
}
} // namespace

std::string GenerateFragmentShaderGLES20(const FixedFunctionKeyGLES20& key)
{
    const int units = StageCount(key);
    const bool alphaTest = HasAlphaTest(key);
    const bool fog = key.fogMode > 0;
    std::string s;
    s.reserve(1024);
    s += "varying lowp vec4 v_color;\n";
    if (alphaTest)
        s += "uniform lowp float _glesAlphaTestReference;\n";
    if (fog)
    {
        s += "uniform lowp vec4 _glesFogColor;\n";
        s += "varying lowp float _glesFogFactor;\n";
    }
    for (int i = 0; i < units; ++i)
    {
        const std::string n = GeneratedNumber(i);
        AppendTexCoordVarying(s, key, i);
        s += (key.texUnitCube[i] ? "uniform samplerCube u_sampler" : "uniform sampler2D u_sampler") + n + ";\n";
        s += "uniform mediump vec4 _glesTextureEnvColor" + n + ";\n";
    }
    s += "\nvoid main()\n";
    s += "{\n";
    s += "    lowp vec4 color = v_color;\n";
    // For projected coordinates a local takes the name the varying would have had, so the combiner
    // code below samples v_texCoord without knowing which case it has.
    for (int i = 0; i < units; ++i)
        if (!key.texUnitCube[i] && key.texUnitGen[i] == 2)
        {
            const std::string n = GeneratedNumber(i);
            s += "\thighp vec2 v_texCoord" + n + " = v_texGenObjCoord" + n + ".xy / v_texGenObjCoord" + n + ".w;\n";
        }
    // Each stage gets its own block, so "texture" and "prev" can be declared again for every unit.
    // With no units the result is the vertex colour.
    for (int i = 0; i < units; ++i)
    {
        const std::string n = GeneratedNumber(i);
        s += "    {\n        /* Combiner " + n + " */\n";
        s += "        lowp vec4 texture = ";
        s += key.texUnitCube[i] ? "textureCube" : "texture2D";
        s += "(u_sampler" + n + ", v_texCoord" + n + ");\n";
        // A copy and not an alias: the alpha statement still has to see the previous stage's value
        // after the colour statement has changed "color".
        s += "        lowp vec4 prev = ";
        s += i == 0 ? "v_color" : "color";
        s += ";\n";
        // Equal words need a single vec4 assignment. Otherwise colour is written before alpha, and
        // the order matters: a dot product in the colour word also writes alpha, which the alpha
        // statement then replaces.
        if (key.texUnitColorCombiner[i] != key.texUnitAlphaCombiner[i])
        {
            AppendCombinerStatement(s, i, key.texUnitColorCombiner[i], kChannelRGB);
            AppendCombinerStatement(s, i, key.texUnitAlphaCombiner[i], kChannelAlpha);
        }
        else
            AppendCombinerStatement(s, i, key.texUnitColorCombiner[i], kChannelAll);
        s += "    }\n";
    }
    // A fog factor of 1 leaves the colour untouched and 0 gives pure fog colour. Alpha is not
    // fogged, so the alpha test sees the same value either way.
    if (fog)
        s += "    gl_FragColor = vec4 (mix(_glesFogColor.rgb, color.rgb, _glesFogFactor), color.a);\n";
    else
        s += "    gl_FragColor = color;\n";
    if (alphaTest)
    {
        // Indexed by the alpha function, with the comparison inverted because it says when to
        // discard, not when to pass: function 5 (greater) becomes "<=", function 2 (less) becomes
        // ">=".
        static const char* const kDiscardWhen[] = {"", "", ">=", "!=", ">", "<=", "==", "<"};
        const int function = key.alphaTestFunction;
        // Function 1 (never) gets no condition, so the discard below applies to every fragment.
        if (function != 1 && function >= 2 && function <= 7)
        {
            s += "    if (color.a ";
            s += kDiscardWhen[function];
            s += "_glesAlphaTestReference)\n";
        }
        s += "        discard;\n";
    }
    s += "}\n";
    return s;
}

std::string GenerateVertexShaderGLES20(const FixedFunctionKeyGLES20& key)
{
    const int units = StageCount(key);
    const bool fog = key.fogMode > 0;
    const bool lighting = key.lightingEnabled != 0;
    // Zero when lighting is off, so a light count left in the key cannot bring in light code.
    const int lightCount = lighting ? key.lightCount : 0;
    bool anyReflection = false;
    for (int i = 0; i < units; ++i)
        anyReflection |= key.texUnitGen[i] == 4;
    // Spot and point lighting, fog and reflection need the eye-space position; the modelview
    // uniform and the local are emitted under this same flag and must stay paired.
    const bool eyePosition = (lighting && lightCount > 0 && !key.onlyDirectionalLights) || fog || anyReflection;

    // Snippets of GLSL pasted in wherever a material term is needed: either the material uniform
    // or the vertex colour that stands in for it.
    const char* diffuse = key.useVertexColorAsAmbientAndDiffuse ? "vertexColor" : "_glesFrontMaterial.diffuse";
    const char* ambient = key.useVertexColorAsAmbientAndDiffuse ? "vertexColor" : "_glesFrontMaterial.ambient";
    const char* emission = key.useVertexColorAsEmission ? "vertexColor" : "_glesFrontMaterial.emission";

    std::string s;
    s.reserve(4096);
    s += "uniform highp mat4 glstate_matrix_mvp;\n";
    if (eyePosition)
        s += "uniform highp mat4 glstate_matrix_modelview0;\n";
    s += "attribute highp vec4 _glesVertex;\n";
    s += "attribute mediump vec3 _glesNormal;\n";
    s += key.useUniformInsteadOfVertexColor ? "uniform lowp vec4 _glesFFColor;\n" : "attribute lowp vec4 _glesColor;\n";
    s += "varying lowp vec4 v_color;\n";
    if (fog)
    {
        s += "uniform highp vec4 _glesFogParams;\n";
        s += "varying lowp float _glesFogFactor;\n";
    }
    for (int j = 0; j < units; ++j)
    {
        const std::string n = GeneratedNumber(j);
        s += "attribute highp vec4 _glesMultiTexCoord" + n + ";\n";
        AppendTexCoordVarying(s, key, j);
        s += "uniform highp mat4 glstate_matrix_texture" + n + ";\n";
    }
    if (lighting)
    {
        s += "struct LightModelParameters {\n";
        s += "    vec4 ambient;\n";
        s += "};\n";
        s += "struct MaterialParameters {\n";
        s += "    vec4 emission;\n";
        s += "    vec4 ambient;\n";
        s += "    vec4 diffuse;\n";
        s += "    vec4 specular;\n";
        s += "    float shininess;\n";
        s += "};\n";
        s += "uniform LightModelParameters _glesLightModel;\n";
        s += "uniform MaterialParameters _glesFrontMaterial;\n";
        if (lightCount > 0)
        {
            s += "struct LightSourceParameters {\n";
            s += "    vec4 diffuse;\n";
            s += "    vec4 position;\n";
            s += "    vec3 spotDirection;\n";
            s += "    vec4 atten;\n";
            s += "};\n";
            s += "uniform vec4 glstate_lightmodel_ambient;\n";
            // All four lights are declared whatever the count; main copies just the first
            // lightCount of them into structs.
            for (int light = 0; light < 4; ++light)
                for (int field = 0; field < 4; ++field)
                {
                    s += "uniform vec4 ";
                    s += kLightNames[light][field];
                    s += ";\n";
                }
            s += "uniform mat3 _glesNormalMatrix;\n";

            // Homogeneous difference: a position with w 0 is a direction and comes out as to.xyz
            // scaled by from.w, so directional lights can go through the same code as positional
            // ones.
            s += "\nvec3 direction (vec4 from, vec4 to)\n";
            s += "{\n";
            s += "    return (to.xyz * from.w - from.xyz * to.w);\n";
            s += "}\n";

            // vertexColor is passed in because the pasted diffuse term may be that name, which is
            // otherwise local to main.
            s += "\nvec3 computeLighting(LightSourceParameters light, vec3 dirToLight, vec3 eyeNormal, vec4 vertexColor)\n";
            s += "{\n";
            s += "    float NdotL = max(dot(eyeNormal, dirToLight), 0.0);\n";
            s += "    vec3 color = NdotL * ";
            s += diffuse;
            s += ".rgb * light.diffuse.rgb;\n";
            if (key.specularEnabled)
            {
                s += "    if (NdotL > 0.0)\n";
                s += "    {\n";
                // The half vector uses a fixed eye-space view direction of +Z, as for a distant
                // viewer, so no eye position is needed for specular.
                s += "        vec3 h = normalize(dirToLight + vec3(0.0, 0.0, 1.0));\n";
                s += "\t\tfloat HdotN = max(dot(eyeNormal, h), 0.0);\n";
                s += "        color += pow(HdotN, _glesFrontMaterial.shininess) * _glesFrontMaterial.specular.rgb * light.diffuse.rgb;\n";
                s += "    }\n";
            }
            s += "    return color;\n";
            s += "}\n";

            s += "\nvec3 computeDirLight(LightSourceParameters light, vec3 eyeNormal, vec4 vertexColor)\n";
            s += "{\n";
            // Used without normalising, so the light's position uniform has to hold a unit vector
            // towards the light.
            s += "    vec3 dirToLight = light.position.xyz;\n";
            s += "    return clamp(computeLighting(light, dirToLight, eyeNormal, vertexColor), 0.0, 1.0);\n";
            s += "}\n";

            s += "\nvec3 computeSpotLight(LightSourceParameters light, vec4 eyePosition, vec3 eyeNormal, vec4 vertexColor)\n";
            s += "{\n";
            s += "    vec3 dirToLight = direction(eyePosition, light.position);\n";
            s += "    float distSqr = dot(dirToLight, dirToLight);\n";
            // With atten.z at 0 the factor is 1 and distance has no effect; with 0.25 and a
            // distance of 2 it is 1 / (1 + 0.25 * 4) = 0.5.
            s += "    float att = 1.0 / (1.0 + light.atten.z * distSqr);\n";
            s += "    dirToLight *= inversesqrt(distSqr);\n";
            s += "    float rho = max(dot(dirToLight, light.spotDirection), 0.0);\n";
            // atten.x is the cosine at which the cone fades to zero and atten.y the slope. With x
            // = -1 and y = 1 the clamped result is 1 in every direction, because rho is never
            // below 0, and the light acts as a point light.
            s += "    float spotAtt = (rho - light.atten.x) * light.atten.y;\n";
            s += "    spotAtt = clamp(spotAtt, 0.0, 1.0);\n";
            s += "    return clamp(att * spotAtt * computeLighting(light, dirToLight, eyeNormal, vertexColor), 0.0, 1.0);\n";
            s += "}\n";
        }
    }

    s += "\nvoid main()\n";
    s += "{\n";
    s += "    gl_Position = glstate_matrix_mvp * _glesVertex;\n";
    // Uniform or attribute, the colour ends up in one local name, so the text that follows is the
    // same for both.
    s += key.useUniformInsteadOfVertexColor ? "    vec4 vertexColor = _glesFFColor;\n" : "    vec4 vertexColor = _glesColor;\n";
    if (eyePosition)
        s += "    highp vec4 eyePosition  = glstate_matrix_modelview0 * _glesVertex;\n";

    for (int j = 0; j < units; ++j)
    {
        const std::string n = GeneratedNumber(j);
        const std::string matrix = "glstate_matrix_texture" + n;
        if (key.texUnitCube[j])
        {
            s += "    v_texCoord" + n + " = vec3(" + matrix + " * _glesMultiTexCoord" + n + ");\n";
            // The transformed coordinate is taken as the normal, and the eye position is reflected
            // about it to give the cube lookup vector. The caller therefore has to feed normals
            // through this unit's coordinate attribute.
            if (key.texUnitGen[j] == 4)
            {
                s += "{\n";
                s += "    vec3 n = v_texCoord" + n + ".xyz;\n";
                s += "    v_texCoord" + n + " = reflect(eyePosition.xyz * eyePosition.w, n);\n";
                s += "}\n";
            }
        }
        else if (key.texUnitGen[j] == 2)
            s += "    v_texGenObjCoord" + n + " = (" + matrix + " * _glesMultiTexCoord" + n + ").xyzw;\n";
        else
        {
            s += "    vec4 tmpTexCoord" + n + " = (" + matrix + " * _glesMultiTexCoord" + n + ").xyzw;\n";
            s += "    v_texCoord" + n + " = tmpTexCoord" + n + ".xy / tmpTexCoord" + n + ".w;\n";
        }
    }

    if (fog)
    {
        s += "\tfloat fogFragCoord = length(eyePosition.xyz);\n";
        // Modes 2 and 3 are exponential and squared exponential, written with exp2, so the density
        // in the parameters must be scaled for base 2. In mode 2 a density of 0.01 at distance 100
        // gives exp2(-1) = 0.5; in mode 3 the same density at distance 200 gives exp2(-4) =
        // 0.0625. Mode 1 is linear, with slope z and offset w.
        if (key.fogMode == 2)
        {
            s += "\tfloat _fogArg = _glesFogParams.y * fogFragCoord;\n";
            s += "\t_glesFogFactor = clamp(exp2(-_fogArg), 0.0, 1.0);\n";
        }
        else if (key.fogMode == 3)
        {
            s += "\tfloat _fogArg = _glesFogParams.x * fogFragCoord;\n";
            s += "\t_glesFogFactor = clamp(exp2(-_fogArg*_fogArg), 0.0, 1.0);\n";
        }
        else if (key.fogMode == 1)
            s += "\t_glesFogFactor = clamp(_glesFogParams.z * fogFragCoord + _glesFogParams.w, 0.0, 1.0);\n";
    }

    if (lighting)
    {
        // Emission and ambient form the starting value, so a lit object with no lights still shows
        // them.
        s += "    vec3 color        = ";
        s += emission;
        s += ".rgb + ";
        s += ambient;
        s += ".rgb * _glesLightModel.ambient.rgb;\n";
        if (lightCount > 0)
        {
            s += "    vec3 eyeNormal    = normalize(_glesNormalMatrix * _glesNormal);\n";
            // Limited to 4 because kLightNames has four rows, even if the key asks for more.
            for (int k = 0; k < lightCount && k < 4; ++k)
            {
                const std::string n = GeneratedNumber(k);
                s += "    LightSourceParameters light" + n + ";\n";
                s += "    light" + n + ".diffuse = " + kLightNames[k][0] + ";\n";
                s += "    light" + n + ".position = " + kLightNames[k][1] + ";\n";
                s += "    light" + n + ".spotDirection = " + kLightNames[k][2] + ".xyz;\n";
                s += "    light" + n + ".atten = " + kLightNames[k][3] + ";\n";
                if (key.onlyDirectionalLights)
                    s += "    color += computeDirLight(light" + n + ", eyeNormal, vertexColor);\n";
                else
                    s += "    color += computeSpotLight(light" + n + ", eyePosition, eyeNormal, vertexColor);\n";
            }
        }
        // Lights do not affect alpha; it comes straight from the diffuse term.
        s += "    float alpha = ";
        s += diffuse;
        s += ".a;\n";
        s += "    v_color = vec4(color, alpha);\n";
    }
    else
        s += "    v_color = vertexColor;\n";
    s += "}\n";
    return s;
}

bool FixedFunctionKeyLess::operator()(const FixedFunctionKeyGLES20& a, const FixedFunctionKeyGLES20& b) const
{
    // The order of the steps matters: the vertex part settles the unit count before the units are
    // compared. The alpha function comes last, as a field just the fragment text reads.
    int c = CompareVertexPart(a, b);
    if (!c)
        c = CompareUnits(a, b, true);
    if (!c)
        c = CompareField(a.alphaTestFunction, b.alphaTestFunction);
    return c < 0;
}

bool FixedFunctionVertexKeyLess::operator()(const FixedFunctionKeyGLES20& a, const FixedFunctionKeyGLES20& b) const
{
    int c = CompareVertexPart(a, b);
    if (!c)
        c = CompareUnits(a, b, false);
    return c < 0;
}

bool FixedFunctionFragmentKeyLess::operator()(const FixedFunctionKeyGLES20& a, const FixedFunctionKeyGLES20& b) const
{
    // Lighting and vertex colour fields are left out since they reach the fragment shader just as
    // v_color. The unit count is compared before the units here too, as CompareUnits requires.
    int c = CompareField(a.fogMode, b.fogMode);
    if (!c)
        c = CompareField(a.texUnitCount, b.texUnitCount);
    if (!c)
        c = CompareUnits(a, b, true);
    if (!c)
        c = CompareField(a.alphaTestFunction, b.alphaTestFunction);
    return c < 0;
}
