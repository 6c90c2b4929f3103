#pragma once

#include <stddef.h>

// Between the kit's sample formats and floats (one value per sample, channels interleaved).
// Both give the number of values converted; an unknown format logs an error and converts none.
size_t ConvertToFloat(const void* source, size_t byteCount, int format, float* out);
size_t ConvertFromFloat(const float* values, size_t count, int format, void* out);
int BytesPerSampleOfFormat(int format);
