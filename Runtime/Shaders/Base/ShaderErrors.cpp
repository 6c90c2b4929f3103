#include "Runtime/Shaders/Base/ShaderErrors.h"

void ShaderErrors::AddError(const std::string& message, int line, bool warning)
{
    ShaderError error;
    error.message = message;
    error.line = line;
    error.warning = warning;
    m_Errors.insert(error);
}

bool ShaderErrors::HasErrors() const
{
    for (ErrorContainer::const_iterator it = m_Errors.begin(); it != m_Errors.end(); ++it)
    {
        if (!it->warning)
            return true;
    }
    return false;
}
