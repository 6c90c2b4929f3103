#pragma once

#include <string>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/PPtr.h"

class Font;
class Mesh;

// A text laid out into a mesh of glyph quads in the game object's local space (class ID 102),
// drawn by a mesh renderer on the same game object. Every property change rebuilds the mesh.
class TextMesh : public Vorna::Component
{
    REGISTER_DERIVED_CLASS(TextMesh, Vorna::Component)
    DECLARE_OBJECT_SERIALIZE(TextMesh)

public:
    TextMesh(MemLabelId label, ObjectCreationMode mode);
    ~TextMesh() override;

    static void InitializeClass() {}
    static void PostInitializeClass();
    static void CleanupClass() {}

    void AwakeAfterLoad(int awakeMode) override;
    void Reset() override;

    const std::string& GetText() const { return m_Text; }
    void SetText(const std::string& text);
    // The font, or the built-in one.
    Font* GetFont() const;
    void SetFont(Font* font);
    int GetFontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    int GetFontStyle() const { return m_FontStyle; }
    void SetFontStyle(int style);
    float GetOffsetZ() const { return m_OffsetZ; }
    void SetOffsetZ(float offset);
    int GetAlignment() const { return m_Alignment; }
    void SetAlignment(int alignment);
    int GetAnchor() const { return m_Anchor; }
    void SetAnchor(int anchor);
    float GetCharacterSize() const { return m_CharacterSize; }
    void SetCharacterSize(float size);
    float GetLineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing);
    float GetTabSize() const { return m_TabSize; }
    void SetTabSize(float size);

    // Made on first need; owned by this component.
    Mesh* GetMesh();
    void ApplyToMesh();
    // Hands the mesh to the game object's mesh renderer, when it has one.
    void GiveMeshToRenderer();

private:
    std::string m_Text;
    float m_OffsetZ;
    float m_CharacterSize;
    float m_LineSpacing;
    SInt16 m_Anchor;
    SInt16 m_Alignment;
    float m_TabSize;
    int m_FontSize;
    int m_FontStyle;
    PPtr<Font> m_Font;
    Mesh* m_Mesh;
};

int RegisterClass_TextMesh();

// Every text mesh rebuilds its mesh.
void RefreshAllTextMeshes();

// Gives a mesh to a mesh renderer (class ID 23); set by the renderers.
void SetTextMeshRendererHook(void (*setSharedMesh)(Vorna::Component* renderer, Mesh* mesh));
