#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/detail/GlApi.h"

namespace engine {

// A linked vertex + fragment program. Sources are written once for both GLSL 3.30 core and
// GLSL ES 3.00; the version line is chosen for the context at hand.
class ShaderProgram {
  public:
    // nullptr and `error` set when a stage does not compile or the program does not link.
    static std::unique_ptr<ShaderProgram> Build(std::string_view vertexSource,
                                                std::string_view fragmentSource, bool gles,
                                                std::string& error);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

  private:
    explicit ShaderProgram(GLuint program) : program_(program) {}
    GLuint program_;
};

}  // namespace engine
