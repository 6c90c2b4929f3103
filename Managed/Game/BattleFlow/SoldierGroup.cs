using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using Random = VornaEngine.Random;

// One squad of the army battle: a commander, up to two supporters, troops as hit points and the
// combat values derived from them and a bonus table.
public class SoldierGroup : MonoBehaviour
{
    public const int CriticalFlag = 0x2000000;
    public const int DestroyedFlag = 0x8000000;
    public const int StateReady = 1;
    public const int StateDefeated = 2;
    public const int StateHit = 5;
    public const int StateRegrouping = 6;

    public static readonly float[] columnX = { 0.0f, -3.5f, 3.5f };
    // Figures earlier in this order stay standing longer: the rear falls first, the leader last.
    public static readonly int[] fallOrder = { 0, 1, 2, 3, 4, 5, 6, 7, 8 };

    public BattleFlowManager battleManager;
    public CharAttrib character;
    public SoldierGroupList sideList;
    public SupporterAttrib firstSupporter;
    public SupporterAttrib secondSupporter;
    public AttribBonusData[] extraBonuses;
    public int[] bonusTable;
    public GroupStats stats;
    public SoldierFigure leaderPrefab;
    public SoldierFigure soldierPrefab;
    public DataTable soldierEntry;
    public SoldierFrameSet framesA;
    public SoldierFrameSet framesB;
    public AttackEffectSet attackEffects;
    public List<SoldierFigure> figures = new List<SoldierFigure>(9);
    public Transform anchorA;
    public Transform anchorB;
    public GameObject hudRoot;
    public GUIGauge troopGauge;
    public GUITexture statusTexture;
    public GUITexture[] troopDigits;
    public GUITexture[] levelDigits;
    public GUIText nameText;
    public GUITexture portrait;
    public GUITexture classIcon;
    public GUITexture badge;
    public Color portraitColour = Color.white;
    public bool sideFlag;
    public int slot;
    public bool bonusesValid;
    public bool statsValid;
    public bool inBattle;
    public bool defeated;
    public int troops;
    public int hudSlot;
    public int groupState;
    public SoldierGroup target;
    public Vector3 attackStart;
    public Vector3 defencePosition;
    public bool impactPending;
    public float impactTime;

    public static SoldierGroup Create(SoldierGroup prefab)
    {
        Object made = Object.Instantiate(prefab);
        SoldierGroup group = made as SoldierGroup;
        return group != null && group.GetType() == typeof(SoldierGroup) ? group : null;
    }

    void Awake()
    {
        bonusTable = new int[AttribBonusData.BonusSlots];
        stats = new GroupStats();
        defeated = false;
        troops = 1;
        if (portrait != null)
            portraitColour = portrait.color;
    }

    void EnsureCreated()
    {
        if (bonusTable == null || bonusTable.Length != AttribBonusData.BonusSlots)
            bonusTable = new int[AttribBonusData.BonusSlots];
        if (stats == null)
            stats = new GroupStats();
    }

    public void DestroyGroup()
    {
        Object.Destroy(gameObject);
    }

    public Vector3 Position
    {
        get { return transform.position; }
        set { transform.position = value; }
    }

    public CharAttrib Character
    {
        get { return character; }
        set { character = value; }
    }

    public SupporterAttrib FirstSupporter
    {
        get { return IsFilled(firstSupporter) && firstSupporter.Definition != null ? firstSupporter : null; }
        set { firstSupporter = value; }
    }

    public SupporterAttrib SecondSupporter
    {
        get { return IsFilled(secondSupporter) ? secondSupporter : null; }
    }

    static bool IsFilled(SupporterAttrib s)
    {
        return s != null && DataTableBase.IsPresent(s.record);
    }

    public AttribBonusData[] ExtraBonuses
    {
        get { return extraBonuses; }
        set { extraBonuses = value; }
    }

    public int Troops
    {
        get { return troops; }
        set { troops = value; }
    }

    public bool Defeated
    {
        get { return defeated; }
        set { defeated = value; }
    }

    public GroupStats Stats
    {
        get
        {
            if (!statsValid)
                ComputeStats();
            return stats;
        }
    }

    public int Speed
    {
        get { return Stats.speed; }
    }

