using System;
using System.Collections;
using VornaTest;

// The runner's own failure path, run alone with VORNA_RUNNER_FAILURE=1 by its own test.
[TestFixture]
public class RunnerTests
{
    [Test]
    public IEnumerator AFailureAfterAFrameIsReported()
    {
        yield return null;
        if (Environment.GetEnvironmentVariable("VORNA_RUNNER_FAILURE") == "1")
            Assert.Fail("the deliberate failure");
    }
}
