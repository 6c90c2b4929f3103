using System;
using VornaEngine;

// The level's assets the tests use: a one-pass material, two textures and a flare from the data tool.
public class RenderingAssets : MonoBehaviour
{
    public Material onePass;
    public Texture2D unreadable;
    public Texture2D readable;
    // Draws the procedural texture baked into the data: 2 x 2, red and green below, blue and white above.
    public Material baked;
    public Flare flare;

    public static RenderingAssets Find()
    {
        return GameObject.Find("Assets").GetComponent<RenderingAssets>();
    }
}

// Paints the whole view red after the camera rendered, one way for each value of VORNA_RED_QUAD:
// "1" draws a quad with GL, "render" draws a hidden renderer's quad with Renderer.Render after
// SetPass, "block" lets the camera draw a quad whose material is white and whose renderer's
// property block makes it red, "drawmesh" queues that quad with Graphics.DrawMesh every frame
// (layer 40, which draws on layer 0, the only one the camera sees; sub-mesh 3 of one, which draws
// sub-mesh 0) beside a green quad in front whose mesh is destroyed before the frame is drawn, and
// a hundred far-away draws; "projector" puts four green quads before an orthographic projector
// with a red material: the one inside its frustum turns red, the one outside it, the one on an
// ignored layer and the one whose shader ignores projectors stay green.
public class RedQuad : MonoBehaviour
{
    public Material material;
    public Material tinted;
    public Material ignoring;
    readonly string mode = Environment.GetEnvironmentVariable("VORNA_RED_QUAD");
    Renderer hidden;
    Mesh queued;
    Mesh small;
    MaterialPropertyBlock red;

    static Mesh Quad(float low, float high, Color colour)
    {
        Mesh mesh = new Mesh();
        mesh.vertices = new[] { new Vector3(low, low, 0), new Vector3(low, high, 0), new Vector3(high, high, 0), new Vector3(high, low, 0) };
        mesh.colors = new[] { colour, colour, colour, colour };
        mesh.triangles = new[] { 0, 1, 2, 0, 2, 3 };
        return mesh;
    }

    static Renderer QuadRenderer(string name, Mesh mesh, Material material)
    {
        GameObject quad = new GameObject(name);
        quad.AddComponent<MeshFilter>().sharedMesh = mesh;
        MeshRenderer renderer = quad.AddComponent<MeshRenderer>();
        renderer.sharedMaterial = material;
        return renderer;
    }

    void Start()
    {
        if (mode == "render")
        {
            hidden = QuadRenderer("Hidden Quad", Quad(0, 1, new Color(1, 0, 0, 1)), material);
            hidden.enabled = false;
        }
        else if (mode == "block")
        {
            // Large enough to cover the perspective view from ten units away.
            Renderer shown = QuadRenderer("Tinted Quad", Quad(-20, 20, new Color(1, 1, 1, 1)), tinted);
            MaterialPropertyBlock block = new MaterialPropertyBlock();
            block.AddColor("_Color", new Color(1, 0, 0, 1));
            shown.SetPropertyBlock(block);
        }
        else if (mode == "projector")
        {
            Material green = new Material(tinted);
            green.SetColor("_Color", new Color(0, 1, 0, 1));
            Material red = new Material(tinted);
            red.SetColor("_Color", new Color(1, 0, 0, 1));
            Mesh square = Quad(-0.5f, 0.5f, new Color(1, 1, 1, 1));
            QuadRenderer("Inside", square, green).transform.position = new Vector3(-0.8f, 0.8f, 0);
            QuadRenderer("Outside", square, green).transform.position = new Vector3(2.8f, 0.8f, 0);
            Renderer ignoredLayer = QuadRenderer("Ignored Layer", square, green);
            ignoredLayer.transform.position = new Vector3(-0.8f, -0.8f, 0);
            ignoredLayer.gameObject.layer = 8;
            QuadRenderer("Ignoring Shader", square, ignoring).transform.position = new Vector3(0.8f, -0.8f, 0);

            GameObject holder = new GameObject("Projector");
            holder.transform.position = new Vector3(0, 0, -5);
            Projector projector = holder.AddComponent<Projector>();
            projector.orthographic = true;
            projector.orthographicSize = 1.5f;
            projector.nearClipPlane = 0.1f;
            projector.farClipPlane = 20;
            projector.ignoreLayers = 1 << 8;
            projector.material = red;
        }
        else if (mode == "drawmesh")
        {
            GetComponent<Camera>().cullingMask = 1;
            queued = Quad(-20, 20, new Color(1, 1, 1, 1));
            small = Quad(0, 0.01f, new Color(0, 1, 0, 1));
            red = new MaterialPropertyBlock();
            red.AddColor("_Color", new Color(1, 0, 0, 1));
        }
    }

    void Update()
    {
        if (mode != "drawmesh")
            return;
        Graphics.DrawMesh(queued, Matrix4x4.identity, tinted, 40, null, 3, red);
        Mesh doomed = Quad(-20, 20, new Color(0, 1, 0, 1));
        Graphics.DrawMesh(doomed, new Vector3(0, 0, -5), Quaternion.identity, material, 0);
        VornaEngine.Object.DestroyImmediate(doomed);
        for (int i = 0; i < 100; i++)
            Graphics.DrawMesh(small, new Vector3(1000 + i, 0, 0), Quaternion.identity, material, 0);
    }

    void OnPostRender()
    {
        if (mode != "1" && mode != "render")
            return;
        GL.PushMatrix();
        GL.LoadOrtho();
        material.SetPass(0);
        if (mode == "render")
        {
            hidden.Render(0);
        }
        else
        {
            GL.Begin(7);
            GL.Color(new Color(1, 0, 0, 1));
            GL.Vertex3(0, 0, 0);
            GL.Vertex3(0, 1, 0);
            GL.Vertex3(1, 1, 0);
            GL.Vertex3(1, 0, 0);
            GL.End();
        }
        GL.PopMatrix();
    }
}
