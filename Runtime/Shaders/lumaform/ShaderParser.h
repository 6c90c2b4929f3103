#pragma once

#include <memory>
#include <string>

class ShaderErrors;
struct ParsedShader;

namespace Lumaform
{
// Parses one shader text into its tree, or null after a syntax error or stack overflow. Errors
// that do not stop the parse are only added to errors. Not re-entrant: one parse at a time.
std::unique_ptr<ParsedShader> ParseShader(const char* text, int length, int rendererKind, ShaderErrors& errors);

// Runs the grammar over the current scan: 0 accepted, 1 syntax error, 2 stacks exhausted.
int RunShaderParser();

// The name declared by the shader text parsed last (kept after the parse).
const std::string& GetCurrentShaderName();
void SetCurrentShaderName(const std::string& name);
}

// True when a sub-program with this device string is not for the renderer kind.
bool ShouldSkipSubProgram(int rendererKind, const std::string& deviceString);

// Whether a ShaderChannel may feed a VertexComponent.
bool IsValidChannelBinding(int sourceChannel, int target);
