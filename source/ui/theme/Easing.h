#pragma once

namespace tavrel::ui
{
/** The clock of every animation. */
double uiNowMs();

/** The height at t of the curve from (0, 0) to (1, 1) with these two control points, as in CSS. */
float cubicBezier (float t, float x1, float y1, float x2, float y2);

/** Starts fast and settles. Clamps t to 0..1. */
float easeOut (double t);

/** Overshoots, then settles. Clamps t to 0..1. */
float easeBack (double t);
} // namespace tavrel::ui
