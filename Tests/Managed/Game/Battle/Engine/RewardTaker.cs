// A character that remembers the kill rewards it received.
public class RewardTaker : TestCharacter
{
    public object Reward;
    public int Rewards;

    public override void ReceiveKillReward(object reward, bool flag)
    {
        Reward = reward;
        Rewards++;
    }
}
