using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;

// A daily bonus game: five face-down cards over the five prizes of the group the day's pick count
// selects; the player turns one after a shuffle and wins the prize drawn by weight, always shown
// under the touched card. The first pick of a day is free, the next ones cost more.
public class GUICardPickStateHandler : GUIStateHandler
{
    public const string PageName = "CardPick";
    public const string CardPanelName = "CardPickPanel";
    public const string PictureHolderWidget = "CardPictures";
    public const string BackWidget = "Back";
    public const string SecondPickWidget = "PaySecondPick";
    public const string ThirdPickWidget = "PayThirdPick";
    public const string LaterPickWidget = "PayLaterPick";
    public const string HighlightWidget = "PickHighlight";
    public const string ShuffleBannerWidget = "ShuffleBanner";
    public const string CaptionWidget = "PrizeCaption";
    public static readonly string[] CardWidgets = { "Card0", "Card1", "Card2", "Card3", "Card4" };
    public const int GroupSize = 5;
    public const string AmountPrefix = "x";
    public const int LastGroupStart = 15;
    public const int SecondPickCost = 1000;
    public const int ThirdPickCost = 3000;
    public const int LaterPickCost = 20;
    public const float CardStep = 191.0f;
    public const float GatherX = 385.0f;
    public const float ShowSeconds = 2.0f;
    public const float GatherSeconds = 0.8f;
    public const float SpreadStart = 1.2f;
    public const float HideSeconds = 3.0f;
    public const float SoundPause = 1.2f;

    public static Func<int, int, int> RandomRange = (a, b) => VornaEngine.Random.Range(a, b);
    public static Func<float> RealTime = () => Time.realtimeSinceStartup;

    public Texture2D[] cardTextures;
    public List<int> shownCards;
    public List<CardPickPrize> prizes;
    // The group the cards show, which a pick's count no longer selects once it is counted.
    public List<CardPickPrize> dealtGroup;
    public int pickedCard;
    public int state;
    public float stateTime;
    public GUIPanel cardPanel;

    public static List<CardPickPrize> PrizeTable()
    {
        string item = LocalServiceTexts.ItemWord, character = LocalServiceTexts.CharacterWord, gold = LocalServiceTexts.Counter1Word;
        return new List<CardPickPrize>
        {
            new CardPickPrize(item, 4213, 5, 0, 35, 0),
            new CardPickPrize(item, 4213, 10, 0, 25, 1),
            new CardPickPrize(gold, 0, 2000, 0, 20, 2),
            new CardPickPrize(item, 4051, 1, 0, 15, 3),
            new CardPickPrize(character, 1007, 1, 2, 5, 4),
            new CardPickPrize(item, 4213, 5, 0, 40, 0),
            new CardPickPrize(gold, 0, 2000, 0, 30, 2),
            new CardPickPrize(item, 4213, 10, 0, 15, 1),
            new CardPickPrize(item, 4091, 1, 0, 10, 5),
            new CardPickPrize(character, 1004, 1, 2, 5, 6),
            new CardPickPrize(item, 4213, 5, 0, 40, 0),
            new CardPickPrize(item, 4213, 10, 0, 30, 1),
            new CardPickPrize(gold, 0, 2000, 0, 15, 2),
            new CardPickPrize(item, 4057, 1, 1, 10, 7),
            new CardPickPrize(character, 1028, 1, 2, 5, 8),
            new CardPickPrize(gold, 0, 5000, 0, 45, 9),
            new CardPickPrize(item, 4035, 10, 0, 25, 10),
            new CardPickPrize(gold, 0, 30000, 0, 15, 11),
            new CardPickPrize(item, 4073, 1, 2, 10, 12),
            new CardPickPrize(character, 1025, 1, 3, 5, 13),
        };
    }

    public override void OnInit()
    {
        GUIManager manager = GUIManager.GetInstance();
        cardPanel = manager != null ? manager.FindPanel(CardPanelName) : null;
        GUIWidget holder = manager != null ? manager.FindWidget(cardPanel, PictureHolderWidget) : null;
        if (holder != null)
        {
            holder.visible = false;
            cardTextures = holder.textures;
        }
        shownCards = new List<int>();
        prizes = PrizeTable();
    }

    public override string GetPageName()
    {
        return PageName;
    }

    public override void OnEnter(object arg)
    {
        Deal();
    }

    public override void OnLeave()
    {
    }

    static int Picks()
    {
        GameDataManager data = GameDataManager.Instance;
        return data != null ? data.CurrentCardPicks() : 0;
    }

