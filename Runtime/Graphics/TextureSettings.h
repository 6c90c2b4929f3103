#pragma once

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"

// Sampling settings of one texture, serialized as "GLTextureSettings".
struct GLTextureSettings
{
    static const char* GetTypeString() { return "GLTextureSettings"; }
    static constexpr bool MightContainPPtr() { return false; }

    GLTextureSettings() { Reset(); }
    void Reset();
    // Filter mode clamped to 0-2, wrap mode to 0-1.
    void CheckConsistency();
    // Sends filter, wrap and the anisotropy the global limits allow to the device.
    void Apply(TextureID texture, int dimension, bool hasMipMap) const;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_FilterMode, "m_FilterMode");
        transfer.Transfer(m_Aniso, "m_Aniso");
        transfer.Transfer(m_MipBias, "m_MipBias");
        transfer.Transfer(m_WrapMode, "m_WrapMode");
    }

    int m_FilterMode;
    int m_Aniso;
    float m_MipBias;
    int m_WrapMode;
};

enum TextureFilterMode
{
    kTexFilterNearest = 0,
    kTexFilterBilinear = 1,
    kTexFilterTrilinear = 2,
};

enum TextureWrapMode
{
    kTexWrapRepeat = 0,
    kTexWrapClamp = 1,
};

// The process-wide anisotropy limits; values outside 1-16 assert but are stored.
void SetAnisoLimits(int minAniso, int maxAniso);
void GetAnisoLimits(int& minAniso, int& maxAniso);
