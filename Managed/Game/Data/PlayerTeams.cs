using System.Collections.Generic;
using System.Globalization;

// The owned characters and supporters and the teams made of them.
public class PlayerTeams
{
    readonly GameDataManager player;

    public PlayerTeams(GameDataManager player)
    {
        this.player = player;
    }

    public CharAttrib CreateCharacter(DataTable template, int grade, int characterLevel, bool flag)
    {
        PlayerAchievements.ReportCharacter(template, grade, characterLevel);
        CharAttrib c = new CharAttrib();
        c.record = template;
        c.uid = (CharAttrib.nextUid++).ToString(CultureInfo.InvariantCulture);
        c.quality = template.value2;
        c.rank = grade < 0 ? template.defaultGrade : InvItemData.ValidGrade(grade, template.GetId());
        c.level = characterLevel < 0 ? template.baseLevel : characterLevel;
        c.exp = 0;
        player.characters.Add(c);
        return c;
    }

    public SupporterAttrib CreateSupporter(SupporterDataTable template, int grade, bool flag)
    {
        PlayerAchievements.CountOwnership(GameDataTexts.SupporterOwnershipWord, template.GetId(), 1);
        SupporterAttrib s = new SupporterAttrib();
        s.record = template;
        s.uid = (SupporterAttrib.nextUid++).ToString(CultureInfo.InvariantCulture);
        s.affinity = template.GetAffinity();
        s.grade = grade < 0 ? template.GetBaseGrade() : InvItemData.ValidGrade(grade, template.GetId());
        player.supporters.Add(s);
        return s;
    }

    public CharAttrib FindCharacter(string uid)
    {
        if (string.IsNullOrEmpty(uid))
            return null;
        foreach (CharAttrib c in player.characters)
            if (c != null && c.uid == uid)
                return c;
        return null;
    }

    public SupporterAttrib FindSupporter(string uid)
    {
        if (string.IsNullOrEmpty(uid))
            return null;
        foreach (SupporterAttrib s in player.supporters)
            if (s != null && s.uid == uid)
                return s;
        return null;
    }

    public bool RemoveCharacter(CharAttrib character)
    {
        if (character == null || IsInTeam(character.uid))
            return false;
        return player.characters.Remove(character);
    }

    // The supporters owned and how many of their equipment slots hold an item.
    public void CollectSupportersForSlots(out int supporterCount, out int filledSlots)
    {
        supporterCount = filledSlots = 0;
        foreach (SupporterAttrib s in player.supporters)
        {
            if (s == null)
                continue;
            ++supporterCount;
            if (s.items != null)
                foreach (InvItemData item in s.items)
                    if (item != null)
                        ++filledSlots;
        }
    }

    // The supporters that are not the team's.
    public int CountFreeSupporters()
    {
        int count = 0;
        foreach (SupporterAttrib s in player.supporters)
            if (s != null && !IsTeamSupporter(s.uid))
                ++count;
        return count;
    }

    public bool RemoveSupporter(SupporterAttrib supporter)
    {
        if (supporter == null || IsTeamSupporter(supporter.uid))
            return false;
        return player.supporters.Remove(supporter);
    }

    public bool IsInTeam(string uid)
    {
        return !string.IsNullOrEmpty(uid) && player.teamMembers.Contains(uid);
    }

    public bool IsTeamSupporter(string uid)
    {
        return !string.IsNullOrEmpty(player.teamSupporter) && player.teamSupporter == uid;
    }

    public bool IsMarked(int id)
    {
        return player.markedIds.Contains(id);
    }

    public int CountCharactersOfLevel(int v)
    {
        return player.characters.FindAll(c => c != null && c.level >= v).Count;
    }

    public int CountCharactersOfGrade(int v)
    {
        return player.characters.FindAll(c => c != null && c.rank >= v).Count;
    }

    List<CharAttrib> Members(List<string> uids)
    {
        List<CharAttrib> members = new List<CharAttrib>();
        foreach (string uid in uids)
        {
            CharAttrib c = FindCharacter(uid);
            if (c != null)
                members.Add(c);
        }
        return members;
    }

    // The first team with its members' derived attributes; power and the two sums of its records.
    List<CharAttrib> AssembleTeam(out int power, out int total1, out int total2)
    {
        power = total1 = total2 = 0;
        SupporterAttrib supporter = FindSupporter(player.teamSupporter);
        List<CharAttrib> members = Members(player.teamMembers);
        UnitAttrib record = new UnitAttrib();
        AttribBonusData[] bonuses = PlayerCurrencies.CreateStoreBonuses(player.storeLevel);
        foreach (CharAttrib m in members)
        {
            bool bonused = m.quality != 0 && m.quality == player.bonusAffinity;
            m.RebuildWith(record, supporter, bonused ? bonuses : null, members);
            double sum = (double)0.15f * (float)record.MaxHp + (double)1.25f * (float)record.Attack + (double)1.25f * (float)record.Defence;
            power += (int)(1.0 * sum);
            total1 += record.Attack;
            total2 += record.Defence;
        }
        return members;
    }

    public List<CharAttrib> BuildTeam(out int power)
    {
        int total1, total2;
        List<CharAttrib> members = AssembleTeam(out power, out total1, out total2);
        if (!GameAssets.OnlineMode)
            player.teamPower = power;
        return members;
    }

    public List<CharAttrib> BuildTeamTotals(out int total1, out int total2)
    {
        int power;
        return AssembleTeam(out power, out total1, out total2);
    }

    int FindWearer(List<string> team, string supporterUid, InvItemData item)
    {
        if (item == null)
            return -1;
        foreach (CharAttrib c in Members(team))
            if (c.IsEquipped(item))
                return DataTableBase.IsPresent(c.record) ? c.record.kind : -1;
        SupporterAttrib s = FindSupporter(supporterUid);
        if (s != null && s.HasItem(item))
            return s.GetKind();
        return -1;
    }

    public int FindItemWearer(InvItemData item)
    {
        return FindWearer(player.teamMembers, player.teamSupporter, item);
    }

    public int FindSecondTeamItemWearer(InvItemData item)
    {
        return FindWearer(player.secondTeamMembers, player.secondTeamSupporter, item);
    }
}
