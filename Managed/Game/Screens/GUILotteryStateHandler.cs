using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The prize wheel: a draw is paid with a ticket or with currency 2, its tier picked by fixed
// weights (the rarest forced after 25 to 29 draws without it), its prize by the prizes' weights,
// granted and saved at once; then the wheel spins to a slot of that tier and shows the prize.
public class GUILotteryStateHandler : GUIPlatformMessageStateHandler, IPopupListener
{
    public const string PageName = "LotteryPage";
    public const string PanelName = "LotteryPanel";
    public const string BackWidgetName = "AllyBackButton";
    public const string TicketDrawWidgetName = "LotteryTicketButton";
    public const string LinkWidgetName = "LotteryLink";
    public const string CurrencyDrawWidgetName = "LotteryCurrencyButton";
    public const string TitleWidgetName = "LotteryTitle";
    public const string BackgroundWidgetName = "LotteryBackground";
    public const string LightWidgetNameA = "LotteryLightA";
    public const string LightWidgetNameB = "LotteryLightB";
    public const string PrizeGridWidgetName = "LotteryPrizeGrid";
    public const string WheelWidgetName = "LotteryWheel";
    public const string NoPrizeLog = "Lottery: tier {0} gave no prize; the draw stops";
    public const string ResultTag = "LotteryResult";
    public const string WonHeading = "You won:";

    public const int SlotCount = 12;
    public const int SlotFields = 7;
    public const int HighlightTexture = 3;
    public const float SpinSeconds = 2.5f;
    public const float HoldSeconds = 1.5f;
    public const float GridPitch = 90.0f;
    public const int SpinSounds = 5;
    public const float SpinSoundSeconds = 0.5f;
    // Two full turns before the wheel stops.
    public const int SpinTurnsSlots = 24;
    public const int SingleCost = 20;
    public const int TenCost = 200;
    // The wheel's pictures are drawn this far left of and above the table's positions.
    public const int WheelOffsetX = 220;
    public const int WheelOffsetY = 10;

    // Per slot: the picture's texture index, its x and y, then the highlight's x, y, width and
    // height. Tier-0 slots are 0, 4 and 8, tier-1 slots 2, 6 and 10, the others tier 2.
    static readonly int[] WheelTable = {
        0, 804, 110, 798, 104, 84, 84,
        2, 894, 134, 888, 128, 84, 84,
        1, 960, 200, 954, 194, 84, 84,
        2, 984, 290, 978, 284, 84, 84,
        0, 960, 380, 954, 374, 84, 84,
        2, 894, 446, 888, 440, 84, 84,
        1, 804, 470, 798, 464, 84, 84,
        2, 714, 446, 708, 440, 84, 84,
        0, 648, 380, 642, 374, 84, 84,
        2, 624, 290, 618, 284, 84, 84,
        1, 648, 200, 642, 194, 84, 84,
        2, 714, 134, 708, 128, 84, 84,
    };
    static readonly int[][] StopSlots = { new[] { 0, 4, 8 }, new[] { 2, 6, 10 }, new[] { 1, 3, 5, 7, 9, 11 } };

    // Random.Range (minimum inclusive, maximum exclusive), the real and the game clock, and the
    // one-shot sound player; tests replace them.
    internal static Func<int, int, int> RandomRange = (a, b) => VornaEngine.Random.Range(a, b);
    internal static Func<float> RealTime = () => Time.realtimeSinceStartup;
    internal static Func<float> GameTime = () => Time.time;
    internal static Action<AudioClip> PlaySound = PlayOnMenuRoot;

    public static int pityCounter;

    public List<LotteryPrize>[] tierPrizes;
    public int[] tierWeights;
    public int[] wheelLayout;
    public List<LotteryPrize> results = new List<LotteryPrize>();
    public List<int> stopSlots = new List<int>();
    public GUIWidget ticketDrawButton;
    public GUIWidget linkWidget;
    public GUIWidget currencyDrawButton;
    public int animState;
    public int spinsLeft;
    public int spinTarget;
    public float stateTime;

