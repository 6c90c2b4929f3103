/*
 * Checks that a uniform declared with different precisions in the two stages links in a test
 * context, and that starting the display prints no driver notices. The second test runs this same
 * binary through the shell with a filter for the first test, then inspects the child's exit code
 * and its merged output and error text.
 */
#include "Tests/Runtime/GfxDevice/GLESTestContext.h"
#include "Tests/Platform/EAGL/PrecisionMismatchLink.h"

#include <GLES2/gl2.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

TEST(GLESTestContextTests, PrecisionMismatchedUniformsLinkWithoutTheEnvironmentOption)
{
    GLESTestContext context(2);
    ASSERT_TRUE(context.IsOk());
    EXPECT_EQ(nullptr, getenv("allow_glsl_relaxed_es"));
    EXPECT_TRUE(PrecisionMismatchedUniformsLink());
}

// The display starts once per process, so a fresh run of this binary starts it again.
TEST(GLESTestContextTests, StartingTheDisplayPrintsNothing)
{
    char self[4096];
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(length, 0);
    // readlink does not terminate the string, which is why the call above leaves one byte of the
    // buffer free.
    self[length] = '\0';
    const std::string command = std::string("'") + self +
        "' --gtest_brief=1 --gtest_filter=GLESTestContextTests.PrecisionMismatchedUniformsLinkWithoutTheEnvironmentOption 2>&1";
    FILE* child = popen(command.c_str(), "r");
    ASSERT_NE(nullptr, child);
    std::string output;
    char buffer[4096];
    size_t read;
    while ((read = fread(buffer, 1, sizeof buffer, child)) > 0)
        output.append(buffer, read);
    int status = pclose(child);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(0, WEXITSTATUS(status)) << output;
    EXPECT_EQ(std::string::npos, output.find("ATTENTION")) << output;
    EXPECT_EQ(std::string::npos, output.find("overridden")) << output;
}
