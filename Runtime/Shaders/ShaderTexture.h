#pragma once

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/Utilities/LinkedList.h"

class TexEnv;
namespace Vorna { class Material; }

// What a texture environment reads of the texture it shows. The texture lists, without owning,
// the environments that show it; they are unlinked when it dies.
class ShaderTexture
{
public:
    ShaderTexture() {}
    virtual ~ShaderTexture() {}
    ShaderTexture(const ShaderTexture&) = delete;
    ShaderTexture& operator=(const ShaderTexture&) = delete;

    virtual TextureID GetTextureID() const = 0;
    virtual int GetDimension() const = 0;
    virtual float GetUVScaleX() const = 0;
    virtual float GetUVScaleY() const = 0;
    virtual float GetMipBias() const = 0;
    virtual float GetTexelSizeX() const = 0;
    virtual float GetTexelSizeY() const = 0;
    virtual int GetGLWidth() const = 0;
    virtual int GetGLHeight() const = 0;

    // Hands the new values to every listed environment; the texture calls these when they change.
    void NotifyUVScaleChanged(float x, float y);
    void NotifyMipBiasChanged(float bias);

    List<ListNode<TexEnv> >& GetTexEnvs() { return m_TexEnvs; }

private:
    List<ListNode<TexEnv> > m_TexEnvs;
};

// The device texture standing in for a property of a dimension with nothing assigned; 0 until
// the texture code registers its look-up.
typedef TextureID (*DefaultTextureIDFunc)(int dimension);
void SetDefaultTextureIDLookup(DefaultTextureIDFunc lookup);
TextureID GetDefaultTextureID(int dimension);

// Sets a material's changed flag; registered by the material code.
typedef void (*MaterialChangedFunc)(Vorna::Material* material);
void SetMaterialChangedHook(MaterialChangedFunc hook);
void MarkMaterialChanged(Vorna::Material* material);
