using System;
using System.Collections.Generic;
using VornaEngine;

// The screen that closes a stage, drawn in a 960 x 640 design space; it keeps its own stack of
// modal dialogs and a snapshot of the player taken before the rewards are applied.
public class BattleResultScreen : MonoBehaviour
{
    public const int ExitMenuId = 102;

    public Texture barTexture;
    public IResultMessageBox messageBoxDrawer;
    public Action onClose;
    public TextTables textSource;

    public AudioClip rouletteLoopSound;
    public AudioClip rouletteStopSound;

    // The stage's three figures: the third counter's, the experience's and currency 1's gains.
    public int amount0, amount1, amount2;
    public CharAttrib[] party;
    public SupporterAttrib supporter;
    public int[] startLevels;
    public float[] levelUpTimes;

    public ResultDialog exitMenuDialog;
    public Vector2 listScroll;
    public int listSelectedIndex = -1;
    public bool listShowDetail;

    protected PlayerSnapshot snapshot;
    readonly ResultDialogStack dialogs = new ResultDialogStack();

    public PlayerSnapshot Snapshot { get { return snapshot; } }

    public ResultDialog PushDialog(ResultDialog previous, int id, string text, Action okAction, Action cancelAction)
    {
        ResultDialog entry = dialogs.Push(previous, id, text, okAction, cancelAction);
        if (id == 104)
        {
            listScroll = Vector2.zero;
            listSelectedIndex = -1;
            listShowDetail = true;
        }
        return entry;
    }

    public void CloseDialog(ResultDialog entry)
    {
        dialogs.Close(entry);
    }

    public bool HasDialogs() { return dialogs.HasDialogs; }

    public ResultDialog GetTopDialog() { return dialogs.Top; }

    // Only the top entry is drawn; a press it does not take is used up so nothing below reacts.
    public void ProcessDialogs()
    {
        if (dialogs.Process(DrawDialog) == 0)
        {
            Event e = Event.current;
            if (e != null && e.type == EventType.MouseDown)
                e.Use();
        }
    }

    public virtual int DrawDialog(ResultDialog entry)
    {
        switch (entry.id)
        {
            default:
                return messageBoxDrawer != null ? messageBoxDrawer.Draw(entry.text, entry.id) : 0;
        }
    }

    public void ShowExitMenu()
    {
        exitMenuDialog = PushDialog(exitMenuDialog, ExitMenuId, Text(15, 55), OnExitConfirmed, null);
    }

    public void OnExitConfirmed()
    {
        Debug.Log(BattleFlowTexts.ResultScreenExit);
        exitMenuDialog = null;
        if (onClose != null)
            onClose();
    }

    // The player as the game data holds it now; later snapshots overwrite the first in place.
    public void TakeSnapshot()
    {
        GameDataManager data = GameDataManager.Instance;
        if (data == null)
            return;
        if (snapshot == null)
            snapshot = new PlayerSnapshot();
        snapshot.party = new List<CharAttrib>();
        if (party != null)
        {
            foreach (CharAttrib c in party)
            {
                if (c != null)
                    snapshot.party.Add(c.Clone());
            }
        }
        snapshot.supporter = supporter != null ? supporter.Clone() : null;
        snapshot.counterA = data.bonusAffinity;
        snapshot.counterB = data.storedCurrency;
        snapshot.level = data.level;
        snapshot.experience = data.experience;
        snapshot.currency1 = data.currency1;
        snapshot.currency2 = data.currency2;
        snapshot.counterC = data.pointsA;
        snapshot.counterD = data.pointsB;
    }

    public IEnumerable<object> EnumerateSupporter()
    {
        return new SupporterIterator(() => supporter);
    }

    // Bars outside the design space, then the GUI matrix that maps it onto the screen.
    public void BeginFrame()
    {
        ResultScreenFrame frame = ResultScreenFrame.For(Screen.width, Screen.height);
        if (barTexture != null)
        {
            GUI.DrawTexture(frame.barA, barTexture);
            GUI.DrawTexture(frame.barB, barTexture);
        }
        GUI.matrix = frame.Matrix;
    }

    // The roulette loop on the screen's audio source while game sound is on.
    protected void PlayRouletteLoop()
    {
        AudioSource source = GetComponent<AudioSource>();
        if (source == null || rouletteLoopSound == null)
            return;
        source.clip = rouletteLoopSound;
        if (GameAssets.SoundEnabled)
            source.Play();
    }

    protected void StopRouletteLoop()
    {
        AudioSource source = GetComponent<AudioSource>();
        if (source == null)
            return;
        source.Stop();
        if (GameAssets.SoundEnabled && rouletteStopSound != null)
            source.PlayOneShot(rouletteStopSound);
    }

    // Empties the dialog stack, as every new set-up does.
    protected void ClearDialogs()
    {
        dialogs.Clear();
        exitMenuDialog = null;
    }

    // A text of the screen's text source; empty when the source or the entry is missing.
    protected string Text(int section, int index)
    {
        TextTable table = textSource != null ? textSource.GetCurrentTable() : null;
        if (table == null || table.sections == null || section < 0 || section >= table.sections.Length)
            return "";
        TextSection s = table.sections[section];
        if (s == null || s.values == null || index < 0 || index >= s.values.Length)
            return "";
        return s.values[index];
    }
}
