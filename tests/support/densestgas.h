#pragma once

// The densest gas that a Demonstration dialog's spin boxes allow below close packing in a box.

#include "gas/runsetup.h"

#include <QSpinBox>
#include <QWidget>

struct SpeciesSetting
{
    int count;
    int radius;
};

struct DenseGas
{
    SpeciesSetting first;
    SpeciesSetting second;
};

// Every count and radius the dialog's spin boxes offer, the temperature and the masses at
// their values, searched for the largest packing below that of hexagonal discs.
inline DenseGas densestBelowClosePacking(const QWidget* dialog, const Box& box)
{
    const auto spin = [dialog](const char* name) { return dialog->findChild<QSpinBox*>(name); };
    const QSpinBox* counts = spin("num_particles_type_1");
    const QSpinBox* radii = spin("radius_type_1");
    RunParameters p{spin("temperature")->value(),
                    spin("mass_type_1")->value(),
                    0,
                    0,
                    spin("mass_type_2")->value(),
                    0,
                    0};
    DenseGas densest{{counts->minimum(), radii->minimum()}, {counts->minimum(), radii->minimum()}};
    double most = 0;
    for (p.radiusFirst = radii->minimum(); p.radiusFirst <= radii->maximum(); ++p.radiusFirst) {
        for (p.radiusSecond = radii->minimum(); p.radiusSecond <= radii->maximum();
             ++p.radiusSecond) {
            for (p.countFirst = counts->minimum(); p.countFirst <= counts->maximum();
                 p.countFirst += counts->singleStep()) {
                for (p.countSecond = counts->minimum(); p.countSecond <= counts->maximum();
                     p.countSecond += counts->singleStep()) {
                    const double packing = packingFraction(RunPoint{p, box});
                    if (packing < closePacking && packing > most) {
                        most = packing;
                        densest = {{p.countFirst, p.radiusFirst}, {p.countSecond, p.radiusSecond}};
                    }
                }
            }
        }
    }
    return densest;
}

// Sets the dialog's spin boxes to the gas.
inline void setDenseGas(QWidget* dialog, const DenseGas& gas)
{
    const auto set = [dialog](const char* name, int value) {
        dialog->findChild<QSpinBox*>(name)->setValue(value);
    };
    set("num_particles_type_1", gas.first.count);
    set("radius_type_1", gas.first.radius);
    set("num_particles_type_2", gas.second.count);
    set("radius_type_2", gas.second.radius);
}
