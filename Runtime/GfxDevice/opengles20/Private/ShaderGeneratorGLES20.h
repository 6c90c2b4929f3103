#pragma once

#include <stdint.h>
#include <string>

enum { kFixedFunctionMaxStages = 8 };

// The fixed-function state a generated GLSL ES program reproduces.
struct FixedFunctionKeyGLES20
{
    uint32_t texUnitColorCombiner[kFixedFunctionMaxStages];
    uint32_t texUnitAlphaCombiner[kFixedFunctionMaxStages];
    uint8_t texUnitCube[kFixedFunctionMaxStages];
    int32_t texUnitGen[kFixedFunctionMaxStages];
    int32_t texUnitCount;
    uint8_t lightingEnabled;
    uint8_t specularEnabled;
    uint8_t onlyDirectionalLights;
    int8_t lightCount;
    int8_t fogMode;
    int8_t alphaTestFunction;
    uint8_t useUniformInsteadOfVertexColor;
    uint8_t useVertexColorAsAmbientAndDiffuse;
    uint8_t useVertexColorAsEmission;
};

std::string GenerateVertexShaderGLES20(const FixedFunctionKeyGLES20& key);
std::string GenerateFragmentShaderGLES20(const FixedFunctionKeyGLES20& key);

// Orderings of the three caches: whole key, the fields the vertex text reads, those the fragment text reads.
struct FixedFunctionKeyLess
{
    bool operator()(const FixedFunctionKeyGLES20& a, const FixedFunctionKeyGLES20& b) const;
};
struct FixedFunctionVertexKeyLess
{
    bool operator()(const FixedFunctionKeyGLES20& a, const FixedFunctionKeyGLES20& b) const;
};
struct FixedFunctionFragmentKeyLess
{
    bool operator()(const FixedFunctionKeyGLES20& a, const FixedFunctionKeyGLES20& b) const;
};
