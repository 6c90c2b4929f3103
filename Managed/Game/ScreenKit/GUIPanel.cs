using System;
using VornaEngine;

// A named group of widgets, placed in its parent's design units.
[Serializable]
public class GUIPanel
{
    public string name;
    public GUIPanelSet children;
    public GUIScrollInfo scroll = new GUIScrollInfo();
    public GUIWidget[] widgets = new GUIWidget[0];
    public bool visible = true;
    public Rect rect;
    public bool repeated;
    public bool freeDrag;
    // -1 none; radio buttons: the widget index; list items: row * 65536 + widget index.
    public int selection = -1;
}
