// What the battle tutorial reads and sets of the battle HUD.
public interface ITutorialHud
{
    // 2 while fighting, 9 and above once the battle is over.
    int BattleState { get; }
    Unit PlayerUnit { get; }
    VirtualStick Stick { get; }
    bool ExtraControlEnabled { get; set; }
    bool TutorialLocked { get; set; }
    bool HasSupporterSkills { get; }
    bool ItemPanelEnabled { get; }
    bool FirstItemButtonEnabled { get; }
    bool ItemPanelOpen { get; }

    // A set bit enables that control; 0xFFFF enables all.
    void SetLockMask(int enabledBits);

    // A set bit highlights that control; 0 highlights none.
    void SetHighlightMask(int bits);
}
