using System;
using System.Collections.Generic;
using VornaEngine;

// The army battle's result screen as the flow manager drives it: switched on for the result states,
// told the battle's result and when to report itself shown; it also holds the messages of the
// result states and the prefab of the battle's own label dialogs.
public interface IBattleResultScreen
{
    bool Enabled { get; set; }
    // The player as the screen shows him before the battle's gains are applied.
    void TakeSnapshot();
    void Setup(bool victory, IEnumerable<CharAttrib> party, SupporterAttrib supporter, int amount0, int amount1,
               int amount2, bool showCloseButton, Action onClose);
    void SetAdvanceAt(float realTime);
    // A message on the screen's dialog stack (kind 1 one button, 2 two, 3 none), replacing the last one.
    void PushMessage(int kind, string text, Action first, Action second);
    // The prefab the battle's label dialogs are made from; its object holds an IBattleDialog.
    GameObject MessagePrefab { get; }
}
