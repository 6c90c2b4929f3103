#pragma once

#include "Runtime/Math/Color.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Utilities/BaseTypes.h"

class Font;
class Texture;
namespace Vorna { class Material; }
class TextMeshGenerator2;
struct UTF16String;

// The look of one interaction state: a background texture (instance ID, 0 for none) and a text colour.
struct GUIStyleState
{
    SInt32 background = 0;
    ColorRGBAf textColor = ColorRGBAf(0.0f, 0.0f, 0.0f, 1.0f);
};

struct RectOffset
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    Rectf Remove(const Rectf& r) const { return Rectf(r.x + left, r.y + top, r.width - left - right, r.height - top - bottom); }
};

// The native record of a managed GUI style, filled by its apply; all measuring is done from it.
// The field order is the one the managed style's apply writes.
struct GUIStyle
{
    enum { kStateCount = 8 };
    // Image placements.
    enum { kImageLeft = 0, kImageAbove = 1, kImageOnly = 2, kTextOnly = 3 };

    GUIStyleState states[kStateCount];
    RectOffset border;
    RectOffset margin;
    RectOffset padding;
    RectOffset overflow;
    SInt32 font = 0;
    int alignment = 0;
    bool wordWrap = false;
    int clipping = 0;
    int imagePosition = 0;
    Vector2f contentOffset = Vector2f(0.0f, 0.0f);
    Vector2f clipOffset = Vector2f(0.0f, 0.0f);
    float fixedWidth = 0.0f;
    float fixedHeight = 0.0f;
    int fontSize = 0;
    int fontStyle = 0;

    // The style's font, else the default font, else the built-in one (logged when there is none).
    Font* GetCurrentFont() const;
    float GetLineHeight() const;
    // The style's text layout for the rectangle, or null (image only, no font).
    TextMeshGenerator2* GetGenerator(const Rectf& rect, const UTF16String& text, Texture* image) const;

    Vector2f CalcSize(const UTF16String& text, Texture* image) const;
    float CalcHeight(const UTF16String& text, Texture* image, float width) const;
    void CalcMinMaxWidth(const UTF16String& text, Texture* image, float& minWidth, float& maxWidth) const;
    Vector2f GetCursorPixelPosition(const Rectf& rect, const UTF16String& text, Texture* image, int index) const;
    int GetCursorStringIndex(const Rectf& rect, const UTF16String& text, Texture* image, const Vector2f& point) const;

    // The state drawn for the flags: a state counts only with a background that resolves.
    const GUIStyleState& ChooseState(bool hover, bool active, bool on, bool keyboardFocus) const;
    // Where image and text go in the rectangle, in content order; empty rectangles are not drawn.
    void CalcContentPlacement(const Rectf& rect, const UTF16String& text, Texture* image, Rectf& imageRect, Rectf& textRect, Vector2f& contentSize) const;

    // Background, then content, in the state the flags choose, through the current GUI clip.
    void Draw(const Rectf& rect, const UTF16String& text, Texture* image, bool hover, bool active, bool on, bool keyboardFocus) const;
    // As Draw, with the selection (or with composition the input-method underline and the cursor at
    // last) under the text when the style has keyboard focus.
    void DrawWithTextSelection(const Rectf& rect, const UTF16String& text, Texture* image, bool hover, bool active, bool on, bool keyboardFocus,
                               bool composition, int first, int last, const ColorRGBAf& cursorColor, const ColorRGBAf& selectionColor) const;
    void DrawCursor(const Rectf& rect, const UTF16String& text, Texture* image, int index, const ColorRGBAf& cursorColor) const;

private:
    void DrawBackground(const Rectf& rect, const GUIStyleState& state) const;
    void DrawContent(const Rectf& rect, const UTF16String& text, Texture* image, const GUIStyleState& state) const;
    void DrawCursorShape(const Rectf& rect, const UTF16String& text, Texture* image, int index, const ColorRGBAf& cursorColor) const;
    // The cursor when first equals last, else the selection, or with a state the composition underline in its text colour.
    void DrawSelectionShapes(const Rectf& rect, const UTF16String& text, Texture* image, int first, int last, const ColorRGBAf& cursorColor,
                             const ColorRGBAf& selectionColor, const GUIStyleState* compositionState) const;
};

// The fixed sizes in place of the rectangle's when set.
Rectf GetSizedRect(const GUIStyle& style, const Rectf& rect);
// The four edges each rounded to whole pixels (the draw rounds edges, the selection draw each value).
Rectf SnapRectEdges(const Rectf& rect);
Rectf SnapRectValues(const Rectf& rect);

// The GUI's drawing globals.
namespace GUIStyleGlobals
{
void SetColor(const ColorRGBAf& color);
void SetBackgroundColor(const ColorRGBAf& color);
void SetContentColor(const ColorRGBAf& color);
const ColorRGBAf& GetColor();
const ColorRGBAf& GetBackgroundColor();
const ColorRGBAf& GetContentColor();
void SetEnabled(bool enabled);
bool GetEnabled();
// Null makes the built-in font the default.
void SetDefaultFont(Font* font);
Font* GetDefaultFont();
// The GUI's materials over the built-in clip, clip-text and blit shaders, each made once (hide
// flags 13) together with the GUI clip texture; null without the shader.
Vorna::Material* GetClipMaterial();
Vorna::Material* GetTextMaterial();
Vorna::Material* GetBlitMaterial();
// Destroys the materials of DrawGUIPicture's own shaders; the next draw makes them again.
void ForgetPictureMaterials();
// Draws texture over rect (the source rectangle, nine-slice borders, colour) with material. With the
// clip or blit material, a picture the clip keeps whole is drawn without the clip texture: without
// blending where the texture and the colour are opaque, as a plain colour where the texture has
// one, and as a clear of the screen where that colour is opaque and the picture covers the screen;
// a nine-slice's centre that samples only clear texels is left out. Other materials draw as given.
void DrawGUIPicture(const Rectf& rect, Texture* texture, const Rectf& source, int left, int right, int top, int bottom, ColorRGBA32 color,
                    Vorna::Material* material);

// A text as a style draws it, in the GUI matrix's space (groups and scrolling undone): the box the
// style gives it (padding removed), the box the laid-out text takes, the part of that the clip
// keeps, its colour, and the font's size (its em in pixels) it is laid out at, 0 for a font of no
// size.
struct DrawnText
{
    const UTF16String* text;
    Rectf box;
    Rectf placed;
    Rectf kept;
    ColorRGBAf color;
    float size;
};
typedef void (*TextObserver)(const DrawnText& drawn);
// While set, told of each text a style draws (the test hooks' text record); null stops it.
void SetTextObserver(TextObserver observer);
} // namespace GUIStyleGlobals
