using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

namespace VornaEngineRecordedTests
{
    [TestFixture]
    public class StaticBatchingTests
    {
        public StaticBatchingTests()
        {
            BatchScene.Reset();
        }

        static string[] Names(GameObject[] gos)
        {
            return Array.ConvertAll(gos, go => BatchScene.Name(go));
        }

        static GameObject[] Objects(params BatchScene.Node[] nodes)
        {
            return Array.ConvertAll(nodes, n => n.go);
        }

        // What reached the engine, without the wrappers' null tests.
        static string[] Calls()
        {
            return World.Calls.FindAll(c => !c.StartsWith("CompareBaseObjects")).ToArray();
        }

        static string[] CombineCalls()
        {
            return Array.FindAll(Calls(), c => c.StartsWith("InternalCombine"));
        }

        [Test]
        public void TheCallersArrayIsSortedByMaterialThenLightmapWithUnrenderedObjectsFirst()
        {
            Material m20 = BatchScene.MakeMaterial(20), m30 = BatchScene.MakeMaterial(30), scriptMade = BatchScene.MakeMaterial(-7);
            BatchScene.Node c = BatchScene.Add("c", BatchScene.MakeMesh("mc", 4, 1), m30);
            BatchScene.Node noMaterial = BatchScene.Add("noMaterial", BatchScene.MakeMesh("mn", 4, 1));
            BatchScene.Node noFilter = BatchScene.Add("noFilter", false, null, true, m20);
            BatchScene.Node b = BatchScene.Add("b", BatchScene.MakeMesh("mb", 4, 1), m20);
            BatchScene.Node a = BatchScene.Add("a", BatchScene.MakeMesh("ma", 4, 1), m20);
            BatchScene.Node early = BatchScene.Add("early", BatchScene.MakeMesh("me", 4, 1), scriptMade);
            BatchScene.LightmapIndex[b.renderer] = 2;
            BatchScene.LightmapIndex[a.renderer] = 1;
            BatchScene.LightmapIndex[noMaterial.renderer] = 0;
            GameObject[] gos = Objects(c, noMaterial, noFilter, b, a, early);

            StaticBatchingUtility.Combine(gos, null);

            Assert.AreEqual(new[] { "early", "noFilter", "noMaterial", "a", "b", "c" }, Names(gos));
            Assert.AreEqual(new[] { "InternalCombineVertices(5, Combined Mesh (root: scene))", "InternalCombineIndices(4, True, Combined Mesh (root: scene))" },
                            CombineCalls());
        }

        [Test]
        public void UnsuitableObjectsAreSkippedSilently()
        {
            Material m = BatchScene.MakeMaterial(1);
            BatchScene.Node noFilter = BatchScene.Add("noFilter", false, null, true, m);
            BatchScene.Node noMesh = BatchScene.Add("noMesh", true, null, true, m);
            BatchScene.Node noRenderer = BatchScene.Add("noRenderer", true, BatchScene.MakeMesh("m1", 3, 1), false);
            BatchScene.Node disabled = BatchScene.Add("disabled", BatchScene.MakeMesh("m2", 3, 1), m);
            BatchScene.Enabled[disabled.renderer] = false;
            BatchScene.Node batched = BatchScene.Add("batched", BatchScene.MakeMesh("m3", 3, 1), m);
            BatchScene.StaticBatchIndex[batched.renderer] = 4;
            BatchScene.Node lone = BatchScene.Add("lone", BatchScene.MakeMesh("m4", 3, 1), m);

            StaticBatchingUtility.Combine(Objects(noFilter, noMesh, noRenderer, disabled, batched, lone), null);

            Assert.AreEqual(new string[0], Calls());
        }

        [Test]
        public void ALoneMeshKeepsItsRendererAsItWasButTheWarningIsLogged()
        {
            Material[] three = { BatchScene.MakeMaterial(1), BatchScene.MakeMaterial(2), BatchScene.MakeMaterial(3) };
            BatchScene.Node lone = BatchScene.Add("lone", BatchScene.MakeMesh("m", 10, 2), three);

            StaticBatchingUtility.Combine(Objects(lone), null);

            Assert.AreEqual(new[] { "Log 1 Static batching: a renderer has 3 materials but its mesh only 2 sub-meshes; the materials beyond the sub-meshes are not drawn in the batch." },
                            Calls());
            Assert.AreEqual(3, BatchScene.Materials[lone.renderer].Length);
        }

