using VornaEngine;

// A claimed quest reward with its change markers.
public class GameAchievementQuestRewardData : GameMarkedResultData<GameAchievementQuestRewardData.Data>
{
    public class Data : ChangeMarkers
    {
        public int M144;
        public int M145;
    }

    protected override void ParseOwnMembers(JsonNode node)
    {
        data.M144 = Int(Member(node, ServerTexts.M144));
        data.M145 = Int(Member(node, ServerTexts.M145));
    }
}
