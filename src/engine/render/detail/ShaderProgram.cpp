/*
 * Turns a pair of GLSL sources into a linked GL program, or into an error text that carries the
 * driver's log. Build compiles the vertex stage, then the fragment stage, then links, and deletes
 * whatever it has made as soon as a step fails. A GL context must be current for all of it, the
 * destructor included.
 */
#include "engine/render/detail/ShaderProgram.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length counts the terminating zero and is 0 when there is no log; at least one zeroed
    // char keeps the result a valid, possibly empty, string.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(GLenum stage, std::string_view source, bool gles, std::string& error) {
    // The version directive has to come before everything else in a shader, so it is put ahead of
    // the source here.
    const std::string text =
        std::string(gles ? "#version 300 es\n" : "#version 330 core\n") + std::string(source);
    const char* data = text.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &data, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader does not compile: " + InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Build(std::string_view vertexSource,
                                                    std::string_view fragmentSource, bool gles,
                                                    std::string& error) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, gles, error);
    // A failed vertex stage skips this one, so the error keeps the first failure; glDeleteShader
    // below ignores the 0.
    GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, fragmentSource, gles, error) : 0;
    if (!fragment) {
        glDeleteShader(vertex);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion; GL frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "program does not link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program_);
}

}  // namespace engine
