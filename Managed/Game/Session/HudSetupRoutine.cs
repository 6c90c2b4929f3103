using System.Collections;
using System.Collections.Generic;
using VornaEngine;

// The battle's set-up, one step a frame during the intro: spawn points, supporter, the party from
// the team list, the member slots laid out for its size, the allies beside or in the party, then
// the wait for every unit's start and the freeing of unused assets.
public class HudSetupRoutine
{
    public const int PartyLimit = 3;
    public const int FirstAllyButton = 3;
    public const float AllyLift = 0.05f;
    // Every layer but layer 2.
    public const int AllButIgnoredLayer = -5;
    // The ground the side allies stand on; the fallback when the battle names none.
    public static int GroundMask = AllButIgnoredLayer;

    readonly GameHUD hud;
    Transform spawnA;
    Transform spawnB;
    AttribBonusData[] partyBonuses;
    bool madeAllyList;

    public HudSetupRoutine(GameHUD hud)
    {
        this.hud = hud;
        CaptureMemberLayout(hud);
    }

    static void CaptureMemberLayout(GameHUD hud)
    {
        hud.memberSlotPositions = new Vector3[hud.memberSlots.Length];
        for (int i = 0; i < hud.memberSlots.Length; i++)
            if (hud.memberSlots[i] != null)
                hud.memberSlotPositions[i] = hud.memberSlots[i].localPosition;
        hud.memberButtonRects = new Rect[hud.memberButtons.Length];
        for (int i = 0; i < hud.memberButtons.Length; i++)
            if (hud.memberButtons[i] != null)
                hud.memberButtonRects[i] = hud.memberButtons[i].hitRect;
    }

    public Transform SpawnA { get { return spawnA; } }
    public Transform SpawnB { get { return spawnB; } }

    public IEnumerator Run()
    {
        IBattleHudData data = GameHUD.data;
        FindSpawnPoints(data);
        yield return null;
        TakeSupporter(data);
        yield return null;
        partyBonuses = data != null ? data.GetLevelBonuses() : null;
        yield return null;

        int index = 0;
        if (data != null && data.Team != null && data.Characters != null)
        {
            foreach (string id in new List<string>(data.Team))
            {
                foreach (CharAttrib c in new List<CharAttrib>(data.Characters))
                {
                    if (c == null || c.uid != id)
                        continue;
                    if (hud.partyUnits.Count == 0)
                        InitialisePanel(c);
                    bool usable = false;
                    IEnumerator load = Prepare(c, r => usable = r);
                    while (load.MoveNext())
                        yield return null;
                    if (!usable)
                        continue;
                    if (SpawnMember(c, index))
                        index++;
                    yield return null;
                }
                if (hud.partyUnits.Count >= PartyLimit)
                    break;
            }
        }
        yield return null;

        LayOutSlots();
        yield return null;

        CharAttrib[] allies = ChooseAllies(data);
        yield return null;
        int button = FirstAllyButton;
        if (allies != null)
        {
            foreach (CharAttrib ally in allies)
            {
                if (ally == null)
                    continue;
                bool usable = false;
                IEnumerator load = Prepare(ally, r => usable = r);
                while (load.MoveNext())
                    yield return null;
                if (!usable)
                    continue;
                if (data.AllyMode)
                    SpawnAllyInParty(ally, button);
                else
                    SpawnAllyBeside(ally, button, data);
                button++;
                yield return null;
            }
        }

        foreach (Unit u in hud.partyUnits)
        {
            HeroCharacter hero = u != null ? u.character as HeroCharacter : null;
            if (hero != null)
            {
                hero.InvalidateBase();
                hero.InvalidateModifiers();
            }
        }
        yield return null;

        for (int i = 1; i < hud.partyUnits.Count; i++)
        {
            Unit u = hud.partyUnits[i];
            while (u != null && u.startState < 2)
                yield return null;
        }

        AsyncOperation unload = Resources.UnloadUnusedAssets();
        while (unload != null && !unload.isDone)
            yield return null;

        if (madeAllyList && data != null)
            data.Allies = null;
    }

    // ---- steps

    void FindSpawnPoints(IBattleHudData data)
    {
        spawnA = data != null ? data.CurrentStageTransform : null;
        if (hud.cameraRig != null)
        {
            if (spawnA != null)
                hud.cameraRig.position = spawnA.position;
            else
                spawnA = hud.cameraRig;
            spawnB = hud.cameraRig;
        }
        if (spawnA == null)
            spawnA = hud.transform;
        if (spawnB == null)
            spawnB = hud.transform;
    }

