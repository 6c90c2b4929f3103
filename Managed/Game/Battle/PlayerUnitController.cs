using VornaEngine;

// Steers the player's own unit from the HUD: the stick moves it relative to the camera, the buttons
// start the skill, the combo attacks, the item skill and the held special action, and an
// auto-target keeps the nearest hostile within reach to face while attacking.
public class PlayerUnitController : TargetTracker
{
    public Transform CameraRig;
    public IBattleHud Hud;
    public IHudStick MoveStick;
    public IHudButton ComboButton;
    public IHudButton SkillButton;
    public IHudButton SpecialButton;
    public IAttacked Target;
    public float AutoTargetRadius;

    // The HUD of the running battle: the first behaviour that offers it.
    public static IBattleHud FindHud()
    {
        foreach (Object o in FindObjectsOfType(typeof(MonoBehaviour)))
        {
            IBattleHud hud = o as IBattleHud;
            if (hud != null)
                return hud;
        }
        return null;
    }

    public override void OnStart()
    {
        Hud = FindHud();
        GameObject rig = GameObject.Find(UnitTexts.CameraRig);
        if (rig != null)
            CameraRig = rig.transform.root;
        if (Hud != null)
        {
            MoveStick = Hud.MoveStick;
            ComboButton = Hud.ComboButton;
            SkillButton = Hud.SkillButton;
            SpecialButton = Hud.SpecialButton;
        }
        IUnitBattleData data = OwnUnit != null && OwnUnit.character != null ? OwnUnit.character.GetDefinition() as IUnitBattleData : null;
        AutoTargetRadius = (data != null ? data.Reach : 0f) + (OwnUnit != null ? OwnUnit.WeaponReach() : 0f);
    }

    public override void Think()
    {
    }

    public override void SetTarget(IAttacked t)
    {
        if (t == null || ReferenceEquals(t, Target))
            return;
        ClearTarget();
        Target = t;
        t.GetTrackers().Add(this);
    }

    public override void SwitchTarget(IAttacked t)
    {
        if (Target == null || t == null || ReferenceEquals(t, Target))
            return;
        Target.GetTrackers().Remove(this);
        Target = t;
        t.GetTrackers().Add(this);
    }

    public override void OnTargetCleared()
    {
        Target = null;
    }

    public override void OnActionCueA()
    {
        if (Hud != null)
            Hud.PlayCueA();
    }

    public override void OnActionCueB()
    {
        if (Hud != null)
            Hud.PlayCueB();
    }

    public override void OnActionCueC()
    {
        if (Hud != null)
            Hud.PlayCueC();
    }

    public void ClearTarget()
    {
        if (Target == null)
            return;
        Target.GetTrackers().Remove(this);
        OnTargetCleared();
    }

    public IAttacked FindHostileAnywhere()
    {
        return FindNearestCombatant(float.MaxValue, IsHostileCombatant);
    }

    static float CameraYaw()
    {
        Camera camera = Camera.main;
        return camera != null ? camera.transform.eulerAngles.y : 0f;
    }

    public float StickYaw(float x, float y)
    {
        if (x * x + y * y > 0)
            return CameraYaw() + Mathf.Atan2(x, y) * 57.29578f;
        return transform.eulerAngles.y;
    }

    public float ComputeFacing(float x, float y)
    {
        if (Target == null || TargetIsDead())
        {
            IAttacked t = FindNearestCombatant(AutoTargetRadius, IsHostileCombatant);
            if (t != null)
                SetTarget(t);
        }
        if (Target != null)
        {
            Vector3 d = Target.GetTransform().position - transform.position;
            return Mathf.Atan2(d.x, d.z) * 57.29578f;
        }
        return StickYaw(x, y);
    }

    bool TargetIsDead()
    {
        ICharacter c = Target.GetCharacter();
        return c != null && c.IsDead();
    }

