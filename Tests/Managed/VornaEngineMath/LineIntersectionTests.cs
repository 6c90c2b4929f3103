using System;
using VornaEngine;
using VornaTest;
using static VornaEngineMathTests.Values;

namespace VornaEngineMathTests
{
    [TestFixture]
    public class LineIntersectionTests
    {
        [Test]
        public void LinesCrossOutsideTheirPointPairs()
        {
            Vector2 result = V2(-7f, -7f);
            Assert.IsTrue(Mathf.IntersectLines(V2(0f, 0f), V2(1f, 1f), V2(10f, 0f), V2(9f, 1f), ref result));
            Same(V2(5f, 5f), result);
            Assert.IsTrue(Mathf.IntersectLines(V2(0f, 2f), V2(1f, 2f), V2(3f, 0f), V2(3f, 1f), ref result));
            Same(V2(3f, 2f), result);
        }

        [Test]
        public void SegmentsMustOverlapWithInclusiveEnds()
        {
            Vector2 result = V2(-7f, -7f);
            Assert.IsFalse(Mathf.IntersectSegments(V2(0f, 0f), V2(1f, 1f), V2(10f, 0f), V2(9f, 1f), ref result));
            Same(V2(-7f, -7f), result);
            Assert.IsTrue(Mathf.IntersectSegments(V2(0f, 0f), V2(2f, 0f), V2(2f, 0f), V2(2f, 5f), ref result));
            Same(V2(2f, 0f), result);
            Assert.IsTrue(Mathf.IntersectSegments(V2(0f, 0f), V2(4f, 4f), V2(0f, 4f), V2(4f, 0f), ref result));
            Same(V2(2f, 2f), result);
            // t within the first segment but u outside the second.
            result = V2(-7f, -7f);
            Assert.IsFalse(Mathf.IntersectSegments(V2(0f, 0f), V2(4f, 0f), V2(2f, 1f), V2(2f, 3f), ref result));
            Same(V2(-7f, -7f), result);
        }

        [Test]
        public void ParallelAndCoincidentLinesDoNotIntersect()
        {
            Vector2 result = V2(-7f, -7f);
            Assert.IsFalse(Mathf.IntersectLines(V2(0f, 0f), V2(1f, 0f), V2(0f, 1f), V2(1f, 1f), ref result));
            Assert.IsFalse(Mathf.IntersectSegments(V2(0f, 0f), V2(1f, 0f), V2(0f, 1f), V2(1f, 1f), ref result));
            Assert.IsFalse(Mathf.IntersectLines(V2(0f, 0f), V2(1f, 1f), V2(2f, 2f), V2(3f, 3f), ref result));
            Assert.IsFalse(Mathf.IntersectSegments(V2(0f, 0f), V2(2f, 2f), V2(1f, 1f), V2(3f, 3f), ref result));
            Same(V2(-7f, -7f), result);
        }

        [Test]
        public void NaNPassesTheSegmentBounds()
        {
            Vector2 result = V2(-7f, -7f);
            Assert.IsTrue(Mathf.IntersectSegments(V2(0f, 0f), V2(4f, 4f), V2(float.NaN, 4f), V2(4f, 0f), ref result));
            Assert.IsTrue(float.IsNaN(result.x));
        }
    }
}
