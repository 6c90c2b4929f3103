using System.Globalization;

// The stage the wave spawner plays: the session's current stage. Its waves are the object
// "Stage<id>Waves", kept in the stage's additive level ("Stage<id>Extra" unless the session names
// another). No stage current: no names, and the spawner keeps its own wave set.
public class CurrentStageWaves : IWaveStage
{
    static StageDataTable Current()
    {
        return SessionGameData.CurrentStage();
    }

    public string WaveObjectName
    {
        get
        {
            StageDataTable stage = Current();
            return stage != null ? string.Format(CultureInfo.InvariantCulture, HudTexts.WaveObjectFormat, stage.stageId) : null;
        }
    }

    public string WaveLevelName
    {
        get
        {
            StageDataTable stage = Current();
            if (stage == null)
                return null;
            string main, additive;
            if (SessionGameData.Current.GetStageScenes(stage, out main, out additive) && !string.IsNullOrEmpty(additive))
                return additive;
            return string.Format(CultureInfo.InvariantCulture, HudTexts.WaveLevelFormat, stage.stageId);
        }
    }

    // The player's data keeps no wave to resume from: every stage starts at its first wave.
    public int ResumeWave
    {
        get { return 0; }
    }
}
