using System;
using VornaEngine;

// A touch button on a texture element: held by a finger, the mouse or a bound input button, with
// its hit area in design pixels placed relative to one of the nine screen anchors.
public class GuiButton : MonoBehaviour
{
    public const int DesignWidth = 960;
    public const int DesignHeight = 640;

    public const int NoHolder = -1;
    public const int MouseHolder = -2;
    public const int InputButtonHolder = -3;

    public Texture normalTexture;
    public Texture pressedTexture;
    public Texture disabledTexture;
    public new GUITexture guiTexture;
    public string inputButton;
    public event Action<GuiButton> StateChanged;
    public Color normalColor = new Color(1, 1, 1, 1);
    public Color disabledColor = new Color(0.5f, 0.5f, 0.5f, 1);
    public Rect hitRect;
    public int anchor;
    public int touchId = NoHolder;
    public bool isDown;
    public bool changed;
    public bool releasedInside;
    public float pressTime;
    public int heldFrames;
    public bool toggled;
    public bool selected;
    public bool inputLocked;

    // Whatever the owner keeps with the button.
    [NonSerialized]
    public new object tag;

    static Vector2 lastDesignScale = new Vector2(1, 1);

    void Start()
    {
        if (guiTexture == null)
            guiTexture = GetComponent<GUITexture>();
        isDown = false;
        changed = false;
        releasedInside = false;
        toggled = false;
        touchId = NoHolder;
        useGUILayout = false;
    }

    void OnEnable()
    {
        ResetInput();
    }

    void OnDisable()
    {
        ResetInput();
    }

    void ResetInput()
    {
        isDown = false;
        changed = false;
        releasedInside = false;
        touchId = NoHolder;
    }

    void Update()
    {
        UpdateInput();
    }

    public bool IsDown() { return isDown; }
    public bool WasPressed() { return changed && isDown; }
    public bool WasReleased() { return changed && !isDown; }

    public bool IsTap()
    {
        if (!changed || isDown || !releasedInside)
            return false;
        return Time.realtimeSinceStartup - pressTime <= 0.5f || heldFrames <= 4;
    }

    public bool IsSelected() { return selected; }
    public bool IsToggled() { return toggled; }
    public bool IsInputEnabled() { return !inputLocked; }
    public Texture GetNormalTexture() { return normalTexture; }
    public Texture GetPressedTexture() { return pressedTexture; }
    public Texture GetDisabledTexture() { return disabledTexture; }
    public Color GetNormalColor() { return normalColor; }
    public Color GetDisabledColor() { return disabledColor; }

    Texture ImageByRule()
    {
        return isDown != selected ? pressedTexture : normalTexture;
    }

    void ShowImage(Texture t)
    {
        if (guiTexture != null)
            guiTexture.texture = t;
    }

    void ShowColor(Color c)
    {
        if (guiTexture != null)
            guiTexture.color = c * 0.5f;
    }

    public void SetEnabled(bool on)
    {
        enabled = on;
        if (on)
        {
            ShowImage(ImageByRule());
            ShowColor(normalColor);
        }
        else
        {
            ShowImage(disabledTexture);
            ShowColor(disabledColor);
        }
    }

    public void SetSelected(bool value)
    {
        if (value == selected)
            return;
        selected = value;
        ShowImage(ImageByRule());
    }

    public void SetToggled(bool value) { toggled = value; }
    public void SetInputEnabled(bool on) { inputLocked = !on; }

    public void SetNormalTexture(Texture t)
    {
        normalTexture = t;
        if (enabled && isDown == selected)
            ShowImage(t);
    }

    public void SetPressedTexture(Texture t)
    {
        pressedTexture = t;
        if (enabled && isDown != selected)
            ShowImage(t);
    }

    public void SetDisabledTexture(Texture t)
    {
        disabledTexture = t;
        if (!enabled)
            ShowImage(t);
    }

    public void SetNormalColor(Color c)
    {
        normalColor = c;
        if (enabled)
            ShowColor(c);
    }

    public void SetDisabledColor(Color c)
    {
        disabledColor = c;
        if (!enabled)
            ShowColor(c);
    }

    public void FitToTexture()
    {
        if (normalTexture == null)
            return;
        Vector3 s = transform.localScale;
        transform.localScale = new Vector3(normalTexture.width, normalTexture.height, s.z);
        SyncHitRectFromTransform();
    }

    public void SyncHitRectFromTransform()
    {
        hitRect = DesignRectFromTransform(transform, anchor);
    }

