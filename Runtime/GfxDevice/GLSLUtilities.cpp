/*
 * Adds fog to a GLSL ES program by editing its text, without a full parse of the language. The
 * vertex source gains code that derives a fog factor from gl_Position, and the fragment source
 * gains code that mixes its output colour with the fog colour by that factor. A varying declared
 * in both sources carries the factor across. In each source the declarations go in first, below
 * the leading directives, and only then are statements located, because an insertion shifts the
 * offsets after it.
 */
#include "Runtime/GfxDevice/GLSLUtilities.h"

#include <cstring>

#include "Runtime/Utilities/Word.h"

// The varying must keep the same name and type here and in kFragmentDeclarations, or the two
// shaders no longer link.
static const char kVertexDeclarations[] = "uniform highp vec4 _vorna_FogParams;\nvarying lowp float _vorna_FogVar;\n";
static const char kFragmentDeclarations[] = "uniform lowp vec4 _vorna_FogColor;\nvarying lowp float _vorna_FogVar;\n";
static const char kFragColorDeclaration[] = "lowp vec4 _patchFragColor;\n";
static const char kFragColorTemp[] = "_patchFragColor";

// A factor of 1 leaves the shader's colour as it is and 0 gives pure fog colour. With
// _vorna_FogParams.x = 0.5 and gl_Position.z = 2 the product is 1, its square is 1, and exp2(-1)
// gives 0.5.
static const char kFogExp2Code[] =
    "  float _patchFog = _vorna_FogParams.x * gl_Position.z;\n"
    "  _patchFog = _patchFog * _patchFog;\n"
    "  _vorna_FogVar = clamp (exp2(-_patchFog), 0.0, 1.0);\n";
static const char kFogExpCode[] =
    "  float _patchFog = _vorna_FogParams.y * gl_Position.z;\n"
    "  _vorna_FogVar = clamp (exp2(-_patchFog), 0.0, 1.0);\n";
// With z = -0.01 and w = 1.5 in the parameters, a gl_Position.z of 100 gives 0.5; below 50 the
// clamp holds the factor at 1.
static const char kFogLinearCode[] =
    "  _vorna_FogVar = clamp (_vorna_FogParams.z * gl_Position.z + _vorna_FogParams.w, 0.0, 1.0);\n";

static bool IsBlankOrControl(char c)
{
    return c == ' ' || (c >= 9 && c <= 13);
}

// Returns the start of the next line, or the text size when the last line has no newline, so
// scanning loops always move forward.
static size_t LineEnd(const std::string& text, size_t position)
{
    size_t end = text.find('\n', position);
    return end == std::string::npos ? text.size() : end + 1;
}

// Where declarations may go: after the leading "#version" and "#extension" lines (and after the
// "#endif" closing a conditional one), since both must come before any declaration.
static size_t FindDeclarationPosition(const std::string& text)
{
    size_t insertAt = 0;
    size_t pos = 0;
    int depth = 0;
    // Depth at which the conditional around a "#version" or "#extension" ends, or -1 when none is
    // pending. For "#version 100\n#ifdef X\n#extension E : enable\n#endif\n" insertAt goes 13, 44,
    // 51: the declarations end up after "#endif" and so do not depend on X.
    int closeDepth = -1;
    while (pos < text.size())
    {
        char c = text[pos];
        if (IsBlankOrControl(c))
        {
            ++pos;
        }
        else if (text.compare(pos, 2, "//") == 0)
        {
            pos = LineEnd(text, pos);
        }
        else if (text.compare(pos, 2, "/*") == 0)
        {
            size_t end = text.find("*/", pos + 2);
            pos = end == std::string::npos ? text.size() : end + 2;
        }
        else if (c == '#')
        {
            size_t word = pos + 1;
            while (word < text.size() && (text[word] == ' ' || text[word] == '\t'))
                ++word;
            size_t wordEnd = word;
            while (wordEnd < text.size() && text[wordEnd] >= 'a' && text[wordEnd] <= 'z')
                ++wordEnd;
            const std::string directive = text.substr(word, wordEnd - word);
            // Moving past the line before the directive is handled makes insertAt the start of the
            // following line.
            pos = LineEnd(text, pos);
            if (directive == "if" || directive == "ifdef" || directive == "ifndef")
            {
                ++depth;
            }
            else if (directive == "endif")
            {
                --depth;
                if (depth == closeDepth)
                {
                    insertAt = pos;
                    closeDepth = -1;
                }
            }
            else if (directive == "version" || directive == "extension")
            {
                insertAt = pos;
                closeDepth = depth > 0 ? 0 : -1;
            }
        }
        else
        {
            // The first real code ends the scan, since later directives no longer affect where
            // declarations may start.
            break;
        }
    }
    return insertAt;
}

// Returns the offset just past the inserted block, which PatchFragmentShader uses as a global
// scope position for one more declaration.
static size_t InsertDeclarations(std::string& text, const char* declarations)
{
    size_t position = FindDeclarationPosition(text);
    std::string block = declarations;
    // A directive on a last line without a newline would otherwise swallow the first declaration.
    if (position > 0 && text[position - 1] != '\n')
        block.insert(0, "\n");
    text.insert(position, block);
    return position + block.size();
}

