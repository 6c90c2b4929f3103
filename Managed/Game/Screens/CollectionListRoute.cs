using System;
using VornaEngine;

// How the upgrade screens open other menu screens: as the menu root's current child. The
// collection list is found through Find: the inventory screen on the owner's object; a scene or
// test may name another.
public static class CollectionListRoute
{
    public static Func<GameObject, GUIStateHandler> Find = owner => GUIStateHandler.GetOrAddHandler<GUIInventoryStateHandler>(owner);

    public static void Open(GameObject owner, ListEntryParam param)
    {
        OpenFromRoot(Find != null ? Find(owner) : null, param);
    }

    // Nothing without a menu root or a screen.
    public static bool OpenFromRoot(GUIStateHandler screen, object arg)
    {
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        if (root == null || screen == null)
            return false;
        root.SetChild(screen, arg);
        return true;
    }
}
