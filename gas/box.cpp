/*
 * Takes two pixels off each dimension, so 800 becomes 798.
 */
#include "gas/box.h"

#include <algorithm>

Box boxForView(int viewWidth, int viewHeight)
{
    return {std::max(1, viewWidth - 2), std::max(1, viewHeight - 2)};
}
