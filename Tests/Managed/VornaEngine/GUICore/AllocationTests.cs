using System;
using VornaEngine;
using VornaTest;

namespace VornaEngineGUICoreTests
{
    [TestFixture]
    public class AllocationTests
    {
        public AllocationTests()
        {
            Harness.Reset();
        }

        static void LabelsAndButtons(int count)
        {
            Rect label = new Rect(10, 10, 100, 20), button = new Rect(10, 40, 100, 20);
            for (int i = 0; i < count; i++)
            {
                GUI.Label(label, "score");
                GUI.Button(button, "play");
            }
        }

        [Test]
        public void RepaintedLabelsAndButtonsAllocateAlmostNothing()
        {
            IDList ids = Harness.NewList();
            Event repaint = Harness.Make(EventType.Repaint, new Vector2(50, 50));
            Action warm = () => LabelsAndButtons(100);
            Action measured = () => LabelsAndButtons(10000);
            Harness.quiet = true;
            try
            {
                Harness.Run(ids, repaint, warm, 0, 1);
                Harness.Run(ids, repaint, warm, 0, 1);
                long before = GC.GetTotalMemory(false);
                Harness.Run(ids, repaint, measured, 0, 1);
                long grown = GC.GetTotalMemory(false) - before;
                Assert.IsTrue(grown < 1024, grown + " bytes for 10000 labels and buttons");
            }
            finally
            {
                Harness.quiet = false;
            }
        }
    }
}
