using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// One prize of a card lottery: what it gives, its weight and its picture.
public class CardLotteryPrize
{
    public const string UngrantableLog = "Card prize {0} {1}: not in the tables; nothing granted";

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

    // Walks the prizes in order taking each weight from r; the first at which r falls below 1,
    // null when none does.
    public static T Walk<T>(IEnumerable<T> prizes, int r) where T : CardLotteryPrize
    {
        foreach (T p in prizes)
        {
            r -= p.weight;
            if (r < 1)
                return p;
        }
        return null;
    }

    // Gives the prize to the offline player; false, with a warning, when it names nothing the
    // tables hold.
    public bool Grant()
    {
        GameDataManager data = GameDataManager.Instance;
        if (kind == LocalServiceTexts.Counter1Word)
        {
            if (data == null)
                return false;
            data.AddCurrency(CurrencyKind.Currency1, amount);
            return true;
        }
        GameService service = GameService.GetInstance();
        if (service != null && service.GrantByKind(kind, id, level, amount))
            return true;
        Debug.LogWarning(string.Format(CultureInfo.InvariantCulture, UngrantableLog, kind, id));
        return false;
    }
}
