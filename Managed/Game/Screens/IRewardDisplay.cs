using System;
using System.Collections.Generic;

// The reward pop-up: a package's contents before buying (its confirm buys), or one object received.
public interface IRewardDisplay
{
    void ShowList(object package, List<ItemCharSupporterInfo> contents, Action<object, bool> onConfirm);
    void ShowEntry(ItemCharSupporterInfo entry, int count);
}
