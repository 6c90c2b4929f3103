#pragma once

#include <string>

#include "Runtime/Mono/TextAsset.h"
#include "Runtime/Utilities/LinkedList.h"

namespace Lumaform { class IntShader; class Pass; class PropertySheet; }
namespace Vorna { class Material; }
class ChannelAssigns;

// A shader asset (class ID 48): the shader text and its compiled form. A shader whose text
// gives nothing usable draws with the shared error shader.
class Shader : public TextAsset
{
    REGISTER_DERIVED_CLASS(Shader, TextAsset)
    DECLARE_OBJECT_SERIALIZE(Shader)

public:
    Shader(MemLabelId label, ObjectCreationMode mode);
    ~Shader() override;

    void AwakeAfterLoad(int awakeMode) override;
    void ThreadAwake() override;
    // The name the text declares.
    const char* GetName() const override { return m_DeclaredName.c_str(); }
    bool SetScript(const ScriptString& text) override;
    const std::string& GetDeclaredName() override { return m_DeclaredName; }

    // Compiles the text into the compiled form; the error shader when nothing usable comes back.
    void Parse();
    void PostLoad();
    bool IsSupported() const;
    bool NeedsParsing() const { return m_NeedsParsing; }
    // Set while the text compiles: name look-ups do not find the shader then.
    bool IsBeingParsed() const { return m_BeingParsed; }

    Lumaform::IntShader* GetCompiledShader() const { return m_Shader; }
    Lumaform::Pass* GetShadowCasterPass() const { return m_ShadowCasterPass; }
    Lumaform::Pass* GetShadowCollectorPass() const { return m_ShadowCollectorPass; }
    const ChannelAssigns* ApplyPass(int subShaderIndex, int passIndex, const Lumaform::PropertySheet* sheet);
    Lumaform::PropertySheet* MakeProperties() const;
    void AddMaterialUser(ListNode<Vorna::Material>& node);
    List<ListNode<Vorna::Material> >& GetMaterialUsers() { return m_Users; }
    int GetSubShaderWithTagValue(int tagID, int valueID) const;
    int GetRenderQueue() const;

    int GetMaximumLOD() const;
    void SetMaximumLOD(int lod);
    static int GetGlobalMaximumLOD();
    static void SetGlobalMaximumLOD(int lod);

    // The default shader object, made on first use with hide flags 13.
    static Shader* GetDefault();
    static Lumaform::IntShader* GetErrorShader();
    static void ReloadAll();

private:
    void FindShadowPasses();
    void ApplyQueueToUsers();

    Lumaform::IntShader* m_Shader;
    Lumaform::Pass* m_ShadowCasterPass;
    Lumaform::Pass* m_ShadowCollectorPass;
    List<ListNode<Vorna::Material> > m_Users;
    std::string m_DeclaredName;
    bool m_NeedsParsing;
    bool m_BeingParsed;
};

int RegisterClass_Shader();

// Deletes the error shader and the default shader object, then stops the shader system.
void CleanupShaders();
