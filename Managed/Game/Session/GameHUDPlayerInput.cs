// What the player's unit controller and the tutorial use: the controls' inputs, the HUD's
// state, the skills and the cues.
public partial class GameHUD
{
    public IHudStick MoveStick { get { return movePad; } }
    public IHudButton ComboButton { get { return ButtonInput(attackButton); } }
    public IHudButton SkillButton { get { return ButtonInput(skillButton); } }
    public IHudButton SpecialButton { get { return ButtonInput(extraButton); } }
    public IHudButton ItemButton { get { return ButtonInput(itemPanelButton); } }

    static IHudButton ButtonInput(GuiButton b)
    {
        return b != null ? new HudButtonInput(b) : null;
    }
    public ActionData ItemSkill { get { return itemSkill; } }

    public int BattleState { get { return state; } }
    public VirtualStick Stick { get { return movePad; } }
    public bool TutorialLocked { get { return tutorialLocked; } set { tutorialLocked = value; } }
    public Unit PlayerUnit { get { return selectedUnit; } }
    public bool HasSupporterSkills { get { return Supporter != null; } }
    public bool ItemPanelEnabled { get { return HudControls.IsLive(itemPanelButton); } }
    public bool ItemPanelOpen { get { return itemPanelButton != null && itemPanelButton.IsToggled(); } }
    public bool FirstItemButtonEnabled
    {
        get
        {
            return itemSlots.Length > 0 && itemSlots[0] != null && HudControls.IsLive(itemSlots[0].button);
        }
    }
    public bool ExtraControlEnabled
    {
        get { return HudControls.IsLive(extraButton); }
        set { HudControls.Enable(extraButton, value); }
    }

    public void ShowSkillCutIn(int portrait) { Members.PlaySkillCutIn(portrait); }
    public bool CanUseExtra() { return Members.CanUseExtra(); }
    public bool IsExtraReady() { return Members.IsExtraReady(); }
    public bool CanUseSupporterSkill() { return Members.CanUseSupporterSkill(); }
    public virtual bool CanUseItemSkill(bool checkCount) { return Members.CanUseItemSkill(checkCount); }
    public virtual void UseItemSkill() { Members.UseItemSkill(); }
    public virtual bool IsSpecialBlocked() { return !Locks.Bit(LockExtra); }
    public void ShowSpecialHint() { ShowHintA(); }

    public virtual void FlashSkillIcon(ActionData skill)
    {
    }

    public void PlayCueA()
    {
        PlayCue(HudTexts.CueAClip);
    }

    // The second cue takes the clip of the zoom level.
    public void PlayCueB()
    {
        PlayCue(HudTexts.CueBClips[zoomLevel]);
    }

    public void PlayCueC()
    {
        if (cueAnimation != null)
        {
            cueAnimation.Stop(HudTexts.CueAClip);
            foreach (string clip in HudTexts.CueBClips)
                cueAnimation.Stop(clip);
        }
        HudControls.ShowOwn(cueDisplay, false);
    }

    void PlayCue(string clip)
    {
        HudControls.ShowOwn(cueDisplay, true);
        if (cueAnimation != null)
            cueAnimation.Play(clip);
    }
}
