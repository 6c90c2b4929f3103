/*
 * Passes a texture's new UV scale or mip bias to the environments linked to it, and keeps two
 * callbacks registered from outside. The environments answer such a change by calling back into
 * MarkMaterialChanged for the material that owns their sheet.
 */
#include "Runtime/Shaders/ShaderTexture.h"

#include "Runtime/Shaders/TexEnv.h"

namespace
{
DefaultTextureIDFunc s_DefaultTextureID = nullptr;
MaterialChangedFunc s_MaterialChanged = nullptr;
}

void ShaderTexture::NotifyUVScaleChanged(float x, float y)
{
    for (List<ListNode<TexEnv> >::iterator i = m_TexEnvs.begin(); i != m_TexEnvs.end(); ++i)
        (*i)->SetUVScale(x, y);
}

void ShaderTexture::NotifyMipBiasChanged(float bias)
{
    for (List<ListNode<TexEnv> >::iterator i = m_TexEnvs.begin(); i != m_TexEnvs.end(); ++i)
        (*i)->SetMipBias(bias);
}

void SetDefaultTextureIDLookup(DefaultTextureIDFunc lookup)
{
    s_DefaultTextureID = lookup;
}

TextureID GetDefaultTextureID(int dimension)
{
    return s_DefaultTextureID != nullptr ? s_DefaultTextureID(dimension) : TextureID();
}

void SetMaterialChangedHook(MaterialChangedFunc hook)
{
    s_MaterialChanged = hook;
}

void MarkMaterialChanged(Vorna::Material* material)
{
    // A null material or an unregistered hook makes this a no-op, so callers need not test either.
    if (material != nullptr && s_MaterialChanged != nullptr)
        s_MaterialChanged(material);
}
