// A soft dot that faces the camera; with a keyword a BUBBLE or a STAR. Its colour is premultiplied.
VARYING vec2 corner;
VARYING vec4 color;

#ifdef VERTEX
#include "Common/Vertex.glsl"

uniform vec2 _Fade; // the distances between which it appears, so that none fills the lens

void main() {
    corner = aPosition.xy * 2.;
    vec2 offset = aPosition.xy * aRow0.x;
#ifdef STAR
    float turn = aPhase + uTime;
    offset = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * offset * (.8 + .2 * sin(uTime * 14. + aPhase * 5.));
#endif
    gl_Position = toClip(toWorld(vec3(0)) + uCameraAxes * vec3(offset, 0));
    color = vec4(aTint.rgb, 1) * aTint.a * smoothstep(_Fade.x, _Fade.y + .001, gl_Position.w);
}
#else
out vec4 pixel;

void main() {
    float radius = length(corner);
#if defined(BUBBLE)
    float glint = 1. - smoothstep(.12, .3, distance(corner, vec2(-.34, .38)));
    float wall = .08 + .62 * radius * radius * radius * radius;
    pixel = color * min(wall + glint, 1.) * (1. - smoothstep(.88, 1., radius));
#elif defined(STAR)
    float points = 1. - smoothstep(.9, 1., pow(abs(corner.x), .62) + pow(abs(corner.y), .62));
    float halo = 1. - smoothstep(0., 1., radius);
    pixel = mix(color, color.aaaa, 1. - smoothstep(0., .4, radius)) * min(points + halo * .3, 1.);
#else
    pixel = color * (1. - smoothstep(0., 1., radius));
#endif
}
#endif
