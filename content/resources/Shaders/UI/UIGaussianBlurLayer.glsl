// The blurred backdrop. Pass 0 reduces the picture, pass 1 blurs it up and down, and pass 2 across.
VARYING vec2 uv;

#ifdef VERTEX
#include "Common/Vertex.glsl"

void main() {
    gl_Position = vec4(aPosition.xy, 0, 1);
    uv = aUv;
}
#else
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _DownSampleValue; // texels between samples
out vec4 pixel;

vec3 pair(vec2 offset) { return texture(_MainTex, uv + offset).rgb + texture(_MainTex, uv - offset).rgb; }

void main() {
    vec2 texel = _MainTex_TexelSize.xy;
#if PASS == 0
    pixel = vec4((pair(texel) + pair(vec2(texel.x, -texel.y))) / 4., 1);
#else
    vec2 stride = texel * _DownSampleValue * (PASS == 1 ? vec2(0, 1) : vec2(1, 0));
    vec3 sum = .324 * texture(_MainTex, uv).rgb + .232 * pair(stride) + .0855 * pair(2. * stride);
    pixel = vec4(sum + .0205 * pair(3. * stride), 1);
#endif
}
#endif
