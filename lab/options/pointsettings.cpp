/*
 * One table ties the name, meaning and limits of every setting to an accessor for its integer in a
 * run point. findPointSetting turns a name into a pointer into that table, and settingValue reads
 * a point through an entry's accessor. The limits are only carried as data: no function here
 * compares a value with them.
 */
#include "lab/options/pointsettings.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Beyond these the grid of the pair search or the run time would be out of all proportion.
constexpr int maximumCount = 1000000;
constexpr int maximumSide = 100000;

} // namespace

int settingValue(const PointSetting& setting, RunPoint point)
{
    // The accessor wants a non-const reference, so it works on the by-value copy and the caller's
    // point is left alone.
    return setting.field(point);
}

const QVector<PointSetting>& pointSettings()
{
    // Built at the first call and const from then on, so pointers to its entries stay valid.
    // QT_TRANSLATE_NOOP only marks a meaning for translation and stores the source text. The
    // counts alone may be 0.
    static const QVector<PointSetting> settings{
        {"temperature", QT_TRANSLATE_NOOP("LabText", "temperature, K"), 1, 100000,
         [](RunPoint& p) -> int& { return p.parameters.temperature; }},
        {"mass1", QT_TRANSLATE_NOOP("LabText", "red molecular mass, amu"), 1, 1000,
         [](RunPoint& p) -> int& { return p.parameters.massFirst; }},
        {"mass2", QT_TRANSLATE_NOOP("LabText", "blue molecular mass, amu"), 1, 1000,
         [](RunPoint& p) -> int& { return p.parameters.massSecond; }},
        {"radius1", QT_TRANSLATE_NOOP("LabText", "red disc radius, nm"), 1, 1000,
         [](RunPoint& p) -> int& { return p.parameters.radiusFirst; }},
        {"radius2", QT_TRANSLATE_NOOP("LabText", "blue disc radius, nm"), 1, 1000,
         [](RunPoint& p) -> int& { return p.parameters.radiusSecond; }},
        {"count1", QT_TRANSLATE_NOOP("LabText", "number of red discs"), 0, maximumCount,
         [](RunPoint& p) -> int& { return p.parameters.countFirst; }},
        {"count2", QT_TRANSLATE_NOOP("LabText", "number of blue discs"), 0, maximumCount,
         [](RunPoint& p) -> int& { return p.parameters.countSecond; }},
        {"width", QT_TRANSLATE_NOOP("LabText", "box width, nm"), 1, maximumSide,
         [](RunPoint& p) -> int& { return p.box.width; }},
        {"height", QT_TRANSLATE_NOOP("LabText", "box height, nm"), 1, maximumSide,
         [](RunPoint& p) -> int& { return p.box.height; }},
    };
    return settings;
}

const PointSetting* findPointSetting(const QString& name)
{
    const QVector<PointSetting>& settings = pointSettings();
    // The match is exact and case-sensitive: "Mass1" finds nothing.
    const auto found = std::find_if(settings.begin(), settings.end(), [&](const PointSetting& s) {
        return name == QLatin1String(s.name);
    });
    return found == settings.end() ? nullptr : &*found;
}
