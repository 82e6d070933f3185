// An endless floor: a Grid that follows the camera in whole cells, so that its vertices never slide over the sand.
// It is flat, for things to stand on; the dunes are colour and light only.
#include "Common/Caustics.glsl"

VARYING vec4 lit;

#ifdef VERTEX
#include "Common/Vertex.glsl"
#include "Common/Water.glsl"

uniform float _Side;
uniform float _Cell;
uniform vec4 _Hollow;
uniform vec4 _Crest;

void main() {
    vec2 middle = uEye.xz + heading().xz * _Side * .25;
    vec2 ground = floor(middle / _Cell) * _Cell + aPosition.xy * _Side;
    vec3 world = vec3(ground.x, kSeabedHeight, ground.y);
    gl_Position = toClip(world);

    vec2 dunes = vec2(ground.x * .45 + sin(ground.y * .3) * 2., ground.y * .55 + ground.x * .2);
    vec3 albedo = mix(_Hollow.rgb, _Crest.rgb, dot(sin(dunes), vec2(.27, .22)) + .5);
    vec3 normal = normalize(vec3(cos(dunes.x) * -.12, 1, cos(dunes.y) * -.12));
    vec2 toEdge = abs(ground - middle) / _Side;
    float fog = mix(fogAt(world), 1., smoothstep(.36, .47, max(toEdge.x, toEdge.y)));
    lit = vec4(throughWater(shade(albedo, world, normal, 0., 0.), world, gl_Position, fog),
               placeCaustics(world, normal, fog));
}
#else
out vec4 pixel;

void main() { pixel = vec4(lit.rgb + lit.a * caustics(), 1); }
#endif
