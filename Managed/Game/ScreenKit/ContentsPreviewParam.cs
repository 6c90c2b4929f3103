using System;
using System.Collections;

// An offer shown on the contents preview screen; the subclass says whether it is an egg pool or a
// box. The slot and its contents keep the shop's own types until the shop exists.
public abstract class ContentsPreviewParam
{
    public string returnScreen;
    public object slot;
    public IList contents;
    // Purchase result: ok, result code, result part.
    public Action<bool, string, object> onResult;
    // Starts the purchase of the slot.
    public Action<object, bool> onBuy;
}
