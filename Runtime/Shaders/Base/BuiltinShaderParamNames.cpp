#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"

#include <string.h>
#include <algorithm>
#include <vector>

namespace
{
const char* const kDeviceMatrixNames[kShaderDeviceMatrixCount] = {
    "glstate_matrix_mvp", "glstate_matrix_modelview0", "_Object2World", "glstate_matrix_projection",
    "_World2Object", "glstate_matrix_transpose_modelview0", "glstate_matrix_invtrans_modelview0",
    "glstate_matrix_texture0", "glstate_matrix_texture1", "glstate_matrix_texture2", "glstate_matrix_texture3",
    "glstate_matrix_texture4", "glstate_matrix_texture5", "glstate_matrix_texture6", "glstate_matrix_texture7",
    "_glesNormalMatrix",
};

const char* const kBuiltinVectorNames[kShaderBuiltinVectorCount] = {
    "vorna_LightColor0", "vorna_LightColor1", "vorna_LightColor2", "vorna_LightColor3",
    "vorna_LightPosition0", "vorna_LightPosition1", "vorna_LightPosition2", "vorna_LightPosition3",
    "glstate_light0_spotDirection", "glstate_light1_spotDirection", "glstate_light2_spotDirection", "glstate_light3_spotDirection",
    "vorna_LightAtten0", "vorna_LightAtten1", "vorna_LightAtten2", "vorna_LightAtten3",
    "glstate_lightmodel_ambient", "_WorldSpaceLightPos0", "_LightColor0", "_WorldSpaceCameraPos",
    "_ProjectionParams", "_ScreenParams", "_ZBufferParams", "_LightPositionRange",
    "vorna_Ambient", "vorna_LightmapFade", "_ShadowOffsets0", "_ShadowOffsets1",
    "_ShadowOffsets2", "_ShadowOffsets3", "_LightShadowData", "vorna_LightShadowBias",
    "_LightSplitsNear", "_LightSplitsFar", "vorna_ShadowSplitSpheres0", "vorna_ShadowSplitSpheres1",
    "vorna_ShadowSplitSpheres2", "vorna_ShadowSplitSpheres3", "vorna_ShadowSplitSqRadii", "vorna_ShadowFadeCenterAndType",
    "vorna_Scale", "vorna_SHAr", "vorna_SHAg", "vorna_SHAb",
    "vorna_SHBr", "vorna_SHBg", "vorna_SHBb", "vorna_SHC",
    "_Time", "_SinTime", "_CosTime", "_PiTime",
    "vorna_4LightPosX0", "vorna_4LightPosY0", "vorna_4LightPosZ0", "vorna_4LightAtten0",
    "vorna_LightmapST", "vorna_FogStart", "vorna_FogEnd", "vorna_FogDensity",
    "vorna_FogColor", "vorna_ColorSpaceGrey", "vorna_NPOTScale", "white_TexelSize",
    "black_TexelSize", "red_TexelSize", "gray_TexelSize", "grey_TexelSize",
    "grayscaleRamp_TexelSize", "greyscaleRamp_TexelSize", "bump_TexelSize", "lightmap_TexelSize",
    "vorna_Lightmap_TexelSize", "vorna_LightmapInd_TexelSize", "vorna_LightmapThird_TexelSize", "_LightTextureB0_TexelSize",
    "_GUIClipTexture_TexelSize", "_DitherMaskLOD_TexelSize", "vorna_RandomRotation16_TexelSize", "_glesFFColor",
    "_glesTextureEnvColor0", "_glesTextureEnvColor1", "_glesTextureEnvColor2", "_glesTextureEnvColor3",
    "_glesTextureEnvColor4", "_glesTextureEnvColor5", "_glesTextureEnvColor6", "_glesTextureEnvColor7",
    "_glesFrontMaterial.emission", "_glesFrontMaterial.ambient", "_glesFrontMaterial.diffuse", "_glesFrontMaterial.specular",
    "_glesFrontMaterial.shininess", "_glesAlphaTestReference", "_glesFogColor", "_glesFogParams",
};

const char* const kBuiltinMatrixNames[kShaderBuiltinMatrixCount] = {
    "_WorldToCamera", "_CameraToWorld", "_World2Shadow", "_World2Shadow1", "_World2Shadow2", "_World2Shadow3",
    "vorna_LightmapMatrix", "_Projector", "_ProjectorDistance", "_ProjectorClip", "_GUIClipTextureMatrix", "_LightMatrix0",
};

const char* const kBuiltinTextureNames[kShaderBuiltinTextureCount] = {
    "white", "black", "red", "gray", "grey", "grayscaleRamp", "greyscaleRamp", "bump",
    "lightmap", "vorna_Lightmap", "vorna_LightmapInd", "vorna_LightmapThird", "_DitherMaskLOD", "vorna_RandomRotation16",
};

struct NameIndex
{
    const char* name;
    int index;
};

const NameIndex kFurtherVectorNames[] = {
    { "glstate_light0_diffuse", 0 }, { "glstate_light1_diffuse", 1 }, { "glstate_light2_diffuse", 2 }, { "glstate_light3_diffuse", 3 },
    { "glstate_light0_position", 4 }, { "glstate_light1_position", 5 }, { "glstate_light2_position", 6 }, { "glstate_light3_position", 7 },
    { "glstate_light0_attenuation", 12 }, { "glstate_light1_attenuation", 13 }, { "glstate_light2_attenuation", 14 }, { "glstate_light3_attenuation", 15 },
};

const NameIndex kFurtherMatrixNames[] = {
    { "vorna_World2Shadow", 2 }, { "vorna_World2Shadow0", 2 }, { "vorna_World2Shadow1", 3 },
    { "vorna_World2Shadow2", 4 }, { "vorna_World2Shadow3", 5 },
};

typedef std::vector<NameIndex> NameList;

struct NameLists
{
    NameList deviceMatrices, vectors, matrices, textures;
};

NameLists* s_Lists = nullptr;

bool NameLess(const NameIndex& a, const NameIndex& b)
{
    return strcmp(a.name, b.name) < 0;
}

void FillList(NameList& list, const char* const* names, int count, const NameIndex* further, size_t furtherCount)
{
    for (int i = 0; i < count; ++i)
    {
        NameIndex entry = { names[i], i };
        list.push_back(entry);
    }
    list.insert(list.end(), further, further + furtherCount);
    std::sort(list.begin(), list.end(), NameLess);
}

bool FindInList(const NameList& list, const char* name, int* outIndex)
{
    if (name == nullptr)
        return false;
    NameIndex key = { name, 0 };
    NameList::const_iterator it = std::lower_bound(list.begin(), list.end(), key, NameLess);
    if (it == list.end() || strcmp(it->name, name) != 0)
        return false;
    if (outIndex != nullptr)
        *outIndex = it->index;
    return true;
}

const NameLists& GetLists()
{
    BuildBuiltinParamNameLists();
    return *s_Lists;
}
}

