namespace VornaEngine
{
    /// <summary>Reverb settings named after places.</summary>
    public enum AudioReverbPreset
    {
        /// <summary>No reverb.</summary>
        Off = 0,
        /// <summary>A generic room.</summary>
        Generic = 1,
        /// <summary>A padded cell.</summary>
        PaddedCell = 2,
        /// <summary>A room.</summary>
        Room = 3,
        /// <summary>A bathroom.</summary>
        Bathroom = 4,
        /// <summary>A living room.</summary>
        Livingroom = 5,
        /// <summary>A stone room.</summary>
        Stoneroom = 6,
        /// <summary>An auditorium.</summary>
        Auditorium = 7,
        /// <summary>A concert hall.</summary>
        Concerthall = 8,
        /// <summary>A cave.</summary>
        Cave = 9,
        /// <summary>An arena.</summary>
        Arena = 10,
        /// <summary>A hangar.</summary>
        Hangar = 11,
        /// <summary>A carpeted hallway.</summary>
        CarpetedHallway = 12,
        /// <summary>A hallway.</summary>
        Hallway = 13,
        /// <summary>A stone corridor.</summary>
        StoneCorridor = 14,
        /// <summary>An alley.</summary>
        Alley = 15,
        /// <summary>A forest.</summary>
        Forest = 16,
        /// <summary>A city.</summary>
        City = 17,
        /// <summary>Mountains.</summary>
        Mountains = 18,
        /// <summary>A quarry.</summary>
        Quarry = 19,
        /// <summary>A plain.</summary>
        Plain = 20,
        /// <summary>A parking lot.</summary>
        ParkingLot = 21,
        /// <summary>A sewer pipe.</summary>
        SewerPipe = 22,
        /// <summary>Under water.</summary>
        Underwater = 23,
        /// <summary>A drugged sound.</summary>
        Drugged = 24,
        /// <summary>A dizzy sound.</summary>
        Dizzy = 25,
        /// <summary>A psychotic sound.</summary>
        Psychotic = 26,
        /// <summary>The user's own settings.</summary>
        User = 27,
    }
}
