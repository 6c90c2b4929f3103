using System;
using System.Text;
using VornaEngine;

// A message dialog with one or two image buttons, laid out in the 960 x 640 design space and
// scaled to the screen; also fits texts into a label by the width and line count of its
// authored text.
public class GUILabelPlacer : MonoBehaviour, IBattleDialog
{
    public const float DesignWidth = 960;
    public const float DesignHeight = 640;

    public static readonly Vector2 dialogSize = new Vector2(560, 300);
    public static readonly Vector2 defaultPosition = new Vector2(200, 170);

    public GUIStyle boxStyle;
    public GUIStyle centerButtonStyle;
    public GUIStyle leftButtonStyle;
    public GUIStyle rightButtonStyle;
    public string text;
    public Action<int> callback;
    public Rect leftButtonRect = new Rect(95, 220, 131, 60);
    public Rect rightButtonRect = new Rect(335, 220, 131, 60);
    public Rect centerButtonRect = new Rect(215, 220, 131, 60);
    public float x;
    public float y;
    public int mode;

    public void Show(float left, float top, string message, int buttons, Action<int> pressed)
    {
        x = left;
        y = top;
        text = message;
        mode = buttons;
        callback = pressed;
    }

    // At the shared dialog place.
    public void Open(string message, int buttons, Action<int> pressed)
    {
        Show(defaultPosition.x, defaultPosition.y, message, buttons, pressed);
    }

    public int DrawDialog(float left, float top, string message, int buttons)
    {
        Rect r = new Rect(left, top, dialogSize.x, dialogSize.y);
        GUI.Box(r, message, boxStyle);
        GUI.BeginGroup(r);
        int result = 0;
        if (buttons == 1)
        {
            if (DrawnButtons.Button("Message/OK", centerButtonRect, "", centerButtonStyle))
                result = 1;
        }
        else if (buttons == 2)
        {
            if (DrawnButtons.Button("Message/Second", rightButtonRect, "", rightButtonStyle))
                result = 2;
            if (DrawnButtons.Button("Message/First", leftButtonRect, "", leftButtonStyle))
                result = 1;
        }
        GUI.EndGroup();
        return result;
    }

    // The scale and offset that fit the design space into the screen, centred on the long side.
    public static void FitToScreen(int width, int height, out float scale, out Vector2 offset)
    {
        DesignSpaceFit.Fit(width, height, DesignSpaceFit.Width, DesignSpaceFit.Height, out scale, out offset);
    }

    void OnGUI()
    {
        Matrix4x4 saved = GUI.matrix;
        GUI.matrix = DesignSpaceFit.Matrix(Screen.width, Screen.height, DesignSpaceFit.Width, DesignSpaceFit.Height);
        int result = DrawDialog(x, y, text, mode);
        if (result != 0)
        {
            if (callback != null)
                callback(result);
            Destroy(gameObject);
        }
        GUI.matrix = saved;
    }

    public static void PlaceLabel(GUIText label, string reference, string message)
    {
        if (label == null)
            return;
        Camera camera = Camera.main;
        label.text = reference ?? "";
        float maxWidth = label.GetScreenRect(camera).width;
        int maxLines = (reference ?? "").Split('\n').Length;
        label.text = Fit(message, maxWidth, maxLines, delegate(string part)
        {
            label.text = part;
            return label.GetScreenRect(camera).width;
        });
    }

    // Breaks the text at spaces (or inside a word that alone is too wide) so that no line is
    // wider than maxWidth by the given measure, and keeps at most maxLines lines.
    public static string Fit(string message, float maxWidth, int maxLines, Func<string, float> measure)
    {
        if (string.IsNullOrEmpty(message))
            return "";
        StringBuilder result = new StringBuilder();
        int start = 0;
        int lastBreak = -1;
        int lines = 0;
        int i = 0;
        int n = message.Length;
        while (i < n)
        {
            char c = message[i];
            bool newLine = c == '\n' || c == '\r';
            if (c == ' ' || newLine)
                lastBreak = i;
            float w = measure(message.Substring(start, i - start + 1));
            if (newLine || (i > start && w > maxWidth))
            {
                if (newLine || lastBreak < 0)
                    lastBreak = i;
                result.Append(message, start, lastBreak - start).Append('\n');
                lines++;
                if (newLine)
                {
                    start = lastBreak + 1;
                    if (c == '\r' && start < n && message[start] == '\n')
                        start++;
                }
                else
                {
                    start = lastBreak;
                    while (start < n && message[start] == ' ')
                        start++;
                }
                if (lines >= maxLines)
                    return result.ToString();
                lastBreak = -1;
                i = start;
                continue;
            }
            i++;
        }
        if (i > start)
            result.Append(message, start, i - start);
        return result.ToString();
    }
}