    void TakeSupporter(IBattleHudData data)
    {
        string wanted = data != null ? data.SupporterSelection : null;
        if (string.IsNullOrEmpty(wanted) || data.Supporters == null)
            return;
        foreach (SupporterAttrib s in data.Supporters)
        {
            if (s != null && s.uid == wanted)
            {
                hud.supporter = s;
                break;
            }
        }
        SupporterAttrib chosen = hud.Supporter as SupporterAttrib;
        SupporterSkill[] skills = chosen != null && DataTableBase.IsPresent(chosen.Definition) ? chosen.GetSkillList() : null;
        GuiButton button = hud.supporterButton;
        if (button == null || skills == null || skills.Length == 0)
            return;
        Texture icon = skills[0] != null && skills[0].icon != null ? skills[0].icon : hud.defaultSupporterSkillIcon;
        button.SetNormalTexture(icon);
        if (button.guiTexture != null)
            button.guiTexture.texture = icon;
        if (!button.enabled)
            button.SetEnabled(true);
    }

    void InitialisePanel(CharAttrib c)
    {
        hud.selectedBody = c;
        DataTable record = c.record;
        Texture picture = hud.Members.PortraitOf(c);
        if (hud.portrait != null && picture != null)
            hud.portrait.texture = picture;
        if (hud.levelText != null)
            hud.levelText.text = c.level.ToString(System.Globalization.CultureInfo.InvariantCulture);
        hud.shownLevel = c.level;
        if (hud.pipGauge != null)
            hud.pipGauge.SetValue(0.0f);
        GuiButton skill = hud.skillButton;
        if (skill == null)
            return;
        if (skill.enabled)
            skill.SetEnabled(false);
        if (DataTableBase.IsPresent(record) && record.skills != null && record.skills.Length > 0)
        {
            ActionData first = record.skills[0];
            Texture icon = first != null && first.icon != null ? first.icon : hud.defaultSkillIcon;
            skill.SetNormalTexture(icon);
            if (skill.guiTexture != null)
                skill.guiTexture.texture = icon;
        }
    }

    // Retains finished resources or loads them, one step a frame; reports whether they are usable.
    IEnumerator Prepare(CharAttrib c, System.Action<bool> usable)
    {
        string name = DataTableBase.IsPresent(c.record) ? c.record.name : c.uid;
        if (c.IsLoading())
        {
            Debug.LogError(HudTexts.LoadingElsewhere + name);
            usable(false);
            yield break;
        }
        if (c.IsFinished() && c.IsLoaded())
            c.Retain();
        else if (!c.IsFinished())
        {
            IEnumerator load = c.LoadResources();
            while (load != null && load.MoveNext())
                yield return null;
        }
        if (!c.IsLoaded())
        {
            Debug.LogError(HudTexts.NotUsable + name);
            usable(false);
            yield break;
        }
        hud.ownedRecords.Add(c);
        usable(true);
    }

    Quaternion Facing()
    {
        return MathUtil.QuaternionFromAngle(spawnB.eulerAngles.y + 180);
    }

    Unit Spawn(GameObject prefab, Vector3 position, CharAttrib c, AttribBonusData[] bonuses)
    {
        if (prefab == null)
            return null;
        GameObject o = (GameObject)VornaEngine.Object.Instantiate(prefab, position, Facing());
        Unit u = o.GetComponent<Unit>();
        HeroCharacter hero = o.GetComponent<HeroCharacter>();
        if (u == null || hero == null)
        {
            Debug.LogError(HudTexts.NoUnitOnPrefab + prefab.name);
            VornaEngine.Object.Destroy(o);
            return null;
        }
        hero.character = c;
        hero.supporter = hud.Supporter as SupporterAttrib;
        if (bonuses != null)
            hero.extraBonuses = bonuses;
        // An inactive template's copy wakes with its record in place.
        if (!o.active)
            o.active = true;
        return u;
    }

    void JoinParty(Unit u)
    {
        u.TargetKilled += hud.OnUnitDied;
        u.DamageDealt += hud.OnHitLanded;
        u.Damaged += hud.OnSelectedHurt;
        u.Group = hud.partyUnits;
        hud.partyUnits.Add(u);
    }

    bool SpawnMember(CharAttrib c, int i)
    {
        Unit u = Spawn(hud.partyUnitPrefab, spawnA.position, c, partyBonuses);
        if (u == null)
            return false;
        JoinParty(u);
        hud.partyRecords.Add(c);
        if (hud.partyUnits.Count == 1)
        {
            hud.selectedUnit = u;
            hud.selectedBody = c;
            if (u.tracker != null)
                u.tracker.enabled = false;
            RemoveStandIns();
        }
        else
            WaitOffField(u);
        if (i < hud.memberSlots.Length)
        {
            hud.Members.Paint(i, i == 0 ? Color.white : Color.gray, i == 0, i != 0);
            ShowPicture(i, c);
        }
        return true;
    }

