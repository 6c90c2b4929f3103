using System;

// Panels drawn above the root panels while active and modal.
[Serializable]
public class GUIOverlay
{
    public string name;
    public GUIPanelSet content;
    public bool active;
}
