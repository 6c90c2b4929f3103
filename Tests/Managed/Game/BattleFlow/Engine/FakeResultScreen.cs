using System;
using System.Collections.Generic;
using VornaEngine;

// Records how the flow manager drives its result screen; its message prefab is a label dialog
// kept inactive, so the dialogs made from it are read, not drawn.
public class FakeResultScreen : IBattleResultScreen
{
    public bool Enabled { get; set; }
    public float AdvanceAt = -1;
    public readonly List<string> Calls = new List<string>();
    public Action OnClose;
    public Action First;
    public Action Second;
    readonly GameObject prefab;

    public FakeResultScreen()
    {
        prefab = new GameObject("MessagePrefab");
        prefab.AddComponent<GUILabelPlacer>();
        prefab.active = false;
    }

    public GameObject MessagePrefab { get { return prefab; } }

    public void TakeSnapshot() { Calls.Add("TakeSnapshot"); }

    public void Setup(bool victory, IEnumerable<CharAttrib> party, SupporterAttrib supporter, int amount0, int amount1,
                      int amount2, bool showCloseButton, Action onClose)
    {
        List<string> ids = new List<string>();
        if (party != null)
            foreach (CharAttrib c in party)
                ids.Add(c.uid);
        Calls.Add(string.Format("Setup {0} [{1}] {2} {3} {4} {5} {6}", victory, string.Join(",", ids.ToArray()),
                                supporter != null ? supporter.uid : "-", amount0, amount1, amount2, showCloseButton));
        OnClose = onClose;
    }

    public void SetAdvanceAt(float realTime) { AdvanceAt = realTime; }

    public void PushMessage(int kind, string text, Action first, Action second)
    {
        Calls.Add("Message " + kind + " " + text);
        First = first;
        Second = second;
    }

    public void Destroy()
    {
        VornaEngine.Object.DestroyImmediate(prefab);
    }
}
