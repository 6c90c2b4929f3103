/*
 * Turns property indices into values for drawing. A built-in index is answered by the device,
 * another one by the given sheet, then by the global sheet, and a value look-up that finds nothing
 * ends in a default rather than failing. InitShaderPropertyGlobals hands the resolvers to the
 * device layer and makes sure there is a global sheet; while there is none, that step is skipped.
 * Vectors, floats, matrices and texture entries are handed out by reference or pointer into their
 * storage, so they are not to be kept past a change there.
 */
#include "Runtime/Shaders/PropertyLookups.h"

#include <new>

#include "Runtime/GfxDevice/BuiltinParamValues.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Runtime/GfxDevice/Types/TextureDimension.h"
#include "Runtime/GfxDevice/Types/TextureStage.h"

namespace
{
// Look-ups return references to these, so they need static storage; the matrix default is the
// identity, which leaves a transform unchanged.
const Vector4f s_DefaultVector(0.0f, 0.0f, 0.0f, 0.0f);
const float s_DefaultFloat = 0.0f;
const Matrix4x4f s_DefaultMatrix(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);

bool IsBuiltin(int index)
{
    // An index of -1 has all bits set and would pass this test, so callers rule it out first.
    return (index & FastPropertyName::kBuiltinKindMask) != 0;
}

int BuiltinNumber(int index)
{
    return index & FastPropertyName::kIndexMask;
}

void SetSource(int* out, int source)
{
    if (out != nullptr)
        *out = source;
}

FastPropertyName Name(int index)
{
    FastPropertyName name;
    name.index = index;
    return name;
}

TexEnv* BuiltinTexEnv(int index)
{
    int number = BuiltinNumber(index);
    if (!IsGfxDevice() || number >= kShaderBuiltinTextureCount)
        return nullptr;
    return GetGfxDevice().GetBuiltinParamValues().GetTexEnvParam(number);
}

bool IsAcceptable(const TexEnv* env, int wanted)
{
    // An entry without a valid texture is refused even when any dimension will do.
    return env != nullptr && env->GetTextureID().IsValid() && (wanted == kTexDimAny || env->GetDimension() == wanted);
}

TexEnv* CreateBuiltinTexEnv()
{
    return new TexEnv();
}

void DestroyBuiltinTexEnv(TexEnv* env)
{
    delete env;
}
}

const Vector4f& GetVectorValue(const Lumaform::PropertySheet* sheet, int index, int* outSource)
{
    if (index == -1)
    {
        SetSource(outSource, kPropertySourceNone);
        return s_DefaultVector;
    }
    // A built-in index never falls through to the sheets here: out of range, or with no device, it
    // gives the default.
    if (IsBuiltin(index))
    {
        if (IsGfxDevice() && BuiltinNumber(index) < kShaderBuiltinVectorCount)
        {
            SetSource(outSource, kPropertySourceBuiltin);
            return GetGfxDevice().GetBuiltinParamValues().GetVectorParam(BuiltinNumber(index));
        }
        SetSource(outSource, kPropertySourceDefault);
        return s_DefaultVector;
    }
    const Lumaform::PropertySheet* global = GetGlobalPropertySheet();
    const Lumaform::PropertySheet* sheets[2] = {sheet, global};
    for (int i = 0; i < 2; ++i)
    {
        if (sheets[i] == nullptr)
            continue;
        Lumaform::PropertySheet::Vectors::const_iterator found = sheets[i]->GetVectorsMap().find(Name(index));
        if (found != sheets[i]->GetVectorsMap().end())
        {
            // The given sheet is searched first, so its value hides a global one of the same name.
            SetSource(outSource, i == 0 ? kPropertySourceSheet : kPropertySourceGlobal);
            return found->second;
        }
    }
    SetSource(outSource, kPropertySourceDefault);
    return s_DefaultVector;
}

