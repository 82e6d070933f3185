#include "Common/Vertex.glsl"

// The vertex in the world, bent by the current.
vec3 swayed() {
    vec3 world = toWorld(aPosition);
    world.xz += aSurface.z * instanceHeight() * sin(uTime * vec2(1.1, .8) + aSurface.w + aPhase) * vec2(1, .6);
    return world;
}
