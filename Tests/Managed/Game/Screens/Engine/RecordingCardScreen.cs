using System.Collections.Generic;
using VornaEngine;

// A card screen that writes down what its host screens hand it.
public class RecordingCardScreen : GUIStateHandler, IInfoCardDrawer
{
    public readonly List<object> Entered = new List<object>();

    public override void OnEnter(object arg)
    {
        Entered.Add(arg);
    }

    public void DrawEntry(Rect rect, ItemCharSupporterInfo entry, bool front)
    {
    }
}
