#pragma once

class ShaderErrors;

// The scanner of the shader language. It keeps process-wide state: one text at a time.
namespace Lumaform
{
// Scans a private copy of the text; the line counter starts at 1, the mode is normal.
void BeginShaderScan(const char* text, int length);
// The next token code, 0 at the end of input or after a scanner error; the value is left in
// lumaform_lval (ShaderTokens.h). String values are owned by the caller (delete[]).
int NextShaderToken();
void EndShaderScan();

// Adds "Parse error: <message>" at the current line to the error sink, as an error.
void ReportParseError(const char* message);
// Reads the text of a "#warning" or "#error" directive into the error sink.
void ReadDiagnosticDirective(bool isWarning);

// The error list that scanner messages go to; null drops them.
void SetShaderScanErrorSink(ShaderErrors* errors);
int GetShaderScanLine();
}
