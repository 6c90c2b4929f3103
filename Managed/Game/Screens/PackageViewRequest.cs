using System;
using System.Collections.Generic;

// Opens the package contents screen: the opener's page name, its package record with the
// contents, and the opener's purchase-result and confirm callbacks.
public class PackageViewRequest
{
    public string mode;
    public object source;
    public List<ItemCharSupporterInfo> contents;
    public GameMediator.Relay24Handler onResult;
    public Action<object, bool> onConfirm;
}
