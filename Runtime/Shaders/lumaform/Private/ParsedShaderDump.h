#pragma once

#include <string>

struct ParsedShader;

namespace Lumaform
{
// A readable text form of a parse tree, one record per line, nested records indented.
std::string DumpParsedShader(const ParsedShader& shader);
}
