// The second ranking list: rows read and tested as the first list's.
public class GameLoadRankingTaoFaInfoData : GameLoadRankingInfoData
{
}
