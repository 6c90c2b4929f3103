using System;
using System.Collections.Generic;

// The modal dialogs of a result screen: only the top entry is drawn and answers.
public class ResultDialogStack
{
    readonly List<ResultDialog> entries = new List<ResultDialog>();

    public int Count { get { return entries.Count; } }

    public bool HasDialogs { get { return entries.Count > 0; } }

    public ResultDialog Top
    {
        get { return entries.Count > 0 ? entries[entries.Count - 1] : null; }
    }

    public bool Contains(ResultDialog entry)
    {
        return entry != null && entries.Contains(entry);
    }

    // A previous entry still on the stack is moved to the top, not repeated.
    public ResultDialog Push(ResultDialog previous, int id, string text, Action okAction, Action cancelAction)
    {
        ResultDialog entry;
        if (previous != null && entries.Remove(previous))
            entry = previous;
        else
            entry = new ResultDialog();
        entry.id = id;
        entry.text = text;
        entry.okAction = okAction;
        entry.cancelAction = cancelAction;
        entry.closed = false;
        entries.Add(entry);
        return entry;
    }

    public void Close(ResultDialog entry)
    {
        if (entry == null)
            return;
        if (entries.Remove(entry))
            entry.closed = true;
    }

    public void Clear()
    {
        foreach (ResultDialog e in entries)
            e.closed = true;
        entries.Clear();
    }

    // Draws the top entry and acts on its answer; 0 means it is still open and a press under it
    // must be swallowed by the caller.
    public int Process(Func<ResultDialog, int> draw)
    {
        ResultDialog top = Top;
        if (top == null)
            return 0;
        int result = draw(top);
        if (result == 1)
        {
            Close(top);
            if (top.okAction != null)
                top.okAction();
        }
        else if (result == 2)
        {
            Close(top);
            if (top.cancelAction != null)
                top.cancelAction();
        }
        return result;
    }
}
