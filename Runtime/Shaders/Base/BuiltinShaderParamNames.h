#pragma once

// The fixed tables of built-in shader parameter names, whose values the engine supplies itself.
// A name's index is its position in its table.

enum
{
    kShaderDeviceMatrixCount = 16,
    kShaderBuiltinVectorCount = 96,
    kShaderBuiltinMatrixCount = 12,
    kShaderBuiltinTextureCount = 14,
};

// Index to name; the index must be in range.
const char* GetDeviceMatrixName(int index);
const char* GetBuiltinVectorName(int index);
const char* GetBuiltinMatrixName(int index);
const char* GetBuiltinTextureName(int index);

// Exact, case-sensitive match against a table and, for vectors and matrices, their further names.
bool FindDeviceMatrix(const char* name, int* outIndex = nullptr);
bool FindBuiltinVector(const char* name, int* outIndex = nullptr);
bool FindBuiltinMatrix(const char* name, int* outIndex = nullptr);
bool FindBuiltinTexture(const char* name, int* outIndex = nullptr);

// The sorted look-up lists behind the Find functions; built once, freed with the property names.
void BuildBuiltinParamNameLists();
void FreeBuiltinParamNameLists();
