#pragma once

#include <set>
#include <string>

// One diagnostic of a shader compile.
struct ShaderError
{
    std::string message;
    std::string file;
    int line;
    bool warning;

    // Ordered by line, then by message; the file name and the flag take no part.
    bool operator<(const ShaderError& other) const
    {
        if (line != other.line)
            return line < other.line;
        return message < other.message;
    }
};

// The diagnostics collected while a shader compiles, in line order, without repeats.
class ShaderErrors
{
public:
    typedef std::set<ShaderError> ErrorContainer;

    // An entry with the same line and message as one present is not added again.
    void AddError(const std::string& message, int line, bool warning);
    bool HasErrors() const;
    void Clear() { m_Errors.clear(); }

    bool IsEmpty() const { return m_Errors.empty(); }
    size_t GetCount() const { return m_Errors.size(); }
    const ErrorContainer& GetErrors() const { return m_Errors; }

private:
    ErrorContainer m_Errors;
};
