#pragma once

#include <map>
#include <string>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/PPtr.h"

class Shader;
namespace Lumaform { class IntShader; }

// The project's table of shaders by the names scripts and shader texts use (class ID 94).
class ScriptMapper : public GlobalGameManager
{
    REGISTER_DERIVED_CLASS(ScriptMapper, GlobalGameManager)
    DECLARE_OBJECT_SERIALIZE(ScriptMapper)

public:
    typedef std::map<PPtr<Shader>, std::string> ObjectToName;
    typedef std::multimap<std::string, PPtr<Shader> > NameToObject;

    ScriptMapper(MemLabelId label, ObjectCreationMode mode);
    ~ScriptMapper() override;

    bool IsGarbageCollectionLeaf() const override { return true; }

    // The last ordinary shader of that name, else the first hidden one, else the same for the
    // current name of an old built-in name; null when none resolves.
    Shader* FindShader(const std::string& name);
    // Whether the name index shrank.
    bool RemoveShader(Shader* shader);
    // Enters a name for the shader (one name per shader; a later name replaces the earlier).
    void AddShader(Shader* shader, const std::string& name);

    const ObjectToName& GetObjectToName() const { return m_ObjectToName; }
    const NameToObject& GetNameToObject() const { return m_NameToObject; }

private:
    Shader* FindShaderNoOldNames(const std::string& name);
    void RebuildNameIndex();

    ObjectToName m_ObjectToName;
    // Never saved: rebuilt from m_ObjectToName after every read.
    NameToObject m_NameToObject;
};

int RegisterClass_ScriptMapper();

// The manager of slot 4; null before the global managers are loaded.
ScriptMapper* GetScriptMapper();

// The compiled form of the shader of that name, parsed first when it needs it; null and 0 when
// there is none or it is being parsed.
Lumaform::IntShader* FindShaderByName(const std::string& name, int& outInstanceID);
