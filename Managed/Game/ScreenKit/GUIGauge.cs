using VornaEngine;

// A fill bar: a unit-sized child texture whose length follows a value from 0 to 1, growing from
// its parent's left (or bottom) edge.
public class GUIGauge : MonoBehaviour
{
    public GUITexture bar;
    public Color color = new Color(0, 0, 0, 0);
    public Rect rect;
    public int anchor;
    public bool vertical;
    public float value;

    public float GetValue() { return value; }

    public void SetValue(float v)
    {
        value = v;
        Refresh();
    }

    public Color GetColor() { return color; }

    public void SetColor(Color c)
    {
        color = c;
        Refresh();
    }

    public void Refresh()
    {
        if (bar == null)
            return;
        float p = Mathf.Clamp01(value);
        Transform t = bar.transform;
        Vector3 position = t.localPosition;
        Vector3 scale = t.localScale;
        if (vertical)
        {
            position.y = p * 0.5f - 0.5f;
            scale.y = p;
        }
        else
        {
            position.x = p * 0.5f - 0.5f;
            scale.x = p;
        }
        t.localPosition = position;
        t.localScale = scale;
        bar.color = color * 0.5f;
    }

    public void SyncRectFromTransform()
    {
        rect = GuiButton.DesignRectFromTransform(transform, anchor);
    }

    // The same derivation under the name the button uses.
    public void SyncHitRectFromTransform()
    {
        SyncRectFromTransform();
    }

    // The filled share of a count: 0 for nothing, 1 from the whole on.
    public static float Ratio(int a, int b)
    {
        if (a <= 0)
            return 0;
        return a < b ? (float)a / b : 1.0f;
    }
}
