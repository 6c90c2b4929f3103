using System.Collections.Generic;

// A screen that writes its set-up, entries and leaves into a shared list, with the state of the
// manager's page of its name at entry.
public class EnterLeaveScreen : GUIStateHandler
{
    public List<string> log = new List<string>();
    public string label = "";
    public object lastArg;

    public override void OnInit()
    {
        log.Add("init " + label);
    }

    public override void OnEnter(object arg)
    {
        lastArg = arg;
        GUIManager manager = GUIManager.GetInstance();
        bool shown = false;
        if (manager != null)
        {
            foreach (GUIPage page in manager.pages)
                shown |= page.active && page.name == label;
        }
        log.Add("enter " + label + (shown ? " shown" : " hidden") + (arg != null ? " " + arg : ""));
    }

    public override void OnLeave()
    {
        log.Add("leave " + label);
    }

    public override string GetPageName()
    {
        return label;
    }
}
