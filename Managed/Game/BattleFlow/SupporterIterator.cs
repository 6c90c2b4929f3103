using System;
using System.Collections;
using System.Collections.Generic;
using System.Threading;

// The enumeration of a result screen's supporter: one value when there is a supporter, none otherwise.
public class SupporterIterator : IEnumerable<object>, IEnumerator<object>
{
    object current;
    readonly Func<SupporterAttrib> screen;
    int state;

    public SupporterIterator(Func<SupporterAttrib> screen)
    {
        this.screen = screen;
        state = -2;
    }

    public object Current { get { return current; } }
    object IEnumerator.Current { get { return current; } }

    public IEnumerator<object> GetEnumerator()
    {
        if (Interlocked.CompareExchange(ref state, 0, -2) == -2)
            return this;
        return new SupporterIterator(screen) { state = 0 };
    }

    IEnumerator IEnumerable.GetEnumerator() { return GetEnumerator(); }

    public bool MoveNext()
    {
        int was = state;
        state = -1;
        if (was != 0)
            return false;
        SupporterAttrib supporter = screen != null ? screen() : null;
        if (supporter == null)
            return false;
        current = supporter;
        state = 1;
        return true;
    }

    public void Dispose() { state = -1; }

    public void Reset() { throw new NotSupportedException(); }
}
