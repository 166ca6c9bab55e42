/*
 * Works out a colour and size for each star from its stored jitter and the time, then draws the
 * field by one of two paths. The usual path packs a matrix and a colour per star into one buffer
 * for a single instanced draw; if its program could not be built, the other sets uniforms and
 * draws star by star. Both take their values from the same function, so a change to the look
 * reaches both.
 */
#include <cmath>
#include <vector>

#include "render/mesh_drawing.hpp"
#include "render/star_field.hpp"
#include "render/star_program.hpp"
#include "render/uniforms.hpp"

namespace velmora {
namespace {

constexpr float starDepth = -0.9f;

struct StarLook {
    Vec3 color;
    float size;
};

StarLook lookAt(const Star& star, double time) {
    // The brightest, most jittered stars get a tint and grow a little.
    const float tint = star.offsetLength + star.shade >= 1.8f ? 0.4f : 0.0f;
    // The jitter shifts the phase by up to 10 radians either way, so neighbouring stars do not
    // pulse in step.
    const float phase = static_cast<float>(time) + 10.0f * star.offset.x;
    // Swings 0.1 either side of the shade and is not clamped here: a shade of 0.95 peaks at 1.05.
    const float bright =
        static_cast<float>(star.shade + 0.1 * std::sin(static_cast<double>(phase)));
    // Without a tint dim equals bright and every branch below gives grey; with tint 0.4 and bright
    // 0.9, dim is 0.54 and dy picks the hue.
    const float dim = (1.0f - tint) * bright;
    const float dy = star.offset.y;
    Vec3 color;
    if (dy < -0.9f) {
        color = {bright, bright, dim};
    } else if (dy < -0.7f) {
        color = {bright, dim, bright};
    } else if (dy < 0.7f) {
        color = {bright, dim, dim};
    } else {
        color = {dim, dim, bright};
    }
    // The tint adds 0.2 here: with bright 0.9 and an offset length of 1.2 the size is 1.85.
    return {color, (tint + bright) * 0.5f + star.offsetLength};
}

// Per star: the model matrix (16 floats, column by column) and the colour (3 floats).
constexpr std::size_t instanceFloats = 19;

// The star shape and the per-star data in one vertex array, kept for the run.
class StarInstances {
  public:
    StarInstances() {
        glGenVertexArrays(1, &array);
        glGenBuffers(1, &shapeBuffer);
        glGenBuffers(1, &instanceBuffer);
        glBindVertexArray(array);
        // An attribute pointer records the buffer bound at that moment, so each buffer must be
        // bound before its own pointers are set.
        glBindBuffer(GL_ARRAY_BUFFER, shapeBuffer);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(starShape.vertices.size() * sizeof(Vec2)),
                     starShape.vertices.data(), GL_STATIC_DRAW);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
        glEnableVertexAttribArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        constexpr GLsizei stride = instanceFloats * sizeof(float);
        // Attributes 2 to 5: the matrix's columns; 6: the colour.
        for (GLuint column = 0; column < 5; ++column) {
            // Column 4 is the colour: location 6, three floats at byte 64 of the 76-byte stride.
            glVertexAttribPointer(2 + column, column < 4 ? 4 : 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(column * 4 * sizeof(float)));
            glEnableVertexAttribArray(2 + column);
            // Steps once per star, while attribute 0 steps per vertex.
            glVertexAttribDivisor(2 + column, 1);
        }
    }

    void draw(const StarField& stars, const Clock& clock) {
        // Keeps the capacity, so a field of the same size needs no new allocation.
        data.clear();
        for (const Star& star : stars) {
            // A fresh reading of the clock per star, as the one-draw-per-star path takes.
            const StarLook look = lookAt(star, clock());
            const Mat4 model = placement(star.position, starDepth, look.size);
            for (int column = 0; column < 4; ++column) {
                for (int row = 0; row < 4; ++row) {
                    data.push_back(model[column][row]);
                }
            }
            data.insert(data.end(), {look.color.r, look.color.g, look.color.b});
        }
        glBindVertexArray(array);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)),
                     data.data(), GL_STREAM_DRAW);
        glDrawArraysInstanced(starShape.primitive, 0, starShape.count(),
                              static_cast<GLsizei>(stars.size()));
    }

  private:
    GLuint array = 0;
    GLuint shapeBuffer = 0;
    GLuint instanceBuffer = 0;
    std::vector<float> data;
};

}  // namespace

void drawStars(const StarField& stars, GLuint program, const Clock& clock) {
    // Built on first use and kept, like the other programs; 0 when it cannot be built.
    static const GLuint starProgram = buildStarProgram();
    // The result is kept, so a failed build is not tried again.
    if (starProgram == 0) {
        drawStarsOneByOne(stars, program, clock);
        return;
    }
    if (stars.empty()) {
        return;
    }
    static StarInstances instances;
    glUseProgram(starProgram);
    instances.draw(stars, clock);
}

void drawStarsOneByOne(const StarField& stars, GLuint program, const Clock& clock) {
    bindMesh(starShape);
    glUseProgram(program);
    for (const Star& star : stars) {
        const StarLook look = lookAt(star, clock());
        setUniform(program, "color", look.color);
        setUniform(program, "model", placement(star.position, starDepth, look.size));
        glDrawArrays(starShape.primitive, 0, starShape.count());
    }
}

}  // namespace velmora
