// A stage record of the spawner tests.
public class FixedStage : IWaveStage
{
    public string WaveObjectName { get; set; }
    public string WaveLevelName { get; set; }
    public int ResumeWave { get; set; }
}