const float& GetFloatValue(const Lumaform::PropertySheet* sheet, int index, int* outSource)
{
    if (index == -1)
    {
        SetSource(outSource, kPropertySourceNone);
        return s_DefaultFloat;
    }
    if (IsBuiltin(index))
    {
        if (IsGfxDevice() && BuiltinNumber(index) < kShaderBuiltinVectorCount)
        {
            SetSource(outSource, kPropertySourceBuiltin);
            // A built-in float is the x component of the built-in vector of that number, hence the
            // check against the vector count.
            return GetGfxDevice().GetBuiltinParamValues().GetVectorParam(BuiltinNumber(index)).x;
        }
        SetSource(outSource, kPropertySourceDefault);
        return s_DefaultFloat;
    }
    const Lumaform::PropertySheet* sheets[2] = {sheet, GetGlobalPropertySheet()};
    for (int i = 0; i < 2; ++i)
    {
        if (sheets[i] == nullptr)
            continue;
        Lumaform::PropertySheet::Floats::const_iterator found = sheets[i]->GetFloatsMap().find(Name(index));
        if (found != sheets[i]->GetFloatsMap().end())
        {
            SetSource(outSource, i == 0 ? kPropertySourceSheet : kPropertySourceGlobal);
            return found->second;
        }
    }
    SetSource(outSource, kPropertySourceDefault);
    return s_DefaultFloat;
}

const Matrix4x4f& GetMatrixValue(const Lumaform::PropertySheet* sheet, int index, int* outSource)
{
    if (index == -1)
    {
        SetSource(outSource, kPropertySourceNone);
        return s_DefaultMatrix;
    }
    if (IsBuiltin(index))
    {
        if (IsGfxDevice() && BuiltinNumber(index) < kShaderBuiltinMatrixCount)
        {
            SetSource(outSource, kPropertySourceBuiltin);
            return GetGfxDevice().GetBuiltinParamValues().GetMatrixParam(BuiltinNumber(index));
        }
        SetSource(outSource, kPropertySourceDefault);
        return s_DefaultMatrix;
    }
    const Lumaform::PropertySheet* sheets[2] = {sheet, GetGlobalPropertySheet()};
    for (int i = 0; i < 2; ++i)
    {
        const Matrix4x4f* found = sheets[i] != nullptr ? sheets[i]->GetMatrix(Name(index)) : nullptr;
        if (found != nullptr)
        {
            SetSource(outSource, i == 0 ? kPropertySourceSheet : kPropertySourceGlobal);
            return *found;
        }
    }
    SetSource(outSource, kPropertySourceDefault);
    return s_DefaultMatrix;
}

void GetTexEnvDimensionAndTexGen(const Lumaform::PropertySheet* sheet, int index, int& outDimension, int& outTexGen)
{
    TexEnv* env = nullptr;
    // Here an entry counts even with no valid texture, unlike in FindTexEnvForDrawing. Both
    // results are -1 when there is no entry, which Pass treats as plain mesh coordinates.
    if (index != -1 && IsBuiltin(index))
        env = BuiltinTexEnv(index);
    else if (index != -1)
    {
        if (sheet != nullptr)
            env = sheet->GetTexEnv(Name(index));
        const Lumaform::PropertySheet* global = GetGlobalPropertySheet();
        if (env == nullptr && global != nullptr)
            env = global->GetTexEnv(Name(index));
    }
    outDimension = env != nullptr ? env->GetDimension() : -1;
    outTexGen = env != nullptr ? env->GetTexGen() : -1;
}

// The result is never null, since the search ends in a default entry for the wanted dimension.
TexEnv* FindTexEnvForDrawing(const Lumaform::PropertySheet* sheet, int index, int wantedDimension, int* outSource)
{
    if (index != -1)
    {
        if (IsBuiltin(index))
        {
            TexEnv* builtin = BuiltinTexEnv(index);
            if (IsAcceptable(builtin, wantedDimension))
            {
                SetSource(outSource, kPropertySourceBuiltin);
                return builtin;
            }
        }
        // An unacceptable built-in does not end the search; the same index is then tried in the
        // sheets.
        const Lumaform::PropertySheet* global = GetGlobalPropertySheet();
        TexEnv* own = sheet != nullptr ? sheet->GetTexEnv(Name(index)) : nullptr;
        if (IsAcceptable(own, wantedDimension))
        {
            SetSource(outSource, kPropertySourceSheet);
            return own;
        }
        // The sheet's entry exists but has no valid texture or one of the wrong dimension. Its
        // named default is tried before a global texture: when a 2D texture is wanted, an empty
        // slot whose default name leads to a valid 2D entry gives that entry, even if the global
        // sheet has a texture under the index itself.
        if (own != nullptr && own->GetDefaultTextureName() != -1)
        {
            int defaultName = own->GetDefaultTextureName();
            bool builtin = IsBuiltin(defaultName);
            TexEnv* stand = builtin ? BuiltinTexEnv(defaultName)
                                    : global != nullptr ? global->GetTexEnv(Name(defaultName)) : nullptr;
            if (IsAcceptable(stand, wantedDimension))
            {
                SetSource(outSource, builtin ? kPropertySourceBuiltin : kPropertySourceGlobal);
                return stand;
            }
        }
        TexEnv* fromGlobal = global != nullptr ? global->GetTexEnv(Name(index)) : nullptr;
        if (IsAcceptable(fromGlobal, wantedDimension))
        {
            SetSource(outSource, kPropertySourceGlobal);
            return fromGlobal;
        }
    }
    SetSource(outSource, kPropertySourceDefault);
    return &GetDefaultTexEnv(wantedDimension);
}

