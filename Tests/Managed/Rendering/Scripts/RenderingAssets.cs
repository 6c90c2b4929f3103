using System;
using VornaEngine;

// The level's assets the tests use: a one-pass material and two textures from the data tool.
public class RenderingAssets : MonoBehaviour
{
    public Material onePass;
    public Texture2D unreadable;
    public Texture2D readable;

    public static RenderingAssets Find()
    {
        return GameObject.Find("Assets").GetComponent<RenderingAssets>();
    }
}

// Draws a red quad over the whole view after the camera rendered, while VORNA_RED_QUAD is set.
public class RedQuad : MonoBehaviour
{
    public Material material;
    readonly bool draw = Environment.GetEnvironmentVariable("VORNA_RED_QUAD") == "1";

    void OnPostRender()
    {
        if (!draw)
            return;
        GL.PushMatrix();
        GL.LoadOrtho();
        material.SetPass(0);
        GL.Begin(7);
        GL.Color(new Color(1, 0, 0, 1));
        GL.Vertex3(0, 0, 0);
        GL.Vertex3(0, 1, 0);
        GL.Vertex3(1, 1, 0);
        GL.Vertex3(1, 0, 0);
        GL.End();
        GL.PopMatrix();
    }
}
