/*
 * Stores and serializes a block of text, and converts ticks of the OS monotonic counter to
 * nanoseconds. SetScript goes through SetScriptChecked, which strips text that fails the UTF-8
 * check, while raw content skips the check and keeps its bytes as given.
 */
#include "Runtime/Mono/TextAsset.h"

#include <string.h>

#include "Platform/System/SystemTime.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/Word.h"

namespace
{
// Whether scripts can read the text as a string: strict UTF-8, checked here because the runtime
// takes malformed sequences.
bool ConvertsToScriptingString(const TextAsset::ScriptString& text)
{
    return IsValidUTF8(text.c_str());
}
} // namespace

TextAsset::TextAsset(MemLabelId label, ObjectCreationMode mode)
    : NamedObject(label, mode), m_Script(stl_allocator<char>(kMemTextAsset)), m_PathName(stl_allocator<char>(kMemTextAsset))
{
}

TextAsset::~TextAsset()
{
}

bool TextAsset::SetScriptChecked(const ScriptString& text, bool raw)
{
    m_Script = text;
    if (raw || ConvertsToScriptingString(m_Script))
        return true;
    m_Script.clear();
    for (size_t i = 0; i < text.size(); i++)
    {
        // The cast matters where char is signed: byte 0xFF would read as -1 and pass the test. The
        // bytes a, 0xFF, b are stored as ab.
        if ((unsigned char)text[i] <= 126)
            m_Script.push_back(text[i]);
    }
    return true;
}

bool TextAsset::SetScript(const ScriptString& text)
{
    // The call is virtual, so a derived class that overrides SetScriptChecked changes this path
    // too.
    return SetScriptChecked(text, false);
}

void TextAsset::SetPathName(const char* pathName)
{
    if (pathName == NULL)
        m_PathName.clear();
    else
        m_PathName.assign(pathName, strlen(pathName));
}

const std::string& TextAsset::GetDeclaredName()
{
    static const std::string s_Empty;
    return s_Empty;
}

template<class TransferFunction>
void TextAsset::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Script, "m_Script", kHideInEditorMask);
    transfer.Transfer(m_PathName, "m_PathName", kHideInEditorMask);
}

IMPLEMENT_CLASS(TextAsset)
IMPLEMENT_OBJECT_SERIALIZE(TextAsset)

uint64_t AbsoluteTicksToNanoseconds(uint64_t ticks)
{
    static const mach_timebase_info_data_t s_Timebase = [] {
        mach_timebase_info_data_t info = { 1, 1 };
        if (mach_timebase_info(&info) != 0 || info.denom == 0)
            info.numer = info.denom = 1;
        return info;
    }();
    // Multiplying before dividing keeps the fraction: with a time base of 125/3, 6 ticks give 750
    // / 3 = 250, where dividing first would give 246.
    return ticks * s_Timebase.numer / s_Timebase.denom;
}
