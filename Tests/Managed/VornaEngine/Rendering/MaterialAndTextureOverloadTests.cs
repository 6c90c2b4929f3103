using System;
using VornaEngine;
using VornaTest;

namespace VornaEngineRecordedTests
{
    [TestFixture]
    public class MaterialAndTextureOverloadTests
    {
        public MaterialAndTextureOverloadTests()
        {
            RenderingRecorders.Reset();
        }
        [Test]
        public void VectorsAreStoredAsColoursAndTheMainMembersUseTheMainNames()
        {
            Material m = BatchScene.MakeMaterial(1);
            Texture2D t = BatchScene.Make<Texture2D>(2);
            m.SetVector("_V", new Vector4(1, 2, 3, 4));
            Assert.AreEqual(new Color(1, 2, 3, 4), m.GetColor("_V"));
            Assert.AreEqual(new Vector4(1, 2, 3, 4), m.GetVector("_V"));
            m.color = new Color(1, 0, 0, 1);
            Color main = m.color;
            m.mainTexture = t;
            Assert.IsNull(m.mainTexture);
            m.mainTextureOffset = new Vector2(0.5f, 0.25f);
            Assert.AreEqual(new Vector2(0.5f, 0.25f), m.mainTextureOffset);
            m.mainTextureScale = new Vector2(2, 3);
            Assert.AreEqual(new Vector2(2, 3), m.mainTextureScale);
            Assert.AreEqual("", m.GetTag("Nope", true));
            Assert.AreEqual(new Color(1, 0, 0, 1), main);
            Assert.AreEqual(new[]
            {
                "SetColor _V (1, 2, 3, 4)", "GetColor _V", "GetColor _V", "SetColor _Color (1, 0, 0, 1)", "GetColor _Color",
                "SetTexture _MainTex #2", "GetTexture _MainTex", "SetTextureOffset _MainTex 0.5 0.25", "GetTextureOffset _MainTex",
                "SetTextureScale _MainTex 2 3", "GetTextureScale _MainTex", "GetTag Nope True \"\"",
            }, RenderingRecorders.Calls());
        }
        [Test]
        public void GlobalVectorsAndNamedBlockValuesGoThroughTheirOtherForms()
        {
            Shader.SetGlobalVector("_G", new Vector4(0.5f, 1, 2, -1));
            MaterialPropertyBlock block = new MaterialPropertyBlock();
            block.AddFloat("_Four", 1.5f);
            block.AddColor("_C", new Color(0, 1, 0, 1));
            new ProceduralMaterial();
            Assert.AreEqual(new[] { "SetGlobalColor _G (0.5, 1, 2, -1)", "AddFloat 50 1.5", "AddColor 20 (0, 1, 0, 1)", "Internal_CreateWithString \"\"" }, RenderingRecorders.Calls());
        }
        [Test]
        public void TextureConstructorsAndPixelFormsFillInLevelsAndSizes()
        {
            new Texture2D(64, 32);
            new Texture2D(64, 32, 3, false);
            Texture2D t = BatchScene.Make<Texture2D>(3);
            Color[] c = new Color[2];
            RenderingRecorders.textureWidth = 16;
            RenderingRecorders.textureHeight = 4;
            t.SetPixels(c, 3);
            t.SetPixels(c);
            t.SetPixels(1, 2, 3, 4, c);
            t.SetPixels32(new Color32[1]);
            RenderingRecorders.textureWidth = 512;
            RenderingRecorders.textureHeight = 256;
            Assert.AreEqual(1, t.GetPixels(10).Length);
            t.GetPixels(8);
            t.GetPixels();
            t.GetPixels(1, 2, 3, 4);
            t.GetPixels32();
            t.Apply();
            t.Apply(false);
            t.PackTextures(new Texture2D[0], 2);
            t.PackTextures(new Texture2D[0], 2, 512);
            t.ReadPixels(new Rect(0, 0, 4, 4), 1, 2);
            Cubemap cube = BatchScene.Make<Cubemap>(4);
            cube.GetPixels(2);
            cube.SetPixels(c, 5);
            cube.Apply();
            Assert.AreEqual(new[]
            {
                "Internal_Create 64 32 5 True False", "Internal_Create 64 32 3 False False",
                "SetPixels 0 0 2 1 3", "SetPixels 0 0 16 4 0", "SetPixels 1 2 3 4 0", "SetPixels32 0",
                "GetPixels 0 0 1 1 10", "GetPixels 0 0 2 1 8", "GetPixels 0 0 512 256 0", "GetPixels 1 2 3 4 0", "GetPixels32 0",
                "Apply True False", "Apply False False", "PackTextures 2 2048 False", "PackTextures 2 512 False", "ReadPixels 1 2 True",
                "Cubemap.GetPixels 2 0", "Cubemap.SetPixels 5 0", "Cubemap.Apply True",
            }, RenderingRecorders.Calls());
        }
        [Test]
        public void ATexturesSizeCannotBeSet()
        {
            Texture2D t = BatchScene.Make<Texture2D>(3);
            RenderingRecorders.textureWidth = 64;
            Exception e = Assert.Catch<Exception>(() => t.width = 10);
            Assert.AreEqual(typeof(Exception), e.GetType());
            Assert.AreEqual("Texture width and height can only be set on render textures.", e.Message);
            Assert.AreEqual(typeof(Exception), Assert.Catch<Exception>(() => t.height = 10).GetType());
            Assert.AreEqual(64, t.width);
        }
        [Test]
        public void RenderTexturesAreSetUpInOrderWithTheirColourSpaceRule()
        {
            RenderingRecorders.activeColorSpace = 0;
            new RenderTexture(100, 64, 16);
            Assert.AreEqual(new[] { "Internal_CreateRenderTexture", "width 100", "height 64", "depth 16", "format 7", "sRGB False", "isPowerOfTwo False" }, RenderingRecorders.Calls());

            // readWrite, active colour space, sRGB
            int[,] cases = { { 0, 0, 0 }, { 0, 1, 1 }, { 1, 1, 0 }, { 1, 0, 0 }, { 2, 0, 1 }, { 2, 1, 1 } };
            for (int i = 0; i < cases.GetLength(0); i++)
            {
                World.Calls.Clear();
                RenderingRecorders.activeColorSpace = cases[i, 1];
                new RenderTexture(256, 128, 24, 3, cases[i, 0]);
                Assert.AreEqual("sRGB " + (cases[i, 2] == 1), RenderingRecorders.Calls()[5], "readWrite " + cases[i, 0] + ", colour space " + cases[i, 1]);
                Assert.AreEqual("isPowerOfTwo True", RenderingRecorders.Calls()[6]);
            }
            World.Calls.Clear();
            RenderingRecorders.activeColorSpace = 1;
            new RenderTexture(300, 256, 0, 2);
            new RenderTexture(32, 32, 0);
            Assert.AreEqual(new[] { "sRGB True", "isPowerOfTwo False", "sRGB True", "isPowerOfTwo True" }, Array.FindAll(RenderingRecorders.Calls(), c => c.StartsWith("sRGB") || c.StartsWith("isPower")));

            World.Calls.Clear();
            RenderTexture.GetTemporary(256, 256);
            RenderTexture.GetTemporary(256, 256, 24);
            RenderTexture.GetTemporary(256, 256, 24, 3);
            RenderTexture.GetTemporary(256, 256, 24, 3, 2);
            Assert.AreEqual(new[] { "GetTemporary 256 256 0 7 0", "GetTemporary 256 256 24 7 0", "GetTemporary 256 256 24 3 0", "GetTemporary 256 256 24 3 2" }, RenderingRecorders.Calls());
        }
        [Test]
        public void EveryCameraTextureConstructorPassesItsDefaults()
        {
            new WebCamTexture("front", 640, 480, 30);
            new WebCamTexture("front", 640, 480);
            new WebCamTexture("front");
            new WebCamTexture(320, 240, 15);
            new WebCamTexture(320, 240);
            WebCamTexture w = new WebCamTexture();
            RenderingRecorders.textureWidth = 8;
            RenderingRecorders.textureHeight = 6;
            w.GetPixels();
            Color32[] mine = new Color32[48];
            Assert.IsTrue(ReferenceEquals(mine, w.GetPixels32(mine)));
            w.GetPixels32();
            Assert.AreEqual(new[]
            {
                "Internal_CreateWebCamTexture \"front\" 640 480 30", "Internal_CreateWebCamTexture \"front\" 640 480 0",
                "Internal_CreateWebCamTexture \"front\" 0 0 0", "Internal_CreateWebCamTexture \"\" 320 240 15",
                "Internal_CreateWebCamTexture \"\" 320 240 0", "Internal_CreateWebCamTexture \"\" 0 0 0",
                "WebCam.GetPixels 0 0 8 6", "WebCam.GetPixels32 " + World.Name(mine), "WebCam.GetPixels32 null",
            }, RenderingRecorders.Calls());
        }
        [Test]
        public void DrawTextureFillsItsRecordWithMidGreyOrTheClampedColour()
        {
            Rect r = new Rect(0, 0, 10, 10), src = new Rect(0.25f, 0.5f, 0.5f, 0.25f);
            Texture2D t = BatchScene.Make<Texture2D>(3);
            Material m = BatchScene.MakeMaterial(9);
            Graphics.DrawTexture(r, t);
            Graphics.DrawTexture(r, t, m);
            Graphics.DrawTexture(r, t, 1, 2, 3, 4);
            Graphics.DrawTexture(r, t, 1, 2, 3, 4, m);
            Graphics.DrawTexture(r, t, src, 1, 2, 3, 4);
            Graphics.DrawTexture(r, t, src, 1, 2, 3, 4, m);
            Graphics.DrawTexture(r, t, src, 0, 0, 0, 0, new Color(1, 0.5f, 0.999f, 1));
            Graphics.DrawTexture(r, t, src, 0, 0, 0, 0, new Color(2, -1, 0.5f, 0), m);
            Assert.AreEqual(new[]
            {
                "DrawTexture 0 0 1 1 | 0 0 0 0 | 128 128 128 128 | null #3 10",
                "DrawTexture 0 0 1 1 | 0 0 0 0 | 128 128 128 128 | #9 #3 10",
                "DrawTexture 0 0 1 1 | 1 2 3 4 | 128 128 128 128 | null #3 10",
                "DrawTexture 0 0 1 1 | 1 2 3 4 | 128 128 128 128 | #9 #3 10",
                "DrawTexture 0.25 0.5 0.5 0.25 | 1 2 3 4 | 128 128 128 128 | null #3 10",
                "DrawTexture 0.25 0.5 0.5 0.25 | 1 2 3 4 | 128 128 128 128 | #9 #3 10",
                "DrawTexture 0.25 0.5 0.5 0.25 | 0 0 0 0 | 255 127 254 255 | null #3 10",
                "DrawTexture 0.25 0.5 0.5 0.25 | 0 0 0 0 | 255 0 127 0 | #9 #3 10",
            }, RenderingRecorders.Calls());
        }
        [Test]
        public void MeshDrawsQueueForEveryCameraWithShadowsUnlessTold()
        {
            Mesh mesh = BatchScene.MakeMesh("m", 3, 1);
            Material m = BatchScene.MakeMaterial(9);
            Camera cam = BatchScene.Make<Camera>(7);
            MaterialPropertyBlock block = new MaterialPropertyBlock();
            Matrix4x4 at = Matrix4x4.TRS(new Vector3(5, 0, 0), Quaternion.identity, Vector3.one);
            Vector3 p = new Vector3(5, 0, 0);
            Quaternion q = Quaternion.identity;
            Graphics.DrawMesh(mesh, p, q, m, 2);
            Graphics.DrawMesh(mesh, p, q, m, 2, cam);
            Graphics.DrawMesh(mesh, p, q, m, 2, cam, 1);
            Graphics.DrawMesh(mesh, p, q, m, 2, cam, 1, block);
            Graphics.DrawMesh(mesh, p, q, m, 2, cam, 1, block, false, true);
            Graphics.DrawMesh(mesh, at, m, 2);
            Graphics.DrawMesh(mesh, at, m, 2, cam);
            Graphics.DrawMesh(mesh, at, m, 2, cam, 1);
            Graphics.DrawMesh(mesh, at, m, 2, cam, 1, block);
            Graphics.DrawMesh(mesh, at, m, 2, cam, 1, block, true, false);
            string b = World.Name(block), tail = " #9 " + World.Name(mesh);
            Assert.AreEqual(new[]
            {
                "DrawMeshTR null 2 0 null" + tail + " True True 1 5", "DrawMeshTR #7 2 0 null" + tail + " True True 1 5", "DrawMeshTR #7 2 1 null" + tail + " True True 1 5",
                "DrawMeshTR #7 2 1 " + b + tail + " True True 1 5", "DrawMeshTR #7 2 1 " + b + tail + " False True 1 5",
                "DrawMeshMatrix null 2 0 null" + tail + " True True 5", "DrawMeshMatrix #7 2 0 null" + tail + " True True 5", "DrawMeshMatrix #7 2 1 null" + tail + " True True 5",
                "DrawMeshMatrix #7 2 1 " + b + tail + " True True 5", "DrawMeshMatrix #7 2 1 " + b + tail + " True False 5",
            }, RenderingRecorders.Calls());

            World.Calls.Clear();
            Graphics.DrawMeshNow(mesh, p, q);
            Graphics.DrawMeshNow(mesh, p, q, -1);
            Graphics.DrawMeshNow(mesh, p, q, 2);
            Graphics.DrawMeshNow(mesh, at);
            Graphics.DrawMeshNow(mesh, at, 1);
            Graphics.RenderMeshNow(mesh, p, q);
            Graphics.RenderMeshNow(mesh, p, q, 2);
            Graphics.RenderMeshNow(mesh, at);
            Graphics.RenderMeshNow(mesh, at, 1);
            Assert.AreEqual(new[]
            {
                "DrawMeshNow1 5", "DrawMeshNow1 5", "DrawMeshNow2 5 2", "DrawMeshNow2 5 -1", "DrawMeshNow2 5 1",
                "DrawMeshNow1 5", "DrawMeshNow2 5 2", "DrawMeshNow2 5 -1", "DrawMeshNow2 5 1",
            }, RenderingRecorders.Calls());
        }
        [Test]
        public void BlitsRunEveryPassUnlessOneIsNamed()
        {
            Texture2D t = BatchScene.Make<Texture2D>(3);
            RenderTexture dest = BatchScene.Make<RenderTexture>(4);
            Material m = BatchScene.MakeMaterial(9);
            Graphics.Blit(t, dest, m);
            Graphics.Blit(t, dest, m, 1);
            Graphics.Blit(t, m);
            Graphics.Blit(t, m, 0);
            Assert.AreEqual(new[]
            {
                "Internal_BlitMaterial #4 -1 True", "Internal_BlitMaterial #4 1 True", "Internal_BlitMaterial null -1 False", "Internal_BlitMaterial null 0 False",
            }, RenderingRecorders.Calls());
        }
    }
}
