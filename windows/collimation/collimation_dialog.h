#pragma once

// `colimacion`: the two-peg (collimation) test of the run's level. The surveyor chooses
// the method, types the day, the pegs' distance, the four readings and, in the two-peg
// method, the second set-up's distances; the error in mm per 100 m and in seconds of arc
// and the verdict against the limit follow each key (collimation_figures.h computes
// them). The limit is the run's standard's where it sets one, else typed here. Aceptar,
// offered once the boxes give an error, gives the test to whoever opened the dialog,
// who books it in the run's record through the run document.

#ifndef Q_MOC_RUN
#include "collimation_figures.h"
#endif

#include <QDialog>

#include <array>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarquela {

class CollimationDialog : public QDialog {
    Q_OBJECT

public:
    // `test` as the run holds it (nothing for none yet); `standard` the run's; a new
    // test is dated `defaultDay` ("2026-12-14").
    CollimationDialog(const std::optional<CollimationTest>& test,
                      const std::optional<Standard>& standard, const std::string& defaultDay,
                      QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CollimationDialog)

    // The test the boxes give now; nothing while one is not a reading.
    std::optional<CollimationTest> test() const;

private:
    void createControls(const std::string& day);
    void showTyped(const TypedCollimation& typed);
    TypedCollimation typed() const;
    void showFigures();

    std::optional<Standard> standard_;
    QComboBox* method_ = nullptr;
    QDateEdit* date_ = nullptr;
    std::array<QLineEdit*, kCollimationBoxes> boxes_{};
    QLabel* mmPer100m_ = nullptr;
    QLabel* arcSeconds_ = nullptr;
    QLabel* verdict_ = nullptr;
    QCheckBox* correctReadings_ = nullptr;
    QPushButton* accept_ = nullptr;
};


} // namespace tarquela
