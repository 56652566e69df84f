VARYING vec4 colour;
VARYING vec2 uv;

void MAIN() {
    vec4 tinted = COLOR * tint;
    float alpha = mix(1.0, tinted.a, heedsAlpha);
    colour = vec4(tinted.rgb * alpha, alpha * covers);
    uv = UV0;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