// True when the block enclosing from stays open up to end (comments skipped).
static bool BlockStaysOpen(const std::string& text, size_t from, size_t end)
{
    int depth = 0;
    for (size_t i = from; i < end && i < text.size(); ++i)
    {
        if (text.compare(i, 2, "//") == 0)
        {
            // Stops one short because the loop's ++i takes the last step.
            i = LineEnd(text, i) - 1;
        }
        else if (text.compare(i, 2, "/*") == 0)
        {
            size_t close = text.find("*/", i + 2);
            if (close == std::string::npos)
                return true;
            i = close + 1;
        }
        else if (text[i] == '{')
        {
            ++depth;
        }
        else if (text[i] == '}')
        {
            // Going below zero means the block that held the starting point has closed, as with
            // the first branch of "if (a) { x; } else { y; }" when the range reaches y.
            if (--depth < 0)
                return false;
        }
    }
    return true;
}

bool SkipToNextStatement(const std::string& text, size_t& position)
{
    size_t semicolon = text.find(';', position);
    if (semicolon == std::string::npos)
    {
        position = text.size();
        return false;
    }
    position = semicolon + 1;
    // Only line breaks are skipped, so the next line keeps its indentation: for "a;\n  b;" the
    // position becomes 3.
    while (position < text.size() && (text[position] == '\r' || text[position] == '\n'))
        ++position;
    return position < text.size();
}

static bool PatchVertexShader(std::string& vs, int fogMode)
{
    InsertDeclarations(vs, kVertexDeclarations);

    size_t position = vs.find("gl_Position");
    if (position == std::string::npos)
        return false;
    // The fog code reads gl_Position, so it has to follow the statement that first mentions it.
    if (!SkipToNextStatement(vs, position))
        return false;

    switch (fogMode)
    {
    case 3: vs.insert(position, kFogExp2Code); break;
    case 2: vs.insert(position, kFogExpCode); break;
    case 1: vs.insert(position, kFogLinearCode); break;
    default: break;
    }
    return true;
}

static bool PatchFragmentShader(std::string& fs)
{
    const size_t declarationsEnd = InsertDeclarations(fs, kFragmentDeclarations);

    std::string output = "gl_FragData[0]";
    size_t outputPosition = fs.find(output);
    if (outputPosition == std::string::npos)
    {
        output = "gl_FragColor";
        outputPosition = fs.find(output);
        if (outputPosition == std::string::npos)
            return false;
    }
    // The shader now works on a temporary that can be read back and mixed. Text before the first
    // match is unchanged, so outputPosition still points at the first use.
    ReplaceString(fs, output, kFragColorTemp, 0);

    size_t statementEnd = outputPosition;
    if (!SkipToNextStatement(fs, statementEnd))
        return false;

    // Walks back to the previous ';' or '{' to find where the statement begins, then forward over
    // white space, so the declaration is not placed in the middle of an assignment.
    size_t statementStart = outputPosition;
    while (statementStart > 0 && fs[statementStart - 1] != ';' && fs[statementStart - 1] != '{')
        --statementStart;
    while (statementStart < fs.size() && IsBlankOrControl(fs[statementStart]))
        ++statementStart;

    // A temporary declared inside a block that closes before its last use would not compile:
    // declare it with the other declarations instead.
    size_t lastUse = fs.rfind(kFragColorTemp);
    size_t scopeEnd = lastUse + std::strlen(kFragColorTemp);
    if (scopeEnd < statementEnd)
        scopeEnd = statementEnd;
    const size_t declarationAt = BlockStaysOpen(fs, statementStart, scopeEnd) ? statementStart : declarationsEnd;
    fs.insert(declarationAt, kFragColorDeclaration);

    std::string fogCode = "  _patchFragColor.rgb = mix (_vorna_FogColor.rgb, _patchFragColor.rgb, _vorna_FogVar); ";
    fogCode += output;
    fogCode += " = _patchFragColor;\n";
    // The declaration went in at or before statementEnd and moved it by its own length; sizeof
    // also counts the terminating zero, hence the minus 1.
    fs.insert(statementEnd + (sizeof(kFragColorDeclaration) - 1), fogCode);
    return true;
}

// The vertex source goes first: if it fails the fragment source is untouched, but if the fragment
// source fails the vertex source has already been changed.
bool PatchShaderForFog(std::string& vertexSource, std::string& fragmentSource, int fogMode)
{
    if (!PatchVertexShader(vertexSource, fogMode))
        return false;
    return PatchFragmentShader(fragmentSource);
}

bool IsUniformArray(const char* name, int nameLength, int arraySize, bool* isArray)
{
    // The length test keeps the pointer inside the name. "_Lights[0]" with length 10 is compared
    // from offset 7, and a null name counts as having no index.
    bool endsWithIndex = name != nullptr && nameLength > 3 && std::strncmp(name + nameLength - 3, "[0]", 3) == 0;
    if (isArray)
        *isArray = endsWithIndex;
    return arraySize > 1 ? true : endsWithIndex;
}
