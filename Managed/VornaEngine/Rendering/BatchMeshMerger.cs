namespace VornaEngine
{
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
