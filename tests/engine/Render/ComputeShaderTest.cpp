/*
 * Checks compute kernels from source to result: a shader is written as content, loaded, given
 * buffers and values by name, dispatched and read back. Shaders and buffers are set up before a
 * window exists, so each test decides when a device appears. The second test covers a kernel whose
 * source is wrong.
 */
#include "engine/Render/Assets/ComputeShader.h"

#include "engine/App/Window.h"
#include "tests/Support/EngineTest.h"

namespace Engine {

namespace {

class ComputeShaderTest : public EngineTest {
protected:
    // Runs before the members go, so the loop is shut down while the window still stands.
    ~ComputeShaderTest() override { Loop::Shutdown(); }

    ComputeShader& LoadShader(std::string_view source) {
        WriteContent("Test.comp", source);
        return Content::Load<ComputeShader>("Test");
    }
    void OpenWindow() { _window.emplace(WindowOptions{"Test", glm::ivec2(8), true}); }

private:
    std::optional<Window> _window;
};

TEST_F(ComputeShaderTest, RunsAKernelOverItsBuffersOnceThereIsADevice) {
    ComputeShader& shader = LoadShader(R"(
        layout(local_size_x = 2) in;
        layout(std430, binding = 3) buffer Given { float given[]; };
        layout(std430, binding = 1) buffer Result { float result[]; };
        uniform int count;
        uniform float factor;
        uniform vec4 shift;

        void Scale() {
            int i = int(gl_GlobalInvocationID.x);
            if (i < count) result[i] = given[i] * factor + shift.w;
        }
    )");
    ComputeBuffer given(4, sizeof(float));
    ComputeBuffer result(4, sizeof(float));
    given.SetData<float>({1, 2, 3, 4});
    shader.Set("Given", given);
    shader.Set("Result", result);
    shader.Set("count", 3);
    shader.Set("factor", 10.0f);
    shader.Set("shift", Vec4(0, 0, 0, 5));
    const int kernel = shader.FindKernel("Scale");
    // Two groups of two make four invocations. The refused dispatch must leave the settings above
    // in place, since the next one relies on them.
    EXPECT_FALSE(shader.Dispatch(kernel, {2, 1, 1}));

    OpenWindow();
    EXPECT_TRUE(shader.Dispatch(kernel, {2, 1, 1}));
    std::vector<float> values(4);
    result.GetData(values);
    // The first is 1 * 10 + 5; with count at 3, the fourth element keeps its 0.
    EXPECT_THAT(values, testing::ElementsAre(15, 25, 35, 0));
    EXPECT_THROW(given.SetData(std::vector<float>(5)), std::out_of_range);
    EXPECT_THROW(shader.FindKernel("Missing"), std::invalid_argument);
}

TEST_F(ComputeShaderTest, AKernelThatDoesNotCompileIsReportedOnce) {
    ComputeShader& shader = LoadShader("layout(local_size_x = 1) in; void Broken() { nonsense = 1; }");
    OpenWindow();
    for (int frame = 0; frame < 2; ++frame) EXPECT_FALSE(shader.Dispatch(shader.FindKernel("Broken"), {1, 1, 1}));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("nonsense")));
}

}

}