    public override void OnInit()
    {
        GUIManager manager = GUIManager.GetInstance();
        GUIPanel panel = manager != null ? manager.FindPanel(PanelName) : null;
        if (panel != null)
        {
            ticketDrawButton = manager.FindWidget(panel, TicketDrawWidgetName);
            linkWidget = manager.FindWidget(panel, LinkWidgetName);
            currencyDrawButton = manager.FindWidget(panel, CurrencyDrawWidgetName);
        }
        if (linkWidget != null)
            linkWidget.visible = false;
        RefreshDrawButtons();
        tierPrizes = PrizeTables();
        results = new List<LotteryPrize>();
        stopSlots = new List<int>();
        wheelLayout = (int[])WheelTable.Clone();
        tierWeights = new[] { 10, 200, 790 };
        ResetPity();
    }

    public static List<LotteryPrize>[] PrizeTables()
    {
        string item = LocalServiceTexts.ItemWord, character = LocalServiceTexts.CharacterWord;
        List<LotteryPrize> rare = new List<LotteryPrize>();
        foreach (int id in new[] { 1002, 1005, 1023, 1026, 1029, 1041 })
            rare.Add(new LotteryPrize(character, id, 1, 3, 5));
        rare.Add(new LotteryPrize(item, 4238, 1, 3, 5));
        List<LotteryPrize> middle = new List<LotteryPrize>();
        foreach (int id in new[] { 4177, 4179, 4223, 4229, 4233, 4234 })
            middle.Add(new LotteryPrize(item, id, 1, 3, 25));
        List<LotteryPrize> common = new List<LotteryPrize>();
        foreach (int id in new[] { 4217, 4218, 4219, 4222 })
            common.Add(new LotteryPrize(item, id, 1, 0, 20));
        common.Add(new LotteryPrize(item, 4035, 10, 0, 5));
        common.Add(new LotteryPrize(item, 4041, 10, 0, 5));
        common.Add(new LotteryPrize(item, 4046, 1, 0, 5));
        common.Add(new LotteryPrize(item, 4076, 1, 0, 5));
        return new[] { rare, middle, common };
    }

    public override string GetPageName()
    {
        return PageName;
    }

    public override void OnEnter(object arg)
    {
        animState = 0;
        RefreshDrawButtons();
        Subscribe(true);
    }

    public bool OnPopupButton(string tag, int button)
    {
        return true;
    }

    public static void ResetPity()
    {
        pityCounter = RandomRange(25, 30);
    }

    static int OwnedTickets()
    {
        GameDataManager data = GameDataManager.Instance;
        return data != null ? data.CountItems(GameAssets.LotteryTicketItemId) : 0;
    }

    // Exactly one of the two draw buttons shows.
    public void RefreshDrawButtons()
    {
        bool ticket = !GameAssets.HideTicketDraw && OwnedTickets() > 0;
        if (ticketDrawButton != null)
            ticketDrawButton.visible = ticket;
        if (currencyDrawButton != null)
            currencyDrawButton.visible = !ticket;
    }

    public bool PayForDraws(int count, bool useTicket)
    {
        GameDataManager data = GameDataManager.Instance;
        if (data == null)
            return false;
        if (useTicket)
        {
            if (count <= 0 || OwnedTickets() < count)
                return false;
            ItemDataTable ticket = InvItemData.FindRecord(GameAssets.LotteryTicketItemId);
            bool paid = data.ConsumeItemsOfKind(ticket, count, false) == count;
            RefreshDrawButtons();
            return paid;
        }
        int cost = count == 1 ? SingleCost : count == 10 ? TenCost : 0;
        if (cost == 0)
            return false;
        if (data.GetCurrency(CurrencyKind.Currency2) >= cost)
        {
            data.SpendCurrency(CurrencyKind.Currency2, cost);
            return true;
        }
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.ShowCurrency2Shortfall();
        return false;
    }

    // The index whose weight takes r (0 <= r < the sum) below 1: the first index also takes r = its weight.
    static int Walk(IList<int> weights, int r)
    {
        for (int i = 0; i < weights.Count; i++)
        {
            r -= weights[i];
            if (r < 1)
                return i;
        }
        return -1;
    }

    static int Sum(IList<int> weights)
    {
        int sum = 0;
        foreach (int w in weights)
            sum += w;
        return sum;
    }

    public int PickTier()
    {
        return Walk(tierWeights, RandomRange(0, Sum(tierWeights)));
    }

