#pragma once

#include <type_traits>

// The address the runtime binds an internal call's native function by. A struct never comes back
// by value: the runtime's reflection and delegate paths and its direct calls disagree on how a
// struct of 9 to 16 bytes is returned. The managed declaration of such a call returns void and
// takes the struct as a trailing out parameter, which this adapter fills.
template<auto Function>
struct InternalCallOutAdapter;

template<class Result, class... Arguments, Result (*Function)(Arguments...)>
struct InternalCallOutAdapter<Function>
{
    static void Call(Arguments... arguments, Result* result) { *result = Function(arguments...); }
};

template<class Result, class... Arguments>
Result InternalCallResultOf(Result (*)(Arguments...));

template<auto Function>
const void* InternalCallAddress()
{
    if constexpr (std::is_class_v<decltype(InternalCallResultOf(Function))>)
        return reinterpret_cast<const void*>(&InternalCallOutAdapter<Function>::Call);
    else
        return reinterpret_cast<const void*>(Function);
}
