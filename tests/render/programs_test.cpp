// Building the shader programs from the real shader files, and the failure reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "render/programs.hpp"
#include "render/transforms.hpp"
#include "support/gl_context.hpp"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::CoutCapture;
using test::GlContext;

// The status starts as GL_FALSE, and a failed query leaves it untouched, so a name that is no
// program counts as not linked.
bool linked(GLuint program) {
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    return ok == GL_TRUE;
}

// Runs the test body in a scratch working directory holding a copy of shaders/.
class ScratchShaders : public ::testing::Test {
  protected:
    void SetUp() override {
        GlContext::get();
        // The tests must start in the directory that holds shaders/: it is copied from here, and
        // TearDown returns here.
        home = fs::current_path();
        scratch = fs::temp_directory_path() /
                  ("velmora-shaders-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left. Without overwrite options, fs::copy would
        // fail on files that already exist.
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        fs::copy(home / "shaders", scratch / "shaders");
        // Shader paths are relative, so from here on a test can delete or add shader files without
        // touching the real ones.
        fs::current_path(scratch);
    }
    void TearDown() override {
        // Leave the scratch directory before deleting it: some systems refuse to remove the
        // current one, and later tests need the old one back.
        fs::current_path(home);
        fs::remove_all(scratch);
    }

    fs::path home;
    fs::path scratch;
};

TEST(Programs, AllEightBuildSilentlyWithProjectionAndLight) {
    GlContext::get();
    Programs programs;
    std::string output;
    {
        CoutCapture capture;
        programs = buildPrograms();
        setLight(programs);
        // Read while the capture is still in scope, since it is destroyed at the closing brace.
        output = capture.text();
    }
    EXPECT_EQ(output, "");

    const GLuint all[] = {programs.simpleProgram,    programs.lightingProgram,
                          programs.gravFieldProgram, programs.atmosphereProgram,
                          programs.gradientProgram,  programs.fieldViewProgram,
                          programs.textProgram,      programs.guiProgram};
    for (const GLuint program : all) {
        // Fatal, because uniforms can only be read back from a linked program.
        ASSERT_TRUE(linked(program)) << "program " << program;
        float projection[16] = {};
        glGetUniformfv(program, glGetUniformLocation(program, "projection"), projection);
        for (int i = 0; i < 16; ++i) {
            // Element 6 is compared with projectionMatrix[1][2], so the sixteen floats must reach
            // GL in the array's own memory order, untransposed.
            EXPECT_EQ(projection[i], projectionMatrix[i / 4][i % 4]) << "element " << i;
        }
    }
    float color[3] = {};
    float direction[3] = {};
    glGetUniformfv(programs.lightingProgram,
                   glGetUniformLocation(programs.lightingProgram, "light.color"), color);
    glGetUniformfv(programs.lightingProgram,
                   glGetUniformLocation(programs.lightingProgram, "light.direction"), direction);
    EXPECT_EQ((Vec3{color[0], color[1], color[2]}), (Vec3{255.0f, 255.0f, 255.0f}));
    EXPECT_EQ((Vec3{direction[0], direction[1], direction[2]}), (Vec3{1.0f, -1.0f, 0.0f}));

    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    // setLight runs last and leaves its program in use; after buildPrograms alone it is
    // guiProgram, as the next test checks.
    EXPECT_EQ(static_cast<GLuint>(current), programs.lightingProgram);
}

TEST_F(ScratchShaders, MissingFragmentFileIsReportedAndTheOthersStillBuild) {
    fs::remove("shaders/fSimple.fsh");
    Programs programs;
    std::string output;
    {
        CoutCapture capture;
        programs = buildPrograms();
        output = capture.text();
    }
    const std::string opening = "Could not open shaders/fSimple.fsh\n";
    ASSERT_EQ(output.substr(0, opening.size()), opening) << output;
    const auto linkFailure = output.find("ERROR::SHADER::PROGRAM::LINKING_FAILED\n");
    EXPECT_NE(linkFailure, std::string::npos) << output;
    // Only the one program fails: one open failure, one link failure.
    EXPECT_EQ(output.find("Could not open", 1), std::string::npos) << output;
    EXPECT_NE(output.find("ERROR::SHADER::fSimple::COMPILATION_FAILED\n"), std::string::npos)
        << output;
    // The search starts one past the first link failure, so it finds only a second one. Had there
    // been none, npos + 1 wraps to 0 and the whole output is searched.
    EXPECT_EQ(output.find("ERROR::SHADER::PROGRAM::LINKING_FAILED", linkFailure + 1),
              std::string::npos)
        << output;

    EXPECT_FALSE(linked(programs.simpleProgram));
    EXPECT_TRUE(linked(programs.lightingProgram));
    EXPECT_TRUE(linked(programs.guiProgram));
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    // The last program being current shows that the build ran to its end despite the failure.
    EXPECT_EQ(static_cast<GLuint>(current), programs.guiProgram);
}

TEST_F(ScratchShaders, BrokenVertexShaderIsReportedUnderItsNameWithTheLogCut) {
    // Forty bad statements make a driver log far longer than the 511 characters printed.
    std::string source = "#version 330 core\nvoid main()\n{\n";
    for (int i = 0; i < 40; ++i) {
        source += "    undeclaredValue" + std::to_string(i) + " = 1.0;\n";
    }
    source += "}\n";
    // The temporary stream closes at the end of this statement, so the source is on disk before
    // createShaderProgram reads it.
    std::ofstream("shaders/vBroken.vsh") << source;

    std::string output;
    {
        CoutCapture capture;
        createShaderProgram("vBroken", "fSimple");
        output = capture.text();
    }
    const std::string heading = "ERROR::SHADER::vBroken::COMPILATION_FAILED\n";
    ASSERT_EQ(output.substr(0, heading.size()), heading) << output;
    const auto linkFailure = output.find("ERROR::SHADER::PROGRAM::LINKING_FAILED\n");
    // Fatal, because the subtraction below needs a real position.
    ASSERT_NE(linkFailure, std::string::npos) << output;
    const std::string log = output.substr(heading.size(), linkFailure - heading.size());
    // The heading takes 43 characters, so the link failure must start at 43 + 511 = 554, with not
    // even a newline after the cut log.
    EXPECT_EQ(log.size(), 511u) << log;
}

}  // namespace
}  // namespace velmora
