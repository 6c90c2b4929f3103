#pragma once

#include <vector>

#include "Runtime/Graphics/Procedural/SubstanceInput.h"
#include "Runtime/Shaders/Assets/Material.h"

class ProceduralTexture;
class SubstanceArchive;

// A material whose textures a generator would compute from a package and inputs; there is no
// generator, so it draws as its material part and keeps its procedural settings.
class ProceduralMaterial : public Vorna::Material
{
    REGISTER_DERIVED_CLASS(ProceduralMaterial, Vorna::Material)
    DECLARE_OBJECT_SERIALIZE(ProceduralMaterial)

public:
    ProceduralMaterial(MemLabelId label, ObjectCreationMode mode);
    ~ProceduralMaterial() override;

    void ThreadAwake() override {}

    // A new procedural material made from code with the source's procedural part; the caller
    // copies the material part. Null when the source is not a procedural material.
    static ProceduralMaterial* Clone(const Vorna::Material& source);

    PPtr<SubstanceArchive> GetSubstancePackage() const { return m_SubstancePackage; }
    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    const std::vector<PPtr<ProceduralTexture> >& GetTextures() const { return m_Textures; }
    const std::vector<SubstanceInput>& GetInputs() const { return m_Inputs; }
    UInt32 GetFlags() const { return m_Flags; }
    int GetAnimationUpdateRate() const { return m_AnimationUpdateRate; }

    static void InitializeClass();
    static void CleanupClass() {}

private:
    PPtr<SubstanceArchive> m_SubstancePackage;
    SInt32 m_Width;
    SInt32 m_Height;
    std::vector<PPtr<ProceduralTexture> > m_Textures;
    std::vector<SubstanceInput> m_Inputs;
    SInt32 m_AnimationUpdateRate;
    UInt32 m_Flags;
};

int RegisterClass_ProceduralMaterial();
