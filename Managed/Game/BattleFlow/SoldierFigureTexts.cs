// The fixed animation names and messages of the soldier figures.
public static class SoldierFigureTexts
{
    public const string FallAnimation = "fall";
    public const string WalkAnimation = "walk";
    public const string HitAnimation = "hit";
    public const string FallbackAnimation = "idle";
    public const string CriticalPopupAnimation = "critical";
    public const string LoadFailed = "SoldierFigure: the model cannot be loaded: ";
    public const string ModelMissing = "SoldierFigure: no model after loading: ";
}
