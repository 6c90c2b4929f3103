using System;
using VornaEngine;
using VornaTest;

// Immediate drawing into a render texture, read back with ReadPixels.
[TestFixture]
public class ReadBackDrawingTests
{
    const int Side = 32;
    const string TextureTimesColour =
        "Shader \"Test/Texture Times Colour\" {\n\tProperties {\n\t\t_MainTex (\"Texture\", 2D) = \"white\" {}\n\t}\n\tSubShader {\n" +
        "\t\tLighting Off\n\t\tCull Off\n\t\tZWrite Off\n\t\tZTest Always\n\t\tFog { Mode Off }\n" +
        "\t\tBindChannels {\n\t\t\tBind \"vertex\", vertex\n\t\t\tBind \"color\", color\n\t\t\tBind \"texcoord\", texcoord\n\t\t}\n" +
        "\t\tPass {\n\t\t\tSetTexture [_MainTex] { combine texture * primary }\n\t\t}\n\t}\n}\n";

    // Draws into a cleared black render texture of 32-bit colour and reads it back.
    static Texture2D DrawAndRead(Action draw)
    {
        RenderTexture rt = new RenderTexture(Side, Side, 0, 0);
        RenderTexture previous = RenderTexture.active;
        RenderTexture.active = rt;
        GL.Clear(true, true, new Color(0, 0, 0, 1));
        GL.PushMatrix();
        draw();
        GL.PopMatrix();
        Texture2D copy = new Texture2D(Side, Side, 5, false, false);
        copy.ReadPixels(new Rect(0, 0, Side, Side), 0, 0, false);
        RenderTexture.active = previous;
        VornaEngine.Object.DestroyImmediate(rt);
        return copy;
    }

    static void AssertNear(Color32 expected, Color32 actual, string what)
    {
        bool near = Math.Abs(expected.r - actual.r) <= 1 && Math.Abs(expected.g - actual.g) <= 1 && Math.Abs(expected.b - actual.b) <= 1;
        Assert.IsTrue(near, what + ": " + actual.r + ", " + actual.g + ", " + actual.b + " is not " + expected.r + ", " + expected.g + ", " + expected.b);
    }

    static Color32 At(Texture2D texture, int x, int y)
    {
        return texture.GetPixels32()[y * texture.width + x];
    }

    [Test]
    public void ATintedTextureIsDrawnInTheVertexColour()
    {
        Texture2D white = new Texture2D(4, 4, 5, false);
        Color[] pixels = new Color[16];
        for (int i = 0; i < pixels.Length; i++)
            pixels[i] = new Color(1, 1, 1, 1);
        white.SetPixels(pixels);
        white.Apply();
        Material material = new Material(TextureTimesColour);
        Texture2D read = DrawAndRead(() =>
        {
            GL.LoadPixelMatrix(0, Side, Side, 0);
            Graphics.DrawTexture(new Rect(0, 0, Side, Side), white, new Rect(0, 0, 1, 1), 0, 0, 0, 0, new Color(1, 0.5f, 0.999f, 1), material);
        });
        // The tint becomes 8-bit by x 255 and truncation: 127.5 -> 127, 254.745 -> 254.
        AssertNear(new Color32(255, 127, 254, 255), At(read, Side / 2, Side / 2), "centre");
        AssertNear(new Color32(255, 127, 254, 255), At(read, 1, Side - 2), "corner");
        VornaEngine.Object.DestroyImmediate(read);
        VornaEngine.Object.DestroyImmediate(material);
        VornaEngine.Object.DestroyImmediate(white);
    }

    // Two submeshes: the left half of the view (red) and the right half (green).
    static Mesh TwoHalves()
    {
        Mesh mesh = new Mesh();
        mesh.vertices = new[] {
            new Vector3(0, 0, 0), new Vector3(0, 1, 0), new Vector3(0.5f, 1, 0), new Vector3(0.5f, 0, 0),
            new Vector3(0.5f, 0, 0), new Vector3(0.5f, 1, 0), new Vector3(1, 1, 0), new Vector3(1, 0, 0),
        };
        Color red = new Color(1, 0, 0, 1), green = new Color(0, 1, 0, 1);
        mesh.colors = new[] { red, red, red, red, green, green, green, green };
        mesh.subMeshCount = 2;
        mesh.SetTriangles(new[] { 0, 1, 2, 0, 2, 3 }, 0);
        mesh.SetTriangles(new[] { 4, 5, 6, 4, 6, 7 }, 1);
        return mesh;
    }

    [Test]
    public void DrawingAMeshNowDrawsEverySubmeshOrTheOneAsked()
    {
        Mesh mesh = TwoHalves();
        Material material = RenderingAssets.Find().onePass;
        Color32 red = new Color32(255, 0, 0, 255), green = new Color32(0, 255, 0, 255), black = new Color32(0, 0, 0, 255);
        Texture2D both = DrawAndRead(() =>
        {
            GL.LoadOrtho();
            Assert.IsTrue(material.SetPass(0));
            Graphics.DrawMeshNow(mesh, Matrix4x4.identity);
        });
        AssertNear(red, At(both, Side / 4, Side / 2), "left half, submesh 0");
        AssertNear(green, At(both, 3 * Side / 4, Side / 2), "right half, submesh 1");

        Texture2D second = DrawAndRead(() =>
        {
            GL.LoadOrtho();
            Assert.IsTrue(material.SetPass(0));
            Graphics.DrawMeshNow(mesh, Matrix4x4.identity, 1);
        });
        AssertNear(black, At(second, Side / 4, Side / 2), "submesh 0 is not drawn");
        AssertNear(green, At(second, 3 * Side / 4, Side / 2), "submesh 1 alone");
        VornaEngine.Object.DestroyImmediate(both);
        VornaEngine.Object.DestroyImmediate(second);
        VornaEngine.Object.DestroyImmediate(mesh);
    }
}
