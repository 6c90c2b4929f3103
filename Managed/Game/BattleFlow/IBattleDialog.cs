using System;

// A label dialog of the army battle, opened at the shared dialog place: buttons 1 (one), 2 (two) or
// 3 (none); pressed receives the pressed button, 1 the first.
public interface IBattleDialog
{
    void Open(string text, int buttons, Action<int> pressed);
}
