using System.Collections.Generic;

// A selection screen's state, handed on and handed back; selection is null when none is passed.
public class SelectionStateParam
{
    public object subject;
    public List<object> selection;
    public bool flagA;
    public bool flagB;
    public int value;
}
