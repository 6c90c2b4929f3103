/*
 * Holds an asset's text and a path, both serialized with the object. New text goes through one
 * checked setter: the raw mode stores the bytes as given, while the normal mode asks whether
 * scripts could read them as a string and, if not, keeps a reduced ASCII copy. That question goes
 * to the Mono runtime when the thread has a domain, otherwise to a local UTF-8 decoder. A separate
 * helper turns Mach time ticks into nanoseconds.
 */
#include "Runtime/Scripting/TextAsset.h"

#include <string.h>

#include "Platform/System/SystemTime.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace
{
// Strict UTF-8 up to the first NUL byte.
bool IsValidUTF8(const char* text)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0)
    {
        unsigned char c = *p;
        int extra;
        uint32_t codePoint;
        if (c < 0x80)
        {
            p++;
            continue;
        }
        else if (c >= 0xC2 && c <= 0xDF)
            extra = 1, codePoint = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF)
            extra = 2, codePoint = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4)
            extra = 3, codePoint = c & 0x07;
        else
            return false;
        p++;
        for (int i = 0; i < extra; i++, p++)
        {
            // The terminating NUL is no continuation byte either, so a sequence cut off by the end
            // of the text fails here before the loop can step past it.
            if ((*p & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
            codePoint = (codePoint << 6) | (*p & 0x3F);
        }
        // Refuses overlong forms (E0 80 80 decodes to 0), surrogates (ED A0 80 gives 0xD800) and
        // values past the Unicode limit (F4 90 80 80 gives 0x110000). Two-byte forms need no
        // length test, as the leads C0 and C1 were refused above.
        if ((extra == 2 && codePoint < 0x800) || (extra == 3 && codePoint < 0x10000) || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
    }
    return true;
}

// Whether scripts can read the text as a string: the runtime's own answer where this thread
// can ask it, else strict UTF-8 (the runtime is not running, as in the data tool).
bool ConvertsToScriptingString(const TextAsset::ScriptString& text)
{
    if (mono_domain_get() != NULL)
        return mono_string_new_wrapper(text.c_str()) != NULL;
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
        // Without the unsigned cast, bytes from 0x80 up would be negative where char is signed and
        // would pass the test.
        if ((unsigned char)text[i] <= 126)
            m_Script.push_back(text[i]);
    }
    return true;
}

bool TextAsset::SetScript(const ScriptString& text)
{
    return SetScriptChecked(text, false);
}

void TextAsset::SetPathName(const char* pathName)
{
    // strlen must not be given null, so null means an empty path.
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
        // On failure the ratio becomes 1/1, so ticks come back unchanged and the division never
        // sees a zero denominator.
        if (mach_timebase_info(&info) != 0 || info.denom == 0)
            info.numer = info.denom = 1;
        return info;
    }();
    return ticks * s_Timebase.numer / s_Timebase.denom;
}
