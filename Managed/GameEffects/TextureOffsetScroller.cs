using VornaEngine;

// Scrolls the texture offset of the object's material.
public class TextureOffsetScroller : MonoBehaviour
{
    public float speedU = 0.1f;
    public float speedV;

    public const string TextureProperty = "_MainTex";

    public void Start()
    {
        Camera cam = Camera.main;
        if (renderer == null || cam == null)
            return;
        Material m = renderer.material;
        if (m != null && m.shader != null && m.shader.isSupported)
            cam.depthTextureMode = cam.depthTextureMode | DepthTextureMode.Depth;
    }

    public void Update()
    {
        if (renderer == null)
            return;
        renderer.material.SetTextureOffset(TextureProperty, OffsetAt(Time.timeSinceLevelLoad, speedU, speedV));
    }

    public static Vector2 OffsetAt(float time, float speedU, float speedV)
    {
        return new Vector2(Mathf.Repeat(time * speedU, 1.0f), Mathf.Repeat(time * speedV, 1.0f));
    }
}
