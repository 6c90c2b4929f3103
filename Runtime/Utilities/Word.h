#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <vector>

typedef const struct VornaCFString* CFStringRef;

// ASCII letters only; other bytes are returned unchanged.
inline char ToLower(char c) { return (c >= 'A' && c <= 'Z') ? (char)(c + ('a' - 'A')) : c; }
inline char ToUpper(char c) { return (c >= 'a' && c <= 'z') ? (char)(c - ('a' - 'A')) : c; }

// The difference of the first differing ASCII-lower-cased pair (as signed bytes), 0 when equal.
int StrICmp(const char* a, const char* b);
inline int StrICmp(const std::string& a, const std::string& b) { return StrICmp(a.c_str(), b.c_str()); }

bool BeginsWith(const char* text, const char* prefix);
bool BeginsWith(const std::string& text, const std::string& prefix);

// Strict UTF-8 up to the first NUL byte: no overlong forms, surrogates or code points past 0x10FFFF.
bool IsValidUTF8(const char* text);

// Results longer than 10239 bytes are cut.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string VFormat(const char* format, va_list args);

std::string IntToString(int value);
int StringToInt(const char* text);
inline int StringToInt(const std::string& text) { return StringToInt(text.c_str()); }

// Sign, digits and an optional fraction; no exponent. consumed (when given) receives the characters read.
float SimpleStringToFloat(const char* text, int* consumed = nullptr);

// Replaces every occurrence of find from start on; text inserted is not searched again.
void ReplaceString(std::string& text, const std::string& find, const std::string& replacement,
                   size_t start = 0);

// The non-empty runs between separators, in order.
std::vector<std::string> Split(const char* text, size_t length, char separator);
inline std::vector<std::string> Split(const std::string& text, char separator)
{
    return Split(text.data(), text.size(), separator);
}

std::string AppendStrings(const char* a, const char* b);

// The OS string as UTF-8; empty for null or for text that needs more than 4095 bytes.
std::string CFStringToString(CFStringRef string);
