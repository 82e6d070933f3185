// Lands, ornaments and scenery.
// Keywords: CAUSTICS; PREVIEW keeps only the brightness of the model's own colours; TEXTURED reads _MainTex.
#pragma merge
#pragma default _Color 1 1 1 1

VARYING vec4 lit; // alpha: the strength of the caustics if there are any, else opacity
#ifdef CAUSTICS
#include "Common/Caustics.glsl"
#endif
#ifdef TEXTURED
VARYING vec2 uv;
#endif

#ifdef VERTEX
#include "Common/Sway.glsl"
#include "Common/Water.glsl"

uniform vec4 _Color;

void main() {
    vec3 world = swayed();
    vec3 normal = normalToWorld(aNormal);
    gl_Position = toClip(world);
#ifdef PREVIEW
    vec3 albedo = _Color.rgb * (.62 + .42 * dot(aColor.rgb, vec3(.3, .55, .15)));
#else
    vec3 albedo = _Color.rgb * aColor.rgb;
#endif
    float fog = fogAt(world);
    lit.rgb = throughWater(shade(albedo, world, normal, aSurface.x, aSurface.y), world, gl_Position, fog);
#ifdef CAUSTICS
    lit.a = placeCaustics(world, normal, fog) * albedo.g;
#else
    lit.a = _Color.a * aColor.a;
#endif
#ifdef TEXTURED
    uv = aUv;
#endif
}
#else
uniform sampler2D _MainTex;
out vec4 pixel;

void main() {
#ifdef CAUSTICS
    pixel = vec4(lit.rgb + lit.a * caustics(), 1);
#else
    pixel = lit;
#endif
#ifdef TEXTURED
    pixel *= texture(_MainTex, uv);
#endif
}
#endif
