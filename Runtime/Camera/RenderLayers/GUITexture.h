#pragma once

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Camera/RenderLayers/GUIElement.h"
#include "Runtime/Math/Color.h"

class Texture;
namespace Lumaform { class PropertySheet; }

// A GUI element drawing a texture as a screen rectangle: centre and size from the transform in
// viewport units plus a pixel inset, optionally a nine-slice with fixed pixel borders.
class GUITexture : public GUIElement
{
    REGISTER_DERIVED_CLASS(GUITexture, GUIElement)
    DECLARE_OBJECT_SERIALIZE(GUITexture)

public:
    GUITexture(MemLabelId label, ObjectCreationMode mode);
    ~GUITexture() override;

    void Reset() override;
    void AwakeAfterLoad(int awakeMode) override;
    void RenderGUIElement(const Rectf& cameraRect) override;
    Rectf GetScreenRect(const Rectf& cameraRect) override;

    void SetColor(const ColorRGBAf& color);
    const ColorRGBAf& GetColor() const { return m_Color; }
    void SetTexture(Texture* texture);
    Texture* GetTexture() const;
    Rectf& GetPixelInset() { return m_PixelInset; }
    void SetPixelInset(const Rectf& inset) { m_PixelInset = inset; }
    const Lumaform::PropertySheet* GetPropertySheet() const { return m_Sheet; }

    static void InitializeClass() {}
    static void CleanupClass();

private:
    void UpdateTextureProperties();

    int m_LeftBorder, m_RightBorder, m_TopBorder, m_BottomBorder;
    PPtr<Texture> m_Texture;
    ColorRGBAf m_Color;
    Rectf m_PixelInset;
    Lumaform::PropertySheet* m_Sheet;
    int m_CachedWidth, m_CachedHeight, m_CachedMipSkip;
};

int RegisterClass_GUITexture();
