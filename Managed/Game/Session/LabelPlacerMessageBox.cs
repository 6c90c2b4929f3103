// The result screens' message box drawn by a label dialog at its shared position.
public class LabelPlacerMessageBox : IResultMessageBox
{
    readonly GUILabelPlacer placer;

    public LabelPlacerMessageBox(GUILabelPlacer placer)
    {
        this.placer = placer;
    }

    public int Draw(string text, int kind)
    {
        if (placer == null)
            return 0;
        return placer.DrawDialog(placer.x, placer.y, text, kind);
    }
}