TexEnv& GetStageTexEnv(const TextureStage& stage, const Lumaform::PropertySheet* sheet)
{
    TexEnv& env = *FindTexEnvForDrawing(sheet, stage.textureName, kTexDimAny);
    // The name is written into the entry found, which may be a shared one, and stays there after
    // the call.
    if (stage.matrixName != -1)
        env.SetMatrixName(stage.matrixName);
    return env;
}

float ResolveFloatProperty(const FloatPropertyValue& value, const Lumaform::PropertySheet* sheet)
{
    return value.ref == -1 ? value.val : GetFloatValue(sheet, value.ref);
}

ColorRGBAf ResolveColorProperty(const ColorPropertyValue& value, const Lumaform::PropertySheet* sheet)
{
    if (value.ref == -1)
        return ColorRGBAf(ResolveFloatProperty(value.r, sheet), ResolveFloatProperty(value.g, sheet),
                          ResolveFloatProperty(value.b, sheet), ResolveFloatProperty(value.a, sheet));
    // A whole-colour reference reads a vector's x, y, z and w as r, g, b and a; without one, each
    // component resolves its own reference.
    const Vector4f& v = GetVectorValue(sheet, value.ref);
    return ColorRGBAf(v.x, v.y, v.z, v.w);
}

const Matrix4x4f& ResolveMatrixProperty(const Matrix4x4f& ownMatrix, int index, const Lumaform::PropertySheet* sheet)
{
    // The result may be ownMatrix itself, so a caller must not pass a temporary and keep the
    // reference.
    return index == -1 ? ownMatrix : GetMatrixValue(sheet, index);
}

namespace
{
struct DefaultTexEnvs
{
    TexEnv envs[kTexDimCount];
    DefaultTexEnvs() { Reset(); }
    void Reset()
    {
        for (int i = 0; i < kTexDimCount; ++i)
        {
            // Each entry is destroyed and built again in the same place, so references given out
            // by GetDefaultTexEnv still point to a live entry after a reset. The entry's dimension
            // is its index.
            envs[i].~TexEnv();
            new (&envs[i]) TexEnv();
            envs[i].SetDimension(i);
            envs[i].SetExpectedDimension(i);
        }
    }
};

DefaultTexEnvs& GetDefaultTexEnvs()
{
    static DefaultTexEnvs defaults;
    return defaults;
}
}

TexEnv& GetDefaultTexEnv(int dimension)
{
    // A dimension outside the table, such as -1, gets the kTexDimAny entry.
    if (dimension < 0 || dimension >= kTexDimCount)
        dimension = kTexDimAny;
    return GetDefaultTexEnvs().envs[dimension];
}

void ResetDefaultTexEnvs()
{
    GetDefaultTexEnvs().Reset();
}

void InitShaderPropertyGlobals()
{
    GfxPropertyResolvers resolvers = {ResolveFloatProperty, ResolveColorProperty};
    SetGfxPropertyResolvers(resolvers);
    BuiltinTexEnvFactory factory = {CreateBuiltinTexEnv, DestroyBuiltinTexEnv};
    SetBuiltinTexEnvFactory(factory);
    // This forces the default table to be built now rather than at the first look-up that needs
    // it.
    GetDefaultTexEnv(0);
    // A sheet already in place is kept, so a second call does not drop its values.
    if (GetGlobalPropertySheet() == nullptr)
        SetGlobalPropertySheet(new Lumaform::PropertySheet());
}

void CleanupShaderPropertyGlobals()
{
    Lumaform::PropertySheet* global = GetGlobalPropertySheet();
    // The global pointer is cleared before the release, so a look-up cannot reach a sheet that is
    // being destroyed.
    SetGlobalPropertySheet(nullptr);
    if (global != nullptr)
        global->Release();
}
