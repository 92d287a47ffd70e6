/*
 * Describes the adjustable whole numbers of a gas and its box in one table, and checks and
 * measures a point made of them. findPointSetting() looks a name up in that table, and
 * settingValue() reads the entry's number from a point through its accessor. pointProblem() judges
 * the values together, such as a disc against its box, and answers with an empty text when they
 * fit.
 */
#include "lab/runpoint.h"

#include <algorithm>

namespace {

constexpr double pi = 3.141592653589793;

// Beyond these the grid of the pair search or the run time would be out of all proportion.
constexpr int maximumCount = 100000;
constexpr int maximumSide = 100000;

QString diameterProblem(const char* option, int side, int radius, const char* species)
{
    // A disc exactly as wide as the box passes: radius 5 fits a side of 10, while a side of 9 is
    // reported against a diameter of 10.
    if (side >= 2 * radius)
        return {};
    return QStringLiteral(
               "--%1: the box side %2 nm is smaller than the diameter %3 nm of a %4 disc")
        .arg(QLatin1String(option))
        .arg(side)
        .arg(2 * radius)
        .arg(QLatin1String(species));
}

} // namespace

// The point is taken by value because the accessor needs a RunPoint it could change; the caller's
// own stays untouched.
int settingValue(const PointSetting& setting, RunPoint point)
{
    return setting.field(point);
}

const QVector<PointSetting>& pointSettings()
{
    // Built once, at the first call, and constant from then on, so pointers to its entries stay
    // valid. The lambdas spell out int& because a deduced return type would be a copy, through
    // which nothing could be set. Counts start at 0, unlike the rest, so that a species can be
    // left out.
    static const QVector<PointSetting> settings{
        {"temperature", "temperature, K", 1, 100000,
         [](RunPoint& p) -> int& { return p.parameters.temperature; }},
        {"mass1", "red molecular mass, amu", 1, 1000,
         [](RunPoint& p) -> int& { return p.parameters.massFirst; }},
        {"mass2", "blue molecular mass, amu", 1, 1000,
         [](RunPoint& p) -> int& { return p.parameters.massSecond; }},
        {"radius1", "red disc radius, nm", 1, 1000,
         [](RunPoint& p) -> int& { return p.parameters.radiusFirst; }},
        {"radius2", "blue disc radius, nm", 1, 1000,
         [](RunPoint& p) -> int& { return p.parameters.radiusSecond; }},
        {"count1", "number of red discs", 0, maximumCount,
         [](RunPoint& p) -> int& { return p.parameters.countFirst; }},
        {"count2", "number of blue discs", 0, maximumCount,
         [](RunPoint& p) -> int& { return p.parameters.countSecond; }},
        {"width", "box width, nm", 1, maximumSide, [](RunPoint& p) -> int& { return p.box.width; }},
        {"height", "box height, nm", 1, maximumSide,
         [](RunPoint& p) -> int& { return p.box.height; }},
    };
    return settings;
}

const PointSetting* findPointSetting(const QString& name)
{
    const QVector<PointSetting>& settings = pointSettings();
    const auto found = std::find_if(settings.begin(), settings.end(), [&](const PointSetting& s) {
        return name == QLatin1String(s.name);
    });
    // Points into the static table, so the caller must not delete it; null means that no setting
    // has this name.
    return found == settings.end() ? nullptr : &*found;
}

QString pointProblem(const RunPoint& point)
{
    const RunParameters& p = point.parameters;
    if (p.countFirst == 0 && p.countSecond == 0)
        return QStringLiteral("--count1, --count2: both counts are 0; at least one species needs a "
                              "disc (with none there is no forecast)");
    const struct
    {
        int count;
        int radius;
        const char* species;
    } species[] = {{p.countFirst, p.radiusFirst, "red"}, {p.countSecond, p.radiusSecond, "blue"}};
    for (const auto& s : species) {
        // An absent species has no disc to fit, so its radius may exceed the box.
        if (s.count == 0)
            continue;
        // Only the first problem is reported, width before height and red before blue.
        QString problem = diameterProblem("width", point.box.width, s.radius, s.species);
        if (problem.isEmpty())
            problem = diameterProblem("height", point.box.height, s.radius, s.species);
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

double packingFraction(const RunPoint& point)
{
    const RunParameters& p = point.parameters;
    // The casts come first in each product: 100000 discs of radius 1000 make 1e11, too much for a
    // 32-bit int. For 100 red discs of radius 5 and no blue ones this is about 7854 square nm.
    const double discs = pi * (double(p.countFirst) * p.radiusFirst * p.radiusFirst +
                               double(p.countSecond) * p.radiusSecond * p.radiusSecond);
    // In a box of 200 x 100 nm those discs give about 0.393. Neither side may be 0.
    return discs / (double(point.box.width) * point.box.height);
}
