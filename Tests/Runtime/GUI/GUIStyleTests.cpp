/*
 * Checks how GUIStyle measures text, places text and images, picks a state and maps between cursor
 * indices and pixels, using a font with fixed metrics so that expected values can be worked out by
 * hand. The fixture installs that font as the global default before a test and destroys it
 * afterwards. Tests set fields on a local GUIStyle, pass strings through Text() and compare the
 * results exactly. The default font and the enabled flag are global state, so a test that changes
 * either relies on the fixture to set it again.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/GUI/GUIStyle.h"
#include "Runtime/GUI/Private/TextMeshGenerator2.h"
#include "Runtime/GUI/TextUtil.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Filters/Misc/FontTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
// Glyphs 10 px wide, spaces 5 px, lines 15.6 px.
class GUIStyleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The font test classes are initialized before the font is made from them.
        InitializeFontTestClasses();
        m_Font = MakeRectangleFont(10.0f, 5.0f, 15.6f);
        GUIStyleGlobals::SetDefaultFont(m_Font);
        GUIStyleGlobals::SetEnabled(true);
    }
    void TearDown() override
    {
        // Flushing comes first, while the font used for the layouts still exists.
        TextMeshGenerator2::Flush();
        // Going through m_Font rather than the global default also covers the test that sets the
        // default to null.
        DestroySingleObject(m_Font);
        GUIStyleGlobals::SetEnabled(true);
    }

    UTF16String Text(const std::u16string& text)
    {
        // A list keeps its elements in place as it grows, so pointers handed out for earlier texts
        // stay valid. A vector could move short strings, whose characters may sit inside the
        // string object.
        m_Texts.push_back(text);
        return UTF16String(reinterpret_cast<const UInt16*>(m_Texts.back().data()), (int)m_Texts.back().size());
    }

    static Texture2D* NewTexture(int width, int height)
    {
        // The caller owns the texture; tests hold it in a ScopedObject.
        Texture2D* texture = static_cast<Texture2D*>(Object::CreateObjectByClassID(Texture2D::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
        texture->InitTexture(width, height, kTexFormatAlpha8, 0, 1);
        return texture;
    }

    Font* m_Font = nullptr;
    std::list<std::u16string> m_Texts;
};
} // namespace

TEST_F(GUIStyleTest, LineHeightIsTheCurrentFontsSpacing)
{
    GUIStyle style;
    EXPECT_FLOAT_EQ(15.6f, style.GetLineHeight());
    GUIStyleGlobals::SetDefaultFont(nullptr);
    LogRecorder log;
    EXPECT_EQ(0.0f, style.GetLineHeight());
    EXPECT_EQ(1u, log.Count("Couldn't load default font or font material!"));
}

TEST_F(GUIStyleTest, SizesAddPaddingAndEmptyTextIsOneLine)
{
    GUIStyle style;
    style.padding = RectOffset{ 2, 3, 4, 5 };
    // Width is the padding alone, 2 + 3 = 5. Height is the unrounded 15.6 line plus 4 + 5.
    EXPECT_EQ(Vector2f(5, 15.6f + 9), style.CalcSize(Text(u""), nullptr));
    // Lines of the text layout are whole pixels.
    EXPECT_EQ(Vector2f(25, 16 + 9), style.CalcSize(Text(u"AB"), nullptr));
    // Fixed sizes replace the total, padding included: 40 rather than 40 + 5.
    style.fixedWidth = 40;
    EXPECT_EQ(Vector2f(40, 25), style.CalcSize(Text(u"AB"), nullptr));
    style.fixedHeight = 7;
    EXPECT_EQ(Vector2f(40, 7), style.CalcSize(Text(u"AB"), nullptr));
}

TEST_F(GUIStyleTest, AWrappedLongTextHasAMinimumOfThirtyTwoPlusPadding)
{
    GUIStyle style;
    style.padding = RectOffset{ 3, 4, 0, 0 };
    style.wordWrap = true;
    float minWidth = 0, maxWidth = 0;
    style.CalcMinMaxWidth(Text(u"AAAA AAAA AAAA"), nullptr, minWidth, maxWidth);
    // The minimum is 32 + 3 + 4 = 39. The maximum is the unwrapped line: 12 glyphs and 2 spaces
    // give 130, plus 7.
    EXPECT_EQ(39.0f, minWidth);
    EXPECT_EQ(137.0f, maxWidth);
    style.wordWrap = false;
    style.CalcMinMaxWidth(Text(u"AAAA AAAA AAAA"), nullptr, minWidth, maxWidth);
    EXPECT_EQ(137.0f, minWidth);
}

TEST_F(GUIStyleTest, WrappedHeightFollowsTheWidthLessPadding)
{
    GUIStyle style;
    style.padding = RectOffset{ 3, 4, 1, 2 };
    style.wordWrap = true;
    // Taking 7 of padding from 47 leaves 40, exactly one four-glyph word, hence three lines of 16
    // plus 1 + 2.
    EXPECT_EQ(3 * 16.0f + 3, style.CalcHeight(Text(u"AAAA AAAA AAAA"), nullptr, 40 + 7));
    EXPECT_EQ(16.0f + 3, style.CalcHeight(Text(u"AAAA AAAA AAAA"), nullptr, 200));
}

TEST_F(GUIStyleTest, MiddleCentreContentLandsOnRoundedPixels)
{
    GUIStyle style;
    style.alignment = 4;
    style.imagePosition = GUIStyle::kTextOnly;
    Rectf imageRect, textRect;
    Vector2f size;
    style.CalcContentPlacement(Rectf(0, 0, 51, 30), Text(u"AB"), nullptr, imageRect, textRect, size);
    EXPECT_EQ(Vector2f(20, 16), size);
    // Centring gives x = (51 - 20) / 2 = 15.5, which rounds to 16, and y = (30 - 16) / 2 = 7.
    EXPECT_EQ(Rectf(16, 7, 20, 16), textRect);
}

TEST_F(GUIStyleTest, ImagesShrinkKeepingTheirAspectAndTextStartsOnePixelAfter)
{
    ScopedObject<Texture2D> image(NewTexture(40, 20));
    GUIStyle style;
    Rectf imageRect, textRect;
    Vector2f size;
    style.CalcContentPlacement(Rectf(0, 0, 40, 100), Text(u"AB"), image.get(), imageRect, textRect, size);
    // The text needs 20 of the 40 pixels, so the image halves to 20 x 10. It sits 3 down, centred
    // against the 16-pixel line.
    EXPECT_EQ(Rectf(0, 3, 20, 10), imageRect);
    EXPECT_EQ(21.0f, textRect.x);
    style.CalcContentPlacement(Rectf(0, 0, 400, 100), Text(u""), image.get(), imageRect, textRect, size);
    EXPECT_EQ(Rectf(0, 0, 40, 20), imageRect);
    EXPECT_EQ(0.0f, textRect.width);
}

TEST_F(GUIStyleTest, StatesWithoutBackgroundFallBackToNormal)
{
    ScopedObject<Texture2D> normal(NewTexture(4, 4));
    ScopedObject<Texture2D> active(NewTexture(4, 4));
    ScopedObject<Texture2D> onNormal(NewTexture(4, 4));
    GUIStyle style;
    style.states[0].background = normal->GetInstanceID();
    style.states[2].background = active->GetInstanceID();
    EXPECT_EQ(&style.states[0], &style.ChooseState(true, false, false, false));
    EXPECT_EQ(&style.states[2], &style.ChooseState(true, true, false, false));
    // The second flag has no effect without the first.
    EXPECT_EQ(&style.states[0], &style.ChooseState(false, true, false, false));
    // With the third flag set, the background in state 2 is passed over; the choice falls to state
    // 0 until state 4 or 6 has one.
    EXPECT_EQ(&style.states[0], &style.ChooseState(true, true, true, false));
    style.states[4].background = onNormal->GetInstanceID();
    EXPECT_EQ(&style.states[4], &style.ChooseState(true, true, true, false));
    style.states[6].background = active->GetInstanceID();
    EXPECT_EQ(&style.states[6], &style.ChooseState(true, true, true, false));
    GUIStyleGlobals::SetEnabled(false);
    // Disabling ignores the first two flags, but the third still selects state 4 over state 0.
    EXPECT_EQ(&style.states[0], &style.ChooseState(true, true, false, false));
    EXPECT_EQ(&style.states[4], &style.ChooseState(true, true, true, false));
}

TEST_F(GUIStyleTest, DrawRoundsEdgesAndTheSelectionDrawRoundsEachValue)
{
    // The far edge is 0.4 + 10.4 = 10.8, rounded to 11, so the width grows to 11. Rounding the
    // width by itself gives 10.
    EXPECT_EQ(Rectf(0, 0, 11, 11), SnapRectEdges(Rectf(0.4f, 0.4f, 10.4f, 10.4f)));
    EXPECT_EQ(Rectf(0, 0, 10, 10), SnapRectValues(Rectf(0.4f, 0.4f, 10.4f, 10.4f)));
}

TEST_F(GUIStyleTest, CursorPositionsAddBothOffsets)
{
    GUIStyle style;
    style.padding = RectOffset{ 2, 0, 3, 0 };
    style.contentOffset = Vector2f(1, 1);
    style.clipOffset = Vector2f(-5, 0);
    EXPECT_EQ(Vector2f(100 + 2 + 20 + 1 - 5, 50 + 3 + 1), style.GetCursorPixelPosition(Rectf(100, 50, 200, 40), Text(u"ABC"), nullptr, 2));
    // Removing the offsets leaves x = 21, nearest the boundary after two glyphs at 20.
    EXPECT_EQ(2, style.GetCursorStringIndex(Rectf(100, 50, 200, 40), Text(u"ABC"), nullptr, Vector2f(100 + 2 + 21 + 1 - 5, 60)));
    style.imagePosition = GUIStyle::kImageOnly;
    style.wordWrap = true;
    EXPECT_EQ(Vector2f(0, 0), style.GetCursorPixelPosition(Rectf(0, 0, 200, 40), Text(u"ABC"), nullptr, 2));
}
