using System.Collections;
using VornaEngine;

// A blinking picture: shown 0.8 s and hidden 0.2 s per cycle, a new cycle started by the first
// draw after the last one ended.
public class BlinkCoroutine
{
    public const float ShownSeconds = 0.8f;
    public const float HiddenSeconds = 0.2f;

    public bool blinkRunning;
    public bool blinkVisible;

    public IEnumerator Run()
    {
        blinkRunning = true;
        blinkVisible = true;
        yield return new WaitForSeconds(ShownSeconds);
        blinkVisible = false;
        yield return new WaitForSeconds(HiddenSeconds);
        blinkRunning = false;
    }

    // The owner's draw, in its GUI pass.
    public void Draw(MonoBehaviour owner, Rect r, Texture t)
    {
        if (!blinkRunning)
            owner.StartCoroutine(Run());
        if (blinkVisible && t != null)
            GUI.DrawTexture(r, t);
    }
}
