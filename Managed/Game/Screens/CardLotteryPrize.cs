// One prize of the competition's card lottery: what it gives, its weight and its picture.
public class CardLotteryPrize
{
    public string kind;
    public int id;
    public int amount;
    public int level;
    public int weight;
    public int picture;

    public CardLotteryPrize(string kind, int id, int amount, int level, int weight, int picture)
    {
        this.kind = kind;
        this.id = id;
        this.amount = amount;
        this.level = level;
        this.weight = weight;
        this.picture = picture;
    }
}
