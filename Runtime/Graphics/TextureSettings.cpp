/*
 * Holds a texture's sampling settings and sends them to the device, with anisotropy bounded by two
 * process-wide limits. New limits take effect on a texture only at its next Apply.
 */
#include "Runtime/Graphics/TextureSettings.h"

#include <algorithm>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
int gUserMinAniso = 1;
int gUserMaxAniso = 16;
}

void GLTextureSettings::Reset()
{
    m_FilterMode = kTexFilterBilinear;
    m_Aniso = 1;
    m_MipBias = 0.0f;
    m_WrapMode = kTexWrapRepeat;
}

void GLTextureSettings::CheckConsistency()
{
    m_FilterMode = std::min(std::max(m_FilterMode, 0), 2);
    m_WrapMode = std::min(std::max(m_WrapMode, 0), 1);
}

void GLTextureSettings::Apply(TextureID texture, int dimension, bool hasMipMap) const
{
    int aniso = 1;
    // Nearest filtering or a stored 0 gives 1, whatever the minimum. Otherwise the limits apply:
    // with limits 4 and 8, a stored 2 becomes 4 and a stored 16 becomes 8.
    if (m_Aniso != 0 && m_FilterMode != kTexFilterNearest)
        aniso = std::min(std::max(m_Aniso, gUserMinAniso), gUserMaxAniso);
    GetGfxDevice().SetTextureParams(texture, (TextureDimension)dimension, m_FilterMode, m_WrapMode, aniso, hasMipMap);
}

void SetAnisoLimits(int minAniso, int maxAniso)
{
    gUserMinAniso = minAniso;
    gUserMaxAniso = maxAniso;
    if (gUserMinAniso < 1)
        AssertString("gUserMinAniso < 1");
    if (gUserMaxAniso > 16)
        AssertString("gUserMaxAniso > 16");
}

void GetAnisoLimits(int& minAniso, int& maxAniso)
{
    minAniso = gUserMinAniso;
    maxAniso = gUserMaxAniso;
}
