using VornaEngine;
using VornaTest;

// What a button shows through its texture element: images and the halved colours.
[TestFixture]
public class GuiButtonLookTests
{
    static GuiButton Make(out GUITexture element, out Texture2D normal, out Texture2D pressed, out Texture2D disabled)
    {
        GameObject go = new GameObject("Look Button");
        element = go.AddComponent<GUITexture>();
        GuiButton b = go.AddComponent<GuiButton>();
        b.guiTexture = element;
        normal = new Texture2D(4, 4);
        pressed = new Texture2D(8, 4);
        disabled = new Texture2D(2, 2);
        b.normalTexture = normal;
        b.pressedTexture = pressed;
        b.disabledTexture = disabled;
        return b;
    }

    static void AreEqual(Color expected, Color actual, string what)
    {
        Assert.IsTrue(expected == actual, what + ": " + actual);
    }

    [Test]
    public void EnablingShowsTheImageAndHalfTheColourAlphaIncluded()
    {
        GUITexture element;
        Texture2D normal, pressed, disabled;
        GuiButton b = Make(out element, out normal, out pressed, out disabled);
        b.SetEnabled(true);
        Assert.IsTrue(element.texture == normal, "the up image");
        AreEqual(new Color(0.5f, 0.5f, 0.5f, 0.5f), element.color, "white halved");
        b.SetEnabled(false);
        Assert.IsFalse(b.enabled);
        Assert.IsTrue(element.texture == disabled, "the disabled image");
        AreEqual(new Color(0.25f, 0.25f, 0.25f, 0.5f), element.color, "grey halved");
        b.SetNormalColor(new Color(1, 0, 0, 1));
        AreEqual(new Color(0.25f, 0.25f, 0.25f, 0.5f), element.color, "a disabled button keeps its colour");
        b.SetDisabledColor(new Color(0, 0, 1, 0.5f));
        AreEqual(new Color(0, 0, 0.5f, 0.25f), element.color, "the new disabled colour");
        b.SetEnabled(true);
        AreEqual(new Color(0.5f, 0, 0, 0.5f), element.color, "the new normal colour");
        Object.Destroy(b.gameObject);
    }

    [Test]
    public void SelectingAnIdleButtonSwapsItsImagesAndPressingSwapsThemBack()
    {
        GUITexture element;
        Texture2D normal, pressed, disabled;
        GuiButton b = Make(out element, out normal, out pressed, out disabled);
        b.SetEnabled(true);
        b.SetSelected(true);
        Assert.IsTrue(element.texture == pressed, "selected and up");
        b.isDown = true;
        b.SetPressedTexture(new Texture2D(1, 1));
        Assert.IsTrue(element.texture == pressed, "the down image of a selected button is the up one");
        Texture2D other = new Texture2D(3, 3);
        b.SetNormalTexture(other);
        Assert.IsTrue(element.texture == other, "selected and down shows the up image");
        b.SetEnabled(false);
        Assert.IsFalse(b.IsDown(), "disabling lets the button go");
        b.SetSelected(false);
        Assert.IsTrue(element.texture == other, "selection changes the image even while disabled");
        Object.Destroy(b.gameObject);
    }

    [Test]
    public void FittingToTheTextureSizesTheObjectAndItsArea()
    {
        GUITexture element;
        Texture2D normal, pressed, disabled;
        GuiButton b = Make(out element, out normal, out pressed, out disabled);
        b.transform.localScale = new Vector3(1, 1, 3);
        b.FitToTexture();
        Assert.IsTrue(b.transform.localScale == new Vector3(4, 4, 3), "scale " + b.transform.localScale);
        Assert.IsTrue(b.hitRect == GuiButton.DesignRectFromTransform(b.transform, b.anchor), "the area follows");
        Object.Destroy(b.gameObject);
    }
}