    // The commander's character id, the name the battle log uses for the squad.
    public string CommanderId
    {
        get { return character != null && character.uid != null ? character.uid : ""; }
    }

    public IEnumerable<SupporterAttrib> SupporterSequence
    {
        get
        {
            SupporterAttrib s = FirstSupporter;
            if (s != null)
                yield return s;
        }
    }

    bool HasCharacter
    {
        get { return character != null && DataTableBase.IsPresent(character.record); }
    }

    public void ComputeBonuses()
    {
        EnsureCreated();
        if (HasCharacter)
            character.AddEquipmentBonuses(bonusTable);
        SupporterAttrib first = FirstSupporter;
        if (first != null)
            first.AddStats(bonusTable);
        SupporterAttrib second = SecondSupporter;
        if (second != null)
            second.AddSecondStats(bonusTable);
        AttribBonusData.AddAll(extraBonuses, bonusTable, this);
        if (HasCharacter && character.record.bonds != null)
        {
            IEnumerable<CharAttrib> side = sideList != null ? sideList.Characters : null;
            foreach (CharBondData bond in character.record.bonds)
            {
                if (bond != null && character.IsBondActive(bond, side, SupporterSequence))
                    AttribBonusData.AddAll(bond.bonuses, bonusTable, character.record);
            }
        }
        bonusesValid = true;
    }

    public int GetBonus(int index)
    {
        EnsureCreated();
        if (!bonusesValid)
        {
            System.Array.Clear(bonusTable, 0, bonusTable.Length);
            ComputeBonuses();
        }
        return bonusTable[index];
    }

    public void SetBonusTable(int[] values)
    {
        if (values == null || values.Length == 0)
            return;
        EnsureCreated();
        System.Array.Copy(values, bonusTable, System.Math.Min(values.Length, bonusTable.Length));
        bonusesValid = true;
        statsValid = false;
    }

    public void InvalidateStats()
    {
        statsValid = false;
    }

    public void InvalidateAll()
    {
        statsValid = false;
        bonusesValid = false;
    }

    public void ComputeStats()
    {
        EnsureCreated();
        GroupStats s = new GroupStats();
        if (HasCharacter)
        {
            CharPrimaryAttrib p = new CharPrimaryAttrib();
            character.ComputePrimary(p);
            SupporterAttrib first = FirstSupporter;
            CharPrimaryAttrib extra = first != null ? first.GetPrimaryBonus() : null;
            if (extra != null)
                for (int i = 0; i < 4; i++)
                    p.Set(i, p.Get(i) + extra.Get(i));
            s.ComputeBase(p, character.level, character.rank);
        }
        else
        {
            s.Reset();
        }
        if (!bonusesValid)
        {
            System.Array.Clear(bonusTable, 0, bonusTable.Length);
            ComputeBonuses();
        }
        stats.ApplyBonuses(s, bonusTable);
        statsValid = true;
        ClampTroops();
    }

    public void SetStats(GroupStats source)
    {
        EnsureCreated();
        stats.CopyFrom(source);
        statsValid = true;
        ClampTroops();
    }

    void ClampTroops()
    {
        if (inBattle && troops > stats.maxTroops)
            troops = stats.maxTroops;
    }

    public int VisibleFigureCount
    {
        get
        {
            int max = Stats.maxTroops;
            int r = max != 0 ? (int)((long)troops * 20 / max) : 0;
            if (r >= 16)
                return 9;
            if (r >= 10)
                return 6;
            if (r >= 5)
                return 5;
            return troops > 0 ? 4 : 0;
        }
    }

    public static Vector3 SlotPosition(int row, int column)
    {
        return new Vector3(columnX[column], 0.0f, -2.0f * row);
    }

    public void StartBattle()
    {
        defeated = false;
        troops = Stats.maxTroops;
        inBattle = true;
        groupState = StateReady;
        target = null;
        impactPending = false;
        BuildFigures();
        if (battleManager != null)
            SetUpHud();
        ShowTroops();
    }

    static readonly Color HudColour = new Color(0.5f, 0.5f, 0.5f, 0.5f);
    static readonly Color DefeatedColour = new Color(0.25f, 0.25f, 0.25f, 0.5f);

