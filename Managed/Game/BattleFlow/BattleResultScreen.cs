using System;
using System.Collections.Generic;
using VornaEngine;

// The screen that closes a stage, drawn in a 960 x 640 design space; it keeps its own stack of
// modal dialogs and a snapshot of the player taken before the rewards are applied.
public class BattleResultScreen : MonoBehaviour
{
    public const int ExitMenuId = 102;

    public static readonly Color DialogTint = new Color(0.5f, 0.5f, 0.5f, 1);

    public Texture barTexture;
    public Texture backgroundTexture;
    public Rect backgroundRect = new Rect(0, 0, 960, 640);
    public GUIStyle closeButtonStyle;
    public Rect closeButtonRect = new Rect(820, 25, 105, 53);
    public bool showCloseButton;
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

    public IResultCardRenderer cardRenderer;
    public GUIDrawUtil numberFont;
    public GUIStyle counterBoxStyle;
    public Texture currency1Icon;
    public Texture currency2Icon;

    public Texture namePlateTexture;
    public GUIStyle nameStyle;
    public Texture expGaugeBackTexture, expGaugeFillTexture;
    public Texture levelBadgeTexture;
    public GUIDrawUtil levelFont;
    public ScreenImage statusDecoration;
    public Texture emptySlotTexture;
    public Color[] levelUpColors = { Color.red, Color.white };
    public Texture levelUpBadgeTexture;
    public AudioClip levelUpSound;

    public Rect namePlateRect = new Rect(175, 4, 194, 46);
    public Rect nameRect = new Rect(181, 10, 175, 28);
    public Rect expGaugeBackRect = new Rect(161, 72, 242, 23);
    public Rect expGaugeFillRect = new Rect(161, 72, 242, 23);
    public Rect expPercentRect = new Rect(221, 69, 120, 25);
    public Rect levelBadgeRect = new Rect(0, 0, 182, 166);
    public Rect levelNumberRect = new Rect(0, 15, 102, 43);
    public Rect currency1IconRect = new Rect(604, 0, 24, 24);
    public Rect currency1CountRect = new Rect(648, 0, 120, 28);
    public Rect currency2IconRect = new Rect(787, 0, 31, 22);
    public Rect currency2CountRect = new Rect(836, 0, 90, 28);
    public Vector2 partyOrigin = new Vector2(30, 225);
    public int partySpacing = 10;
    public Rect levelUpBadgeRect = new Rect(62, 303, 208, 57);
    public bool levelUpSoundPlayed;

    public ResultDialog exitMenuDialog;
    public Vector2 listScroll;
    public int listSelectedIndex = -1;
    public bool listShowDetail;

    public Vector2 pointerScreenPos;
    public Vector2 pressScreenPos;
    public int pointerFlags;
    EventType lastEventType;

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

    protected virtual void Awake()
    {
        useGUILayout = false;
    }

    protected virtual void OnGUI()
    {
        BeginEvent();
        Matrix4x4 savedMatrix = GUI.matrix;
        BeginFrame();
        Color c0 = GUI.color;
        if (HasDialogs())
            GUI.color = c0 * DialogTint;
        DrawImage(backgroundRect, backgroundTexture);
        DrawPlayerStatus(snapshot);
        DrawParty();
        DrawCloseButton();
        GUI.color = c0;
        if (HasDialogs())
            ProcessDialogs();
        GUI.matrix = savedMatrix;
        EndEvent();
    }

    // Dead and plain while a dialog is open; otherwise a press runs onClose.
    void DrawCloseButton()
    {
        if (!showCloseButton)
            return;
        GUIStyle style = closeButtonStyle ?? GUIStyle.none;
        if (HasDialogs())
        {
            if (Event.current.type == EventType.Repaint)
                style.Draw(closeButtonRect, false, false, false, false);
        }
        else if (GUI.Button(closeButtonRect, "", style) && onClose != null)
            onClose();
    }

    // A drag that arrives without a delta gets one from the last pointer position.
    public void BeginEvent()
    {
        Event e = Event.current;
        lastEventType = e.type;
        if (e.type == EventType.MouseDrag && e.button == 0 && e.delta == Vector2.zero && (pointerFlags & 1) != 0)
            e.delta = e.mousePosition - GUIUtility.ScreenToGUIPoint(pointerScreenPos);
    }

    public void EndEvent()
    {
        Event e = Event.current;
        if ((lastEventType == EventType.MouseDown || lastEventType == EventType.MouseDrag) && e.button == 0)
        {
            pointerScreenPos = GUIUtility.GUIToScreenPoint(e.mousePosition);
            if ((pointerFlags & 1) == 0)
                pressScreenPos = pointerScreenPos;
            pointerFlags |= 1;
        }
        else if (lastEventType == EventType.MouseUp && e.button == 0)
            pointerFlags &= ~1;
    }

