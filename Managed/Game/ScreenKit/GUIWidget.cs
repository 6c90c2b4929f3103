using System;
using VornaEngine;

// One control of a panel, placed in the panel's design units.
[Serializable]
public class GUIWidget
{
    public string name;
    // By state: [0] normal, [1] pressed / checked / selected, [2] locked; a nine-piece frame has nine.
    public Texture2D[] textures = new Texture2D[0];
    // Resource names loaded lazily into the matching empty texture slots.
    public string[] textureNames = new string[0];
    public bool visible = true;
    public bool @checked;
    public bool locked;
    public GUIWidgetKind kind;
    public Rect rect;

    public Texture2D Texture(int index)
    {
        return textures != null && index >= 0 && index < textures.Length ? textures[index] : null;
    }
}
