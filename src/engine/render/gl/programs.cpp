/*
 * Compiles shader programs on demand and sets the uniforms that change between draws. Programs
 * picks a slot from the material's variant or from flags, builds the Program there on first use
 * and keeps it. The constructor ties samplers and the Frame block to fixed binding points, so the
 * Use methods send only what belongs to a material or a draw. They need a current context, and the
 * draw must come before another program is put in use.
 */
#include "engine/render/gl/programs.h"

#include <stdexcept>

#include "engine/render/gl/shader_sources.h"

namespace Engine {
namespace {

void Attach(GLuint program, GLenum stage, const std::string& preamble, std::string_view body) {
    const std::string source = preamble + std::string{body};
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lasts as long as the program does.

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    // A longer log is cut to 1023 characters and its terminator.
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw std::runtime_error{std::string{"A shader does not compile: "} + message.data()};
}

void Use(Program& program) { glUseProgram(program.object.Name()); }

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment,
                 std::span<const std::string> defines) {
    // GLSL wants the version before anything else, and the defines must precede the code that
    // tests them. Both stages get the same preamble, so they agree on the defines and on the Frame
    // block.
    std::string preamble = "#version 300 es\n";
    for (const std::string& define : defines) preamble += "#define " + define + '\n';
    preamble += Glsl::Common;

    const GLuint name = object.Name();
    Attach(name, GL_VERTEX_SHADER, preamble, vertex);
    Attach(name, GL_FRAGMENT_SHADER, preamble, fragment);
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error{"The graphics driver cannot link a shader"};

    const auto locate = [name](const char* uniform) { return glGetUniformLocation(name, uniform); };
    baseColor = locate("baseColor");
    mapPlacement = locate("mapPlacement");
    finish = locate("finish");
    emission = locate("emission");
    toClip = locate("toClip");

    // glUniform calls act on the program in use. The program remembers its sampler units, so
    // setting them once is enough.
    glUseProgram(name);
    glUniform1i(locate("baseMap"), Unit::BaseMap);
    glUniform1i(locate("distanceMap"), Unit::DistanceMap);
    glUniform1i(locate("noiseMap"), Unit::NoiseMap);
    glUniform1i(locate("shadowMap"), Unit::ShadowMap);
    if (const GLuint block = glGetUniformBlockIndex(name, "Frame"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(name, block, FrameUniforms::Binding);
}

void Programs::UseMaterial(const Material& material) {
    const ShaderVariant variant = kept.Resolve(material.Variant());
    std::optional<Program>& program = surfaces.at(variant.Index());
    // If the constructor throws, the slot stays empty and the next call compiles again.
    if (!program) {
        const bool lit = variant.shader == Shader::Lit;
        std::vector<std::string> defines = variant.KeywordNames();
        if (lit) defines.emplace_back("LIT");
        program.emplace(Glsl::SurfaceVertex, lit ? Glsl::LitFragment : Glsl::UnlitFragment,
                        defines);
    }
    Use(*program);

    const Color color = material.color;
    // Emission is made linear here and its strength can lift it above 1, while the base colour
    // goes over unconverted.
    const Vec4 emission = material.emission.Linear() * material.emissionStrength;
    // Sent as the fourth part of `finish`: 0 for blended materials, 1 for the rest.
    const float leastAlpha = material.alphaMode == AlphaMode::Blend ? 0 : 1;
    glUniform4f(program->baseColor, color.r, color.g, color.b, color.a);
    glUniform4f(program->mapPlacement, material.baseMapScale.x, material.baseMapScale.y,
                material.baseMapOffset.x, material.baseMapOffset.y);
    glUniform4f(program->finish, material.metallic, material.roughness, material.alphaCutoff,
                leastAlpha);
    glUniform3f(program->emission, emission.x, emission.y, emission.z);
    if (material.baseMap) BindTexture(*material.baseMap, Unit::BaseMap);
}

void Programs::UseFlat(bool sprite, bool distanceField, const Mat4& toClip) {
    // The sprite adds 1 and the distance field 2, so the four slots run from 0 for neither to 3
    // for both.
    std::optional<Program>& program = flats.at((sprite ? 1 : 0) + (distanceField ? 2 : 0));
    if (!program) {
        std::vector<std::string> defines;
        if (sprite) defines.emplace_back("BASE_MAP");
        if (distanceField) defines.emplace_back("DISTANCE_MAP");
        program.emplace(Glsl::FlatVertex, Glsl::FlatFragment, defines);
    }
    Use(*program);
    // A uniform stays with its program, and views and screen layers bring different matrices, so
    // this is sent at each use.
    glUniformMatrix4fv(program->toClip, 1, GL_FALSE, &toClip[0].x);
}

void Programs::UseShadow(const Mat4& toClip) {
    if (!shadow) shadow.emplace(Glsl::ShadowVertex, Glsl::ShadowFragment, std::span<std::string>{});
    Use(*shadow);
    glUniformMatrix4fv(shadow->toClip, 1, GL_FALSE, &toClip[0].x);
}

void Programs::UseSky() {
    if (!sky) sky.emplace(Glsl::SkyVertex, Glsl::SkyFragment, std::span<std::string>{});
    // The sky shaders read only the Frame block and the noise map, so there is no uniform to set
    // here.
    Use(*sky);
}

}  // namespace Engine
