using System.Collections.Generic;
using VornaEngine;

// The battle behaviour of one of the player's characters: statistics from its record, supporter and
// battle bonuses, skills paid from the pools, and its model dressed with its equipment.
public class HeroCharacter : CharacterBase
{
    public CharAttrib character;
    public SupporterAttrib supporter;
    public AttribBonusData[] extraBonuses;

    public AttribBonusData[] GetExtraBonuses() { return extraBonuses; }
    public void SetExtraBonuses(AttribBonusData[] value) { extraBonuses = value; }
    public SupporterAttrib GetSupporter() { return supporter; }
    public void SetSupporter(SupporterAttrib value) { supporter = value; }

    public IEnumerable<SupporterAttrib> SupporterSequence()
    {
        if (supporter != null)
            yield return supporter;
    }

    public DataTable GetRecord()
    {
        return character != null ? character.record : null;
    }

    public override ICharacterDefinition GetDefinition()
    {
        DataTable record = GetRecord();
        return DataTableBase.IsPresent(record) ? record : null;
    }

    public override void LoadBaseAttributes()
    {
        if (character == null)
            BaseAttrib.Reset();
        else
            character.FillUnitAttrib(BaseAttrib, supporter != null ? supporter.GetPrimaryBonus() : null);
        BaseLoaded = true;
    }

    public override void CollectModifiers()
    {
        int[] b = Modifiers;
        if (character != null)
        {
            character.AddEquipmentBonuses(b);
            if (supporter != null)
                supporter.AddBonuses(b);
            AttribBonusData.AddAll(extraBonuses, b, this);
            DataTable record = character.record;
            if (Unit != null && Unit.group != null && record != null && record.bonds != null)
            {
                foreach (CharBondData bond in record.bonds)
                {
                    if (bond != null && character.IsBondActive(bond, UnitList.PlayerCharactersOf(Unit.group), SupporterSequence()))
                        AttribBonusData.AddAll(bond.bonuses, b, record);
                }
            }
        }
        AddSkillBonuses(boostingSkill, b);
        base.CollectModifiers();
    }

    public bool CanUseSkill(int index, ActionData skill)
    {
        if (!IsSkillReady(index))
            return false;
        if (skill == null)
            return true;
        return Hp / 100 > skill.CostA && Sp >= skill.CostB && Charge >= skill.CostC;
    }

    public void UseSkill(int index, ActionData skill)
    {
        StartCooldown(index, skill);
        if (skill == null)
            return;
        Hp -= 100 * skill.CostA;
        Sp -= skill.CostB;
        Charge -= skill.CostC;
    }

    // The supporter skill whose statistic effects this character holds while it runs.
    public SupporterSkill boostingSkill;

    // A running supporter skill's step, once a second so that a member switched in takes its
    // effects at once; at the end the largest float ends it and the effects go.
    public float StepTimedSkill(SupporterSkill skill, float due, float elapsed)
    {
        if (skill == null || elapsed >= skill.duration)
        {
            EndTimedSkill();
            return float.MaxValue;
        }
        Boost(skill);
        return Mathf.Min(Mathf.Floor(elapsed) + 1f, skill.duration);
    }

    // A running item skill lasts while the unit plays it; stepped each frame, it ends once the
    // unit has moved on (the game stands still while the skill's cut-in plays).
    public float StepTimedSkill(ActionData skill, float due, float elapsed)
    {
        if (skill == null || (elapsed > 0f && (Unit == null || Unit.CurrentActionData() != skill)))
            return float.MaxValue;
        return elapsed;
    }

    public void EndTimedSkill()
    {
        Boost(null);
    }

    void Boost(SupporterSkill skill)
    {
        if (ReferenceEquals(boostingSkill, skill))
            return;
        boostingSkill = skill;
        ModifiersValid = false;
        AttribValid = false;
    }

    // Effects of kinds 1, 2, 16 and 17 add their numbers' value to the modifier their format names.
    static void AddSkillBonuses(SupporterSkill skill, int[] b)
    {
        if (skill == null || skill.effects == null)
            return;
        foreach (SupporterSkillEffect e in skill.effects)
        {
            SkillEffectNumbers t = e != null && (e.kind == 1 || e.kind == 2 || e.kind == 16 || e.kind == 17)
                ? e.linked as SkillEffectNumbers : null;
            if (t != null && t.formatIndex >= 0 && t.formatIndex < b.Length)
                b[t.formatIndex] += t.value;
        }
    }

    public int ModifyDamage(int amount, bool apply)
    {
        if (!apply)
            return amount;
        return amount * System.Math.Max(GetModifier(38) + 100, 0) / 100;
    }

    public void RegeneratePoolB()
    {
        int gain = GetModifier(40) * System.Math.Max(GetModifier(41) + 100, 0) / 100;
        Sp = Mathf.Clamp(Sp + gain, 0, GetAttrib().MaxSp);
    }

    public override void Start()
    {
        base.Start();
        DressModel();
    }

    public void DressModel()
    {
        IUnitDressing dressing = Unit as IUnitDressing;
        DataTable record = GetRecord();
        if (Unit == null || dressing == null || character == null || !DataTableBase.IsPresent(record))
            return;
        WeaponAttachment anchor = record.attachment != null ? record.attachment.Copy() : new WeaponAttachment();
        Transform right = null, left = null;
        int variant = 0;
        EffectBehaviour weapon;
        InvItemData first = EquipmentAt(0);
        if (first != null)
        {
            ItemDataTable wr = first.record;
            weapon = wr.weaponModel;
            right = Loaded(wr.rightHand);
            left = Loaded(wr.leftHand);
            variant = wr.modelVariant;
            if (record.defaultWeapon != null && DataTable.IsWeaponClass(record.defaultWeapon.WeaponKind))
                anchor.offset = wr.attachOffset;
        }
        else
        {
            weapon = record.defaultWeapon;
        }
        if (weapon != null)
            dressing.AttachWeapon(weapon, right, variant, left, anchor);
        int body = record.bodyIndex;
        for (int s = 0; s < CharAttrib.SlotCount; s++)
        {
            InvItemData item = EquipmentAt(s);
            if (item == null)
            {
                if (dressing.HasSlotEffect(s))
                    dressing.StopSlotEffect(s);
                continue;
            }
            ItemDataTable ir = item.record;
            if (ir.skinnedParts != null && body >= 0 && body < ir.skinnedParts.Length && ir.skinnedParts[body] != null)
                dressing.AttachSkinnedPart(ir.skinnedParts[body].GetLoaded(), ir.attachPoint);
            if (ir.partTransform != null && !string.IsNullOrEmpty(ir.boneName))
                dressing.AttachToSlot(ir.partTransform.GetLoaded(), s, ir.boneName);
            if (!dressing.HasSlotEffect(s) && ir.effectPrefab != null)
                dressing.CreateSlotEffect(s, ir.effectPrefab);
            if (dressing.HasSlotEffect(s))
                dressing.StartSlotEffect(s, item);
        }
    }

    static Transform Loaded(TransformResourceLoader loader)
    {
        return loader != null ? loader.GetLoaded() : null;
    }

    InvItemData EquipmentAt(int slot)
    {
        InvItemData[] equipment = character.equipment;
        InvItemData item = equipment != null && slot < equipment.Length ? equipment[slot] : null;
        return item != null && DataTableBase.IsPresent(item.record) ? item : null;
    }
}
