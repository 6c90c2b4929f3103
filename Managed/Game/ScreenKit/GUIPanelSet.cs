using VornaEngine;

// The panels of an overlay or the sub-panels of a panel.
public class GUIPanelSet : MonoBehaviour
{
    public GUIPanel[] panels = new GUIPanel[0];

    // Widgets take the size of their normal image, except boxes, stretched images and frames.
    void Start()
    {
        if (panels == null)
            return;
        foreach (GUIPanel panel in panels)
        {
            if (panel == null || panel.widgets == null)
                continue;
            foreach (GUIWidget widget in panel.widgets)
            {
                if (widget == null || widget.kind == GUIWidgetKind.FramedBox || widget.kind == GUIWidgetKind.StretchedImage
                    || widget.kind == GUIWidgetKind.NinePieceFrame)
                    continue;
                Texture2D t = widget.Texture(0);
                if (t == null)
                    continue;
                widget.rect.width = t.width;
                widget.rect.height = t.height;
            }
        }
    }
}
