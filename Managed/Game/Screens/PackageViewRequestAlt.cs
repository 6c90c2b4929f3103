using System;
using System.Collections.Generic;

// The package contents request that shows the screen's second confirm button.
public class PackageViewRequestAlt
{
    public string mode;
    public object source;
    public List<ItemCharSupporterInfo> contents;
    public GameMediator.Relay24Handler onResult;
    public Action<object, bool> onConfirm;
}
