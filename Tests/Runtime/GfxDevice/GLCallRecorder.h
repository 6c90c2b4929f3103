#pragma once

#include <stddef.h>

#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"

// While it lives, every call through gGL is recorded as text, "glBindTexture(3553, 5)" (numbers
// in decimal, floats as %g, pointers as "ptr" or "null"), and then forwarded to the table gGL held
// before; a null entry there answers 0. Next() is that table: replace entries to fake answers.
class GLCallRecorder
{
public:
    GLCallRecorder();
    ~GLCallRecorder();
    GLCallRecorder(const GLCallRecorder&) = delete;
    GLCallRecorder& operator=(const GLCallRecorder&) = delete;

    GLFunctions& Next() { return m_Next; }

    std::vector<std::string> Calls() const;
    // The recorded calls of one function, in order.
    std::vector<std::string> CallsTo(const char* name) const;
    size_t Count(const char* name) const;
    void Clear();

    // Used by the recording stubs.
    static GLCallRecorder* Active() { return s_Active; }
    void Record(size_t offset, std::string arguments);

private:
    struct Call
    {
        const char* name;
        std::string text;
    };

    GLFunctions m_Saved;
    GLFunctions m_Next;
    mutable std::mutex m_Mutex;
    std::vector<Call> m_Calls;
    static GLCallRecorder* s_Active;
};

// "name(a, b)" as the call recorder writes it, from integer arguments and an optional last one
// written as given ("null", "ptr").
std::string GLCall(const char* name, std::initializer_list<long long> arguments, const char* last = nullptr);