    // The stick's move vector in the camera's frame: full speed from 80 % of the travel on.
    public Vector3 StickMove(float x, float y)
    {
        float lengthSq = x * x + y * y;
        if (!(lengthSq > 0))
            return Vector3.zero;
        float length = Mathf.Sqrt(lengthSq);
        float k = Mathf.Min(length * 1.25f, 1f) * OwnUnit.MoveSpeed();
        float yaw = CameraYaw() * 0.01745329f;
        float c = Mathf.Cos(yaw);
        float s = Mathf.Sin(yaw);
        return new Vector3((x * c + y * s) * k / length, 0, (y * c - x * s) * k / length);
    }

    static bool Pressed(IHudButton b)
    {
        return b != null && b.PressedThisFrame;
    }

    protected void Update()
    {
        Step();
    }

    internal void Step()
    {
        Unit unit = OwnUnit;
        if (unit == null)
            return;
        ICharacterDefinition def = unit.character != null ? unit.character.GetDefinition() : null;
        UnitAttackSet set = unit.attackSet;
        ActionData[] attacks = set != null ? set.Attacks : null;
        bool hasCombo = attacks != null && attacks.Length > 0;
        ActionData[] skills = def != null ? def.Skills : null;
        ActionData skill = skills != null && skills.Length > 0 ? skills[0] : null;
        bool skillReady = skill != null && unit.CanPerform(ActionEnum.SkillA, skill, 0);
        float x = MoveStick != null ? MoveStick.X : 0f;
        float y = MoveStick != null ? MoveStick.Y : 0f;
        Vector3 move = StickMove(x, y);
        unit.moveInput = move;
        bool combo = Pressed(ComboButton);
        bool skillPressed = Pressed(SkillButton);

        if (!unit.IsCurrentInterruptible())
        {
            if (unit.comboWindow != 0)
            {
                ActionEnum queued = unit.QueuedAction;
                if (skillReady && skillPressed)
                {
                    if (queued == ActionEnum.None || queued == ActionEnum.Attack || queued == ActionEnum.SkillB)
                    {
                        unit.QueueAction(ActionEnum.SkillA, skill, ComputeFacing(x, y), 0);
                        if (Hud != null)
                            Hud.FlashSkillIcon(skill);
                    }
                }
                else if (hasCombo && combo)
                {
                    if (queued == ActionEnum.None)
                    {
                        int next = unit.CurrentIndex() + 1;
                        if (next >= attacks.Length)
                            next = 0;
                        unit.QueueAction(ActionEnum.Attack, attacks[next], ComputeFacing(x, y), next);
                    }
                }
                else if (queued == ActionEnum.Attack || queued == ActionEnum.SkillA)
                {
                    unit.DiscardQueuedState();
                }
            }
        }
        else if (Hud != null && Pressed(Hud.ItemButton) && Hud.CanUseItemSkill(true))
        {
            Hud.UseItemSkill();
            int slot = skills != null ? skills.Length : 0;
            unit.SetAction(ActionEnum.SkillA, Hud.ItemSkill, ComputeFacing(x, y), slot);
        }
        else if (skillReady && skillPressed)
        {
            if (Hud != null)
                Hud.FlashSkillIcon(skill);
            unit.SetAction(ActionEnum.SkillA, skill, ComputeFacing(x, y), 0);
        }
        else if (SpecialButton == null || !SpecialButton.IsHeld)
        {
            if (hasCombo && combo)
                unit.SetAction(ActionEnum.Attack, attacks[0], ComputeFacing(x, y), 0);
            else if (move == Vector3.zero)
            {
                if (unit.CurrentAction == ActionEnum.MoveTo)
                    unit.SetAction(ActionEnum.Idle);
            }
            else
                unit.SetAction(ActionEnum.MoveTo, move);
        }
        else if (Hud != null && Hud.IsSpecialBlocked())
        {
            Hud.ShowSpecialHint();
        }
        else if (!unit.stance && AttackData != null)
        {
            unit.SetAction(ActionEnum.SkillB, AttackData, StickYaw(x, y), 0);
        }

        if (Target != null && !combo && !skillPressed)
            ClearTarget();
    }

    protected void LateUpdate()
    {
        if (CameraRig != null)
            CameraRig.position = transform.position;
    }
}