    void SetUpHud()
    {
        if (statusTexture != null)
            statusTexture.texture = null;
        battleManager.DrawLevel(levelDigits, character != null ? character.level : 0);
        if (portrait != null)
            portrait.enabled = false;
        if (nameText != null)
            nameText.enabled = false;
        DataTable entry = HasCharacter ? character.record : null;
        Texture2D picture = entry != null ? entry.GetResource0() : null;
        if (picture != null && portrait != null)
        {
            portrait.texture = picture;
            Vector3 scale = portrait.transform.localScale;
            scale.x = scale.y * picture.width / picture.height;
            portrait.transform.localScale = scale;
            portrait.enabled = true;
        }
        else if (nameText != null)
        {
            nameText.text = entry != null ? battleManager.CharacterName(entry.value4) : "";
            nameText.enabled = true;
        }
        if (classIcon != null)
            classIcon.texture = battleManager.ClassIcon(ClassKind);
        Texture2D second = entry != null ? entry.GetResource1() : null;
        if (second != null && badge != null)
            badge.texture = second;
        TintHud(HudColour, portraitColour);
        battleManager.DrawTroops(troopDigits, troops);
    }

    void TintHud(Color colour, Color portraitTint)
    {
        if (hudRoot != null)
            foreach (GUITexture t in hudRoot.GetComponentsInChildren<GUITexture>())
                t.color = colour;
        if (portrait != null)
            portrait.color = portraitTint;
        battleManager.TintTurnEntry(hudSlot, colour);
    }

    void ShowTroops()
    {
        if (troopGauge != null)
            troopGauge.SetValue(GUIGauge.Ratio(troops, Stats.maxTroops));
    }

    public int Attack(SoldierGroup t, out int extra)
    {
        extra = 0;
        if (t == null || defeated || t.defeated)
            return 0;
        GroupStats a = Stats;
        GroupStats d = t.Stats;
        int low = a.attackLow;
        int high = a.attackHigh;
        if (low > high)
            high = low;
        int attackBonus = GetBonus(30);
        int reduction = t.GetBonus(33);
        float roll = Random.Range((float)low, (float)high);
        float baseValue = roll > 0.0f ? roll : 0.0f;
        float damage = (2.0f * baseValue - d.defence) * (0.7f + 0.6f * troops / a.maxTroops);
        float multiplier = System.Math.Max(attackBonus + 100, 0) * (float)System.Math.Max(100 - reduction, 0) * 0.0001f;
        int result = 0;
        int chance = Mathf.Clamp(a.critical, 1, 80);
        if (chance > Random.Range(0, 100))
        {
            multiplier *= 2.0f;
            result |= CriticalFlag;
        }
        float amount = Mathf.Clamp(damage * multiplier, 1.0f, 999999.0f);
        int rounded = (int)System.Math.Round(amount, System.MidpointRounding.ToEven);
        result |= rounded;
        t.TakeDamage(this, rounded);
        if (t.defeated)
            result |= DestroyedFlag;
        return result;
    }

    public void TakeDamage(SoldierGroup attacker, int amount)
    {
        if (defeated)
            return;
        troops -= amount;
        if (troops <= 0)
            Defeat(attacker);
    }

    public void Defeat(SoldierGroup attacker)
    {
        if (defeated)
            return;
        defeated = true;
        troops = 0;
        statsValid = false;
    }

    public bool ImpactPending { get { return impactPending; } }
    public float ImpactTime { get { return impactTime; } }

    public int ClassKind
    {
        get { return HasCharacter ? character.record.kind : 0; }
    }

    bool IsMelee
    {
        get { return DataTable.KindToIndex(ClassKind) == 1; }
    }

    float BattleTime
    {
        get { return battleManager != null ? battleManager.GetBattleTime() : Time.time; }
    }

    float DeltaTime
    {
        get { return battleManager != null ? battleManager.GetDeltaTime() : Time.deltaTime; }
    }

    public void StepRegroup()
    {
        if (groupState == StateRegrouping)
            UpdateRegroup();
    }