    public void UpdateInput()
    {
        int c = NoHolder;
        bool insideAtRelease = false;
        if (!inputLocked)
        {
            int height = Screen.height;
            Rect area = DesignRectToScreen(hitRect, GetDesignScale(), anchor);
            int count = Input.touchCount;
            for (int i = 0; i < count; ++i)
            {
                Touch touch = Input.GetTouch(i);
                Vector2 p = new Vector2(touch.position.x, height - touch.position.y);
                TouchPhase phase = touch.phase;
                bool held = touch.fingerId == touchId;
                if ((phase == TouchPhase.Began && area.Contains(p)) ||
                    ((phase == TouchPhase.Moved || phase == TouchPhase.Stationary) && held))
                {
                    if (c == NoHolder || held)
                        c = touch.fingerId;
                }
                else if ((phase == TouchPhase.Ended || phase == TouchPhase.Canceled) && held)
                {
                    insideAtRelease = area.Contains(p);
                    c = NoHolder;
                    break;
                }
            }

            if (count == 0 && Input.GetMouseButton(0))
            {
                Vector3 m = Input.mousePosition;
                Vector2 q = new Vector2(m.x, height - m.y);
                if ((Input.GetMouseButtonDown(0) && area.Contains(q)) || touchId == MouseHolder)
                {
                    if (c == NoHolder || touchId == MouseHolder)
                        c = MouseHolder;
                }
            }
            else if (Input.GetMouseButtonUp(0) && touchId == MouseHolder)
            {
                Vector3 m = Input.mousePosition;
                insideAtRelease = area.Contains(new Vector2(m.x, height - m.y));
                c = NoHolder;
            }

            bool bound = !string.IsNullOrEmpty(inputButton) && InputMap.GetButton(inputButton);
            if (bound)
            {
                if (c == NoHolder || touchId == InputButtonHolder)
                    c = InputButtonHolder;
            }
            else if (touchId == InputButtonHolder)
            {
                insideAtRelease = true;
                c = NoHolder;
            }
        }

        bool wasDown = isDown;
        isDown = c != NoHolder;
        changed = wasDown != isDown;
        touchId = c;
        if (changed)
        {
            ShowImage(ImageByRule());
            if (isDown)
            {
                pressTime = Time.realtimeSinceStartup;
                heldFrames = 0;
                toggled = !toggled;
            }
            else
            {
                releasedInside = insideAtRelease;
            }
        }
        else if (isDown)
        {
            ++heldFrames;
        }
        if (changed && !inputLocked && StateChanged != null)
            StateChanged(this);
    }

    public static Rect GetDesignViewport()
    {
        return CameraScreenFitter.GetFittedRect(DesignWidth, DesignHeight);
    }

    // A window without area keeps the last scale, so the conversions never divide by 0.
    public static Vector2 GetDesignScale()
    {
        Rect r = GetDesignViewport();
        if (r.width > 0 && r.height > 0)
            lastDesignScale = new Vector2(r.width / DesignWidth, r.height / DesignHeight);
        return lastDesignScale;
    }

    public static void GetAnchorOrigin(int anchor, out int x, out int y)
    {
        x = 0;
        y = 0;
        if (anchor < 0 || anchor > 8)
            return;
        int column = anchor % 3, row = anchor / 3;
        int w = Screen.width, h = Screen.height;
        x = column == 0 ? 0 : column == 1 ? w / 2 : w;
        y = row == 0 ? 0 : row == 1 ? h / 2 : h;
    }

    public static void GetAnchorPivot(int anchor, out float x, out float y)
    {
        x = 0;
        y = 0;
        if (anchor < 0 || anchor > 8)
            return;
        int column = anchor % 3, row = anchor / 3;
        x = column * 0.5f;
        y = 1 - row * 0.5f;
    }

    public static Vector2 DesignToScreen(Vector2 p, Vector2 s, int anchor)
    {
        int ox, oy;
        GetAnchorOrigin(anchor, out ox, out oy);
        return new Vector2(ox + p.x * s.x, oy + p.y * s.y);
    }

    public static Vector2 ScreenToDesign(Vector2 p, Vector2 s, int anchor)
    {
        int ox, oy;
        GetAnchorOrigin(anchor, out ox, out oy);
        return new Vector2((p.x - ox) / s.x, (p.y - oy) / s.y);
    }

    public static Rect DesignRectToScreen(Rect r, Vector2 s, int anchor)
    {
        int ox, oy;
        GetAnchorOrigin(anchor, out ox, out oy);
        return new Rect(ox + r.x * s.x, oy + r.y * s.y, r.width * s.x, r.height * s.y);
    }

    public static Rect ScaleDesignRect(Rect r, float w, float h)
    {
        return CameraScreenFitter.ScaleRect(r, w, h, DesignWidth, DesignHeight);
    }

    public static Rect ScaleRectFlipY(Rect r, Vector2 s)
    {
        return new Rect(r.x * s.x, -r.y * s.y, r.width * s.x, r.height * s.y);
    }

    // The design rectangle of a texture widget centred at its world position, sized by the
    // product of its own and its ancestors' scales (viewport fractions, y up).
    public static Rect DesignRectFromTransform(Transform t, int anchor)
    {
        Vector3 position = t.position;
        float sx = 1, sy = 1;
        for (Transform n = t; n != null; n = n.parent)
        {
            Vector3 s = n.localScale;
            sx *= s.x;
            sy *= s.y;
        }
        float ax, ay;
        GetAnchorPivot(anchor, out ax, out ay);
        float x = (position.x - ax - sx * 0.5f) * DesignWidth;
        float y = (ay - position.y - sy * 0.5f) * DesignHeight;
        float w = sx * DesignWidth;
        float h = sy * DesignHeight;
        return new Rect(RoundEven(x), RoundEven(y), RoundEven(w), RoundEven(h));
    }

    static float RoundEven(float v)
    {
        return (float)Math.Round(v, MidpointRounding.ToEven);
    }
}
