using System.Collections;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace VornaEngine
{
    // One source mesh of a static batch; arrays of it cross to the engine.
    [StructLayout(LayoutKind.Sequential)]
    internal struct BatchMeshInstance
    {
        public Mesh mesh;
        public Renderer renderer;
        public Matrix4x4 transform;
        public Vector4 lightmapTilingOffset;
    }

    // One sub-mesh of a static batch's combined mesh; arrays of it cross to the engine.
    [StructLayout(LayoutKind.Sequential)]
    internal struct BatchSubMeshInstance
    {
        public Mesh mesh;
        public int vertexOffset;
        public GameObject gameObject;
        public int subMeshIndex;
        public bool mirrored;
    }

    public sealed class StaticBatchingUtility
    {
        public static void Combine(GameObject staticBatchRoot)
        {
            StaticBatchCombiner.CombineRoot(staticBatchRoot, true);
        }

        public static void Combine(GameObject[] gos, GameObject staticBatchRoot)
        {
            StaticBatchCombiner.CombineGameObjects(gos, staticBatchRoot, true);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern Mesh InternalCombineVertices(BatchMeshInstance[] meshes, string meshName);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void InternalCombineIndices(BatchSubMeshInstance[] subMeshes, bool generateStrips, ref Mesh combinedMesh);
    }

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

    internal sealed class BatchOrderComparer : IComparer
    {
        public int Compare(object a, object b)
        {
            if (ReferenceEquals(a, b))
                return 0;
            Renderer ra = GetRenderer(a as GameObject);
            Renderer rb = GetRenderer(b as GameObject);
            int c = GetMaterialId(ra).CompareTo(GetMaterialId(rb));
            if (c == 0)
                c = GetLightmapIndex(ra).CompareTo(GetLightmapIndex(rb));
            return c;
        }

        static Renderer GetRenderer(GameObject go)
        {
            if (go == null)
                return null;
            MeshFilter filter = go.GetComponent(typeof(MeshFilter)) as MeshFilter;
            if (filter == null)
                return null;
            return filter.renderer;
        }

        static int GetMaterialId(Renderer r)
        {
            if (r == null)
                return 0;
            Material material = r.sharedMaterial;
            // A renderer without a material sorts with the objects that have no renderer.
            if (material == null)
                return 0;
            return material.GetInstanceID();
        }

        static int GetLightmapIndex(Renderer r)
        {
            if (r == null)
                return -1;
            return r.lightmapIndex;
        }
    }

    // The combine of a static batch done in managed code, with the engine's results.
    internal static class BatchMeshMerger
    {
        static readonly Vector4 NoTilingOffset = new Vector4(1, 1, 0, 0);

        static bool Has(System.Array a)
        {
            return a != null && a.Length > 0;
        }

        public static Mesh CombineVertices(BatchMeshInstance[] meshes, string name)
        {
            int total = 0;
            bool normals = false, tangents = false, uv = false, uv2 = false, colors = false;
            foreach (BatchMeshInstance m in meshes)
            {
                total += m.mesh.vertexCount;
                normals |= Has(m.mesh.normals);
                tangents |= Has(m.mesh.tangents);
                uv |= Has(m.mesh.uv);
                uv2 |= Has(m.mesh.uv2) || m.lightmapTilingOffset != NoTilingOffset;
                colors |= Has(m.mesh.colors);
            }

            Vector3[] outPositions = new Vector3[total];
            Vector3[] outNormals = new Vector3[normals ? total : 0];
            Vector4[] outTangents = new Vector4[tangents ? total : 0];
            Vector2[] outUV = new Vector2[uv ? total : 0];
            Vector2[] outUV2 = new Vector2[uv2 ? total : 0];
            Color[] outColors = new Color[colors ? total : 0];

            int at = 0;
            foreach (BatchMeshInstance m in meshes)
            {
                Vector3[] source = m.mesh.vertices;
                for (int i = 0; i < source.Length; i++)
                    outPositions[at + i] = m.transform.MultiplyPoint(source[i]);
                at += m.mesh.vertexCount;
            }

            if (normals)
            {
                at = 0;
                foreach (BatchMeshInstance m in meshes)
                {
                    Matrix4x4 normalMatrix = m.transform.inverse.transpose;
                    Vector3[] source = m.mesh.normals;
                    int n = m.mesh.vertexCount;
                    for (int i = 0; i < n; i++)
                        outNormals[at + i] = Has(source) ? normalMatrix.MultiplyVector(source[i]).normalized : new Vector3(0, 1, 0);
                    at += n;
                }
            }

            if (tangents)
            {
                at = 0;
                foreach (BatchMeshInstance m in meshes)
                {
                    Matrix4x4 normalMatrix = m.transform.inverse.transpose;
                    Vector4[] source = m.mesh.tangents;
                    int n = m.mesh.vertexCount;
                    for (int i = 0; i < n; i++)
                    {
                        if (!Has(source))
                        {
                            outTangents[at + i] = new Vector4(0, 0, 1, 0);
                            continue;
                        }
                        Vector4 t = source[i];
                        Vector3 d = normalMatrix.MultiplyVector(new Vector3(t.x, t.y, t.z)).normalized;
                        outTangents[at + i] = new Vector4(d.x, d.y, d.z, t.w);
                    }
                    at += n;
                }
            }

            if (uv)
            {
                at = 0;
                foreach (BatchMeshInstance m in meshes)
                {
                    Vector2[] source = m.mesh.uv;
                    if (Has(source))
                        System.Array.Copy(source, 0, outUV, at, source.Length);
                    at += m.mesh.vertexCount;
                }
            }

            if (uv2)
            {
                at = 0;
                foreach (BatchMeshInstance m in meshes)
                {
                    Vector2[] source = m.mesh.uv2;
                    if (!Has(source))
                        source = m.mesh.uv;
                    if (!Has(source))
                    {
                        Debug.LogError(EngineTexts.BatchMissingLightmapUV);
                        at += m.mesh.vertexCount;
                        continue;
                    }
                    Vector4 so = m.lightmapTilingOffset;
                    bool tiled = so != NoTilingOffset;
                    for (int i = 0; i < source.Length; i++)
                    {
                        Vector2 p = source[i];
                        outUV2[at + i] = tiled ? new Vector2(p.x * so.x + so.z, p.y * so.y + so.w) : p;
                    }
                    at += m.mesh.vertexCount;
                }
            }

            if (colors)
            {
                at = 0;
                foreach (BatchMeshInstance m in meshes)
                {
                    Color[] source = m.mesh.colors;
                    int n = m.mesh.vertexCount;
                    for (int i = 0; i < n; i++)
                        outColors[at + i] = Has(source) ? source[i] : new Color(1, 1, 1, 1);
                    at += n;
                }
            }

            Mesh combined = new Mesh();
            combined.name = name;
            combined.vertices = outPositions;
            combined.normals = outNormals;
            combined.colors = outColors;
            combined.uv = outUV;
            combined.uv2 = outUV2;
            combined.tangents = outTangents;
            return combined;
        }

        public static void CombineIndices(BatchSubMeshInstance[] subMeshes, bool generateStrips, ref Mesh mesh)
        {
            if (generateStrips)
            {
                foreach (BatchSubMeshInstance s in subMeshes)
                {
                    if (!Has(s.mesh.GetTriangleStrip(s.subMeshIndex)))
                    {
                        generateStrips = false;
                        break;
                    }
                }
            }
            mesh.subMeshCount = subMeshes.Length;
            for (int k = 0; k < subMeshes.Length; k++)
            {
                BatchSubMeshInstance s = subMeshes[k];
                int[] source = generateStrips ? s.mesh.GetTriangleStrip(s.subMeshIndex) : s.mesh.GetTriangles(s.subMeshIndex);
                int[] indices;
                if (!s.mirrored)
                {
                    indices = new int[source.Length];
                    for (int i = 0; i < source.Length; i++)
                        indices[i] = source[i] + s.vertexOffset;
                }
                else if (generateStrips)
                {
                    // Repeating the first index flips the winding of every triangle of the strip.
                    indices = new int[source.Length + 1];
                    for (int i = 0; i < source.Length; i++)
                        indices[i + 1] = source[i] + s.vertexOffset;
                    indices[0] = indices[1];
                }
                else
                {
                    indices = new int[source.Length];
                    for (int i = 0; i < source.Length; i++)
                        indices[source.Length - 1 - i] = source[i] + s.vertexOffset;
                }
                mesh.SetTrianglesDontRebuildCollisionTriangles(indices, generateStrips, k);
            }
        }
    }
}
