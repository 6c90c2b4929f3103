using System.Collections.Generic;
using VornaEngine;

// The persistent overlay of short notices: the four most recent lines, each cut to 90
// characters, shown for 10 seconds after the last one came.
public class GUINotice : MonoBehaviour
{
    static GUINotice s_Live;

    // Engine time in seconds; tests set the clock.
    internal static System.Func<float> Now = () => Time.time;

    public List<string> lines = new List<string>();
    public string shownText = "";
    public float shownTime;
    bool waiting;
    PurchaseNoticeRecord waitingRecord;
    IPurchaseListener waitingListener;

    public static GUINotice GetInstance()
    {
        if (s_Live == null)
            new GameObject(ListTexts.NoticeObjectName).AddComponent<GUINotice>();
        return s_Live;
    }

    void Awake()
    {
        if (!PersistentSingleton.Claim(ref s_Live, this))
            return;
        gameObject.name = typeof(GUINotice).Name;
    }

    void OnDestroy()
    {
        PersistentSingleton.Release(ref s_Live, this);
    }

    public void AddLine(string text)
    {
        if (lines.Count >= ListTexts.NoticeLineCount)
            lines.RemoveAt(0);
        text = text ?? "";
        if (text.Length >= ListTexts.NoticeLineLength)
            text = text.Substring(0, ListTexts.NoticeLineLength);
        lines.Add(text);
        shownText = string.Join(ListTexts.NoticeSeparator, lines.ToArray());
        shownTime = Now();
    }

    // Shows the product's notice and asks the store; only a completed, paid purchase of that very
    // product reaches the listener as bought.
    public void Show(PurchaseNoticeRecord record, IPurchaseListener listener)
    {
        if (record == null)
            return;
        AddLine(record.noticeText);
        if (waiting)
        {
            // One purchase at a time: the store still has the earlier one.
            if (listener != null)
                listener.OnPurchaseNotice2();
            return;
        }
        StoreStandIn.Transaction t = StoreStandIn.Buy(record.productId, record.title, record.priceText);
        if (t.outcome == StoreStandIn.Outcome.Waiting)
        {
            waiting = true;
            waitingRecord = record;
            waitingListener = listener;
            return;
        }
        Answer(record, listener, t);
    }

    public bool IsWaiting()
    {
        return waiting;
    }

    // The store's late answer to the purchase left waiting; a missing or still waiting answer fails it.
    public void Finish(StoreStandIn.Transaction t)
    {
        if (!waiting)
            return;
        PurchaseNoticeRecord record = waitingRecord;
        IPurchaseListener listener = waitingListener;
        waiting = false;
        waitingRecord = null;
        waitingListener = null;
        if (t == null || t.outcome == StoreStandIn.Outcome.Waiting)
            t = new StoreStandIn.Transaction(record.productId, StoreStandIn.Outcome.Failed, false);
        Answer(record, listener, t);
    }

    static void Answer(PurchaseNoticeRecord record, IPurchaseListener listener, StoreStandIn.Transaction t)
    {
        if (listener == null)
            return;
        if (t.IsPaidPurchaseOf(record.productId))
            listener.OnProductPurchased(record);
        else if (t.outcome == StoreStandIn.Outcome.Cancelled)
            listener.OnPurchaseNotice3();
        else
            listener.OnPurchaseNotice2();
    }

    public bool IsShowing()
    {
        return !string.IsNullOrEmpty(shownText) && Now() - shownTime < ListTexts.NoticeSeconds;
    }

    // The panel and label styles are the current skin's box and label until the GUI manager names its
    // own; both are left as they were.
    public void Draw(Rect r, Texture2D background)
    {
        if (!IsShowing())
            return;
        if (background != null)
        {
            GUIStyle panel = GUI.skin.box;
            int w = background.width / 2, h = background.height / 2;
            Texture2D savedBackground = panel.normal.background;
            RectOffset b = panel.border, savedBorder = new RectOffset(b.left, b.right, b.top, b.bottom);
            panel.border = new RectOffset(w - 2, h - 2, w + 2, h + 2);
            panel.normal.background = background;
            Color colour = GUI.color;
            GUI.color = new Color(1f, 1f, 1f, 0.5f);
            GUI.Box(r, "", panel);
            panel.border = savedBorder;
            panel.normal.background = savedBackground;
            GUI.color = colour;
        }
        GUIStyle label = GUI.skin.label;
        Color textColour = label.normal.textColor;
        bool wrap = label.wordWrap;
        label.normal.textColor = Color.white;
        label.wordWrap = false;
        GUI.Label(r, shownText, label);
        label.normal.textColor = textColour;
        label.wordWrap = wrap;
    }
}
