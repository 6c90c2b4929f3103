// The item-mall box groups: rows read and tested as the egg pool's.
public class GameItemmallBoxGroupData : GameItemmallEggPoolData
{
}
