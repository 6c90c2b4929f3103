using System;
using System.Collections.Generic;

// An offer shown on the contents preview screen; the subclass says whether it is an egg pool or a
// box.
public abstract class ContentsPreviewParam
{
    public string returnScreen;
    public GUIShangChengStateHandler.ItemmallSlot slot;
    public List<CountedItemCharSupporterInfo> contents;
    // Purchase result: ok, result code, result part.
    public Action<bool, string, object> onResult;
    // Starts the purchase of the slot.
    public Action<object, bool> onBuy;
}