    public bool PickPrize(int tier, out LotteryPrize prize, out int index)
    {
        prize = null;
        index = -1;
        if (tier < 0 || tier >= 3 || tierPrizes == null || tierPrizes[tier] == null)
            return false;
        List<LotteryPrize> prizes = tierPrizes[tier];
        List<int> weights = prizes.ConvertAll(p => p.weight);
        index = Walk(weights, RandomRange(0, Sum(weights)));
        if (index < 0)
            return false;
        prize = prizes[index];
        return true;
    }

    public void Draw(int count, bool useTicket)
    {
        if (!PayForDraws(count, useTicket))
            return;
        results.Clear();
        stopSlots.Clear();
        for (int n = 0; n < count; n++)
        {
            int tier = PickTier();
            if (tier == 0)
                ResetPity();
            else if (--pityCounter <= 0)
            {
                tier = 0;
                ResetPity();
            }
            LotteryPrize prize;
            int index;
            if (!PickPrize(tier, out prize, out index))
            {
                Debug.LogError(string.Format(CultureInfo.InvariantCulture, NoPrizeLog, tier));
                break;
            }
            GrantPrize(prize);
            results.Add(prize);
            stopSlots.Add(StopSlots[tier][RandomRange(0, StopSlots[tier].Length)]);
        }
        if (stopSlots.Count == 0 || stopSlots.Count != results.Count)
            return;
        spinsLeft = results.Count;
        StartSpin(RealTime());
        StartCoroutine(SpinSound());
    }

    // Each spin stops on its own result's slot.
    void StartSpin(float now)
    {
        animState = 1;
        spinTarget = stopSlots[spinsLeft - 1] + SpinTurnsSlots;
        stateTime = now;
    }

    public void GrantPrize(LotteryPrize prize)
    {
        GameDataManager data = GameDataManager.Instance;
        if (GameAssets.UseServer || prize == null || data == null)
            return;
        if (prize.Grantable())
            GameService.GetInstance().GrantPart(prize.kind, prize.id, prize.count, prize.level);
        data.Save();
    }

    IEnumerator SpinSound()
    {
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        for (int i = 0; i < SpinSounds; i++)
        {
            PlaySound(root != null ? root.spinStartSound : null);
            yield return new WaitForSeconds(SpinSoundSeconds);
        }
    }

    static void PlayOnMenuRoot(AudioClip clip)
    {
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        AudioSource source = root != null ? root.GetComponent<AudioSource>() : null;
        if (GameAssets.SoundEnabled && source != null && clip != null)
            source.PlayOneShot(clip);
    }

    public override void OnPlatformMessage(Dictionary<string, string> message)
    {
        GrantReward(message);
    }

    public override void OnMessageRewardGranted(bool ok)
    {
        if (ok)
            RefreshDrawButtons();
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (!IsFor(panel, widget, PanelName))
            return false;
        switch (widget.name)
        {
            case BackWidgetName:
                if (animState == 0)
                    ShowHome();
                return true;
            case CurrencyDrawWidgetName:
                if (animState == 0)
                    Draw(1, false);
                return true;
            case TitleWidgetName:
                return true;
            case TicketDrawWidgetName:
                if (animState == 0)
                    Draw(1, true);
                return false;
        }
        return false;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (!IsFor(panel, widget, PanelName))
            return false;
        switch (widget.name)
        {
            case BackgroundWidgetName:
                DrawBackground(widget);
                break;
            case LightWidgetNameA:
            case LightWidgetNameB:
                DrawLight(panel, widget);
                break;
            case PrizeGridWidgetName:
                DrawPrizeGrid(widget);
                break;
            case WheelWidgetName:
                DrawWheel(widget);
                break;
        }
        return true;
    }

    // Over the whole screen: the panel's group is closed around it and opened again after it.
    static void DrawBackground(GUIWidget widget)
    {
        GUI.EndGroup();
        Matrix4x4 saved = GUI.matrix;
        GUI.matrix = Matrix4x4.identity;
        ScreenDrawing.DrawTexture(new Rect(0, 0, Screen.width, Screen.height), widget.Texture(0));
        GUI.matrix = saved;
        GUI.BeginGroup(widget.rect);
    }