    public void UpdateRegroup()
    {
        float stepLength = 10.0f * Time.deltaTime;
        bool moving = false;
        foreach (SoldierFigure f in figures)
        {
            if (f == null || !f.IsActive || f.State != SoldierFigure.StateWalk)
                continue;
            Vector3 target = SlotPosition(f.Row, f.Column);
            Vector3 p = f.LocalPosition;
            if (Vector3.Distance(p, target) > stepLength)
            {
                f.LocalPosition = Vector3.MoveTowards(p, target, stepLength);
                moving = true;
            }
            else
            {
                f.LocalPosition = target;
                f.SetState(SoldierFigure.StateIdle);
            }
        }
        if (!moving)
            groupState = StateReady;
    }

    public bool CloseRanks()
    {
        int[] counters = new int[3];
        bool changed = false;
        foreach (SoldierFigure f in figures)
        {
            if (f == null || !f.IsActive)
                continue;
            int newRow = counters[f.Column]++;
            if (newRow != f.Row)
            {
                f.Row = newRow;
                f.SetState(SoldierFigure.StateWalk);
                changed = true;
            }
        }
        return changed;
    }

    public void RemoveFallenFigures()
    {
        foreach (SoldierFigure f in figures)
            if (f != null && f.IsActive && f.State == SoldierFigure.StateFall)
                f.SetActive(false);
    }

    public void SetFiguresState(int state)
    {
        foreach (SoldierFigure f in figures)
            if (f != null && f.IsActive && f.State != SoldierFigure.StateFall)
                f.SetState(state);
        groupState = state;
    }

    public void SetFiguresHidden(bool hidden)
    {
        foreach (SoldierFigure f in figures)
            if (f != null && f.IsActive)
                f.Hidden = hidden;
    }

    public void UpdateFigures()
    {
        foreach (SoldierFigure f in figures)
            if (f != null)
                f.UpdateFrames();
    }

    public IEnumerator LoadFigureModels()
    {
        foreach (SoldierFigure f in figures)
            if (f != null)
                yield return f.LoadModel();
    }

    public void CreateFigureModels()
    {
        foreach (SoldierFigure f in figures)
            if (f != null)
                f.CreateModel();
        SetFiguresState(SoldierFigure.StateIdle);
    }

    public IEnumerable<DataTable> ReleasableEntries
    {
        get
        {
            foreach (SoldierFigure f in figures)
                if (f != null)
                    foreach (DataTable e in f.ReleasableEntries)
                        yield return e;
        }
    }

    public void BuildFigures()
    {
        int n = VisibleFigureCount;
        int row = 0, column = 0;
        int i = 0;
        for (; i < figures.Count && i < n; i++)
        {
            SoldierFigure f = figures[i];
            if (f == null)
                continue;
            f.SetActive(true);
            Place(f, row, column);
            f.Hidden = false;
            f.SetState(SoldierFigure.StateIdle);
            f.SetIdle();
            Advance(ref row, ref column);
        }
        for (; i < n; i++)
        {
            SoldierFigure f = SoldierFigure.Create(i == 0 ? leaderPrefab : soldierPrefab);
            if (f == null)
                break;
            f.Setup(this, i == 0 ? null : framesA, i == 0 ? null : framesB);
            Place(f, row, column);
            f.transform.localRotation = Quaternion.identity;
            f.Character = i == 0 ? character : SoldierCharacter();
            figures.Add(f);
            f.SetState(SoldierFigure.StateIdle);
            Advance(ref row, ref column);
        }
        for (int k = n; k < figures.Count; k++)
            if (figures[k] != null)
                figures[k].SetActive(false);
    }

    CharAttrib SoldierCharacter()
    {
        CharAttrib c = new CharAttrib();
        c.record = soldierEntry;
        c.equipment = new InvItemData[CharAttrib.SlotCount];
        if (character != null)
            c.quality = character.quality;
        return c;
    }

    static void Place(SoldierFigure f, int row, int column)
    {
        f.Row = row;
        f.Column = column;
        f.LocalPosition = SlotPosition(row, column);
    }

    static void Advance(ref int row, ref int column)
    {
        if (++column > 2)
        {
            column = 0;
            row++;
        }
    }

