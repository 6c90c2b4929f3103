/*
 * Collects the parameters of a device program and finds them again by property name index. Adding
 * a value parameter marks the object dirty; the next look-up or GetReadyParams sorts and rebuilds
 * the lists once, and later calls reuse them. Device matrices bypass the lists and go into a fixed
 * table of bindings.
 */
#include "Runtime/GfxDevice/GpuProgramParams.h"

#include <algorithm>

#include "Runtime/Shaders/Base/FastPropertyName.h"

namespace
{
int PropertyIndex(const char* name)
{
    FastPropertyName property;
    property.Init(name);
    return property.index;
}

bool LookupLess(const GpuProgramParams::LookupEntry& a, const GpuProgramParams::LookupEntry& b)
{
    return a.name < b.name;
}
}

GpuProgramParams::GpuProgramParams()
    : m_ValuesSize(0), m_Status(kStatusNew)
{
    // Location -1 stands for a matrix the program has not bound.
    for (int i = 0; i < kShaderDeviceMatrixCount; ++i)
        m_DeviceMatrices[i] = DeviceMatrixBinding{-1, 0, 0};
}

void GpuProgramParams::AddVectorParam(int location, int componentCount, const char* name)
{
    ValueParameter p = {PropertyIndex(name), location, 1, 1, uint8_t(componentCount)};
    m_ValueParams.push_back(p);
    m_ValuesSize += 16;
    m_Status = kStatusDirty;
}

void GpuProgramParams::AddMatrixParam(int location, const char* name, int rows, int cols)
{
    int deviceMatrix;
    // A device matrix adds nothing to the values size and leaves the status alone; adding the same
    // one again replaces its binding.
    if (FindDeviceMatrix(name, &deviceMatrix))
    {
        m_DeviceMatrices[deviceMatrix] = DeviceMatrixBinding{location, int16_t(rows), int16_t(cols)};
        return;
    }
    ValueParameter p = {PropertyIndex(name), location, 1, uint8_t(rows), uint8_t(cols)};
    m_ValueParams.push_back(p);
    m_ValuesSize += 64;
    m_Status = kStatusDirty;
}

void GpuProgramParams::AddTextureParam(int location, const char* name, int dim)
{
    TextureParameter p = {PropertyIndex(name), location, dim};
    m_TextureParams.push_back(p);
    // The status stays as it is because textures are in neither look-up list.
    m_ValuesSize += 80;
}

void GpuProgramParams::MakeReady()
{
    if (m_Status != kStatusDirty)
        return;
    // This sort must precede the loop, which records positions in the sorted array. Being stable,
    // it keeps equal names in the order they were added.
    std::stable_sort(m_ValueParams.begin(), m_ValueParams.end(),
                     [](const ValueParameter& a, const ValueParameter& b) { return a.name < b.name; });
    m_VectorLookup.clear();
    m_MatrixLookup.clear();
    for (size_t i = 0; i < m_ValueParams.size(); ++i)
    {
        LookupEntry e = {m_ValueParams[i].name, int32_t(i)};
        // The row count decides the list, so a parameter added as a matrix with one row is found
        // only as a vector.
        if (m_ValueParams[i].rows == 1)
            m_VectorLookup.push_back(e);
        else
            m_MatrixLookup.push_back(e);
    }
    std::stable_sort(m_VectorLookup.begin(), m_VectorLookup.end(), LookupLess);
    std::stable_sort(m_MatrixLookup.begin(), m_MatrixLookup.end(), LookupLess);
    m_Status = kStatusReady;
}

const GpuProgramParams::ValueParameter* GpuProgramParams::FindInLookup(const dynamic_array<LookupEntry>& list, int name)
{
    LookupEntry key = {name, 0};
    // Finds the first of equal names: vectors added with names 7, 3, 7 are sorted to 3, 7, 7, and
    // looking up 7 gives position 1, the 7 added first.
    const LookupEntry* it = std::lower_bound(list.begin(), list.end(), key, LookupLess);
    if (it == list.end() || it->name != name)
        return nullptr;
    // The pointer goes into the array itself, so adding parameters or sorting again can invalidate
    // it.
    return &m_ValueParams[it->position];
}

const GpuProgramParams::ValueParameter* GpuProgramParams::FindVectorParam(int name)
{
    MakeReady();
    return FindInLookup(m_VectorLookup, name);
}

const GpuProgramParams::ValueParameter* GpuProgramParams::FindMatrixParam(int name)
{
    MakeReady();
    return FindInLookup(m_MatrixLookup, name);
}

const GpuProgramParams::ValueParameterArray& GpuProgramParams::GetReadyParams()
{
    MakeReady();
    return m_ValueParams;
}
