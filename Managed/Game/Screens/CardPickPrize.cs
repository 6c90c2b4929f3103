// One prize of the card pick screen's groups.
public class CardPickPrize : CardLotteryPrize
{
    public CardPickPrize(string kind, int id, int amount, int level, int weight, int picture)
        : base(kind, id, amount, level, weight, picture)
    {
    }
}
