#include "Runtime/Shaders/Base/MaterialPropertyBlock.h"

void MaterialPropertyBlock::AddProperty(int name, const float* data, int rows, int cols, int arraySize)
{
    Property property;
    property.name = name;
    property.rows = (uint8_t)rows;
    property.cols = (uint8_t)cols;
    property.arraySize = arraySize;
    property.offset = (int)m_Values.size();
    m_Properties.push_back(property);

    size_t count = (size_t)rows * cols * arraySize;
    size_t offset = m_Values.size();
    m_Values.resize_uninitialized(offset + count);
    for (size_t i = 0; i < count; ++i)
        m_Values[offset + i] = data[i];
}

void MaterialPropertyBlock::Clear()
{
    m_Properties.resize_uninitialized(0);
    m_Values.resize_uninitialized(0);
}
