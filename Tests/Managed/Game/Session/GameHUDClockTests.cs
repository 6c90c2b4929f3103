using VornaTest;

[TestFixture]
public class GameHUDClockTests
{
    [Test]
    public void TheClockShowsHoursMinutesAndSeconds()
    {
        Assert.AreEqual("1:02:05", GameHUD.FormatClock(3725));
        Assert.AreEqual("0:00:00", GameHUD.FormatClock(0));
        Assert.AreEqual("0:59:59", GameHUD.FormatClock(3599));
        Assert.AreEqual("27:46:40", GameHUD.FormatClock(100000));
    }
}
