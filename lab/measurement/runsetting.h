#pragma once

// What a run of a series was set to beyond its gas and seed, carried from the run to its rows
// and marks: the value of the setting that the series sweeps, and the sub-steps of its frame.
struct RunSetting
{
    double swept = 0; // the swept setting's value in the run: a setting of the gas, the seed or
                      // the frame in ns; 0 where the run is no part of a sweep
    int substeps = 1; // sub-steps of a frame
};
