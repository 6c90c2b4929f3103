#pragma once

#include <stdint.h>

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"

// The parameter list of a device program: which properties it reads, where and in which form.
class GpuProgramParams
{
public:
    struct ValueParameter
    {
        int32_t name;     // property name index
        int32_t location; // uniform location
        int32_t arraySize;
        uint8_t rows;     // 1 for a vector
        uint8_t cols;
    };
    struct TextureParameter
    {
        int32_t name;
        int32_t location;
        int32_t dim;      // 2 = 2D, 4 = cube; the sampler unit is the position in the list
    };
    struct LookupEntry
    {
        int32_t name;
        int32_t position; // in the value parameters
    };
    typedef dynamic_array<ValueParameter> ValueParameterArray;
    typedef dynamic_array<TextureParameter> TextureParameterArray;

    enum Status
    {
        kStatusNew = 0,
        kStatusDirty = 1,
        kStatusReady = 2,
    };

    GpuProgramParams();

    void AddVectorParam(int location, int componentCount, const char* name);
    // A device matrix name only sets that matrix's binding.
    void AddMatrixParam(int location, const char* name, int rows, int cols);
    void AddTextureParam(int location, const char* name, int dim);

    // Sorts the value parameters by name index and rebuilds the look-up lists, when dirty.
    void MakeReady();
    const ValueParameter* FindVectorParam(int name);
    const ValueParameter* FindMatrixParam(int name);
    const ValueParameterArray& GetReadyParams();

    const ValueParameterArray& GetValueParams() const { return m_ValueParams; }
    const TextureParameterArray& GetTextureParams() const { return m_TextureParams; }
    const DeviceMatrixBinding* GetDeviceMatrices() const { return m_DeviceMatrices; }
    const DeviceMatrixBinding& GetDeviceMatrix(int index) const { return m_DeviceMatrices[index]; }
    int GetValuesSize() const { return m_ValuesSize; }
    Status GetStatus() const { return m_Status; }

private:
    const ValueParameter* FindInLookup(const dynamic_array<LookupEntry>& list, int name);

    ValueParameterArray m_ValueParams;
    dynamic_array<LookupEntry> m_VectorLookup;
    dynamic_array<LookupEntry> m_MatrixLookup;
    TextureParameterArray m_TextureParams;
    DeviceMatrixBinding m_DeviceMatrices[kShaderDeviceMatrixCount];
    int m_ValuesSize;
    Status m_Status;
};