        [Test]
        public void AMadeBatchPointsEveryRendererAtItsSubMeshRangeAndTheRoot()
        {
            Material m = BatchScene.MakeMaterial(1);
            BatchScene.Node rootNode = BatchScene.Add("Root", false, null, false);
            Matrix4x4 rootToWorld = Matrix4x4.TRS(new Vector3(1, 2, 3), Quaternion.identity, new Vector3(2, 2, 2));
            rootNode.localToWorld = rootToWorld;
            BatchScene.Node a = BatchScene.Add("a", BatchScene.MakeMesh("ma", 10, 2), m, BatchScene.MakeMaterial(2), BatchScene.MakeMaterial(3));
            BatchScene.Node b = BatchScene.Add("b", BatchScene.MakeMesh("mb", 6, 3), BatchScene.MakeMaterial(5));
            a.localToWorld = Matrix4x4.TRS(new Vector3(5, 0, 0), Quaternion.identity, new Vector3(1, 1, 1));
            b.scale = new Vector3(-1, 1, 1);
            BatchScene.TilingOffset[b.renderer] = new Vector4(0.5f, 0.5f, 0.25f, 0.25f);

            StaticBatchingUtility.Combine(Objects(a, b), rootNode.go);

            Assert.AreEqual(new[]
            {
                "Log 1 Static batching: a renderer has 3 materials but its mesh only 2 sub-meshes; the materials beyond the sub-meshes are not drawn in the batch.",
                "InternalCombineVertices(2, Combined Mesh (root: Root))",
                "InternalCombineIndices(3, True, Combined Mesh (root: Root))",
                "a.sharedMaterials = 2",
                "a.sharedMesh = Combined Mesh (root: Root)", "a.SetSubsetIndex(0, 0)", "a.staticBatchRootTransform = Root", "a.enabled = False", "a.enabled = True",
                "a.sharedMesh = Combined Mesh (root: Root)", "a.SetSubsetIndex(1, 1)", "a.staticBatchRootTransform = Root", "a.enabled = False", "a.enabled = True",
                "b.sharedMesh = Combined Mesh (root: Root)", "b.SetSubsetIndex(0, 2)", "b.staticBatchRootTransform = Root", "b.enabled = False", "b.enabled = True",
            }, Calls());

            BatchMeshInstance[] meshes = (BatchMeshInstance[])BatchScene.MeshRecords[0];
            Assert.IsTrue(ReferenceEquals(a.renderer, meshes[0].renderer));
            Assert.AreEqual(rootToWorld.inverse * a.localToWorld, meshes[0].transform);
            Assert.AreEqual(new Vector4(0.5f, 0.5f, 0.25f, 0.25f), meshes[1].lightmapTilingOffset);
            BatchSubMeshInstance[] subMeshes = (BatchSubMeshInstance[])BatchScene.SubMeshRecords[0];
            string[] described = Array.ConvertAll(subMeshes, s => BatchScene.Name(s.mesh) + " " + s.vertexOffset + " " + BatchScene.Name(s.gameObject) + " " + s.subMeshIndex + " " + s.mirrored);
            Assert.AreEqual(new[] { "ma 0 a 0 False", "ma 0 a 1 False", "mb 10 b 0 True" }, described);
        }

        [Test]
        public void BatchesCloseAt64000VerticesAndOneMeshBatchesAreDropped()
        {
            // Ascending material IDs fix the order the sort gives.
            int[] vertices = { 32000, 32000, 1, 1, 100, 70000, 100, 100 };
            List<BatchScene.Node> nodes = new List<BatchScene.Node>();
            for (int i = 0; i < vertices.Length; i++)
                nodes.Add(BatchScene.Add("o" + i, BatchScene.MakeMesh("m" + i, vertices[i], 1), BatchScene.MakeMaterial(i + 1)));

            StaticBatchingUtility.Combine(nodes.ConvertAll(n => n.go).ToArray(), null);

            Assert.AreEqual(new[]
            {
                "InternalCombineVertices(2, Combined Mesh (root: scene))", "InternalCombineIndices(2, True, Combined Mesh (root: scene))",
                "InternalCombineVertices(3, Combined Mesh (root: scene) 2)", "InternalCombineIndices(3, True, Combined Mesh (root: scene) 2)",
                "InternalCombineVertices(2, Combined Mesh (root: scene) 4)", "InternalCombineIndices(2, True, Combined Mesh (root: scene) 4)",
            }, CombineCalls());
            BatchSubMeshInstance[] second = (BatchSubMeshInstance[])BatchScene.SubMeshRecords[1];
            Assert.AreEqual(new[] { 0, 1, 2 }, Array.ConvertAll(second, s => s.vertexOffset));
            Assert.IsTrue(Array.FindAll(Calls(), c => c.StartsWith("o5.")).Length == 0);
        }

