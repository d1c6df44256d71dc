/*
 * These tests cover StereoSampleFifo, which takes left/right pairs one pair at a time or as two
 * arrays and pops up to a requested count into two arrays, returning how many it wrote. With
 * storage for 2048 pairs at most 2047 are held. Pushes made while it is full are dropped, so the
 * oldest pairs are kept. The tests check order, wrapping and that block pushes drop exactly what
 * pair pushes would.
 */
#include <gtest/gtest.h>

#include "engine/processor/StereoSampleFifo.h"

TEST (StereoSampleFifo, keepsTheFirst2047PairsAndDropsTheRest)
{
    StereoSampleFifo fifo (2048);
    for (int i = 0; i < 3000; ++i)
        fifo.push ((float) i, (float) -i);

    std::vector<float> l (2048, -99.0f), r (2048, -99.0f);
    // Of the 3000 pushes only pairs 0 to 2046 are kept.
    ASSERT_EQ (fifo.pop (l.data(), r.data(), 2048), 2047);
    for (int i = 0; i < 2047; ++i)
    {
        ASSERT_EQ (l[(size_t) i], (float) i);
        ASSERT_EQ (r[(size_t) i], (float) -i);
    }
    // pop writes nothing past the count it returns.
    EXPECT_EQ (l[2047], -99.0f);
}

TEST (StereoSampleFifo, popsWhatIsPendingInOrderAndLeavesArraysWhenEmpty)
{
    StereoSampleFifo fifo (2048);
    std::vector<float> l (2048, 5.0f), r (2048, 5.0f);
    // An empty FIFO returns 0 and leaves the arrays as they were.
    EXPECT_EQ (fifo.pop (l.data(), r.data(), 2048), 0);
    EXPECT_EQ (l[0], 5.0f);

    for (int i = 0; i < 10; ++i)
        fifo.push ((float) i, (float) (100 + i));
    ASSERT_EQ (fifo.pop (l.data(), r.data(), 2048), 10);
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_EQ (l[(size_t) i], (float) i);
        EXPECT_EQ (r[(size_t) i], (float) (100 + i));
    }
}

TEST (StereoSampleFifo, pairsWrappingAroundTheStorageComeOutInOrder)
{
    // Storage of 8 holds up to 7 pairs. Each round pushes 5, so the read and write positions keep
    // wrapping round the storage.
    StereoSampleFifo fifo (8);
    std::vector<float> l (8), r (8);
    int next = 0, expected = 0;
    for (int round = 0; round < 5; ++round)
    {
        for (int i = 0; i < 5; ++i, ++next)
            fifo.push ((float) next, (float) (2 * next));
        // round % 3 makes the first pop ask for 3, 4 or 5 pairs in turn.
        const int got = fifo.pop (l.data(), r.data(), 3 + round % 3);
        for (int i = 0; i < got; ++i, ++expected)
        {
            ASSERT_EQ (l[(size_t) i], (float) expected);
            ASSERT_EQ (r[(size_t) i], (float) (2 * expected));
        }
        // Drain the rest so the next round starts mid-storage.
        const int rest = fifo.pop (l.data(), r.data(), 8);
        for (int i = 0; i < rest; ++i, ++expected)
            ASSERT_EQ (l[(size_t) i], (float) expected);
    }
    // At most 5 pairs are ever pending, so nothing is dropped and every pushed pair must come out
    // once, in order.
    EXPECT_EQ (expected, next);
}

TEST (StereoSampleFifo, blockPushesMatchPairPushesAcrossWrapsAndOverflow)
{
    for (const int blockSize : { 1, 3, 7, 13, 40 })
    {
        // Storage of 16 holds 15 pairs. A 40-pair block overflows at once, and smaller blocks
        // overflow once pops of 1, 3, 5 … 11 fall behind, so both FIFOs must drop the same pairs.
        StereoSampleFifo byPair (16), byBlock (16);
        std::vector<float> l (40), r (40), pl (16), pr (16), bl (16), br (16);
        int next = 0;
        for (int round = 0; round < 6; ++round)
        {
            for (int i = 0; i < blockSize; ++i, ++next)
            {
                l[(size_t) i] = (float) next;
                r[(size_t) i] = (float) -next;
                byPair.push (l[(size_t) i], r[(size_t) i]);
            }
            byBlock.push (l.data(), r.data(), blockSize);

            const int take = 1 + round * 2;
            const int gotPair = byPair.pop (pl.data(), pr.data(), take);
            ASSERT_EQ (byBlock.pop (bl.data(), br.data(), take), gotPair) << blockSize;
            for (int i = 0; i < gotPair; ++i)
            {
                ASSERT_EQ (bl[(size_t) i], pl[(size_t) i]) << blockSize;
                ASSERT_EQ (br[(size_t) i], pr[(size_t) i]) << blockSize;
            }
        }
    }
}
