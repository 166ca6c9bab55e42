// GlfwWindowActions: the key table's window actions on a real GLFW window.
#pragma once

#include "app/input/window_actions.hpp"

struct GLFWwindow;

namespace velmora {

class GlfwWindowActions final : public WindowActions {
  public:
    explicit GlfwWindowActions(GLFWwindow* window) : window(window) {}

    void requestClose() override;
    void setPolygonLines(bool lines) override;
    bool enterFullscreen() override;
    void leaveFullscreen(std::int32_t x, std::int32_t y) override;
    PointerPlace pointer() const override;

  private:
    GLFWwindow* window;  // non-owning
};

}  // namespace velmora
