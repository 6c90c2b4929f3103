// What the player's unit controller needs of the battle HUD: its stick and buttons, the item
// skill, the special action's block and the cue and icon feedback.
public interface IBattleHud
{
    IHudStick MoveStick { get; }
    IHudButton ComboButton { get; }
    IHudButton SkillButton { get; }
    IHudButton SpecialButton { get; }
    IHudButton ItemButton { get; }
    ActionData ItemSkill { get; }

    bool CanUseItemSkill(bool checkCount);
    void UseItemSkill();
    bool IsSpecialBlocked();
    void ShowSpecialHint();
    void FlashSkillIcon(ActionData skill);
    void PlayCueA();
    void PlayCueB();
    void PlayCueC();
}
