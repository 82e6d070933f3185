// The vertex layout of every mesh, and the way from the model to the world. For the vertex stage.
#include "Common/View.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aSurface; // glow, gloss, reach of the sway, its phase

#ifdef MERGED
vec3 toWorld(vec3 point) { return point; }
vec3 normalToWorld(vec3 normal) { return normal; }
float instanceHeight() { return 1.; }
const vec4 aTint = vec4(1);
const float aPhase = 0.;
#else
layout(location = 5) in vec4 aRow0;
layout(location = 6) in vec4 aRow1;
layout(location = 7) in vec4 aRow2;
layout(location = 8) in vec4 aTint;
layout(location = 9) in float aPhase;

vec3 toWorld(vec3 point) { return vec4(point, 1) * mat3x4(aRow0, aRow1, aRow2); }
vec3 normalToWorld(vec3 normal) { return normalize(vec4(normal, 0) * mat3x4(aRow0, aRow1, aRow2)); }
float instanceHeight() { return length(vec3(aRow0.y, aRow1.y, aRow2.y)); }
#endif

vec4 toClip(vec3 world) { return uViewProjection * vec4(world, 1); }
