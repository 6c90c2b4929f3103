#pragma once

#include <memory>
#include <vector>

#include "Runtime/Shaders/lumaform/ParsedShader.h"

class ChannelAssigns;
class GpuProgramParams;
class ShaderErrors;
class SubProgram;

namespace Lumaform
{
class IntShader;
class Pass;
class Program;
class SubShader;

// Parses the text and builds its runtime shader; null after a parse error or when no subshader
// can run. outTree receives the parse tree (null when parsing failed) even then.
IntShader* CompileShader(const char* text, int length, std::unique_ptr<ParsedShader>& outTree, ShaderErrors& errors,
                         int rendererKind);

IntShader* BuildIntShader(const ParsedShader& tree, ShaderErrors& errors);
// Null when a use-pass of the subshader adds no pass.
SubShader* BuildSubShader(const ParsedSubShader& parsed, std::vector<int>& dependencyShaders, ShaderErrors& errors);
Pass* BuildPass(const ParserPass& parsed, ShaderErrors& errors, std::vector<int>& usedProperties);
Pass* BuildGrabPass(const ParserGrabPass& parsed);
Program* BuildProgram(const ParsedSubProgramList& parsed, ShaderErrors& errors);
// Null when the device does not take the program text.
SubProgram* BuildSubProgram(const ParsedSubProgram& parsed, ShaderErrors& errors);

} // namespace Lumaform

void ConvertChannelBindings(ChannelAssigns& target, const ParsedChannels& parsed);
void RegisterProgramParams(GpuProgramParams& params, const std::vector<ParsedVectorParam>& vectors,
                           const std::vector<ParsedMatrixParam>& matrices);
