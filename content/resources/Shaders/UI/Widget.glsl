// Sprites and letters alike: a letter is a distance field, out of which a high gain cuts a crisp edge.
// With ATLAS the picture is a page of the UI's array texture, whose alpha is already multiplied in.
VARYING vec2 uv;
flat VARYING vec4 tint;
flat VARYING vec3 brush; // gain, bias, page
flat VARYING float grey;

#ifdef VERTEX
#include "Common/Vertex.glsl"

void main() {
    float additive = step(1.5, aNormal.z);
    grey = aNormal.z - 2. * additive;
    uv = aUv;
    tint = vec4(aColor.rgb, 1. - additive) * aColor.a;
    brush = aSurface.xyz;
    gl_Position = toClip(aPosition);
}
#endif

#ifdef FRAGMENT
#ifdef ATLAS
uniform mediump sampler2DArray uPages;
#else
uniform sampler2D _MainTex;
#endif
out vec4 color;

// Grey under water is a little blue.
const vec3 kDarkGrey = vec3(.2, .29, .43);
const vec3 kLightGrey = vec3(.97, .99, 1.);

void main() {
#ifdef ATLAS
    vec4 texel = texture(uPages, vec3(uv, brush.z));
#else
    vec4 texel = texture(_MainTex, uv);
    texel.rgb *= texel.a;
#endif
    color = tint * clamp(texel * brush.x + brush.y, 0., 1.);
    float light = dot(color.rgb, vec3(.3, .59, .11));
    color.rgb = mix(color.rgb, kDarkGrey * color.a + (kLightGrey - kDarkGrey) * light, grey);
}
#endif
