using VornaEngine;

// Beside a stage record whose level is the army battle: the side the player's team meets there,
// and what the battle pays its player, won or lost (a won one adds the result's free pick).
public class ArmyStage : MonoBehaviour
{
    public const int PlayerSide = 1;
    // The squads a side of the army battle takes.
    public const int SquadsPerSide = 3;

    public string sideName = "";
    // Character table ids of the opposing commanders, one squad each.
    public int[] commanderIds;
    public int commanderLevel = 1;
    // Fixed values of the squads, one per commander; none: each squad's from its commander.
    public GroupStats[] stats;

    // The set-up the army battle reads: the player's team on the right, this side on the left,
    // nextScene after the result.
    public BattleSetup MakeSetup(GameDataManager data, StageDataTable stage, string nextScene)
    {
        BattleSetup setup = new BattleSetup();
        setup.playerSide = PlayerSide;
        setup.playerName = data != null ? data.profileText ?? "" : "";
        setup.nextScene = nextScene ?? "";
        if (data != null)
        {
            for (int i = 0; i < data.teamMembers.Count && setup.party.Count < SquadsPerSide; i++)
                if (data.FindCharacter(data.teamMembers[i]) != null)
                    setup.party.Add(data.teamMembers[i]);
            setup.helperSupporterId = data.FindSupporter(data.teamSupporter) != null ? data.teamSupporter : "";
        }
        setup.left.name = sideName ?? "";
        int count = commanderIds != null ? System.Math.Min(commanderIds.Length, SquadsPerSide) : 0;
        setup.left.characters = new CharAttrib[count];
        setup.left.stats = stats != null && stats.Length > 0 ? stats : null;
        for (int i = 0; i < count; i++)
        {
            DataTable record = data != null && data.characterTables != null ? data.characterTables.LocateEntry(commanderIds[i]) : null;
            if (record == null)
                continue;
            CharAttrib c = CharAttrib.CreateSnapshot(record, 0);
            c.uid = "Army" + (stage != null ? stage.stageId : 0) + "-" + i;
            c.level = System.Math.Max(commanderLevel, 1);
            setup.left.characters[i] = c;
        }
        if (stage != null)
            setup.rightResult = new int[] { 0, stage.repeatExperience, stage.repeatCurrency1 };
        return setup;
    }
}
