using System.Collections.Generic;
using VornaEngine;

// Draws a blinking picture every frame and notes per frame whether it was shown.
public class BlinkOwner : MonoBehaviour
{
    public readonly BlinkCoroutine blink = new BlinkCoroutine();
    public readonly List<string> seen = new List<string>();

    void Update()
    {
        blink.Draw(this, new Rect(0, 0, 1, 1), null);
        seen.Add(blink.blinkVisible ? "x" : ".");
    }
}
