using System;

// One entry of a result screen's dialog stack; its id selects how it is drawn.
public class ResultDialog
{
    public string text;
    public Action okAction;
    public Action cancelAction;
    public bool closed;
    public int id;
}
