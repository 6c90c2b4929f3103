using System;
using System.Runtime.InteropServices;
using System.Runtime.Serialization;
using VornaEngine;
using VornaTest;

namespace VornaEngineRecordedTests
{
    [TestFixture]
    public class ParticleTests
    {
        delegate float GetFloat(IntPtr self);
        delegate void Emit2Call(IntPtr self, int count);
        delegate void Emit3Call(IntPtr self, ref InternalEmitParticleArguments args);
        delegate void Clear(IntPtr self);

        static float minEmission, maxEmission;

        [RecordedCall("VornaEngine.ParticleEmitter::get_minEmission")]
        static readonly GetFloat GetMinEmission = self => minEmission;

        [RecordedCall("VornaEngine.ParticleEmitter::get_maxEmission")]
        static readonly GetFloat GetMaxEmission = self => maxEmission;

        [RecordedCall("VornaEngine.ParticleEmitter::Emit2")]
        static readonly Emit2Call Emit2 = (self, count) => World.Record("Emit2", count);

        [RecordedCall("VornaEngine.ParticleEmitter::Emit3")]
        static readonly Emit3Call Emit3 = (IntPtr self, ref InternalEmitParticleArguments a) =>
            World.Record("Emit3 " + a.pos + " " + a.velocity + " " + a.size + " " + a.energy + " " + a.color + " " + a.rotation + " " + a.angularVelocity);

        [RecordedCall("VornaEngine.ParticleEmitter::INTERNAL_CALL_ClearParticles")]
        static readonly Clear ClearParticles = self => World.Record("ClearParticles");

        static ParticleEmitter Emitter()
        {
            ParticleEmitter emitter = (ParticleEmitter)FormatterServices.GetUninitializedObject(typeof(ParticleEmitter));
            World.SetInstanceID(emitter, 1);
            World.Alive[emitter] = true;
            return emitter;
        }

        public ParticleTests()
        {
            World.Reset();
        }

        [Test]
        public void TheEmissionRangeIsTruncatedTowardZero()
        {
            ParticleEmitter emitter = Emitter();
            float[][] ranges = { new[] { 2.9f, 2.9f }, new[] { 0.99f, 0.99f }, new[] { 7f, 7f } };
            foreach (float[] r in ranges)
            {
                minEmission = r[0];
                maxEmission = r[1];
                emitter.Emit();
            }
            emitter.Emit(5);
            Assert.AreEqual(new[] { "Emit2(2)", "Emit2(0)", "Emit2(7)", "Emit2(5)" }, World.Calls.ToArray());
        }

        [Test]
        public void TheShortEmitPassesNoRotation()
        {
            ParticleEmitter emitter = Emitter();
            emitter.Emit(new Vector3(1, 2, 3), new Vector3(0, 1, 0), 1, 5, Color.white);
            emitter.Emit(new Vector3(1, 2, 3), new Vector3(0, 1, 0), 1, 5, Color.white, 90, 45);
            emitter.ClearParticles();
            string white = Color.white.ToString();
            Assert.AreEqual(new[]
            {
                "Emit3 " + new Vector3(1, 2, 3) + " " + new Vector3(0, 1, 0) + " 1 5 " + white + " 0 0",
                "Emit3 " + new Vector3(1, 2, 3) + " " + new Vector3(0, 1, 0) + " 1 5 " + white + " 90 45",
                "ClearParticles",
            }, World.Calls.ToArray());
        }
    }
}
