// The fixed animation names and messages of the soldier figures.
public static class SoldierFigureTexts
{
    // The units' clip names, so one model serves both.
    public const string FallAnimation = UnitTexts.DeadAnimation;
    public const string WalkAnimation = UnitTexts.MoveAnimation;
    public const string HitAnimation = UnitTexts.HitAnimation;
    public const string FallbackAnimation = UnitTexts.IdleAnimation;
    public const string CriticalPopupAnimation = "critical";
    public const string LoadFailed = "SoldierFigure: the model cannot be loaded: ";
    public const string ModelMissing = "SoldierFigure: no model after loading: ";
}