    public static int GroupStart(int picks)
    {
        return Mathf.Min(LastGroupStart, picks * GroupSize);
    }

    List<CardPickPrize> Group()
    {
        return prizes.GetRange(GroupStart(Picks()), GroupSize);
    }

    void SetState(int s)
    {
        state = s;
        stateTime = RealTime();
    }

    public bool CanPlay()
    {
        int picks = Picks();
        if (picks == 0)
            return true;
        GameDataManager data = GameDataManager.Instance;
        GUIManager manager = GUIManager.GetInstance();
        if (picks < 3)
        {
            if (data != null && data.currency1 >= (picks == 1 ? SecondPickCost : ThirdPickCost))
                return true;
            if (manager != null)
                manager.ShowCurrency1Shortfall();
            return false;
        }
        if (data != null && data.currency2 >= LaterPickCost)
            return true;
        if (manager != null)
            manager.ShowCurrency2Shortfall();
        return false;
    }

    public void Deal()
    {
        shownCards.Clear();
        dealtGroup = Group();
        foreach (CardPickPrize p in dealtGroup)
            shownCards.Add(p.picture);
        SetState(1);
    }

    public void StartShuffle()
    {
        if (!CanPlay())
            return;
        SetState(3);
        StartCoroutine(PlayShuffleSound());
    }

    public IEnumerator PlayShuffleSound()
    {
        PlayCardSound();
        float start = RealTime();
        while (RealTime() < start + SoundPause)
            yield return null;
        PlayCardSound();
    }

    static void PlayCardSound()
    {
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        AudioSource source = root != null ? root.GetComponent<AudioSource>() : null;
        if (GameAssets.SoundEnabled && source != null && root.cardSound != null)
            source.PlayOneShot(root.cardSound);
    }

