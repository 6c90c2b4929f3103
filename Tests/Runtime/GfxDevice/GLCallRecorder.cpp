/*
 * Puts recording stubs in front of the global table gGL. The constructor copies gGL, then points
 * each listed entry at the Stub built for that entry's byte offset. A stub finds the live recorder
 * through s_Active, records the call as text and calls the entry at the same offset in m_Next. The
 * destructor puts the saved table back. One recorder lives at a time, because s_Active holds a
 * single pointer and the destructor clears it.
 */
#include "Tests/Runtime/GfxDevice/GLCallRecorder.h"

#include <stdio.h>
#include <string.h>

#include <type_traits>

GLCallRecorder* GLCallRecorder::s_Active = nullptr;

namespace
{
template<typename T>
std::string FormatArgument(T value)
{
    char buffer[64];
    if constexpr (std::is_pointer<T>::value)
        return value != nullptr ? "ptr" : "null";
    else if constexpr (std::is_floating_point<T>::value)
        snprintf(buffer, sizeof(buffer), "%g", double(value));
    else if constexpr (std::is_signed<T>::value)
        snprintf(buffer, sizeof(buffer), "%lld", (long long)value);
    else
        snprintf(buffer, sizeof(buffer), "%llu", (unsigned long long)value);
    return buffer;
}

template<typename... A>
std::string FormatArguments(A... args)
{
    // The fold runs left to right and picks the separator by whether text is still empty, so
    // (3553, 5) gives "3553, 5" and no arguments give "".
    std::string text;
    ((text += (text.empty() ? "" : ", ") + FormatArgument(args)), ...);
    return text;
}

// Offset makes each instantiation a separate function, so entries with the same signature still
// know which one was called.
template<size_t Offset, typename F>
struct Stub;

template<size_t Offset, typename R, typename... A>
struct Stub<Offset, R (*)(A...)>
{
    typedef R (*Function)(A...);

    static R Call(A... args)
    {
        GLCallRecorder* recorder = GLCallRecorder::Active();
        if (recorder == nullptr)
            return R();
        recorder->Record(Offset, FormatArguments(args...));
        // Read at call time, so an entry replaced through Next() takes effect at once.
        Function next;
        memcpy(&next, reinterpret_cast<const char*>(&recorder->Next()) + Offset, sizeof(next));
        if (next != nullptr)
            return next(args...);
        return R();
    }
};
}

GLCallRecorder::GLCallRecorder()
{
    // m_Next may be edited by a test, so m_Saved keeps the untouched table for the destructor.
    m_Saved = gGL;
    m_Next = gGL;
    s_Active = this;
#define VORNA_GL_RECORD(name) gGL.name = &Stub<offsetof(GLFunctions, name), decltype(GLFunctions::name)>::Call;
    VORNA_GL_ALL_FUNCTIONS(VORNA_GL_RECORD)
#undef VORNA_GL_RECORD
}

GLCallRecorder::~GLCallRecorder()
{
    gGL = m_Saved;
    s_Active = nullptr;
}

void GLCallRecorder::Record(size_t offset, std::string arguments)
{
    const char* name = GetGLFunctionName(offset);
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Calls.push_back(Call{name, std::string(name) + "(" + arguments + ")"});
}

std::vector<std::string> GLCallRecorder::Calls() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::vector<std::string> out;
    for (const Call& c : m_Calls)
        out.push_back(c.text);
    return out;
}

std::vector<std::string> GLCallRecorder::CallsTo(const char* name) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::vector<std::string> out;
    for (const Call& c : m_Calls)
    {
        if (strcmp(c.name, name) == 0)
            out.push_back(c.text);
    }
    return out;
}

size_t GLCallRecorder::Count(const char* name) const
{
    return CallsTo(name).size();
}

void GLCallRecorder::Clear()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Calls.clear();
}

std::string GLCall(const char* name, std::initializer_list<long long> arguments, const char* last)
{
    std::string text = std::string(name) + "(";
    bool first = true;
    for (long long a : arguments)
    {
        text += (first ? "" : ", ") + std::to_string(a);
        first = false;
    }
    // first is still true when there were no integers, and then no comma goes before last.
    if (last != nullptr)
        text += std::string(first ? "" : ", ") + last;
    return text + ")";
}
