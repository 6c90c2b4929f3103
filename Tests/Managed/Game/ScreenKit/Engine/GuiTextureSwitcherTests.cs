using VornaEngine;
using VornaTest;

[TestFixture]
public class GuiTextureSwitcherTests
{
    [Test]
    public void TheTextureAndItsSizeAreSetAndTheDepthKept()
    {
        GameObject go = new GameObject("Switched Picture");
        try
        {
            GUITexture picture = go.AddComponent<GUITexture>();
            GuiTextureSwitcher switcher = go.AddComponent<GuiTextureSwitcher>();
            go.transform.localScale = new Vector3(1f, 1f, 3f);
            Texture2D texture = new Texture2D(4, 4);
            switcher.SetTexture(texture, 128f, 64f);
            Assert.IsTrue(picture.texture == texture);
            Assert.AreEqual(new Vector3(128f, 64f, 3f), go.transform.localScale);
            switcher.PlayClip(true);
            Object.DestroyImmediate(texture);
        }
        finally
        {
            Object.DestroyImmediate(go);
        }
    }
}
