using System;

// A named set of visible root panels.
[Serializable]
public class GUIPage
{
    public string name;
    public string[] shownPanels = new string[0];
    // Hidden on this page, but their images are loaded.
    public string[] preloadPanels = new string[0];
    public bool active;
}
