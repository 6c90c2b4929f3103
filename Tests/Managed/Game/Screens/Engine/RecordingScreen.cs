using System.Collections.Generic;

// A root screen that writes down what the GUI manager reports.
public class RecordingScreen : GUIStateHandler
{
    public readonly List<string> Calls = new List<string>();
    public bool drawsCustom;
    public int customDraws;

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        Calls.Add("clicked " + panel.name + " " + row + " " + widget.name);
        return true;
    }

    public override bool OnItemSelected(GUIPanel panel, int row, GUIWidget widget)
    {
        Calls.Add("selected " + panel.name + " " + row + " " + widget.name);
        return true;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        ++customDraws;
        return drawsCustom;
    }

    public override string GetPageName()
    {
        return name;
    }
}
