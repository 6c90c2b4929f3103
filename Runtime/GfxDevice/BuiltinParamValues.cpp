/*
 * Keeps the built-in shader parameters of a device and makes the texture environments among them
 * on request. Registration only replaces a shared static; a record takes that factory over at
 * construction, and again in GetTexEnvParam while it holds no environment. The environments belong
 * to the record, whose destructor frees them.
 */
#include "Runtime/GfxDevice/BuiltinParamValues.h"

namespace
{
BuiltinTexEnvFactory s_TexEnvFactory = {nullptr, nullptr};
const int kFirstLightPosition = 4; // "vorna_LightPosition0"
const int kLightPositionCount = 4;
}

void SetBuiltinTexEnvFactory(const BuiltinTexEnvFactory& factory)
{
    s_TexEnvFactory = factory;
}

BuiltinParamValues::BuiltinParamValues()
    : m_Factory(s_TexEnvFactory)
{
    for (int i = 0; i < kLightPositionCount; ++i)
        m_Vectors[kFirstLightPosition + i].Set(1.0f, 0.0f, 0.0f, 0.0f);
    for (int i = 0; i < kShaderBuiltinTextureCount; ++i)
        m_TexEnvs[i] = nullptr;
}

BuiltinParamValues::~BuiltinParamValues()
{
    for (int i = 0; i < kShaderBuiltinTextureCount; ++i)
    {
        if (m_TexEnvs[i] != nullptr && m_Factory.destroy != nullptr)
            m_Factory.destroy(m_TexEnvs[i]);
    }
}

TexEnv* BuiltinParamValues::GetTexEnvParam(int index)
{
    if (index < 0 || index >= kShaderBuiltinTextureCount)
        return nullptr;
    if (m_TexEnvs[index] == nullptr)
    {
        bool noneMade = true;
        for (int i = 0; i < kShaderBuiltinTextureCount; ++i)
            noneMade = noneMade && m_TexEnvs[i] == nullptr;
        // Every environment of the record comes from one factory, so that one frees them all.
        if (noneMade)
            m_Factory = s_TexEnvFactory;
        if (m_Factory.create == nullptr)
            return nullptr;
        // A null from create is stored as it comes, so the next request for this index tries
        // again.
        m_TexEnvs[index] = m_Factory.create();
    }
    return m_TexEnvs[index];
}
