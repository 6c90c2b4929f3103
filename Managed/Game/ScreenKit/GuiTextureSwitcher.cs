using VornaEngine;

// Sets the picture and size of its GUI texture object and plays one of its two clips.
public class GuiTextureSwitcher : MonoBehaviour
{
    public const string FirstClip = "show";
    public const string SecondClip = "hide";

    public void SetTexture(Texture texture, float width, float height)
    {
        GUITexture picture = GetComponent<GUITexture>();
        if (picture != null)
            picture.texture = texture;
        Vector3 scale = transform.localScale;
        transform.localScale = new Vector3(width, height, scale.z);
    }

    public void PlayClip(bool first)
    {
        Animation clips = GetComponent<Animation>();
        if (clips == null)
            return;
        if (clips.isPlaying)
            clips.Stop();
        clips.Play(first ? FirstClip : SecondClip);
    }
}
