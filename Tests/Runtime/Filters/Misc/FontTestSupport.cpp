/*
 * Registers the classes that font tests need and builds a ready-made rectangle font for printable
 * ASCII. InitializeFontTestClasses must run before MakeRectangleFont, which creates its font by
 * class ID.
 */
#include "Tests/Runtime/Filters/Misc/FontTestSupport.h"

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Graphics/CubemapTexture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Graphics/Texture3D.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"

void RegisterFontTestClasses()
{
    RegisterClass_Texture();
    RegisterClass_Texture2D();
    RegisterClass_Cubemap();
    RegisterClass_Texture3D();
    RegisterClass_Mesh();
    RegisterClass_Font();
}

void InitializeFontTestClasses()
{
    InitializeTestClassRegistry(&RegisterFontTestClasses);
}

Font* MakeRectangleFont(float glyphWidth, float spaceWidth, float lineSpacing)
{
    Font* font = static_cast<Font*>(Object::CreateObjectByClassID(Font::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    font->Reset();
    font->SetGridFont(false);
    font->SetLineSpacing(lineSpacing);
    for (int c = 32; c < 127; c++)
    {
        CharacterInfo info;
        info.index = c;
        info.uv = Rectf(c / 256.0f, 0.0f, 1.0f / 256.0f, 1.0f);
        // The space has an empty box but still an advance. The height is negative because glyph
        // boxes extend downwards from their y.
        info.vert = c == 32 ? Rectf() : Rectf(0.0f, 0.0f, glyphWidth, -lineSpacing);
        info.width = c == 32 ? spaceWidth : glyphWidth;
        font->GetCharacterRects().push_back(info);
    }
    // Comes last, so that the font awakes with its records and settings in place.
    font->AwakeAfterLoad(kDidLoadFromDisk);
    return font;
}
