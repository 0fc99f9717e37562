#include "run_summary.h"

#include "numeric_text.h"

#include <algorithm>
#include <cmath>

namespace tarquela {

bool agrees(double left, double right, double magnitude) {
    // A value written to 15 significant digits is good to about 1e-14 of itself; a few
    // hundred of them summed stay within 1e-5 × the largest, when that is over 1e-9 m.
    const double scale =
        std::max({1.0, std::fabs(left), std::fabs(right), 1e-5 * std::fabs(magnitude)});
    return std::fabs(left - right) <= 1e-9 * scale;
}

int lastRecordRow(const LevelTable& table) {
    const int pending = table.rowCount() - 1;
    for (int column = LevelTable::Point; column < LevelTable::kColumns; ++column) {
        if (!table.cell(pending, column).empty()) {
            return pending;
        }
    }
    return pending - 1;
}

namespace {

void settle(Check& check, double magnitude) {
    check.difference = check.left - check.right;
    check.holds = agrees(check.left, check.right, magnitude);
}

} // namespace

RunSummary summarise(const LevelTable& table) {
    RunSummary run;
    const int lastRecord = lastRecordRow(table);
    double height = 0;       // HI of the current set-up
    int sightsFromSetUp = 0; // intermediates and the closing foresight
    double heightTimesSights = 0;
    double elevationsAfterBenchMark = 0;
    double lastBacksight = 0;
    double lastTurningElevation = 0;
    double magnitude = 0; // the largest elevation or height of instrument
    // Sums are kept the way the window keeps its totals, written to 15 significant
    // digits after every addition: the printed sums are the window's, and the noise of
    // adding hundreds of readings does not creep into them.
    const auto add = [](double& sum, double value) { sum = readBack(sum + value); };

    for (int row = 1; row <= lastRecord; ++row) {
        const auto number = [&](int column) { return leadingNumber(table.cell(row, column)); };
        ProfilePoint point;
        point.record = row;
        point.name = std::string(table.cell(row, LevelTable::Point));
        point.elevation = number(LevelTable::Elevation);
        magnitude = std::max({magnitude, std::fabs(point.elevation),
                              std::fabs(number(LevelTable::HeightOfInstrument))});
        const bool intermediate = !table.cell(row, LevelTable::Intermediate).empty();
        if (row == 1) {
            point.kind = PointKind::BenchMark;
            run.initialElevation = point.elevation;
        } else if (intermediate) {
            point.kind = PointKind::IntermediateSight;
            add(run.sumIntermediates, number(LevelTable::Intermediate));
            ++sightsFromSetUp;
        } else {
            point.kind = PointKind::TurningPoint;
            add(run.sumForesights, number(LevelTable::Foresight));
            ++sightsFromSetUp;
        }
        if (row > 1) {
            add(elevationsAfterBenchMark, point.elevation);
        }
        const bool plotted = !table.cell(row, LevelTable::Elevation).empty();
        if (point.kind != PointKind::IntermediateSight) {
            // A turning point closes the set-up it was read from and opens the next.
            add(heightTimesSights, height * sightsFromSetUp);
            sightsFromSetUp = 0;
            height = number(LevelTable::HeightOfInstrument);
            lastBacksight = number(LevelTable::Backsight);
            lastTurningElevation = point.elevation;
            add(run.sumBacksights, lastBacksight);
        }
        // A record left without an elevation has no place on the profile.
        if (plotted) {
            run.profile.push_back(std::move(point));
        }
    }
    add(heightTimesSights, height * sightsFromSetUp);
    run.sumHeightTimesSights = heightTimesSights;

    run.records = std::max(lastRecord, 0);
    run.finalElevation = lastTurningElevation + lastBacksight;
    run.open = run.records > 0 && lastBacksight != 0;
    run.arithmetic.left = run.sumBacksights - run.sumForesights;
    run.arithmetic.right = run.finalElevation - run.initialElevation;
    run.intermediate.left = elevationsAfterBenchMark;
    run.intermediate.right = heightTimesSights - run.sumIntermediates - run.sumForesights;
    settle(run.arithmetic, magnitude);
    settle(run.intermediate, magnitude);
    return run;
}

} // namespace tarquela
