using System;
using VornaEngine;

// A font the menu screens find by name.
[Serializable]
public class GUIFontEntry
{
    public string name;
    public GUIDrawUtil font;
}
