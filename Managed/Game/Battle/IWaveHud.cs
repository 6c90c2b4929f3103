using VornaEngine;

// What the wave spawner shows on the battle HUD and where it takes the player's position.
public interface IWaveHud
{
    // Null while the HUD tracks no player.
    Transform GetTrackedPlayer();
    void SetUnitCounter(int spawned, int total);
    void SetWaveCounter(int wave, int lastWave);
}
