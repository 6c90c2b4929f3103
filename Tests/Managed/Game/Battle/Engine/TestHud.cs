// A battle HUD whose stick and buttons a test sets.
public class TestHud : IBattleHud
{
    public TestStick Stick = new TestStick();
    public TestButton Combo = new TestButton();
    public TestButton Skill = new TestButton();
    public TestButton Special = new TestButton();
    public TestButton Item = new TestButton();
    public ActionData ItemAction;
    public bool ItemAllowed;
    public bool SpecialBlocked;
    public int ItemUses;
    public int Hints;
    public int Flashes;
    public int Cues;

    public IHudStick MoveStick { get { return Stick; } }
    public IHudButton ComboButton { get { return Combo; } }
    public IHudButton SkillButton { get { return Skill; } }
    public IHudButton SpecialButton { get { return Special; } }
    public IHudButton ItemButton { get { return Item; } }
    public ActionData ItemSkill { get { return ItemAction; } }

    public bool CanUseItemSkill(bool checkCount) { return ItemAllowed; }
    public void UseItemSkill() { ItemUses++; }
    public bool IsSpecialBlocked() { return SpecialBlocked; }
    public void ShowSpecialHint() { Hints++; }
    public void FlashSkillIcon(ActionData skill) { Flashes++; }
    public void PlayCueA() { Cues++; }
    public void PlayCueB() { Cues += 10; }
    public void PlayCueC() { Cues += 100; }
}
