/*
 * Stands in for a renderer by writing calls down as records instead of drawing. A primitive is one
 * record, opened by begin and extended by each vertex with a count, a running hash and, if asked
 * for, the vertices themselves. Queries answer with preset values.
 */
#include <cstring>

#include "platform/gl/gl.h"

namespace quor::platform {
namespace {

// FNV-1a over the bytes of one vertex and its colour.
std::uint64_t mix(std::uint64_t hash, const GlVertex& v) {
    // The floats are hashed by their bits, so 0 and -0 give different hashes.
    unsigned char bytes[sizeof(float) * 6];
    std::memcpy(bytes, v.position.data(), sizeof(float) * 3);
    std::memcpy(bytes + sizeof(float) * 3, v.colour.data(), sizeof(float) * 3);
    for (const unsigned char b : bytes) hash = (hash ^ b) * 1099511628211ull;
    return hash;
}

}  // namespace

void RecordingGl::createContext(int width, int height) {
    contextViewport_ = {0, 0, width, height};
    viewport_ = contextViewport_;
    add(GlOp::createContext, {double(width), double(height)});
}

void RecordingGl::viewport(int x, int y, int width, int height) {
    viewport_ = {x, y, width, height};
    add(GlOp::viewport, {double(x), double(y), double(width), double(height)});
}

void RecordingGl::begin(GLenum mode) {
    GlCall call;
    call.op = GlOp::primitive, call.args = {double(mode)};
    call.hash = 14695981039346656037ull;
    calls_.push_back(std::move(call));
}

void RecordingGl::vertex3f(float x, float y, float z) {
    // Vertices join only the newest record, so one that arrives after some other recorded call is
    // dropped.
    if (calls_.empty() || calls_.back().op != GlOp::primitive) return;
    GlCall& p = calls_.back();
    const GlVertex v{{x, y, z}, colour_};
    if (p.vertexCount == 0) p.first = v;
    ++p.vertexCount;
    p.hash = mix(p.hash, v);
    if (keepVertices_) p.vertices.push_back(v);
}

float RecordingGl::readDepth(int x, int y) {
    add(GlOp::readDepth, {double(x), double(y)});
    return depthValue;
}

unsigned RecordingGl::createTexture(int width, int height, const std::vector<std::uint8_t>& bgrRows) {
    // Only the first and third bytes are kept as a sample; -1 marks a missing one, since no byte
    // can have that value.
    add(GlOp::texture, {double(width), double(height), bgrRows.empty() ? -1.0 : double(bgrRows[0]),
                        bgrRows.size() > 2 ? double(bgrRows[2]) : -1.0});
    // Names count up from 1, as 0 is GL's unbound texture.
    return ++textureCount_;
}

Matrix4 RecordingGl::identity() {
    Matrix4 m{};
    m[0] = m[5] = m[10] = m[15] = 1;
    return m;
}

}  // namespace quor::platform
