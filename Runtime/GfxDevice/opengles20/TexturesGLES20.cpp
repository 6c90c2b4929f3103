/*
 * Chooses the format in which a texture goes to GL and uploads cube maps face by face and level by
 * level. Each level is prepared in a scratch buffer when it needs converting, then sent under the
 * same rules table that chose its format.
 */
#include "Runtime/GfxDevice/opengles20/Private/TexturesGLES20.h"

#include <algorithm>

#include "Runtime/GfxDevice/GLESCore/GLESDeviceShared.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// One level in the form GL is handed; decoded DXT3 and DXT5 levels have their channels swapped.
const uint8_t* PrepareLevel(const uint8_t* src, int width, int height, int srcFormat, int uploadFormat, bool decompress,
                            UploadScratchGLES& scratch)
{
    const uint8_t* prepared = PrepareLevelGLES(src, width, height, srcFormat, uploadFormat, decompress, scratch);
    if (decompress && prepared != nullptr && (srcFormat == kTexFormatDXT3 || srcFormat == kTexFormatDXT5))
    {
        ConsolePrintf("swapping DXT channels\n");
        // A decoded level lives in the upload's scratch buffer.
        uint8_t* out = const_cast<uint8_t*>(prepared);
        // Reverses the four bytes of each pixel in place: 10 20 30 40 becomes 40 30 20 10.
        for (int i = 0; i < width * height; ++i)
        {
            uint8_t* p = out + size_t(i) * 4;
            std::swap(p[0], p[3]);
            std::swap(p[1], p[2]);
        }
    }
    return prepared;
}

}

// Carries PrepareLevel to the shared GLES upload code, so the channel swap belongs to the same
// rules as the format choice.
const TextureUploadRulesGLES kTextureUploadRulesGLES20 = {
    false, false, true, true, PrepareLevel,
};

int GetTextureUploadFormatGLES20(int format, bool& outUploadCompressed, bool& outDecompress)
{
    return GetTextureUploadFormatWithGLES(kTextureUploadRulesGLES20, format, outUploadCompressed, outDecompress);
}

void UploadTextureCubeGLES20(TextureID texture, const uint8_t* srcData, int faceDataSize, int size, int format, int mipCount)
{
    bool uploadCompressed = false, decompress = false;
    const int uploadFormat = GetTextureUploadFormatGLES20(format, uploadCompressed, decompress);
    GetGfxDeviceGLES20().SetTexture(0, texture, kTexDimCUBE);
    // Rows are tightly packed. With GL's default alignment of 4, a 9-byte row would be read as 12
    // bytes.
    gGL.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (srcData == nullptr || size < 1)
        return;
    UploadScratchGLES scratch;
    for (int face = 0; face < 6; ++face)
    {
        // Each face starts at its own multiple of faceDataSize, however many bytes its levels use.
        const uint8_t* data = srcData + size_t(face) * size_t(std::max(faceDataSize, 0));
        for (int level = 0; level < mipCount; ++level)
        {
            // A size of 4 gives levels of 4, 2, 1 and 1. The shift is capped at 31 because
            // shifting a 32-bit int further is undefined.
            const int s = std::max(size >> std::min(level, 31), 1);
            const uint8_t* levelData = data;
            const size_t levelSize = size_t(ComputeImageSize(s, s, format));
            // Moves on before the level is prepared, so a level skipped below still leaves the
            // next one at the right place.
            data += levelSize;
            const uint8_t* sent = PrepareLevel(levelData, s, s, format, uploadFormat, decompress, scratch);
            if (sent == nullptr)
                continue;
            SendTextureLevelGLES(kTextureUploadRulesGLES20, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, level, s, s, uploadFormat, uploadCompressed,
                                 sent, levelSize, false);
        }
    }
}
