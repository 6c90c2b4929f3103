#pragma once

#include <stdint.h>
#include <string>

#include "Runtime/BaseClasses/NamedObject.h"

// A block of text or bytes loaded from a data file (class ID 49); the storage and
// serialization that script, shader and GPU program sources reuse.
class TextAsset : public NamedObject
{
    REGISTER_DERIVED_CLASS(TextAsset, NamedObject)
    DECLARE_OBJECT_SERIALIZE(TextAsset)

public:
    // The content: UTF-8 text or arbitrary bytes, NUL bytes included.
    typedef VornaStr ScriptString;

    TextAsset(MemLabelId label, ObjectCreationMode mode);
    ~TextAsset() override;

    void AwakeAfterLoad(int awakeMode) override {}

    // Stores the text; unless raw is set, text the script runtime cannot take as a string keeps
    // only its bytes 0 to 126. Always true.
    virtual bool SetScriptChecked(const ScriptString& text, bool raw);
    virtual bool SetScript(const ScriptString& text);
    // The name the content declares; empty for a plain text asset.
    virtual const std::string& GetDeclaredName();

    // Stores the text unchanged.
    void AssignScriptText(const ScriptString& text) { m_Script = text; }
    const ScriptString& GetScript() const { return m_Script; }
    const VornaStr& GetPathName() const { return m_PathName; }
    // Null clears it.
    void SetPathName(const char* pathName);

protected:
    ScriptString m_Script;
    VornaStr m_PathName;
};

int RegisterClass_TextAsset();

// Ticks of the OS monotonic counter in nanoseconds; the time base is read once.
uint64_t AbsoluteTicksToNanoseconds(uint64_t ticks);
