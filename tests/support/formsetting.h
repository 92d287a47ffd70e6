#pragma once

// Sets a Demonstration dialog's spin boxes to a run's parameters.

#include "gas/runsetup.h"

#include <QSpinBox>
#include <QWidget>

inline void setForm(const QWidget* dialog, const RunParameters& p)
{
    const auto spin = [dialog](const char* name) { return dialog->findChild<QSpinBox*>(name); };
    // The counts go below the form's range for the hand-made arrangements.
    for (const char* name : {"num_particles_type_1", "num_particles_type_2"})
        spin(name)->setMinimum(1);
    spin("temperature")->setValue(p.temperature);
    spin("mass_type_1")->setValue(p.massFirst);
    spin("radius_type_1")->setValue(p.radiusFirst);
    spin("num_particles_type_1")->setValue(p.countFirst);
    spin("mass_type_2")->setValue(p.massSecond);
    spin("radius_type_2")->setValue(p.radiusSecond);
    spin("num_particles_type_2")->setValue(p.countSecond);
}
