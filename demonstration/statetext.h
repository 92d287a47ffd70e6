#pragma once

#include <QString>

struct Box;
class FrameSchedule;

// The texts that tell the lecturer what the gas is doing, written over its box.

// The Russian form of a count's noun: one for 1, 21, 31..., few for 2-4, 22-24..., many for
// the rest (5-20, 25-30...).
QString russianCount(long long n, const char* one, const char* few, const char* many);

QString boxSizeText(const Box& box);
// The model's elapsed time in nanoseconds.
QString modelTimeText(double seconds);
// The rate the model's time reached against the clock; empty where it keeps up.
QString slowClockText(double rate);
// Why the gas is slow: the sub-steps it needs in a frame and those a tick may take; empty
// where it keeps up.
QString slowClockReason(const FrameSchedule& schedule);
QString pausedText();
// Said instead of a run where the discs would cover more of the box than hard discs can.
QString impossibleGasText(double packing);
// The keys of the demonstration.
QString keyHintsText();
