using System;
using VornaEngine;

namespace AnimationScripts
{
    // A float field a curve drives, read back by the script itself in each Update, which also makes
    // garbage and runs a full collection so the instance moves between stores.
    public class CurveTarget : MonoBehaviour
    {
        public float speed;
        public float seen;
        public int frames;
        object[] garbage;

        void Update()
        {
            seen = speed;
            garbage = new object[256];
            for (int i = 0; i < garbage.Length; i++)
                garbage[i] = new byte[128 + i];
            GC.Collect();
            frames++;
        }
    }
}
