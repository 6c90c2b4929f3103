#pragma once

#include <string>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Camera/RenderLayers/GUIElement.h"
#include "Runtime/Math/Vector2.h"

class Font;
class TextMeshLayout;
namespace Vorna { class Material; }

// A GUI element drawing a string with a font, anchored at the transform's position in viewport
// units: at the font's pixel size (pixel correct) or scaled by the transform. Laid out at every
// draw and every screen-rectangle query.
class GUIText : public GUIElement
{
    REGISTER_DERIVED_CLASS(GUIText, GUIElement)
    DECLARE_OBJECT_SERIALIZE(GUIText)

public:
    GUIText(MemLabelId label, ObjectCreationMode mode);

    void Reset() override;
    void RenderGUIElement(const Rectf& cameraRect) override;
    Rectf GetScreenRect(const Rectf& cameraRect) override;

    // Either may be null when not even the built-in font is there.
    void GetEffectiveFontAndMaterial(Font*& font, Vorna::Material*& material);
    // The font field, else the built-in one.
    Font* GetFont();
    Vorna::Material* GetMaterial();
    void SetFont(Font* font);
    void SetMaterial(Vorna::Material* material);

    const std::string& GetText() const { return m_Text; }
    void SetText(const std::string& text) { m_Text = text; }

    SInt16 m_Alignment;
    SInt16 m_Anchor;
    float m_LineSpacing;
    float m_TabSize;
    bool m_PixelCorrect;
    Vector2f m_PixelOffset;
    int m_FontSize;
    int m_FontStyle;

    static void InitializeClass() {}
    static void CleanupClass() {}

private:
    void SetupTextLayout(TextMeshLayout& layout, Font* font);

    std::string m_Text;
    PPtr<Font> m_Font;
    PPtr<Vorna::Material> m_Material;
};

int RegisterClass_GUIText();