    public void PlayAttackPhase(bool isAttacker, int phase)
    {
        switch (phase)
        {
            case 0:
                attackStart = Position;
                break;
            case 1:
                if (isAttacker)
                {
                    SetFiguresState(SoldierFigure.StateAttack);
                    if (target != null)
                    {
                        Quaternion facing = Quaternion.Euler(0.0f, MathUtil.YawBetween(Position, target.Position), 0.0f);
                        foreach (SoldierFigure f in figures)
                            if (f != null && f.IsActive)
                                f.transform.rotation = facing;
                    }
                }
                break;
            case 2:
                if (isAttacker && target != null)
                {
                    ShootProjectiles();
                    StartImpact();
                }
                break;
            case 3:
                if (isAttacker)
                    impactPending = false;
                else
                    defencePosition = Position;
                break;
            case 4:
                if (!isAttacker)
                {
                    Position = defencePosition;
                    SetFiguresState(5);
                }
                break;
            case 5:
                if (isAttacker)
                    foreach (SoldierFigure f in figures)
                        if (f != null && f.IsActive)
                            f.transform.localRotation = Quaternion.identity;
                SetFiguresState(StateReady);
                break;
            case 6:
                RemoveFallenFigures();
                break;
        }
    }

    public bool IsAttackPhaseDone(bool isAttacker, int phase, float elapsed)
    {
        switch (phase)
        {
            case 0:
                if (!isAttacker || !IsMelee || target == null)
                    return true;
                return MoveXToward(attackStart.x + 0.01f * Mathf.Sign(target.Position.x - Position.x));
            case 1:
                return !isAttacker || elapsed > 0.5f;
            case 2:
                return !impactPending || elapsed >= 0.3f;
            case 4:
                return elapsed > 0.5f;
            case 5:
                if (!isAttacker || !IsMelee)
                    return true;
                if (!MoveXToward(attackStart.x))
                    return false;
                SetFiguresState(StateReady);
                return true;
            default:
                return true;
        }
    }

    bool MoveXToward(float x)
    {
        float stepLength = 10.0f * DeltaTime;
        Vector3 p = Position;
        float d = x - p.x;
        if (Mathf.Abs(d) <= stepLength)
        {
            p.x = x;
            Position = p;
            return true;
        }
        p.x += Mathf.Sign(d) * stepLength;
        Position = p;
        return false;
    }

    public void ApplyDamage(SoldierGroup attacker, int result, int amount)
    {
        if (defeated)
            return;
        troops = System.Math.Max(troops - amount, 0);
        int keep = VisibleFigureCount;
        foreach (int i in fallOrder)
        {
            SoldierFigure f = i < figures.Count ? figures[i] : null;
            if (f == null || !f.IsActive || f.State == SoldierFigure.StateFall)
                continue;
            if (keep > 0)
                keep--;
            else
                f.SetState(SoldierFigure.StateFall);
        }
        if (battleManager != null)
        {
            ShowDamageNumber(result, amount);
            battleManager.UpdateTroopGauges();
            battleManager.DrawTroops(troopDigits, troops);
        }
        ShowTroops();
        if (troops <= 0)
        {
            Defeat(attacker);
            groupState = StateDefeated;
            if (battleManager != null)
            {
                Color dim = portraitColour;
                TintHud(DefeatedColour, new Color(dim.r * 0.5f, dim.g * 0.5f, dim.b * 0.5f, dim.a));
            }
            PlayDefeatSound();
        }
        else
        {
            groupState = StateHit;
        }
    }

    void ShootProjectiles()
    {
        Projectile prefab = attackEffects != null ? attackEffects.projectilePrefab : null;
        if (prefab == null)
            return;
        float speed = Mathf.Max(prefab.LaunchVelocity.z, Vector3.Distance(target.Position, Position) / 0.3f);
        bool first = true;
        foreach (SoldierFigure f in figures)
        {
            if (f == null || !f.IsActive)
                continue;
            Quaternion spread = Quaternion.Euler(0.0f, Random.Range(-5.0f, 5.0f), 0.0f);
            Vector3 at = f.transform.TransformPoint(Vector3.up + prefab.transform.localPosition);
            Quaternion facing = f.transform.rotation * spread * prefab.transform.localRotation;
            Projectile shot = Projectile.Spawn(prefab, at, facing);
            if (shot == null)
                continue;
            Rigidbody body = shot.GetComponent<Rigidbody>();
            if (body != null)
                body.AddRelativeForce(new Vector3(0.0f, 0.0f, speed), ForceMode.VelocityChange);
            AudioSource sound = shot.GetComponent<AudioSource>();
            if (first && sound != null && SoundAllowed)
                sound.Play();
            first = false;
            shot.enabled = prefab.enabled;
            // Back to the scene's pool (or destroyed, for a prefab without one) after half a second.
            shot.Invoke("Despawn", 0.5f);
            if (battleManager != null)
                BattleFlowManager.MarkBattleTemporary(shot.gameObject);
        }
    }