    // A level's own player unit stands in for the party only until the party comes: left on the
    // field it would take the hits meant for the party.
    void RemoveStandIns()
    {
        foreach (Unit other in VornaEngine.Object.FindObjectsOfType(typeof(Unit)))
            if (other.IsTaggedPlayer() && !hud.partyUnits.Contains(other))
                other.gameObject.SetActiveRecursively(false);
    }

    // A copy that has already run its start step leaves the field at once.
    static void WaitOffField(Unit u)
    {
        u.deactivateAfterStart = true;
        if (u.startState >= 2)
            u.gameObject.SetActiveRecursively(false);
    }

    void ShowPicture(int i, CharAttrib c)
    {
        if (i < hud.memberPictures.Length && hud.memberPictures[i] != null && DataTableBase.IsPresent(c.record))
            hud.memberPictures[i].texture = c.record.GetResource0();
    }

    void LayOutSlots()
    {
        int n = hud.memberSlots.Length;
        if (n <= 1 || hud.memberSlotPositions == null || hud.memberSlotPositions.Length < 3)
            return;
        int m = System.Math.Min(hud.partyUnits.Count, n);
        Vector3 p0 = hud.memberSlotPositions[0];
        Vector3 p2 = hud.memberSlotPositions[2];
        bool rects = hud.memberButtonRects != null && hud.memberButtonRects.Length >= 3;
        for (int j = 0; j < m; j++)
        {
            if (hud.memberSlots[j] != null)
                hud.memberSlots[j].localPosition = PartySetupMath.SlotPosition(p0, p2, n, m, j);
            if (!rects || j >= hud.memberButtons.Length || hud.memberButtons[j] == null)
                continue;
            Rect r0 = hud.memberButtonRects[0];
            Rect r2 = hud.memberButtonRects[2];
            Rect r = hud.memberButtons[j].hitRect;
            r.x = PartySetupMath.SlotCoordinate(r0.x, r2.x, n, m, j);
            r.y = PartySetupMath.SlotCoordinate(r0.y, r2.y, n, m, j);
            hud.memberButtons[j].hitRect = r;
        }
    }

    CharAttrib[] ChooseAllies(IBattleHudData data)
    {
        if (data == null)
            return null;
        CharAttrib[] allies = data.Allies;
        if (allies != null && allies.Length > 0)
            return allies;
        CharAttrib chosen = data.ChooseDefaultAlly();
        if (chosen == null)
            return allies;
        data.Allies = new[] { chosen };
        madeAllyList = true;
        return data.Allies;
    }

    void SpawnAllyBeside(CharAttrib c, int i, IBattleHudData data)
    {
        float d = hud.allyDistance;
        float r = 2 * d;
        Vector3 point = spawnA.position + MathUtil.DirectionFromYaw(spawnB.eulerAngles.y) * d * 2;
        RaycastHit hit;
        if (Physics.Raycast(point + Vector3.up * r, Vector3.down, out hit, 2 * r, GroundMask))
            point = hit.point;
        point.y += AllyLift;
        AttribBonusData[] bonuses = data.CurrentStageTransform != null
            ? PartySetupMath.AllyBonuses(data.CurrentStageLevel, c.level) : null;
        Unit u = Spawn(hud.allyUnitPrefab, point, c, bonuses);
        if (u == null)
            return;
        u.TargetKilled += hud.OnUnitDied;
        if (u.tracker != null)
            u.tracker.SetLeader(hud.selectedUnit);
        hud.allyUnits.Add(u);
        if (i < hud.memberSlots.Length)
        {
            hud.Members.Paint(i, Color.white, false, false);
            ShowPicture(i, c);
        }
    }

    void SpawnAllyInParty(CharAttrib c, int i)
    {
        Unit u = Spawn(hud.partyUnitPrefab, spawnA.position, c, null);
        if (u == null)
            return;
        JoinParty(u);
        WaitOffField(u);
        if (i < hud.memberSlots.Length)
        {
            hud.Members.Paint(i, Color.gray, false, true);
            if (i < hud.memberButtons.Length && hud.memberButtons[i] != null)
                hud.memberButtons[i].tag = hud.partyUnits.IndexOf(u);
            ShowPicture(i, c);
        }
    }
}