    public void Pick(int card)
    {
        if (card < 0 || card >= GroupSize || !CanPlay())
            return;
        int picks = Picks();
        SetState(4);
        shownCards.Clear();
        List<CardPickPrize> group = Group();
        dealtGroup = group;
        List<int> remaining = group.ConvertAll(p => p.picture);
        int sum = 0;
        foreach (CardPickPrize p in group)
            sum += p.weight;
        for (int i = remaining.Count; i >= 1; i--)
        {
            int l = RandomRange(0, i);
            shownCards.Add(remaining[l]);
            remaining[l] = remaining[i - 1];
        }
        CardPickPrize won = CardLotteryPrize.Walk(group, RandomRange(0, sum));
        int at = won != null ? shownCards.IndexOf(won.picture) : -1;
        if (at >= 0 && at != card)
        {
            shownCards[at] = shownCards[card];
            shownCards[card] = won.picture;
        }
        pickedCard = card;
        if (GameAssets.UseServer || won == null)
            return;
        // A prize the tables lack costs nothing: the pick is neither charged nor counted.
        if (!won.Grant())
            return;
        GameDataManager data = GameDataManager.Instance;
        if (data == null)
            return;
        if (picks == 1)
            data.SpendCurrency(CurrencyKind.Currency1, SecondPickCost);
        else if (picks == 2)
            data.SpendCurrency(CurrencyKind.Currency1, ThirdPickCost);
        else if (picks >= 3)
            data.SpendCurrency(CurrencyKind.Currency2, LaterPickCost);
        data.lastCardPickTime = PlayerClock.Now;
        data.cardPicks = picks + 1;
        data.Save();
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || panel.name != CardPanelName || widget == null)
            return false;
        switch (widget.name)
        {
            case BackWidget:
                GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
                if (root != null)
                    root.SetChild(root.firstScreen, null);
                return true;
            case SecondPickWidget:
            case ThirdPickWidget:
            case LaterPickWidget:
                StartShuffle();
                return true;
            default:
                return false;
        }
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || panel.name != CardPanelName || widget == null)
            return false;
        Rect r = widget.rect;
        switch (widget.name)
        {
            case HighlightWidget:
                if (state == 4)
                    ScreenDrawing.DrawTexture(new Rect(r.x + pickedCard * CardStep, r.y, r.width, r.height), widget.Texture(0));
                return true;
            case ShuffleBannerWidget:
                if (state == 3)
                    ScreenDrawing.DrawTexture(r, widget.Texture(0));
                return true;
            case CaptionWidget:
                for (int c = 0; c < GroupSize; c++)
                    if (FaceUp(c))
                        DrawCaption(new Rect(r.x + c * CardStep, r.y, r.width, r.height), widget.Texture(0), PrizeOf(c));
                return true;
            case SecondPickWidget:
            case ThirdPickWidget:
            case LaterPickWidget:
                if (state == 2 && PayButtonShown(widget.name, Picks()))
                {
                    GUIManager manager = GUIManager.GetInstance();
                    if (manager != null)
                        manager.DrawButtonWidget(panel, row, widget);
                }
                return true;
        }
        int card = Array.IndexOf(CardWidgets, widget.name);
        if (card >= 0)
            DrawCard(card, widget);
        return true;
    }

    static bool PayButtonShown(string name, int picks)
    {
        switch (name)
        {
            case SecondPickWidget: return picks == 1;
            case ThirdPickWidget: return picks == 2;
            default: return picks >= 3;
        }
    }

    // Whether the card shows its face this frame, as DrawCard draws it.
    bool FaceUp(int card)
    {
        float t = RealTime() - stateTime;
        switch (state)
        {
            case 1: return Picks() == 0 && t < ShowSeconds;
            case 2: return true;
            case 4: return t >= ShowSeconds || card == pickedCard;
            case 5: return t < ShowSeconds;
            default: return false;
        }
    }

    // The prize the card's face shows; null before the cards are dealt.
    public CardPickPrize PrizeOf(int card)
    {
        int picture = card < shownCards.Count ? shownCards[card] : -1;
        List<CardPickPrize> group = dealtGroup ?? (prizes != null ? Group() : null);
        return picture < 0 || group == null ? null : group.Find(p => p.picture == picture);
    }

    // The prize's name, and its amount below it, on a plate at the foot of the face.
    static void DrawCaption(Rect r, Texture2D plate, CardPickPrize prize)
    {
        if (prize == null)
            return;
        ScreenDrawing.DrawTexture(r, plate);
        float half = r.height / 2;
        ScreenDrawing.Label(new Rect(r.x, r.y, r.width, half), PrizeWords.Name(prize.kind, prize.id, prize.level, prize.amount),
                            GUIManager.labelStyle, Color.white);
        ScreenDrawing.Label(new Rect(r.x, r.y + half, r.width, half), AmountPrefix + prize.amount, GUIManager.labelStyle, Color.white);
    }

    Texture2D Face(int card)
    {
        int index = card < shownCards.Count ? shownCards[card] : -1;
        return cardTextures != null && index >= 0 && index < cardTextures.Length ? cardTextures[index] : null;
    }

    void DrawCard(int card, GUIWidget widget)
    {
        Rect r = widget.rect;
        Texture2D back = widget.Texture(0);
        float t = RealTime() - stateTime;
        switch (state)
        {
            case 0:
                ScreenDrawing.DrawTexture(r, back);
                break;
            case 1:
                if (Picks() != 0)
                {
                    SetState(2);
                    break;
                }
                if (t < ShowSeconds)
                    ScreenDrawing.DrawTexture(r, Face(card));
                else
                    StartShuffle();
                break;
            case 2:
                ScreenDrawing.DrawTexture(r, Face(card));
                break;
            case 3:
                if (t < ShowSeconds)
                    ScreenDrawing.DrawTexture(new Rect(ShuffleX(r.x, t), r.y, r.width, r.height), back);
                else if (CardButton(r, back))
                    Pick(card);
                break;
            case 4:
                if (t < ShowSeconds)
                {
                    ScreenDrawing.DrawTexture(r, card == pickedCard ? Face(card) : back);
                    break;
                }
                SetState(5);
                ScreenDrawing.DrawTexture(r, Face(card));
                break;
            case 5:
                if (t < ShowSeconds)
                    ScreenDrawing.DrawTexture(r, Face(card));
                else if (t < HideSeconds)
                    ScreenDrawing.DrawTexture(r, back);
                else
                    Deal();
                break;
        }
    }

    // The cards gather at GatherX, stay there a while and spread out again.
    public static float ShuffleX(float x, float t)
    {
        if (t < GatherSeconds)
            return x - (x - GatherX) * t / GatherSeconds;
        if (t < SpreadStart)
            return GatherX;
        return GatherX - (GatherX - x) * (t - SpreadStart) / GatherSeconds;
    }

    static bool CardButton(Rect r, Texture2D back)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager == null)
            return false;
        GUIStyle style = manager.GetButtonStyle();
        style.normal.background = back;
        style.active.background = back;
        if (!GUI.Button(r, GUIContent.none, style))
            return false;
        manager.PlayClickSound();
        return true;
    }
}
