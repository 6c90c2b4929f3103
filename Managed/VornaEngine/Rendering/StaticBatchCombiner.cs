using System.Collections.Generic;

namespace VornaEngine
{
    internal static class StaticBatchCombiner
    {
        const int MaxBatchVertices = 64000;

        // The records of the batch being gathered, and the material lists its renderers get
        // when the batch is made.
        sealed class Batch
        {
            public readonly List<BatchMeshInstance> meshes = new List<BatchMeshInstance>();
            public readonly List<BatchSubMeshInstance> subMeshes = new List<BatchSubMeshInstance>();
            public readonly List<Renderer> shortenedRenderers = new List<Renderer>();
            public readonly List<Material[]> shortenedMaterials = new List<Material[]>();

            public void Clear()
            {
                meshes.Clear();
                subMeshes.Clear();
                shortenedRenderers.Clear();
                shortenedMaterials.Clear();
            }
        }

        public static void CombineRoot(GameObject staticBatchRoot, bool generateStrips)
        {
            CombineRoot(staticBatchRoot, false, generateStrips);
        }

        public static void CombineRoot(GameObject staticBatchRoot, bool onlyStaticBatchable, bool generateStrips)
        {
            Object[] found = Object.FindObjectsOfType(typeof(GameObject));
            List<GameObject> kept = new List<GameObject>();
            foreach (Object o in found)
            {
                GameObject go = o as GameObject;
                if (go == null)
                    continue;
                if (staticBatchRoot != null && !go.transform.IsChildOf(staticBatchRoot.transform))
                    continue;
                if (onlyStaticBatchable && !go.isStaticBatchable)
                    continue;
                kept.Add(go);
            }
            CombineGameObjects(kept.ToArray(), staticBatchRoot, generateStrips);
        }

        public static void CombineGameObjects(GameObject[] gos, GameObject staticBatchRoot, bool generateStrips)
        {
            Matrix4x4 rootMatrix = Matrix4x4.identity;
            Transform rootTransform = null;
            if (staticBatchRoot != null)
            {
                rootTransform = staticBatchRoot.transform;
                rootMatrix = rootTransform.worldToLocalMatrix;
            }
            System.Array.Sort(gos, new BatchOrderComparer());

            int batchIndex = 0;
            int vertexCount = 0;
            Batch batch = new Batch();
            foreach (GameObject go in gos)
            {
                MeshFilter filter = go.GetComponent(typeof(MeshFilter)) as MeshFilter;
                if (filter == null)
                    continue;
                Mesh mesh = filter.sharedMesh;
                if (mesh == null)
                    continue;
                Renderer renderer = go.renderer;
                if (renderer == null || !renderer.enabled || renderer.staticBatchIndex != 0)
                    continue;

                int meshVertices = mesh.vertexCount;
                if (vertexCount + meshVertices > MaxBatchVertices)
                {
                    MakeBatch(batch, rootTransform, batchIndex, generateStrips);
                    batchIndex++;
                    batch.Clear();
                    vertexCount = 0;
                }

                BatchMeshInstance instance = new BatchMeshInstance();
                instance.mesh = mesh;
                instance.renderer = renderer;
                instance.transform = rootMatrix * go.transform.localToWorldMatrix;
                instance.lightmapTilingOffset = renderer.lightmapTilingOffset;
                batch.meshes.Add(instance);
                bool mirrored = IsMirrored(go.transform);

                Material[] materials = renderer.sharedMaterials;
                int subMeshCount = mesh.subMeshCount;
                if (materials.Length > subMeshCount)
                {
                    Debug.LogWarning(EngineTexts.BatchTooManyMaterials + materials.Length + EngineTexts.BatchTooManyMaterialsMiddle +
                                     subMeshCount + EngineTexts.BatchTooManyMaterialsEnd);
                    Material[] shortened = new Material[subMeshCount];
                    System.Array.Copy(materials, shortened, subMeshCount);
                    batch.shortenedRenderers.Add(renderer);
                    batch.shortenedMaterials.Add(shortened);
                    materials = shortened;
                }

                for (int s = 0; s < System.Math.Min(materials.Length, subMeshCount); s++)
                {
                    BatchSubMeshInstance subMesh = new BatchSubMeshInstance();
                    subMesh.mesh = mesh;
                    subMesh.vertexOffset = vertexCount;
                    subMesh.gameObject = go;
                    subMesh.subMeshIndex = s;
                    subMesh.mirrored = mirrored;
                    batch.subMeshes.Add(subMesh);
                }
                vertexCount += meshVertices;
            }
            MakeBatch(batch, rootTransform, batchIndex, generateStrips);
        }

        public static void MakeBatch(List<BatchMeshInstance> meshes, List<BatchSubMeshInstance> subMeshes, Transform staticBatchRootTransform, int batchIndex, bool generateStrips)
        {
            Batch batch = new Batch();
            batch.meshes.AddRange(meshes);
            batch.subMeshes.AddRange(subMeshes);
            MakeBatch(batch, staticBatchRootTransform, batchIndex, generateStrips);
        }

        static void MakeBatch(Batch batch, Transform rootTransform, int batchIndex, bool generateStrips)
        {
            if (batch.meshes.Count < 2)
                return;
            BatchMeshInstance[] meshes = batch.meshes.ToArray();
            BatchSubMeshInstance[] subMeshes = batch.subMeshes.ToArray();

            string name = EngineTexts.BatchMeshName + EngineTexts.BatchMeshRoot +
                          (rootTransform != null ? rootTransform.name : EngineTexts.BatchMeshNoRoot) + EngineTexts.BatchMeshNameEnd;
            if (batchIndex > 0)
                name = name + EngineTexts.BatchNumberSeparator + (batchIndex + 1);

            Mesh combined = StaticBatchingUtility.InternalCombineVertices(meshes, name);
            StaticBatchingUtility.InternalCombineIndices(subMeshes, generateStrips, ref combined);

            for (int i = 0; i < batch.shortenedRenderers.Count; i++)
                batch.shortenedRenderers[i].sharedMaterials = batch.shortenedMaterials[i];

            for (int k = 0; k < subMeshes.Length; k++)
            {
                GameObject go = subMeshes[k].gameObject;
                MeshFilter filter = (MeshFilter)go.GetComponent(typeof(MeshFilter));
                filter.sharedMesh = combined;
                Renderer renderer = go.renderer;
                renderer.SetSubsetIndex(subMeshes[k].subMeshIndex, k);
                renderer.staticBatchRootTransform = rootTransform;
                renderer.enabled = false;
                renderer.enabled = true;
            }
        }

        public static bool IsMirrored(Transform t)
        {
            Vector3 s = t.lossyScale;
            return (s.x < 0) ^ (s.y < 0) ^ (s.z < 0);
        }
    }
}
