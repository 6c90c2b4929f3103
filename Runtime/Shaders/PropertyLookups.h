#pragma once

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector4.h"

class TexEnv;
struct TextureStage;
namespace Lumaform { class PropertySheet; }

// Where a look-up found its value.
enum PropertySource
{
    kPropertySourceSheet = 0,
    kPropertySourceGlobal = 1,
    kPropertySourceBuiltin = 2,
    kPropertySourceNone = 3,    // the index was -1
    kPropertySourceDefault = 4,
};

// In order: -1, a built-in index (the device's values), the sheet, the global sheet, the
// shared default (zero, 0, identity). The sheet may be null.
const Vector4f& GetVectorValue(const Lumaform::PropertySheet* sheet, int index, int* outSource = nullptr);
const float& GetFloatValue(const Lumaform::PropertySheet* sheet, int index, int* outSource = nullptr);
const Matrix4x4f& GetMatrixValue(const Lumaform::PropertySheet* sheet, int index, int* outSource = nullptr);

// Dimension and tex-gen mode of the environment the name finds; (-1, -1) for none.
void GetTexEnvDimensionAndTexGen(const Lumaform::PropertySheet* sheet, int index, int& outDimension, int& outTexGen);
// The first environment with a texture of the wanted dimension (5: any), else the shared default
// of that dimension; never null.
TexEnv* FindTexEnvForDrawing(const Lumaform::PropertySheet* sheet, int index, int wantedDimension, int* outSource = nullptr);
// The environment of a stage's texture, of any dimension; a stage naming a matrix property gives
// that name to the environment.
TexEnv& GetStageTexEnv(const TextureStage& stage, const Lumaform::PropertySheet* sheet);

float ResolveFloatProperty(const FloatPropertyValue& value, const Lumaform::PropertySheet* sheet);
ColorRGBAf ResolveColorProperty(const ColorPropertyValue& value, const Lumaform::PropertySheet* sheet);
const Matrix4x4f& ResolveMatrixProperty(const Matrix4x4f& ownMatrix, int index, const Lumaform::PropertySheet* sheet);

// One shared environment per texture dimension 0-5, with that dimension and expected dimension.
TexEnv& GetDefaultTexEnv(int dimension);
// Each default environment leaves its texture's list and starts afresh.
void ResetDefaultTexEnvs();

// Creates the global sheet and registers the look-ups with the device layer (the property
// resolvers and the built-in environments' factory). Once; cleanup releases the global sheet.
void InitShaderPropertyGlobals();
void CleanupShaderPropertyGlobals();
