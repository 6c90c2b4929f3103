using System.Collections.Generic;

// A screen that writes each event it is offered into a shared list and answers as told.
public class AnsweringScreen : GUIStateHandler
{
    public List<string> log = new List<string>();
    public string label = "";
    public bool answer;

    bool Note(string what)
    {
        log.Add(what + " " + label);
        return answer;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        return Note("click");
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        return Note("draw");
    }

    public override bool OnItemSelected(GUIPanel panel, int row, GUIWidget widget)
    {
        return Note("select");
    }
}
