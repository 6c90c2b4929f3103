#pragma once

#include <initializer_list>

namespace ScriptTest
{
// Registers "<typeName>::<method>" for each method with the native the generated call table
// binds it to; a call the table lacks or leaves unbound fails the test.
void RegisterEngineCalls(const char* typeName, std::initializer_list<const char*> methods);
}
