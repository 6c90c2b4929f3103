#pragma once

// Whether the current ES 2.0 context links a program whose one uniform is highp in the vertex
// stage and mediump in the fragment stage, which Mesa allows only with its relaxed-GLSL option.

#include <GLES2/gl2.h>

inline bool PrecisionMismatchedUniformsLink()
{
    const char* vertex = "uniform highp vec4 tint; attribute vec4 p; void main() { gl_Position = p * tint; }";
    const char* fragment = "uniform mediump vec4 tint; void main() { gl_FragColor = tint; }";
    GLuint vs = glCreateShader(GL_VERTEX_SHADER), fs = glCreateShader(GL_FRAGMENT_SHADER);
    glShaderSource(vs, 1, &vertex, nullptr);
    glShaderSource(fs, 1, &fragment, nullptr);
    glCompileShader(vs);
    glCompileShader(fs);
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glDeleteProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    return linked == GL_TRUE;
}
