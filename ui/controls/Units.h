#pragma once

// Window-relative lengths: the editor publishes its size on every resize and every
// length of the interface is a percentage of it at the moment of use.
void setLayoutSize (int width, int height);

// x percent of the layout width / height.
float vw (float x);
float vh (float x);

// Line thickness for a component dimension: size / 960 * weight * 6, at least 1 pixel.
float strokeWidth (float size, float weight);
