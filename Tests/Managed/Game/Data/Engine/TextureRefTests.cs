using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class TextureRefTests
{
    readonly List<string> loads = new List<string>();

    // Every engine load of the references goes through here while a test runs.
    IDisposable CountLoads()
    {
        Func<string, Type, VornaEngine.Object> engine = ResourceRefLoading.Load;
        ResourceRefLoading.Load = (path, type) =>
        {
            loads.Add(path);
            return engine(path, type);
        };
        return new Restore(() => ResourceRefLoading.Load = engine);
    }

    sealed class Restore : IDisposable
    {
        readonly Action action;
        public Restore(Action action) { this.action = action; }
        public void Dispose() { action(); }
    }

    static TextureRef Reference(string path)
    {
        TextureRef reference = new TextureRef();
        reference.path = path;
        return reference;
    }

    [Test]
    public void AProjectPathLoadsItsResourceAndSharesTheAnswer()
    {
        using (CountLoads())
        {
            TextureRef first = Reference(GameTexts.ProjectResourcePrefix + "icons/sword.png");
            Assert.IsFalse(first.IsRequested());
            Texture2D texture = first.GetResource();
            Assert.IsTrue(texture != null);
            Assert.AreEqual("sword", texture.name);
            Assert.AreEqual(new[] { "icons/sword" }, loads.ToArray());
            Assert.IsTrue(first.IsLoaded() && first.IsRequested());
            Assert.IsTrue(first.texture == null, "the texture is not kept in the reference");
            TextureRef second = Reference(GameTexts.ProjectResourcePrefix + "icons/sword.png");
            Assert.IsTrue(second.GetState() == first.GetState());
            Assert.IsTrue(second.GetResource() == texture, "the engine's cache answers");
            Assert.AreEqual("icons/sword", second.GetState().resourcePath);
            Assert.IsFalse(second.IsPending());
        }
    }

    [Test]
    public void AFailedLoadIsNotTriedAgain()
    {
        using (CountLoads())
        {
            string missing = GameTexts.ProjectResourcePrefix + "icons/missing.png";
            Assert.IsTrue(Reference(missing).GetResource() == null);
            Assert.IsTrue(Reference(missing).GetResource() == null);
            Assert.AreEqual(new[] { "icons/missing" }, loads.ToArray());
            Assert.IsTrue(Reference(missing).IsRequested() && !Reference(missing).IsLoaded());
            Assert.IsTrue(Reference("Assets/Other/sword.png").GetResource() == null);
            Assert.IsTrue(Reference("").GetResource() == null);
            Assert.IsTrue(Reference(null).GetResource() == null);
            Assert.AreEqual(1, loads.Count, "paths outside the resources ask the engine nothing");
        }
    }

    [Test]
    public void AGivenTextureIsAnsweredWithoutTheState()
    {
        Texture2D texture = (Texture2D)Resources.Load("icons/sword", typeof(Texture2D));
        TextureRef reference = Reference(GameTexts.ProjectResourcePrefix + "icons/given.png");
        reference.SetResource(texture);
        using (CountLoads())
        {
            Assert.IsTrue(reference.GetResource() == texture);
            Assert.IsTrue(reference.IsRequested());
            Assert.IsFalse(reference.GetState().requested);
            Assert.AreEqual(0, loads.Count);
        }
        Assert.Throws<InvalidCastException>(() => reference.SetResource(Resources.Load("texts/tests", typeof(TextAsset))));
        IEnumerator routine = reference.LoadRoutine();
        Assert.IsFalse(routine.MoveNext(), "the routine completes at once");
        Assert.IsTrue(reference.IsLoaded(), "a held resource counts as loaded");
    }

    [Test]
    public void TheLoadRoutineLogsWhatItCannotLoad()
    {
        using (CountLoads())
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            TextureRef outside = Reference("Textures/knife.png");
            Assert.IsFalse(outside.LoadRoutine().MoveNext());
            Assert.AreEqual(1, errors.Messages.Count);
            Assert.IsTrue(errors.Messages[0].Contains("\"Textures/knife.png\""), errors.Messages[0]);
            Assert.IsFalse(outside.LoadRoutine().MoveNext());
            Assert.AreEqual(1, errors.Messages.Count, "a requested path is not tried again");

            TextureRef missing = Reference(GameTexts.ProjectResourcePrefix + "icons/axe.png");
            Assert.IsFalse(missing.LoadRoutine().MoveNext());
            Assert.AreEqual(2, errors.Messages.Count);
            Assert.IsTrue(errors.Messages[1].Contains("\"icons/axe\""), errors.Messages[1]);
            Assert.IsFalse(missing.IsLoaded());

            TextureRef found = Reference(GameTexts.ProjectResourcePrefix.ToLowerInvariant() + "icons/sword");
            Assert.IsFalse(found.LoadRoutine().MoveNext());
            Assert.IsTrue(found.IsLoaded());
            Assert.AreEqual(2, errors.Messages.Count);
            Assert.AreEqual(new[] { "icons/axe", "icons/sword" }, loads.ToArray());
        }
    }

    [Test]
    public void TheComponentFormKeepsAStateTableOfItsOwn()
    {
        GameObject holder = new GameObject("Texture Holder");
        try
        {
            using (CountLoads())
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                string path = GameTexts.ProjectResourcePrefix + "icons/sword.png";
                TextureRefBehaviour component = holder.AddComponent<TextureRefBehaviour>();
                component.path = path;
                Assert.IsFalse(component.GetState().requested, "the record form's state is not shared");
                Assert.IsTrue(component.GetResource() != null);
                Assert.IsTrue(component.IsLoaded());

                TextureRefBehaviour other = holder.AddComponent<TextureRefBehaviour>();
                other.path = GameTexts.ProjectResourcePrefix + "icons/bow.png";
                other.SetResource(component.GetResource());
                Assert.IsFalse(other.LoadRoutine().MoveNext());
                Assert.IsFalse(other.IsLoaded(), "the component routine does not look at a held texture");
                Assert.AreEqual(1, errors.Messages.Count);
                Assert.AreEqual("icons/bow", other.GetResourcePath());
            }
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(holder);
        }
    }
}
