using System;
using VornaEngine;

// The battle HUD's movement stick: a square touch area on the 960 x 640 reference screen that turns
// a finger, the mouse or two input axes into a value in [-1, 1] x [-1, 1] (x right, y up).
public class VirtualStick : MonoBehaviour, IHudStick
{
    public const int Nobody = -1;
    public const int MousePointer = -2;
    public const int AxesPointer = -3;
    const float Brightness = 0.5f;

    public GUITexture background;
    public GUITexture knob;
    public string horizontalAxis;
    public string verticalAxis;
    public Vector2 position;
    public Vector2 offset;
    public float travel;
    public float halfSize;
    public float knobTravel;
    public int anchor;
    [SerializeField] Color enabledColour = new Color(1, 1, 1, 1);
    [SerializeField] Color disabledColour = new Color(0.5f, 0.5f, 0.5f, 1);
    public Vector3 knobRest;
    public bool circular = true;
    public float deadZone = 0.2f;
    public bool digital;
    public Vector2 rawValue;
    Vector2 value;
    public int pointer = Nobody;
    public bool inputLocked;

    // Design rectangle (y down) and anchor to the screen rectangle (GUI convention), and the design scale.
    public static Func<Rect, int, Rect> DesignRectToScreen = DefaultDesignRectToScreen;
    public static Func<Vector2> DesignScale = DefaultDesignScale;

    public Vector2 Value { get { return value; } }
    public float ValueX { get { return value.x; } }
    public float ValueY { get { return value.y; } }
    public float X { get { return value.x; } }
    public float Y { get { return value.y; } }

    public Color EnabledColour
    {
        get { return enabledColour; }
        set { enabledColour = value; if (enabled) Recolour(); }
    }

    public Color DisabledColour
    {
        get { return disabledColour; }
        set { disabledColour = value; if (!enabled) Recolour(); }
    }

    public void Start()
    {
        useGUILayout = false;
        if (knob != null)
            knobRest = knob.transform.localPosition;
    }

    public void Update()
    {
        Step(inputLocked ? null : StickInput.FromPlayer(horizontalAxis, verticalAxis));
    }

    // One frame of input; null handles the stick as released.
    public void Step(StickInput input)
    {
        travel = Mathf.Max(travel, 1.0f);
        int candidate = Nobody;
        Vector2 v = Vector2.zero;
        if (input != null && !inputLocked)
            Choose(input, ref candidate, ref v);
        Apply(candidate, v);
    }

    void Choose(StickInput input, ref int candidate, ref Vector2 v)
    {
        Vector2 scale = DesignScale();
        Rect design = new Rect(position.x + offset.x - halfSize, position.y + offset.y - halfSize, 2 * halfSize, 2 * halfSize);
        Rect area = DesignRectToScreen(design, anchor);
        Vector2 c = area.center;
        for (int i = 0; i < input.touches.Length; i++)
        {
            StickTouch t = input.touches[i];
            Vector2 p = new Vector2(t.position.x, input.screenHeight - t.position.y);
            bool mine = t.fingerId == pointer;
            if (mine && (t.phase == TouchPhase.Ended || t.phase == TouchPhase.Canceled))
            {
                candidate = Nobody;
                break;
            }
            bool began = t.phase == TouchPhase.Began && area.Contains(p);
            bool held = mine && (t.phase == TouchPhase.Moved || t.phase == TouchPhase.Stationary);
            if ((began || held) && (candidate == Nobody || mine))
            {
                candidate = t.fingerId;
                v = Offset(p, c, scale);
            }
        }
        if (input.touches.Length == 0 && input.mouseHeld)
        {
            Vector2 p = new Vector2(input.mousePosition.x, input.screenHeight - input.mousePosition.y);
            bool mine = pointer == MousePointer;
            if (((input.mouseDown && area.Contains(p)) || mine) && (candidate == Nobody || mine))
            {
                candidate = MousePointer;
                v = Offset(p, c, scale);
            }
        }
        else if (input.mouseUp && pointer == MousePointer)
        {
            candidate = Nobody;
        }
        if (input.axisX == 0 && input.axisY == 0)
        {
            if (pointer == AxesPointer)
                candidate = Nobody;
        }
        else if (candidate == Nobody || pointer == AxesPointer)
        {
            candidate = AxesPointer;
            v = new Vector2(input.axisX, input.axisY);
        }
    }

    Vector2 Offset(Vector2 p, Vector2 c, Vector2 scale)
    {
        return new Vector2((p.x - c.x) / (travel * scale.x), (c.y - p.y) / (travel * scale.y));
    }

    void Apply(int candidate, Vector2 v)
    {
        pointer = candidate;
        if (pointer == Nobody)
        {
            rawValue = Vector2.zero;
            value = Vector2.zero;
        }
        else if (!circular)
        {
            rawValue = new Vector2(Mathf.Clamp(v.x, -1, 1), Mathf.Clamp(v.y, -1, 1));
            value = rawValue;
            if (pointer != AxesPointer)
            {
                if (!digital)
                {
                    if (Mathf.Abs(rawValue.x) <= deadZone && Mathf.Abs(rawValue.y) <= deadZone)
                        value = Vector2.zero;
                }
                else
                {
                    value = new Vector2(Digital(rawValue.x), Digital(rawValue.y));
                }
            }
        }
        else
        {
            rawValue = ClampLength(v, 1);
            value = rawValue;
            if (pointer != AxesPointer)
            {
                if (rawValue.sqrMagnitude > deadZone * deadZone)
                    value = digital ? rawValue.normalized : rawValue;
                else
                    value = Vector2.zero;
            }
        }
        if (knob != null)
        {
            Vector2 shift = ClampLength(rawValue * travel, knobTravel);
            Vector3 rest = knobRest;
            knob.transform.localPosition = new Vector3(rest.x + shift.x, rest.y + shift.y, knob.transform.localPosition.z);
        }
    }

    static Vector2 ClampLength(Vector2 v, float length)
    {
        return v.sqrMagnitude > length * length ? v.normalized * length : v;
    }

    float Digital(float component)
    {
        return Mathf.Abs(component) > deadZone ? Mathf.Sign(component) : 0;
    }

    public void SetEnabled(bool on)
    {
        enabled = on;
        if (!on)
            Apply(Nobody, Vector2.zero);
        Recolour();
    }

    // Passing true unlocks the input.
    public void SetInputLocked(bool locked)
    {
        inputLocked = !locked;
    }

    void Recolour()
    {
        Color c = (enabled ? enabledColour : disabledColour) * Brightness;
        if (background != null)
            background.color = c;
        if (knob != null)
            knob.color = c;
    }

    static Vector2 DefaultDesignScale()
    {
        Rect fitted = DesignSpaceFit.ScreenRect(Screen.width, Screen.height, DesignSpaceFit.Width, DesignSpaceFit.Height);
        return new Vector2(fitted.width / 960, fitted.height / 640);
    }

    static Rect DefaultDesignRectToScreen(Rect r, int anchor)
    {
        return GuiButton.DesignRectToScreen(r, DesignScale(), anchor);
    }
}