    // A quarter turn a second about the widget's centre.
    static void DrawLight(GUIPanel panel, GUIWidget widget)
    {
        Rect r = widget.rect;
        Vector3 pivot = new Vector3(panel.rect.x + r.x + r.width / 2, panel.rect.y + r.y + r.height / 2, 0);
        float h = GameTime() * 180.0f / 360.0f * (float)Math.PI / 2.0f;
        Quaternion turn = new Quaternion(0, 0, Mathf.Sin(h), Mathf.Cos(h));
        Matrix4x4 saved = GUI.matrix;
        GUI.matrix = saved * Matrix4x4.TRS(pivot, turn, Vector3.one) * Matrix4x4.TRS(-pivot, Quaternion.identity, Vector3.one);
        ScreenDrawing.DrawTexture(r, widget.Texture(0));
        GUI.matrix = saved;
    }

    // The tier-0 prizes two to a row; a tap on one shows its details.
    void DrawPrizeGrid(GUIWidget widget)
    {
        if (tierPrizes == null)
            return;
        Rect r = widget.rect;
        List<LotteryPrize> rare = tierPrizes[0];
        for (int i = 0; i < rare.Count; i++)
        {
            Rect cell = new Rect(r.x + i % 2 * GridPitch, r.y + i / 2 * GridPitch, r.width, r.height);
            ScreenDrawing.DrawTexture(cell, widget.Texture(0));
            ItemCharSupporterInfo info = rare[i].info;
            if (info == null)
                continue;
            ScreenDrawing.DrawTexture(cell, info.GetTableEntry());
            if (ScreenDrawing.InvisibleButton(cell))
                ShowDetails(info);
        }
    }

    static void ShowDetails(ItemCharSupporterInfo info)
    {
        GUIInfoDetailStateHandler detail = GUIInfoDetailStateHandler.GetInstance();
        if (detail != null)
            detail.Show(info, false);
    }

    Rect SlotRect(int slot, int field, float width, float height)
    {
        int k = slot * SlotFields + field;
        return new Rect(wheelLayout[k] - WheelOffsetX, wheelLayout[k + 1] - WheelOffsetY, width, height);
    }

    void DrawHighlight(GUIWidget widget, int slot)
    {
        int k = slot * SlotFields;
        ScreenDrawing.DrawTexture(SlotRect(slot, 3, wheelLayout[k + 5], wheelLayout[k + 6]), widget.Texture(HighlightTexture));
    }

    // The slots, then one step of the animation: it advances only while the wheel is drawn.
    void DrawWheel(GUIWidget widget)
    {
        if (wheelLayout == null)
            return;
        for (int k = 0; k < SlotCount; k++)
        {
            Texture2D picture = widget.Texture(wheelLayout[k * SlotFields]);
            if (picture != null)
                ScreenDrawing.DrawTexture(SlotRect(k, 1, picture.width, picture.height), picture);
        }
        float now = RealTime();
        switch (animState)
        {
            case 1:
                float t = now - stateTime;
                if (t >= SpinSeconds)
                {
                    animState = 2;
                    stateTime = now;
                    GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
                    PlaySound(root != null ? root.spinStopSound : null);
                }
                else
                    DrawHighlight(widget, (int)Mathf.Lerp(0, spinTarget, t / SpinSeconds) % SlotCount);
                break;
            case 2:
                DrawHighlight(widget, spinTarget % SlotCount);
                if (now - stateTime < HoldSeconds)
                    break;
                ItemCharSupporterInfo info = results[spinsLeft - 1].info;
                if (info == null)
                {
                    NextSpin(now);
                    break;
                }
                ShowDetails(info);
                animState = 3;
                stateTime = now;
                break;
            case 3:
                GUIManager manager = GUIManager.GetInstance();
                if (manager == null || !manager.modal)
                    NextSpin(now);
                break;
        }
    }

    // A prize without details does not end the request: its remaining spins follow.
    void NextSpin(float now)
    {
        spinsLeft--;
        if (spinsLeft > 0)
            StartSpin(now);
        else
        {
            animState = 0;
            GUIPopupQueue.Post(GUIPopup.NewRequest(null, ResultTag, ResultText(results), 1, 1, 0, 1.0f, -1));
        }
        stateTime = now;
    }

    // What the draws gave, each prize with its name and amount.
    public static string ResultText(List<LotteryPrize> prizes)
    {
        return PrizeWords.Lines(WonHeading, prizes.ConvertAll(p => PrizeWords.Line(p.kind, p.id, p.level, p.count)));
    }
}