    public Vector2 GetDragDelta()
    {
        Event e = Event.current;
        if (lastEventType == EventType.MouseDrag && pointerFlags != 0 && e.delta == Vector2.zero)
            return e.mousePosition - GUIUtility.ScreenToGUIPoint(pointerScreenPos);
        return e.delta;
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

    public void DrawPlayerStatus(PlayerSnapshot player)
    {
        if (player == null)
            return;
        DrawImage(namePlateRect, namePlateTexture);
        GUI.Label(nameRect, player.name ?? "", nameStyle ?? GUIStyle.none);
        DrawImage(expGaugeBackRect, expGaugeBackTexture);
        float ratio;
        if (GaugeRatio(player, out ratio))
        {
            Rect fill = expGaugeFillRect;
            GUI.BeginGroup(new Rect(fill.x, fill.y, fill.width * ratio, fill.height));
            DrawImage(new Rect(0, 0, fill.width, fill.height), expGaugeFillTexture);
            GUI.EndGroup();
            if (numberFont != null)
                numberFont.DrawText(expPercentRect, ((int)Mathf.Floor(ratio * 100)).ToString(System.Globalization.CultureInfo.InvariantCulture) + BattleFlowTexts.PercentSuffix, 1, 1, 4);
        }
        DrawImage(levelBadgeRect, levelBadgeTexture);
        if (levelFont != null)
            levelFont.DrawText(levelNumberRect, player.level.ToString(System.Globalization.CultureInfo.InvariantCulture), 1, 1, 4);
        if (statusDecoration != null)
            DrawImage(statusDecoration.rect, statusDecoration.texture);
        DrawImage(currency1IconRect, currency1Icon);
        GUI.Box(currency1CountRect, player.currency1.ToString(System.Globalization.CultureInfo.InvariantCulture), counterBoxStyle ?? GUIStyle.none);
        DrawImage(currency2IconRect, currency2Icon);
        GUI.Box(currency2CountRect, player.currency2.ToString(System.Globalization.CultureInfo.InvariantCulture), counterBoxStyle ?? GUIStyle.none);
    }

    // The gauge's fill share; none at or above the last level of the threshold table.
    public static bool GaugeRatio(PlayerSnapshot player, out float ratio)
    {
        ratio = 0;
        int[] thresholds = CharAttrib.levelExp;
        if (thresholds == null || player.level < 0 || player.level >= thresholds.Length)
            return false;
        ratio = GUIGauge.Ratio(player.experience, thresholds[player.level]);
        return true;
    }

    // Only on repaint and only with a party: up to three cards, the levelled ones with a badge.
    public void DrawParty()
    {
        if (Event.current == null || Event.current.type != EventType.Repaint)
            return;
        if (snapshot == null || snapshot.party == null || snapshot.party.Count == 0)
            return;
        float now = GameClock.RealTime;
        Rect[] slots = PartySlots();
        for (int i = 0; i < slots.Length; i++)
        {
            Vector2 at = new Vector2(slots[i].x, slots[i].y);
            if (i >= snapshot.party.Count)
            {
                DrawImage(slots[i], emptySlotTexture);
                continue;
            }
            CharAttrib member = snapshot.party[i];
            if (cardRenderer != null && member != null)
                cardRenderer.DrawCharacterCard(at, member);
            Color badge;
            if (member == null || !LevelUpBadge(i, member.level, now, out badge))
                continue;
            Color saved = GUI.color;
            GUI.color = saved * badge;
            DrawImage(new Rect(at.x + levelUpBadgeRect.x, at.y + levelUpBadgeRect.y, levelUpBadgeRect.width, levelUpBadgeRect.height), levelUpBadgeTexture);
            GUI.color = saved;
        }
    }

    // The three places of the party row, from partyOrigin one card width and the spacing apart.
    public Rect[] PartySlots()
    {
        float w = cardRenderer != null ? cardRenderer.CardWidth : 0, h = cardRenderer != null ? cardRenderer.CardHeight : 0;
        Rect[] slots = new Rect[3];
        float x = partyOrigin.x;
        for (int i = 0; i < slots.Length; i++)
        {
            slots[i] = new Rect(x, partyOrigin.y, w, h);
            x += w + partySpacing;
        }
        return slots;
    }

    // A member above its starting level blinks eight steps a second for five seconds from the
    // first time it is drawn, then keeps the first colour; the first badge plays the sound once.
    public bool LevelUpBadge(int i, int level, float now, out Color colour)
    {
        colour = Color.white;
        if (startLevels == null || i >= startLevels.Length || level <= startLevels[i])
            return false;
        if (levelUpTimes == null || levelUpTimes.Length < startLevels.Length)
        {
            float[] grown = new float[startLevels.Length];
            if (levelUpTimes != null)
                System.Array.Copy(levelUpTimes, grown, levelUpTimes.Length);
            levelUpTimes = grown;
        }
        if (levelUpTimes[i] == 0)
            levelUpTimes[i] = now;
        float e = now - levelUpTimes[i];
        if (levelUpColors != null && levelUpColors.Length > 0)
            {
            int n = levelUpColors.Length, step = (int)Mathf.Floor(now * 8) % n;
            colour = e <= 5 ? levelUpColors[step < 0 ? step + n : step] : levelUpColors[0];
        }
        if (!levelUpSoundPlayed)
        {
            levelUpSoundPlayed = true;
            PlayLevelUpSound();
        }
        return true;
    }

    protected virtual void PlayLevelUpSound()
    {
        if (!GameAssets.SoundEnabled || levelUpSound == null)
            return;
        AudioSource source = GetComponent<AudioSource>();
        if (source != null)
            source.PlayOneShot(levelUpSound);
    }

    static void DrawImage(Rect r, Texture t)
    {
        if (t != null)
            GUI.DrawTexture(r, t);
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
