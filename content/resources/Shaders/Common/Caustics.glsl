// The net of light on what faces up: two drifting samples of one tile. For both stages.
VARYING vec4 causticUv;

#ifdef VERTEX
#include "Common/View.glsl"

// Returns how strongly the net shows.
float placeCaustics(vec3 world, vec3 normal, float fog) {
    vec2 uv = (world.xz + world.y * vec2(.3, -.3)) * .125;
    causticUv = vec4(uv + uTime * vec2(.012, .007), uv.yx * .77 + uTime * vec2(-.009, .011));
    return smoothstep(.15, .85, normal.y) * (1. - fog) * (1. - fog);
}
#else
uniform sampler2D _Caustics;

vec3 caustics() {
    float first = texture(_Caustics, causticUv.xy).r;
    float second = texture(_Caustics, causticUv.zw).r;
    return vec3(.8, 1, .9) * (first * (.2 + .45 * second) + second * .08 - .04);
}
#endif
