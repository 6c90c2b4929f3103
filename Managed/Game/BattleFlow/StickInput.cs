using VornaEngine;

// One frame of the input a virtual stick reads: fingers, the first mouse button and two axes.
public class StickInput
{
    public StickTouch[] touches = new StickTouch[0];
    public bool mouseHeld;
    public bool mouseDown;
    public bool mouseUp;
    public Vector2 mousePosition;
    public float axisX;
    public float axisY;
    public int screenHeight;

    public static StickInput FromPlayer(string horizontalAxis, string verticalAxis)
    {
        StickInput input = new StickInput();
        Touch[] all = Input.touches;
        input.touches = new StickTouch[all.Length];
        for (int i = 0; i < all.Length; i++)
            input.touches[i] = new StickTouch(all[i].fingerId, all[i].position, all[i].phase);
        input.mouseHeld = Input.GetMouseButton(0);
        input.mouseDown = Input.GetMouseButtonDown(0);
        input.mouseUp = Input.GetMouseButtonUp(0);
        Vector3 mouse = Input.mousePosition;
        input.mousePosition = new Vector2(mouse.x, mouse.y);
        input.axisX = string.IsNullOrEmpty(horizontalAxis) ? 0 : InputMap.GetAxis(horizontalAxis);
        input.axisY = string.IsNullOrEmpty(verticalAxis) ? 0 : InputMap.GetAxis(verticalAxis);
        input.screenHeight = Screen.height;
        return input;
    }
}
