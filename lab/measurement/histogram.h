#pragma once

// The distribution that --histogram draws and writes.
enum class Histogram
{
    none,
    speed,
    path,
    energy
};
