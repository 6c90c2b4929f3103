using System;
using System.Collections.Generic;
using System.Reflection;
using VornaEngine;
using VornaTest;

// Styles, skins, fonts and text meshes in the running engine; the level holds the font "Sans"
// (rectangle characters 'A' and 'B', lines of 15.6).
[TestFixture]
public class GUIStyleTests
{
    static Font LevelFont()
    {
        foreach (Font font in VornaEngine.Object.FindObjectsOfType(typeof(Font)))
        {
            if (font.name == "Sans")
                return font;
        }
        return null;
    }

    [Test]
    public void LineHeightRoundsTheFontsSpacing()
    {
        Font font = LevelFont();
        Assert.IsNotNull(font);
        GUIStyle style = new GUIStyle();
        style.font = font;
        Assert.AreEqual(16f, style.lineHeight);
        style.padding = new RectOffset(1, 2, 3, 4);
        Assert.AreEqual(new Vector2(3f + 17f, 7f + 16f), style.CalcSize(new GUIContent("AB")));
    }

    [Test]
    public void FontsAnswerForTheirCharactersAndNames()
    {
        Font font = LevelFont();
        Assert.IsTrue(font.HasCharacter('A'));
        Assert.IsFalse(font.HasCharacter('\u3042'));
        Assert.AreEqual(0, font.fontNames.Length);
        font.fontNames = new string[] { "Other" };
        Assert.AreEqual(0, font.fontNames.Length);
    }

    [Test]
    public void ATextMeshKeepsItsSettingsAndNeverReadsANullFont()
    {
        GameObject go = new GameObject("Text");
        TextMesh text = (TextMesh)go.AddComponent(typeof(TextMesh));
        text.font = LevelFont();
        text.text = "AB\nA";
        text.anchor = TextAnchor.MiddleCenter;
        text.characterSize = 2f;
        Assert.AreEqual("AB\nA", text.text);
        Assert.AreEqual(TextAnchor.MiddleCenter, text.anchor);
        Assert.AreEqual(2f, text.characterSize);
        Assert.IsTrue(text.font == LevelFont());
        VornaEngine.Object.DestroyImmediate(go);
        Assert.Throws<NullReferenceException>(() => { string s = text.text; });
    }

    [Test]
    public void ASkinFindsItsStylesByLoweredNameAndWarnsForOthers()
    {
        GUISkin skin = (GUISkin)ScriptableObject.CreateInstance(typeof(GUISkin));
        GUIStyle custom = new GUIStyle();
        custom.name = "MyStyle";
        skin.customStyles = new GUIStyle[] { custom, null };
        Assert.IsTrue(skin.FindStyle("mystyle") == custom);
        Assert.IsTrue(skin.FindStyle("MYSTYLE") == custom);
        Assert.AreEqual("MyStyle", custom.name);
        Assert.IsTrue(skin.FindStyle("button") == skin.button);
        Assert.AreEqual("button", skin.button.name);
        Assert.IsNull(skin.FindStyle("nope"));
        GUIStyle error = skin.GetStyle("nope");
        Assert.AreEqual(Color.red, error.normal.textColor);
        Assert.IsTrue(error.stretchHeight);
        int styles = 0;
        foreach (GUIStyle style in skin)
            styles++;
        Assert.AreEqual(21, styles);
        VornaEngine.Object.DestroyImmediate(skin);
    }
}

// The built-in game skin and font of the default resources.
[TestFixture]
public class BuiltinSkinTests
{
    static GUISkin LoadSkin(int index)
    {
        MethodInfo load = typeof(GUIUtility).GetMethod("Internal_LoadSkin", BindingFlags.NonPublic | BindingFlags.Static);
        return (GUISkin)load.Invoke(null, new object[] { index });
    }

    [Test]
    public void TheGameSkinLoadsWithItsStylesFontAndPictures()
    {
        GUISkin skin = LoadSkin(0);
        Assert.IsNotNull(skin);
        Assert.IsTrue(ReferenceEquals(skin, LoadSkin(0)));
        Assert.IsNull(LoadSkin(1));
        Assert.IsNull(LoadSkin(3));
        Assert.IsNull(LoadSkin(-1));
        Assert.AreEqual("button", skin.button.name);
        Assert.IsTrue(skin.button.normal.background != null);
        Assert.AreEqual("button", skin.button.normal.background.name);
        Assert.AreEqual(TextAnchor.MiddleCenter, skin.button.alignment);
        Assert.AreEqual(6, skin.button.padding.left);
        Assert.IsTrue(skin.FindStyle("toggle") == skin.toggle);
        Assert.IsTrue(skin.label.wordWrap);
        Assert.AreEqual(2f, skin.settings.cursorFlashSpeed);

        Font font = skin.font;
        Assert.IsTrue(font != null);
        Assert.AreEqual("Arial", font.name);
        Assert.IsTrue(font.HasCharacter('A'));
        Assert.IsFalse(font.HasCharacter('\u3042'));
        Assert.AreEqual(0, font.fontNames.Length);
        Assert.IsTrue(font.material != null);

        // The skin's own font measures its styles: a line of the face at 16 pixels.
        GUIStyle label = new GUIStyle(skin.label);
        Assert.AreEqual(19f, label.lineHeight);
        Vector2 size = label.CalcSize(new GUIContent("AV"));
        Assert.IsTrue(size.x > 16f && size.x < 26f, size.x.ToString());
        Assert.AreEqual(19f + 6f, size.y);
    }

    static Material GUIMaterial(string name)
    {
        return (Material)typeof(GUI).GetProperty(name, BindingFlags.NonPublic | BindingFlags.Static).GetValue(null, null);
    }

    [Test]
    public void TheGUIMaterialsAreMadeOnceOverTheBuiltinShaders()
    {
        Material blend = GUIMaterial("blendMaterial");
        Material blit = GUIMaterial("blitMaterial");
        Assert.IsTrue(blend != null);
        Assert.IsTrue(blit != null);
        Assert.IsTrue(ReferenceEquals(blend, GUIMaterial("blendMaterial")));
        Assert.IsFalse(ReferenceEquals(blend, blit));
    }

    // The skin's styles draw their pictures and text through the engine in every form.
    [Test]
    public void TheSkinsStylesDrawInEveryForm()
    {
        GUISkin skin = LoadSkin(0);
        GUIStyle button = skin.button;
        button.Draw(new Rect(0, 0, 80, 24), "Hello", true, true, false, true);
        button.Draw(new Rect(0, 0, 80, 24), skin.button.normal.background, false, false, true, false);
        button.Draw(new Rect(0, 0, 80, 24), false, false, false, false);
        button.Draw(new Rect(0, 0, 80, 24), new GUIContent("Hello"), 7);
        skin.textField.DrawWithTextSelection(new Rect(0, 0, 80, 24), new GUIContent("Hello"), 0, 1, 4);
        skin.textArea.DrawCursor(new Rect(0, 0, 80, 24), new GUIContent("Hello"), 0, 5);
    }

    [Test]
    public void ATextMeshWithoutAFontGetsTheBuiltinOne()
    {
        GameObject go = new GameObject("Text");
        TextMesh text = (TextMesh)go.AddComponent(typeof(TextMesh));
        Assert.IsTrue(text.font != null);
        Assert.AreEqual("Arial", text.font.name);
        VornaEngine.Object.DestroyImmediate(go);
    }
}
