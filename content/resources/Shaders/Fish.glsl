// What swims: a wave runs through the model along _SwimAxis, and _SwimPulse makes it widen and narrow too.
#pragma default _Color 1 1 1 1
#pragma default _MostFog 1
#pragma default _SwimRate 7
#pragma default _SwimAxis 1 0 0
#include "Common/Flat.glsl"

#ifdef VERTEX
#include "Common/Vertex.glsl"
#include "Common/Water.glsl"

uniform vec4 _Color;
uniform float _MostFog;
uniform float _SwimRate;
uniform vec3 _SwimAxis;
uniform float _SwimPulse;

void main() {
    vec3 outward = vec3(aPosition.x, 0, aPosition.z) / (length(aPosition.xz) + .001);
    float stroke = aSurface.z * sin(uTime * _SwimRate + aSurface.w + aPhase);
    vec3 world = toWorld(aPosition + (_SwimAxis + outward * _SwimPulse) * stroke);
    gl_Position = toClip(world);
    vec3 lit = shade(aColor.rgb * _Color.rgb, world, normalToWorld(aNormal), aSurface.x, aSurface.y);
    // Fish keep their colour further out than the reef does, and the giants never fade away altogether.
    float fog = min(fogAt(world), _MostFog);
    color = vec4(throughWater(lit, world, gl_Position, fog * mix(fog, 1., .6)), aColor.a * _Color.a);
}
#endif
