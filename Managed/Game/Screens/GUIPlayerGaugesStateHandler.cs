using System;
using VornaEngine;

// The two capped player counters, kinds 4 and 5: value, separator and cap as text, and a gauge.
public class GUIPlayerGaugesStateHandler : GUIStatusPanel
{
    public const string PageName = "PlayerGauges";
    public const string PanelName = "PlayerGaugesPanel";
    public const string Counter4Frame = "Counter4Frame";
    public const string Counter4Label = "Counter4Label";
    public const string Counter5Label = "Counter5Label";
    public const string Counter4Gauge = "Counter4Gauge";
    public const string Counter5Gauge = "Counter5Gauge";
    public const string Separator = "/";

    // The sibling screen type that hides the kind-5 widgets and the kind-4 frame while it is the
    // menu root's current screen.
    public static readonly Type GaugeHidingScreen = typeof(GUIFormationStateHandler);

    public override string GetPageName()
    {
        return PageName;
    }

    bool Hidden()
    {
        GUIMenuRootStateHandler menu = GUIMenuRootStateHandler.GetInstance();
        if (menu == null || menu.child == null)
            return false;
        return menu.child.GetType() == GaugeHidingScreen && menu.child.gameObject == gameObject;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        GameDataManager data = GameDataManager.Instance;
        if (panel == null || widget == null || panel.name != PanelName || data == null)
            return false;
        bool hidden = Hidden();
        Rect r = widget.rect;
        int value4 = data.pointsA, cap4 = data.GetPointsACap();
        int value5 = data.pointsB, cap5 = data.GetPointsBCap();
        switch (widget.name)
        {
            case Counter4Frame:
                if (!hidden)
                    PaintTexture(r, widget.Texture(0));
                return true;
            case Counter4Label:
                PaintLabel(r, Number(value4) + Separator + Number(cap4), null);
                return true;
            case Counter5Label:
                if (!hidden)
                    PaintLabel(r, Number(value5) + Separator + Number(cap5), null);
                return true;
            case Counter4Gauge:
                PaintTexture(Shortened(r, GUIGauge.Ratio(value4, cap4)), widget.Texture(0));
                return true;
            case Counter5Gauge:
                if (!hidden)
                    PaintTexture(Shortened(r, GUIGauge.Ratio(value5, cap5)), widget.Texture(0));
                return true;
            default:
                return false;
        }
    }
}
