#include "run_summary.h"

#include "numeric_text.h"

#include <algorithm>
#include <cmath>

namespace tarquela {

bool agrees(double left, double right) {
    const double scale = std::max({1.0, std::fabs(left), std::fabs(right)});
    return std::fabs(left - right) <= 1e-9 * scale;
}

RunSummary summarise(const LevelTable& table) {
    RunSummary run;
    const int lastRecord = table.rowCount() - 2;
    double height = 0;       // HI of the current set-up
    int sightsFromSetUp = 0; // intermediates and the closing foresight
    double heightTimesSights = 0;
    double elevationsAfterBenchMark = 0;
    double lastBacksight = 0;
    double lastTurningElevation = 0;

    for (int row = 1; row <= lastRecord; ++row) {
        const auto number = [&](int column) { return leadingNumber(table.cell(row, column)); };
        ProfilePoint point;
        point.record = row;
        point.name = std::string(table.cell(row, LevelTable::Point));
        point.elevation = number(LevelTable::Elevation);
        const bool intermediate = !table.cell(row, LevelTable::Intermediate).empty();
        if (row == 1) {
            point.kind = PointKind::BenchMark;
            run.initialElevation = point.elevation;
        } else if (intermediate) {
            point.kind = PointKind::IntermediateSight;
            run.sumIntermediates += number(LevelTable::Intermediate);
            ++sightsFromSetUp;
        } else {
            point.kind = PointKind::TurningPoint;
            run.sumForesights += number(LevelTable::Foresight);
            ++sightsFromSetUp;
        }
        if (row > 1) {
            elevationsAfterBenchMark += point.elevation;
        }
        if (point.kind != PointKind::IntermediateSight) {
            // A turning point closes the set-up it was read from and opens the next.
            heightTimesSights += height * sightsFromSetUp;
            sightsFromSetUp = 0;
            height = number(LevelTable::HeightOfInstrument);
            lastBacksight = number(LevelTable::Backsight);
            lastTurningElevation = point.elevation;
            run.sumBacksights += lastBacksight;
        }
        run.profile.push_back(std::move(point));
    }
    heightTimesSights += height * sightsFromSetUp;

    run.records = std::max(lastRecord, 0);
    run.finalElevation = lastTurningElevation + lastBacksight;
    run.open = run.records > 0 && lastBacksight != 0;
    run.arithmetic.left = run.sumBacksights - run.sumForesights;
    run.arithmetic.right = run.finalElevation - run.initialElevation;
    run.intermediate.left = elevationsAfterBenchMark;
    run.intermediate.right = heightTimesSights - run.sumIntermediates - run.sumForesights;
    run.arithmetic.holds = agrees(run.arithmetic.left, run.arithmetic.right);
    run.intermediate.holds = agrees(run.intermediate.left, run.intermediate.right);
    return run;
}

} // namespace tarquela
