using System;
using System.Reflection;
using VornaEngine;
using VornaTest;

// Materials, shaders and property blocks against the level's one-pass material "M".
[TestFixture]
public class MaterialTests
{
    static Material OnePass()
    {
        return RenderingAssets.Find().onePass;
    }

    [Test]
    public void TheRenderQueueKeepsItsLow31Bits()
    {
        Material copy = new Material(OnePass());
        int[,] queues = { { 3000, 3000 }, { 0, 0 }, { -1, 2147483647 }, { int.MinValue, 0 } };
        for (int i = 0; i < queues.GetLength(0); i++)
        {
            copy.renderQueue = queues[i, 0];
            Assert.AreEqual(queues[i, 1], copy.renderQueue, "queue " + queues[i, 0]);
        }
        VornaEngine.Object.DestroyImmediate(copy);
    }

    [Test]
    public void APassOutsideTheMaterialsPassesIsRefusedWithAMessage()
    {
        Material m = OnePass();
        Assert.AreEqual(1, m.passCount);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Assert.IsFalse(m.SetPass(2));
            Assert.IsFalse(m.SetPass(-1));
            Assert.AreEqual(new[] {
                "Trying to access pass 2, but material 'M' subshader (0) has only 1 valid passes.",
                "Trying to access pass -1, but material 'M' subshader (0) has only 1 valid passes." }, errors.Messages.ToArray());
        }
    }

    [Test]
    public void DrawingAMeshNowNeedsASuccessfulSetPassFirst()
    {
        // The fixtures run in name order, so no pass has been set in this run yet.
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Graphics.DrawMeshNow(null, Vector3.zero, Quaternion.identity);
            Graphics.DrawMeshNow(null, Matrix4x4.identity, -1);
            Assert.AreEqual(new[] { "DrawMesh requires material.SetPass before!", "DrawMesh requires material.SetPass before!" },
                            errors.Messages.ToArray());
        }
        Assert.IsFalse(OnePass().SetPass(5), "a failed SetPass remembers nothing");
        Assert.IsTrue(OnePass().SetPass(0));
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Assert.Throws<NullReferenceException>(() => Graphics.DrawMeshNow(null, Vector3.zero, Quaternion.identity));
            Assert.AreEqual(0, errors.Messages.Count);
        }
    }

    [Test]
    public void DrawMeshWithoutAPropertyBlockQueuesTheMesh()
    {
        Mesh mesh = new Mesh();
        mesh.vertices = new[] { Vector3.zero, Vector3.right, Vector3.up };
        mesh.triangles = new[] { 0, 1, 2 };
        using (LogCapture errors = new LogCapture(LogType.Exception))
        {
            Graphics.DrawMesh(mesh, Vector3.zero, Quaternion.identity, OnePass(), 0);
            Graphics.DrawMesh(mesh, Matrix4x4.identity, OnePass(), 0, null, 0, null);
            Graphics.DrawMesh(mesh, Vector3.zero, Quaternion.identity, OnePass(), 0, null, 0, null, false, false);
            Assert.AreEqual(0, errors.Messages.Count);
        }
        VornaEngine.Object.DestroyImmediate(mesh);
    }

    [Test]
    public void AbsentPropertiesGiveTheirDefaults()
    {
        Material m = OnePass();
        Assert.AreEqual(0.0f, m.GetFloat("_Absent"));
        Assert.AreEqual(new Color(0, 0, 0, 0), m.GetColor("_Absent"));
        Assert.AreEqual(Matrix4x4.identity, m.GetMatrix("_Absent"));
        Assert.AreEqual(new Vector2(1, 1), m.GetTextureScale("_Absent"));
        Assert.AreEqual(new Vector2(0, 0), m.GetTextureOffset("_Absent"));
        Assert.IsTrue(m.GetTexture("_Absent") == null);
        Assert.AreEqual("fallback", m.GetTag("NoSuchTag", true, "fallback"));
        Assert.AreEqual("", m.GetTag("NoSuchTag", false, ""));
        Assert.IsTrue(m.HasProperty("_MainTex"));
        Assert.IsFalse(m.HasProperty("_Absent"));
        Assert.AreEqual("Test/Vertex Color", m.shader.name);
        Shader found = Shader.Find("Test/Vertex Color");
        Assert.IsTrue(found != null);
        Assert.AreEqual("Test/Vertex Color", found.name);
        Assert.AreEqual(1, new Material(found).passCount);
        Assert.IsTrue(Shader.Find("Test/No Such Shader") == null);
    }

    [Test]
    public void SetPropertiesReadBack()
    {
        Material m = new Material(OnePass());
        m.SetFloat("_Amount", 2.5f);
        m.SetColor("_Tint", new Color(0.25f, 0.5f, 0.75f, 1));
        Matrix4x4 matrix = Matrix4x4.TRS(new Vector3(1, 2, 3), Quaternion.identity, new Vector3(2, 2, 2));
        m.SetMatrix("_Placement", matrix);
        m.SetTextureScale("_MainTex", new Vector2(2, 3));
        m.SetTextureOffset("_MainTex", new Vector2(0.5f, 0.25f));
        Texture2D readable = RenderingAssets.Find().readable;
        m.SetTexture("_MainTex", readable);
        Assert.AreEqual(2.5f, m.GetFloat("_Amount"));
        Assert.AreEqual(new Color(0.25f, 0.5f, 0.75f, 1), m.GetColor("_Tint"));
        Assert.AreEqual(matrix, m.GetMatrix("_Placement"));
        Assert.AreEqual(new Vector2(2, 3), m.GetTextureScale("_MainTex"));
        Assert.AreEqual(new Vector2(0.5f, 0.25f), m.GetTextureOffset("_MainTex"));
        Assert.IsTrue(m.GetTexture("_MainTex") == readable);
        m.SetTexture("_MainTex", null);
        Assert.IsTrue(m.GetTexture("_MainTex") == null, "a null texture clears the property");
        VornaEngine.Object.DestroyImmediate(m);
    }

    [Test]
    public void LerpClampsItsFactor()
    {
        Material start = new Material(OnePass());
        Material end = new Material(OnePass());
        Material m = new Material(OnePass());
        start.SetFloat("_Amount", 1);
        end.SetFloat("_Amount", 3);
        m.SetFloat("_Amount", 0);
        float[,] cases = { { 0.5f, 2 }, { 2, 3 }, { -1, 1 } };
        for (int i = 0; i < cases.GetLength(0); i++)
        {
            m.Lerp(start, end, cases[i, 0]);
            Assert.AreEqual(cases[i, 1], m.GetFloat("_Amount"), "t = " + cases[i, 0]);
        }
        Assert.Throws<NullReferenceException>(() => m.Lerp(null, end, 0.5f));
        VornaEngine.Object.DestroyImmediate(start);
        Assert.Throws<NullReferenceException>(() => m.Lerp(start, end, 0.5f));
        VornaEngine.Object.DestroyImmediate(end);
        VornaEngine.Object.DestroyImmediate(m);
    }

    [Test]
    public void MissingObjectsAreRefusedAsTheirCallsSay()
    {
        Assert.Throws<NullReferenceException>(() => new Material((Shader)null));
        Assert.Throws<NullReferenceException>(() => new Material((Material)null));
        Assert.Throws<NullReferenceException>(() => Shader.SetGlobalTexture("_Global", null));
        Shader.SetGlobalTexture("_Global", RenderingAssets.Find().readable);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            OnePass().CopyPropertiesFromMaterial(null);
            Assert.AreEqual(new[] { "Trying to copy properties from null material." }, errors.Messages.ToArray());
        }
        Material doomed = new Material(OnePass());
        VornaEngine.Object.DestroyImmediate(doomed);
        Assert.Throws<NullReferenceException>(() => { int q = doomed.renderQueue; });
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            doomed.CopyPropertiesFromMaterial(null);
            Assert.AreEqual(1, errors.Messages.Count, "the argument is tested before this");
        }
    }

    [Test]
    public void PropertyIDsAreStableAndNullHasNone()
    {
        string longName = new string('p', 300);
        Assert.AreEqual(Shader.PropertyToID("_Color"), Shader.PropertyToID("_Color"));
        Assert.AreEqual(Shader.PropertyToID(longName), Shader.PropertyToID(new string('p', 300)));
        Assert.AreNotEqual(Shader.PropertyToID("_Color"), Shader.PropertyToID("_MainTex"));
        Assert.AreEqual(-1, Shader.PropertyToID(null));
    }

    [Test]
    public void DroppedPropertyBlocksAreFreedByTheFinalizer()
    {
        for (int i = 0; i < 10000; i++)
        {
            MaterialPropertyBlock block = new MaterialPropertyBlock();
            block.AddFloat(i, i);
            block.AddColor(i, new Color(1, 0, 0, 1));
            block.AddMatrix(i, Matrix4x4.identity);
        }
        GC.Collect();
        GC.WaitForPendingFinalizers();
        GC.Collect();
    }

    [Test]
    public void ADestroyedPropertyBlockRefusesFurtherCalls()
    {
        MaterialPropertyBlock block = new MaterialPropertyBlock();
        block.AddVector(Shader.PropertyToID("_V"), new Vector4(1, 2, 3, 4));
        block.Clear();
        MethodInfo destroy = typeof(MaterialPropertyBlock).GetMethod("DestroyBlock", BindingFlags.Instance | BindingFlags.NonPublic);
        destroy.Invoke(block, null);
        destroy.Invoke(block, null);
        Assert.Throws<NullReferenceException>(() => block.AddFloat(1, 1));
        Assert.Throws<NullReferenceException>(() => block.Clear());
    }
}