        [Test]
        public void OneMaterialOnThreeSubMeshesBatchesOnlyTheFirst()
        {
            Material m = BatchScene.MakeMaterial(1);
            BatchScene.Node a = BatchScene.Add("a", BatchScene.MakeMesh("ma", 5, 3), m);
            BatchScene.Node b = BatchScene.Add("b", BatchScene.MakeMesh("mb", 5, 1), m);

            StaticBatchingUtility.Combine(Objects(a, b), null);

            BatchSubMeshInstance[] subMeshes = (BatchSubMeshInstance[])BatchScene.SubMeshRecords[0];
            Assert.AreEqual(2, subMeshes.Length);
            Assert.IsFalse(Array.Exists(Calls(), c => c.StartsWith("Log")));
        }

        [Test]
        public void ASecondCombineOfTheSameObjectsCombinesNothing()
        {
            Material m = BatchScene.MakeMaterial(1);
            GameObject[] gos = Objects(BatchScene.Add("a", BatchScene.MakeMesh("ma", 5, 1), m), BatchScene.Add("b", BatchScene.MakeMesh("mb", 5, 1), m));
            StaticBatchingUtility.Combine(gos, null);
            World.Calls.Clear();

            StaticBatchingUtility.Combine(gos, null);

            Assert.AreEqual(new string[0], Calls());
        }

        [Test]
        public void ARootCombineTakesTheRootsDescendantsAndTheFlagTakesOnlyBatchableOnes()
        {
            Material m = BatchScene.MakeMaterial(1);
            BatchScene.Node root = BatchScene.Add("Root", false, null, false);
            BatchScene.Node inside = BatchScene.Add("inside", BatchScene.MakeMesh("m1", 5, 1), m);
            BatchScene.Node alsoInside = BatchScene.Add("alsoInside", BatchScene.MakeMesh("m2", 5, 1), m);
            BatchScene.Node notBatchable = BatchScene.Add("notBatchable", BatchScene.MakeMesh("m3", 5, 1), m);
            BatchScene.Add("outside", BatchScene.MakeMesh("m4", 5, 1), m);
            inside.parent = root.transform;
            alsoInside.parent = inside.transform;
            notBatchable.parent = root.transform;
            notBatchable.staticBatchable = false;

            StaticBatchCombiner.CombineRoot(root.go, true, false);
            Assert.AreEqual(2, ((Array)BatchScene.MeshRecords[0]).Length);
            Assert.AreEqual("InternalCombineIndices(2, False, Combined Mesh (root: Root))", CombineCalls()[1]);

            BatchScene.StaticBatchIndex[inside.renderer] = 0;
            BatchScene.StaticBatchIndex[alsoInside.renderer] = 0;
            StaticBatchingUtility.Combine(root.go);
            Assert.AreEqual(3, ((Array)BatchScene.MeshRecords[1]).Length);

            foreach (BatchScene.Node n in BatchScene.Nodes)
            {
                if (n.renderer != null)
                    BatchScene.StaticBatchIndex[n.renderer] = 0;
            }
            StaticBatchCombiner.CombineRoot(null, false);
            Assert.AreEqual(4, ((Array)BatchScene.MeshRecords[2]).Length);
            Assert.IsTrue(Array.IndexOf(Calls(), "outside.staticBatchRootTransform = null") >= 0);
        }

        [Test]
        public void MirroringIsAnOddNumberOfNegativeScaleAxes()
        {
            object[][] cases =
            {
                new object[] { new Vector3(-1, 1, 1), true },
                new object[] { new Vector3(-1, -1, -1), true },
                new object[] { new Vector3(-1, -1, 1), false },
                new object[] { new Vector3(1, 1, 1), false },
                new object[] { new Vector3(-0f, 1, 1), false },
                new object[] { new Vector3(1, 1, -0.001f), true },
            };
            foreach (object[] c in cases)
            {
                BatchScene.Node n = BatchScene.Add("n", false, null, false);
                n.scale = (Vector3)c[0];
                Assert.AreEqual((bool)c[1], StaticBatchCombiner.IsMirrored(n.transform), n.scale.ToString());
            }
        }
    }
}
