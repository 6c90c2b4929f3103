#pragma once

#include <stdint.h>

#include "Runtime/Allocator/dynamic_array.h"

// A flat list of property values applied on top of a material; a name may appear more than once.
class MaterialPropertyBlock
{
public:
    struct Property
    {
        int name;
        uint8_t rows;
        uint8_t cols;
        int arraySize;
        int offset; // of the first value in the value array
    };

    MaterialPropertyBlock() {}

    void AddProperty(int name, const float* data, int rows, int cols, int arraySize);
    void AddFloat(int name, float value) { AddProperty(name, &value, 1, 1, 1); }
    void AddVector(int name, const float vector[4]) { AddProperty(name, vector, 1, 4, 1); }
    // Stored as given, without colour-space conversion.
    void AddColor(int name, const float color[4]) { AddProperty(name, color, 1, 4, 1); }
    void AddMatrix(int name, const float matrix[16]) { AddProperty(name, matrix, 4, 4, 1); }
    // Keeps the storage, so a refill of the same shape allocates nothing.
    void Clear();

    const dynamic_array<Property>& GetProperties() const { return m_Properties; }
    const dynamic_array<float>& GetValues() const { return m_Values; }
    const float* GetValue(const Property& property) const { return m_Values.data() + property.offset; }

private:
    dynamic_array<Property> m_Properties;
    dynamic_array<float> m_Values;
};
