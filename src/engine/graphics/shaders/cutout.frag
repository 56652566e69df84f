VARYING vec4 colour;
VARYING vec2 uv;

void MAIN() {
    vec4 texel = texture(picture, uv);
    if (texel.a < 0.5) discard;
    FRAGCOLOR = colour * vec4(texel.rgb, 1.0);
}
