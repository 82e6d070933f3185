// Two slanted bands of light that cross a picture, with a rest between sweeps.
#include "Common/Widget.glsl"

#ifdef FRAGMENT
uniform vec4 _FlowlightColor;
uniform vec4 _Rect; // the widget's lower left corner and its size
uniform float _Power;
uniform float _MoveSpeed;
uniform float _MoveTime;
uniform float _LargeWidth;
uniform float _LittleWidth;
uniform float _Lengthlitandlar; // the gap between the bands
uniform float _SkewRadio;

float band(float from, float halfWidth, float soft) { return 1. - smoothstep(halfWidth, halfWidth + soft, abs(from)); }

void main() {
    vec2 point = (local - _Rect.xy) / _Rect.zw;
    float across = point.x - (point.y - .5) * _SkewRadio * _Rect.w / _Rect.z;
    float ahead = across - mix(-.5, 3., fract(_MoveTime * _MoveSpeed));
    float little = ahead + _LargeWidth + _Lengthlitandlar + _LittleWidth;
    float light = max(band(ahead, _LargeWidth, .03), band(little, _LittleWidth, .012));

    pixel = color * texture(_MainTex, uv);
    pixel.rgb = mix(pixel.rgb, _FlowlightColor.rgb, light * _Power * _FlowlightColor.a);
}
#endif
