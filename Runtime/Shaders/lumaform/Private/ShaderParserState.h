#pragma once

// Process-wide state of the parse in progress; used by the grammar actions only.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Shaders/lumaform/ParsedShader.h"

class ShaderErrors;

namespace Lumaform
{
struct ShaderParserState
{
    ParsedShader* shader = nullptr;
    ShaderErrors* errors = nullptr;
    int rendererKind = 0;
    std::deque<std::unique_ptr<ParsedPassState>> stateStack;
    std::unique_ptr<ParsedSubProgramList> programSlots[kParserProgramSlots];
    bool skipSubProgram = false;
    std::string currentShaderName;

    // Records being built.
    std::vector<std::unique_ptr<ParserBasePass>> passes;
    std::vector<ParsedTextureStage> stages;
    std::unique_ptr<ParserGrabPass> grabPass;
    std::string programKind;
    std::unique_ptr<ParsedSubProgramList> program;
    std::unique_ptr<ParsedSubProgram> subProgram;
    ParsedTextureDefault textureDefault;
    ParsedTagMap tagBlock;
    ParsedChannels channelBlock;
    std::vector<std::string> keywordBlock;

    // Drops everything of a parse, finished or abandoned (the current shader name stays).
    void Reset();
};

extern ShaderParserState g_ParserState;

ParsedPassState& TopParsedState();
void PushParsedState();
void PopParsedState();

// Copies a scanner-owned token string and frees it; the pointer is nulled so that the parser's
// clean-up of discarded symbols does not free it again.
std::string TakeToken(char*& text);

int TruncateNumber(float value);
int GetPropertyNameIndex(const std::string& name);
std::string ToUpperAscii(std::string text);

void MergeTagBlock(ParsedTagMap& into);
void AddTag(const std::string& key, const std::string& value);
void BeginPass();
void EndPass();
void EndSubShader();
void EndGrabPass();
void EndMaterialBlock();
void EndFogBlock();
void BeginProgram(const std::string& kind);
void EndProgram();
void BeginSubProgram(const std::string* deviceString);
void EndSubProgram();
}
