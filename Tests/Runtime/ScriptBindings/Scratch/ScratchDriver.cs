using VornaEngine;

namespace ExportGeneratedTests
{
    public static class Driver
    {
        // Writes through the scratch property and reads through the engine's own, and back.
        public static string LayerThroughScratchCalls(GameObject probe)
        {
            probe.scratchLayer = 5;
            int seenByEngine = probe.layer;
            probe.layer = 9;
            int seenByScratch = probe.scratchLayer;
            return seenByEngine + " " + seenByScratch;
        }

        public static string ScratchLayerOf(GameObject probe)
        {
            try
            {
                return "read " + probe.scratchLayer;
            }
            catch (System.NullReferenceException)
            {
                return "NullReferenceException";
            }
        }
    }
}
