#include "Tests/Runtime/GfxDevice/TextureTestData.h"

#include "Runtime/GfxDevice/Types/TextureFormat.h"

std::vector<uint8_t> Filled(size_t pixels, std::initializer_list<uint8_t> pixel)
{
    std::vector<uint8_t> data;
    for (size_t i = 0; i < pixels; ++i)
        data.insert(data.end(), pixel);
    return data;
}

std::vector<uint8_t> OpaqueRedPVRTC(int width, int height)
{
    std::vector<uint8_t> data(size_t(ComputeImageSize(width, height, kTexFormatPVRTC_RGB4)), 0);
    const uint32_t color = (0x8000u | (31u << 10)) | (0x8000u | (31u << 10)) << 16;
    for (size_t b = 0; b < data.size() / 8; ++b)
        for (int i = 0; i < 4; ++i)
            data[b * 8 + 4 + size_t(i)] = uint8_t(color >> (8 * i));
    return data;
}
