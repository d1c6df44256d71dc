/*
 * Checks that the processor, with only the crusher quantising to 12 bits, keeps within 1 dB of the
 * signal-to-noise ratio of a plain uniform 12-bit quantiser on a 997 Hz sine, so anything the
 * chain adds beyond the quantiser's own error would show as a lower ratio. sineSnrDb fits a sine,
 * cosine and constant to each output after the first settling second and counts the residual as
 * noise. The reference quantiser runs directly on a copy of the input, and its own ratio is pinned
 * first so the comparison rests on a known baseline.
 */
#include <gtest/gtest.h>

#include "support/ProcessorFixture.h"
#include "engine/dsp/grask/GraskQuantiser.h"

#include <cmath>

namespace
{
// Signal-to-noise ratio of a sine of known frequency: the least-squares fit of a sine, a
// cosine and a constant is the signal, the rest is the noise.
double sineSnrDb (const float* x, int n, double cyclesPerSample)
{
    // Sums of the normal equations: products of the sine, cosine and constant bases with each
    // other, and the projections of the data onto each.
    double ss = 0, cc = 0, sc = 0, s1 = 0, c1 = 0, ys = 0, yc = 0, y1 = 0;
    for (int i = 0; i < n; ++i)
    {
        const double w = juce::MathConstants<double>::twoPi * cyclesPerSample * i;
        const double s = std::sin (w), c = std::cos (w), y = x[i];
        ss += s * s; cc += c * c; sc += s * c; s1 += s; c1 += c; ys += y * s; yc += y * c; y1 += y;
    }
    // Solves the 3x3 normal equations by Cramer's rule.
    const double m[3][3] { { ss, sc, s1 }, { sc, cc, c1 }, { s1, c1, (double) n } };
    const double r[3] { ys, yc, y1 };
    auto det = [] (const double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
               + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    // The fitted sine amplitude, cosine amplitude and constant offset, in that order.
    double k[3];
    for (int col = 0; col < 3; ++col)
    {
        double a[3][3];
        // Column col of the matrix is replaced by the right-hand side to form that unknown's
        // numerator.
        for (int row = 0; row < 3; ++row)
            for (int j = 0; j < 3; ++j)
                a[row][j] = j == col ? r[row] : m[row][j];
        k[col] = det (a) / det (m);
    }
    double noise = 0;
    for (int i = 0; i < n; ++i)
    {
        const double w = juce::MathConstants<double>::twoPi * cyclesPerSample * i;
        const double e = x[i] - (k[0] * std::sin (w) + k[1] * std::cos (w) + k[2]);
        noise += e * e;
    }
    // A sine of amplitude sqrt(k0² + k1²) has mean power half its square; times n it matches the
    // summed squared residual. The constant counts as neither signal nor noise.
    const double signal = 0.5 * (k[0] * k[0] + k[1] * k[1]) * n;
    return 10.0 * std::log10 (signal / noise);
}
} // namespace

TEST (DcBlocker, addsNothingToA12BitCrush)
{
    constexpr double frequency = 997.0, seconds = 4.0, settleSeconds = 1.0;
    const int n = (int) (seconds * ProcessorFixture::rate), settled = (int) (settleSeconds * ProcessorFixture::rate);
    juce::AudioBuffer<float> in (2, n);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < n; ++i)
            in.setSample (ch, i, 0.7f * (float) std::sin (juce::MathConstants<double>::twoPi * frequency * i / ProcessorFixture::rate));

    // The crusher quantising to 12 bits and nothing else: no rate reduction, no other stage.
    ProcessorFixture f;
    f.bypassEverything();
    f.set ("bypass_grask", 0.0f);
    f.set ("grask_algo", 4.0f);
    f.set ("quantize", 1.0f);
    f.set ("grask", 0.0345f);
    f.prepare();
    const auto out = f.process (in, 512);

    auto reference = in;
    quantiseToBits (juce::dsp::AudioBlock<float> (reference), 12.0f);
    const double quantiserSnr = sineSnrDb (reference.getReadPointer (0, settled), n - settled, frequency / ProcessorFixture::rate);
    // For a quantiser spanning -1..1, a full-scale sine gives about 6.02 × 12 + 1.76 = 74.0 dB; at
    // amplitude 0.7, 3.1 dB down, that is 70.9.
    ASSERT_NEAR (quantiserSnr, 70.9, 0.5) << "a uniform 12-bit quantiser";
    for (int ch = 0; ch < 2; ++ch)
        EXPECT_NEAR (sineSnrDb (out.getReadPointer (ch, settled), n - settled, frequency / ProcessorFixture::rate), quantiserSnr, 1.0) << ch;
}
