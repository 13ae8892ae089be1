#include <cmath>

#include "Pictures.h"
#include "Procedural.h"

namespace {
const CRgb kTube{28, 34, 52};  // leading-edge tube, struts, trailing-edge binding
const CRgb kOrange{255, 122, 18};
const CRgb kPink{236, 38, 118};
const CRgb kYellow{255, 208, 24};
const CRgb kCyan{0, 180, 212};
const CRgb kNavy{22, 40, 96};
const CRgb kCream{250, 242, 222};

// Where the canopy meets the tube: the shaded canopy runs its chord parameter to 1.1,
// so s above 1 / 1.1 lies under the tube.
constexpr float kTubeStart = 1.0f / 1.1f;
constexpr float kBindingEnd = 0.02f;
// Span positions (t) of the seven struts of the shaded canopy.
const float kStrutSpans[] = {0.0f, 1 / 7.9f, 2 / 7.9f, 4 / 7.9f, 6 / 7.9f, 7 / 7.9f, 7.8f / 7.9f};

// Soft-edged band: 1 inside |offset| < halfWidth, 0 beyond it, over about a pixel.
float band(float offset, float halfWidth) {
    return smoothstep(halfWidth + 0.004f, halfWidth - 0.004f, std::fabs(offset));
}

// The round logo near the middle of the canopy: a navy disc with a cream wave.
CRgb paintLogo(CRgb colour, float span, float chord) {
    float dx = (span - 0.5f) * 1.6f;  // the canopy is wider than deep
    float dy = chord - 0.64f;
    float r = std::sqrt(dx * dx + dy * dy);
    if (r > 0.125f) return colour;
    colour = mixColour(colour, kCream, band(r - 0.115f, 0.01f));
    float disc = smoothstep(0.108f, 0.100f, r);
    colour = mixColour(colour, kNavy, disc);
    float wave = dy - 0.03f * std::sin(dx * 48.0f);
    colour = mixColour(colour, kCream, disc * band(wave, 0.012f));
    colour = mixColour(colour, kCyan, disc * band(wave + 0.04f, 0.008f));
    return colour;
}
}  // namespace

CPicture PaintKiteCanopy() {
    CPicture picture = PaintPixels([](int x, int y) -> CRgb {
        float span = (x + 0.5f) / CPicture::size;   // t: tip to tip
        float chord = (y + 0.5f) / CPicture::size;  // s: trailing to leading edge
        float fromMiddle = std::fabs(span - 0.5f) * 2.0f;
        CRgb colour = mixColour(kOrange, kPink, smoothstep(0.2f, 0.95f, fromMiddle));
        colour = scaleColour(colour, 0.88f + 0.12f * chord);
        // A chevron with its point towards the trailing edge, edged in cyan.
        float chevron = chord - (0.26f + 0.5f * fromMiddle);
        colour = mixColour(colour, kYellow, band(chevron, 0.07f));
        colour = mixColour(colour, kCyan, band(chevron + 0.11f, 0.018f));
        colour = mixColour(colour, kNavy, smoothstep(0.86f, 0.87f, fromMiddle));
        colour = paintLogo(colour, span, chord);
        for (float strut : kStrutSpans)
            if (std::fabs(span - strut) < 1.5f / CPicture::size) colour = scaleColour(colour, 0.86f);
        if (chord >= kTubeStart || chord < kBindingEnd) colour = kTube;
        return colour;
    });
    MakeOpaque(picture);
    return picture;
}

namespace {
const CRgb kRail{18, 18, 22};
const CRgb kDeck{16, 46, 124};
const CRgb kLime{150, 226, 40};
const CRgb kTip{214, 30, 120};
const CRgb kPad{48, 50, 58};
const CRgb kGrip{86, 90, 100};
const CRgb kTransparent{255, 255, 255};

// Half the board's width at a point along it (-1 and 1 are the tips), in pixels: a
// slight sidecut, wider towards the tips, and rounded tips.
float boardHalfWidth(float along) {
    float a = std::fabs(along);
    if (a >= 1.0f) return 0.0f;
    float half = 112.0f - 14.0f * (1.0f - along * along);
    constexpr float tipStart = 0.76f;
    if (a > tipStart) {
        float t = (a - tipStart) / (1.0f - tipStart);
        half *= std::sqrt(1.0f - t * t);
    }
    return half;
}

// Distance inside a rounded rectangle centred at the origin (negative outside).
float insideRoundedBox(float x, float y, float halfX, float halfY, float radius) {
    float qx = std::fabs(x) - (halfX - radius);
    float qy = std::fabs(y) - (halfY - radius);
    float outside = std::hypot(std::fmax(qx, 0.0f), std::fmax(qy, 0.0f));
    return radius - outside - std::fmin(std::fmax(qx, qy), 0.0f);
}

CRgb paintDeck(float across, float along) {
    CRgb colour = kDeck;
    float diagonal = across * 0.8f + along * 118.0f;
    float stripe = std::fmod(std::fabs(diagonal + 400.0f), 70.0f);
    if (stripe < 10.0f) colour = kLime;
    else if (stripe < 13.0f) colour = mixColour(kDeck, kLime, 0.35f);
    colour = mixColour(colour, kTip, smoothstep(0.62f, 0.9f, std::fabs(along)));
    for (float padAt : {-0.45f, 0.45f}) {
        float inside = insideRoundedBox(across, (along - padAt) * 118.0f, 62.0f, 24.0f, 14.0f);
        if (inside > 0.0f) {
            // Grip: a grid of small round bumps.
            float gx = std::fmod(across + 300.0f, 7.0f) - 3.5f;
            float gy = std::fmod(along * 118.0f + 300.0f, 7.0f) - 3.5f;
            colour = gx * gx + gy * gy < 4.0f ? kGrip : kPad;
            if (inside < 2.5f) colour = kRail;
        }
    }
    return colour;
}
}  // namespace

CPicture PaintBoard() {
    return PaintPixels([](int x, int y) -> CRgb {
        float across = x + 0.5f - 128.0f;
        float along = (y + 0.5f - 128.0f) / 118.0f;
        float half = boardHalfWidth(along);
        float edge = half - std::fabs(across);
        // The rail: the rim across the sides and round the tips.
        float tipEdge = (1.0f - std::fabs(along)) * 118.0f;
        CRgb colour = kTransparent;
        if (edge > 0.0f)
            colour = opaque(std::fmin(edge, tipEdge) < 4.0f ? kRail : paintDeck(across, along));
        return colour;
    });
}
