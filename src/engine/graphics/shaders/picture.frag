VARYING vec4 colour;
VARYING vec2 uv;

void MAIN() {
    vec4 texel = texture(picture, uv);
    float alpha = mix(1.0, texel.a, heedsAlpha);
    // An item's pixels are premultiplied already.
    FRAGCOLOR = colour * vec4(texel.rgb * max(alpha, isLive), alpha);
}