    void StartImpact()
    {
        Transform prefab = attackEffects != null ? attackEffects.impactPrefab : null;
        if (prefab == null)
            return;
        bool attach = prefab.GetComponent<ImpactAttachMarker>() != null;
        Transform parent = attach ? target.transform : target.sideFlag ? target.anchorB : target.anchorA;
        Transform made = Object.Instantiate(prefab) as Transform;
        if (made == null)
            return;
        made.parent = parent != null ? parent : target.transform;
        made.localPosition = prefab.localPosition;
        made.localRotation = prefab.localRotation;
        made.localScale = prefab.localScale;
        AudioSource sound = made.GetComponent<AudioSource>();
        if (sound != null && SoundAllowed)
            sound.Play();
        float life = 0.5f;
        foreach (Animation a in made.GetComponentsInChildren<Animation>())
            if (a.clip != null)
                life = Mathf.Max(life, a.clip.length);
        Object.Destroy(made.gameObject, life);
        if (battleManager != null)
            BattleFlowManager.MarkBattleTemporary(made.gameObject);
        impactPending = true;
        impactTime = BattleTime;
    }

    bool SoundAllowed
    {
        get { return GameAssets.SoundEnabled && (battleManager == null || battleManager.IsNormalSpeed()); }
    }

    void PlayDefeatSound()
    {
        if (!SoundAllowed)
            return;
        AudioSource source = GetComponent<AudioSource>();
        AudioClip clip = HasCharacter ? DefeatClip(character.record) : null;
        if (source != null && clip != null)
            source.PlayOneShot(clip);
    }

    // The third of the definition's sounds.
    static AudioClip DefeatClip(DataTable entry)
    {
        IUnitDefinition definition = entry as IUnitDefinition;
        AudioClip[] sounds = definition != null ? definition.ActionSounds : null;
        return sounds != null && sounds.Length > 2 ? sounds[2] : null;
    }

    void ShowDamageNumber(int result, int amount)
    {
        TextMesh normal = battleManager.damageNumberPrefab;
        if (normal == null || amount == 0)
            return;
        bool critical = (result & CriticalFlag) != 0;
        TextMesh prefab = critical && battleManager.criticalNumberPrefab != null ? battleManager.criticalNumberPrefab : normal;
        TextMesh popup = Object.Instantiate(prefab, transform.TransformPoint(prefab.transform.localPosition),
                                            prefab.transform.rotation) as TextMesh;
        if (popup == null)
            return;
        popup.transform.parent = transform;
        popup.text = amount.ToString(System.Globalization.CultureInfo.InvariantCulture);
        Animation anim = popup.GetComponent<Animation>();
        float life = 0.0f;
        if (critical && prefab == normal && anim != null && anim[SoldierFigureTexts.CriticalPopupAnimation] != null)
        {
            anim.Play(SoldierFigureTexts.CriticalPopupAnimation);
            life = anim[SoldierFigureTexts.CriticalPopupAnimation].length;
        }
        else if (anim != null && anim.clip != null)
            life = anim.clip.length;
        Object.Destroy(popup.gameObject, life);
        BattleFlowManager.MarkBattleTemporary(popup.gameObject);
    }

    public bool IsNotRegrouping()
    {
        return groupState != StateRegrouping;
    }

    public static int CompareInitiative(SoldierGroup a, SoldierGroup b)
    {
        int c = b.Speed.CompareTo(a.Speed);
        if (c != 0)
            return c;
        c = a.sideFlag.CompareTo(b.sideFlag);
        if (c != 0)
            return c;
        return a.slot.CompareTo(b.slot);
    }

    public int CompareTargetPreference(SoldierGroup a, SoldierGroup b)
    {
        int da = System.Math.Abs(a.slot - slot);
        int db = System.Math.Abs(b.slot - slot);
        if (da != db)
            return da.CompareTo(db);
        return a.troops.CompareTo(b.troops);
    }
}
