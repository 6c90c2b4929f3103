using VornaEngine;

// The screen base: events and enter/leave calls travel down the chain of child screens.
public class GUIStateHandler : MonoBehaviour
{
    public const string DefaultPageName = "Default";

    public GUIStateHandler child;

    public virtual void SetChild(GUIStateHandler next, object arg)
    {
        if (next == null)
            return;
        if (child != null)
            child.OnLeave();
        child = next;
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.ShowPage(next.GetPageName());
        next.OnEnter(arg);
    }

    public virtual bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        return child != null && child.OnDrawElement(panel, row, widget);
    }

    public virtual bool OnItemSelected(GUIPanel panel, int row, GUIWidget widget)
    {
        return child != null && child.OnItemSelected(panel, row, widget);
    }

    public virtual bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        return child != null && child.OnWidgetClicked(panel, row, widget);
    }

    public virtual void OnLeave()
    {
    }

    public virtual void OnEnter(object arg)
    {
    }

    public virtual string GetPageName()
    {
        return DefaultPageName;
    }

    public virtual void OnInit()
    {
    }

    public void InitHandlers()
    {
        GUIStateHandler[] handlers = GetComponents<GUIStateHandler>();
        for (int i = handlers.Length - 1; i >= 0; --i)
            handlers[i].OnInit();
    }

    public static T GetOrAddHandler<T>(GameObject owner) where T : Component
    {
        if (owner == null)
            return null;
        T found = owner.GetComponent<T>();
        if (found != null)
            return found;
        T added = owner.AddComponent<T>();
        GUIStateHandler screen = added as GUIStateHandler;
        if (screen != null)
            screen.OnInit();
        return added;
    }
}
