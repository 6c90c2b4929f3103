// The stage being played, as the wave spawner reads it: its wave object, the level holding it
// and the wave to resume from.
public interface IWaveStage
{
    string WaveObjectName { get; }
    string WaveLevelName { get; }
    int ResumeWave { get; }
}
