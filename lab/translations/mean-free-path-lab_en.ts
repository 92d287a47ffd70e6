<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>LabText</name>
    <message numerus="yes">
        <location filename="../outputs/table.cpp" line="116"/>
        <source>     each frame in %n sub-steps%1%2
</source>
        <translation>
            <numerusform>     each frame in %n sub-step%1%2
</numerusform>
            <numerusform>     each frame in %n sub-steps%1%2
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../outputs/table.cpp" line="160"/>
        <source>Run: %n frames of %1 ns%2, seed %3
</source>
        <translation>
            <numerusform>Run: %n frame of %1 ns%2, seed %3
</numerusform>
            <numerusform>Run: %n frames of %1 ns%2, seed %3
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../outputs/table.cpp" line="252"/>
        <source>Speeds, %1: %n discs against the 2-D Maxwell distribution with sigma %2 m/s from the energy shared evenly; %3
</source>
        <translation>
            <numerusform>Speeds, %1: %n disc against the 2-D Maxwell distribution with sigma %2 m/s from the energy shared evenly; %3
</numerusform>
            <numerusform>Speeds, %1: %n discs against the 2-D Maxwell distribution with sigma %2 m/s from the energy shared evenly; %3
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../outputs/table.cpp" line="258"/>
        <source>Paths, %1: %n paths against the exponential distribution with the measured mean %2 nm; %3
</source>
        <translation>
            <numerusform>Paths, %1: %n path against the exponential distribution with the measured mean %2 nm; %3
</numerusform>
            <numerusform>Paths, %1: %n paths against the exponential distribution with the measured mean %2 nm; %3
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../pictures/distributionplot.cpp" line="116"/>
        <source>%1, measured: %n discs</source>
        <translation>
            <numerusform>%1, measured: %n disc</numerusform>
            <numerusform>%1, measured: %n discs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../pictures/distributionplot.cpp" line="117"/>
        <source>%1, measured: %n paths</source>
        <translation>
            <numerusform>%1, measured: %n path</numerusform>
            <numerusform>%1, measured: %n paths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../pictures/sweepplot.cpp" line="149"/>
        <source>%n frames</source>
        <translation>
            <numerusform>%n frame</numerusform>
            <numerusform>%n frames</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../pictures/sweepplot.cpp" line="153"/>
        <source>Mean free path against %1, %2 in %n sub-steps each</source>
        <translation>
            <numerusform>Mean free path against %1, %2 in %n sub-step each</numerusform>
            <numerusform>Mean free path against %1, %2 in %n sub-steps each</numerusform>
        </translation>
    </message>
</context>
</TS>
