VARYING vec4 colour;
VARYING vec2 uv;

void MAIN() {
    vec4 tinted = COLOR * tint;
    float alpha = mix(1.0, tinted.a, heedsAlpha);
    colour = vec4(tinted.rgb * alpha, alpha * covers);
    // An item is rendered with its top at v = 1.
    uv = vec2(UV0.x, mix(UV0.y, 1.0 - UV0.y, isLive));
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
