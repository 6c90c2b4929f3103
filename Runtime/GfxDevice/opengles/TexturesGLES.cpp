#include "Runtime/GfxDevice/opengles/Private/TexturesGLES.h"

#include "Runtime/GfxDevice/GLESCore/GLESDeviceShared.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"

namespace
{
// Only PVRTC levels are decoded here: the level is null for other compressed formats GL cannot take.
const uint8_t* PrepareDecodableLevel(const uint8_t* src, int width, int height, int srcFormat, int uploadFormat, bool decompress,
                                     UploadScratchGLES& scratch)
{
    if (decompress && !(srcFormat >= kTexFormatPVRTC_RGB2 && srcFormat <= kTexFormatPVRTC_RGBA4))
        return nullptr;
    return PrepareLevelGLES(src, width, height, srcFormat, uploadFormat, decompress, scratch);
}
}

const TextureUploadRulesGLES kTextureUploadRulesGLES = {
    true, true, false, false, PrepareDecodableLevel,
};
