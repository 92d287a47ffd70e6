#pragma once

// The box the discs move in, in whole nanometres (one nanometre is one scene unit and one pixel).
struct Box
{
    int width;
    int height;
};

// The box inside a view of the given size in pixels, frame included. Never smaller than 1 x 1,
// so that positions can always be drawn inside it.
Box boxForView(int viewWidth, int viewHeight);