const char* GetDeviceMatrixName(int index) { return kDeviceMatrixNames[index]; }
const char* GetBuiltinVectorName(int index) { return kBuiltinVectorNames[index]; }
const char* GetBuiltinMatrixName(int index) { return kBuiltinMatrixNames[index]; }
const char* GetBuiltinTextureName(int index) { return kBuiltinTextureNames[index]; }

bool FindDeviceMatrix(const char* name, int* outIndex) { return FindInList(GetLists().deviceMatrices, name, outIndex); }
bool FindBuiltinVector(const char* name, int* outIndex) { return FindInList(GetLists().vectors, name, outIndex); }
bool FindBuiltinMatrix(const char* name, int* outIndex) { return FindInList(GetLists().matrices, name, outIndex); }
bool FindBuiltinTexture(const char* name, int* outIndex) { return FindInList(GetLists().textures, name, outIndex); }

void BuildBuiltinParamNameLists()
{
    if (s_Lists != nullptr)
        return;
    s_Lists = new NameLists();
    FillList(s_Lists->deviceMatrices, kDeviceMatrixNames, kShaderDeviceMatrixCount, nullptr, 0);
    FillList(s_Lists->vectors, kBuiltinVectorNames, kShaderBuiltinVectorCount,
             kFurtherVectorNames, sizeof(kFurtherVectorNames) / sizeof(kFurtherVectorNames[0]));
    FillList(s_Lists->matrices, kBuiltinMatrixNames, kShaderBuiltinMatrixCount,
             kFurtherMatrixNames, sizeof(kFurtherMatrixNames) / sizeof(kFurtherMatrixNames[0]));
    FillList(s_Lists->textures, kBuiltinTextureNames, kShaderBuiltinTextureCount, nullptr, 0);
}

void FreeBuiltinParamNameLists()
{
    delete s_Lists;
    s_Lists = nullptr;
}
