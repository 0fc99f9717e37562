// The window `Red` shows its network: each table a model over the document
// (network_table_model.h), told after each change which of its rows the change touched.

#include "network/network_window.h"
#include "network/network_table_model.h"

#include "controls/run_paths.h"
#include "book_language.h"
#include "source_text.h"
#include "standards.h"

#include <algorithm>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace tarquela {
namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString optionalFixed(const std::optional<double>& value, int places) {
    return value ? text(network::fixedText(*value, places)) : QString();
}

} // namespace

void NetworkWindow::networkChanged(const network::NetworkChange& change) {
    filling_ = true;
    if (change.opened) {
        const bool open = document_.isOpen();
        const bool file = open && !document_.isShared();
        c_.fileName->setText(!open ? tr("Ninguna red abierta")
                             : file ? QFileInfo(toQString(document_.store()->path())).fileName()
                                    : tr("%1 (oficina)").arg(toQString(document_.store()->path())));
        setWindowTitle(open ? tr("Red de nivelación - %1").arg(c_.fileName->text())
                            : tr("Red de nivelación"));
        if (file) {
            // Cierre offers the heights of the network file last opened.
            rememberNetworkFile(toQString(document_.store()->path()));
        }
    }
    if (change.derived || change.opened) {
        findSections();
    }
    if (change.opened) {
        for (NetworkTableModel* model : {points_, lines_, sections_, pairs_, loops_, links_,
                                         heights_, observations_}) {
            model->reset();
        }
    } else {
        if (change.marks) {
            if (change.markRows) {
                points_->follow(*change.markRows);
            } else {
                points_->reset();
            }
        }
        // A line's state and its sections come from its run between the register's marks:
        // a change of either may change them.
        if (change.lines || change.marks) {
            if (!change.lineRows) {
                lines_->resize(); // every row told
            } else {
                lines_->follow(*change.lineRows);
                if (change.marks) {
                    lines_->refresh(); // a mark may change any line's sections
                }
            }
        }
        if (change.derived) {
            for (NetworkTableModel* model :
                 {sections_, pairs_, loops_, links_, heights_, observations_}) {
                model->resize();
            }
        }
    }
    // Only a change of settings (or another network) puts the boxes back, so that a box
    // is never filled under the surveyor's typing.
    if (change.settings) {
        fillSettings();
    }
    fillSummary();
    if (change.undoState) {
        fillUndo();
    }
    filling_ = false;
}

void NetworkWindow::findSections() {
    sectionRows_.clear();
    const auto& observations = document_.assembled().network.observations;
    const std::size_t lines = document_.content().lines.size();
    for (std::size_t o = 0; o < observations.size(); ++o) {
        if (observations[o].field && observations[o].field->line < lines) {
            sectionRows_.push_back(o);
        }
    }
}

void NetworkWindow::showDocument() {
    network::NetworkChange everything;
    everything.opened = everything.marks = everything.lines = everything.settings =
        everything.undoState = true;
    networkChanged(everything);
}

void NetworkWindow::fillUndo() {
    const auto named = [](QPushButton* button, bool can, const std::string& name,
                          const QString& verb) {
        button->setEnabled(can);
        button->setToolTip(can ? QStringLiteral("%1 %2").arg(verb, text(name)) : QString());
    };
    named(c_.undo, document_.canUndo(), document_.undoName(), tr("Deshacer"));
    named(c_.redo, document_.canRedo(), document_.redoName(), tr("Rehacer"));
}

void NetworkWindow::fillSettings() {
    const network::AdjustmentSettings& settings = document_.content().network.settings;
    c_.weights->setCurrentIndex(static_cast<int>(settings.weights));
    c_.aprioriSigma->setText(text(settings.aprioriSigmaMm.text()));
    c_.confidence->setText(text(settings.confidence.text()));
    c_.snoopingSignificance->setText(text(settings.snoopingSignificance.text()));
    c_.snoopingPower->setText(text(settings.snoopingPower.text()));
    c_.bMethod->setChecked(settings.globalTestByBMethod);
    c_.aposteriori->setChecked(settings.aposterioriSigma);
    c_.weightFixed->setChecked(settings.weightFixedPoints);
    c_.minimalConstraints->setChecked(settings.holdOnePointWhenFree);
    const int standard = c_.standard->findText(text(settings.standard));
    c_.standard->setCurrentIndex(standard > 0 ? standard : 0);
}

void NetworkWindow::fillWarnings() {
    // The first of them: a register of thousands of marks none reaches yet would
    // otherwise fill the page (and be worded whole at every change).
    constexpr std::size_t kShown = 12;
    const network::ReportSections& sections = document_.sections();
    const std::size_t all =
        document_.isOpen() ? sections.unobserved.size() + sections.undeclared.size() : 0;
    const std::vector<std::string> warnings =
        all > 0 ? network::inputWarnings(document_.assembled().network, sections, kShown)
                : std::vector<std::string>();
    QStringList lines;
    for (const std::string& warning : warnings) {
        lines << text(said(TARQUELA_TRANSLATE_NOOP("tarquela", "Atención: %1"), {warning}));
    }
    if (all > kShown) {
        lines << tr("… y %1 avisos más (en el informe).").arg(all - kShown);
    }
    c_.warnings->setText(lines.join(QLatin1Char('\n')));
    c_.warnings->setVisible(!lines.isEmpty());
}

void NetworkWindow::fillSummary() {
    fillWarnings();
    const network::Network& net = document_.assembled().network;
    const network::ReportSections& sections = document_.sections();
    if (!document_.isOpen()) {
        c_.summary->clear();
        return;
    }
    if (const auto* refusal = std::get_if<network::AdjustmentRefusal>(&sections.adjustment)) {
        c_.summary->setText(tr("La red no se puede compensar: %1").arg(text(refusal->reason)));
        return;
    }
    const network::Adjustment& adjustment = std::get<network::Adjustment>(sections.adjustment);
    QString summary = tr("Grados de libertad %1; s₀ = %2 mm")
                          .arg(adjustment.degreesOfFreedom)
                          .arg(adjustment.s0Mm ? text(network::fixedText(*adjustment.s0Mm, 4))
                                               : QStringLiteral("-"));
    if (adjustment.globalTest) {
        summary += tr("; prueba global χ²: %1 (%2 entre %3 y %4)")
                       .arg(adjustment.globalTest->passed ? tr("cumple") : tr("no cumple"),
                            text(network::fixedText(adjustment.globalTest->statistic, 3)),
                            text(network::fixedText(adjustment.globalTest->lower, 3)),
                            text(network::fixedText(adjustment.globalTest->upper, 3)));
    }
    if (adjustment.likelyBlunder) {
        const network::Observation& o = net.observations[*adjustment.likelyBlunder];
        summary += tr(". Error grosero probable: observación %1 (%2 - %3)")
                       .arg(*adjustment.likelyBlunder + 1)
                       .arg(text(o.from), text(o.to));
    }
    summary += QLatin1Char('.');
    // A network on the office server keeps each adjustment there, or says why not.
    if (const auto& unrecorded = document_.unrecorded()) {
        summary += QLatin1Char(' ') + tr("La compensación no quedó registrada en la oficina: %1.")
                                          .arg(text(network::failureText(*unrecorded)));
    }
    c_.summary->setText(summary);
}

const network::Adjustment* NetworkWindow::adjustment() const {
    return std::get_if<network::Adjustment>(&document_.sections().adjustment);
}

QString NetworkWindow::runName(std::size_t line) const {
    const auto& lines = document_.content().lines;
    // A file by its name, a run of the office as its crew named it.
    return line < lines.size() ? text(document_.lineName(line)) : QString();
}

TableCells NetworkWindow::markCells() {
    TableCells cells;
    cells.headings = {tr("Punto"), tr("Cota (m)"), tr("Fijo"), tr("σ (mm)"), tr("Datum"),
                      tr("Época"), tr("Fuente"), tr("Descripción")};
    const auto marks = [this]() -> const std::vector<network::BenchMark>& {
        return document_.content().network.points;
    };
    cells.rows = [marks] { return marks().size(); };
    cells.text = [marks](std::size_t row, int column) {
        const network::BenchMark& mark = marks()[row];
        const auto decimal = [](const std::optional<Decimal>& value) {
            return value ? text(value->exactText()) : QString();
        };
        switch (column) {
        case 0:
            return text(mark.name);
        case 1:
            return decimal(mark.height);
        case 3:
            return decimal(mark.sigmaMm);
        case 4:
            return text(mark.datum);
        case 5:
            return text(mark.epoch);
        case 6:
            return text(mark.source);
        case 7:
            return text(mark.description);
        default:
            return QString();
        }
    };
    cells.editable = [](std::size_t, int column) { return column != 2; };
    cells.checkColumn = 2;
    cells.checked = [marks](std::size_t row) { return marks()[row].fixed; };
    cells.edited = [this](std::size_t row, int column, const QVariant& value) {
        pointEdited(row, column, value);
    };
    return cells;
}

TableCells NetworkWindow::lineCells() {
    TableCells cells;
    cells.headings = {tr("Libreta"), tr("Tramos"), tr("Estado")};
    cells.rows = [this] {
        return std::min(document_.content().lines.size(), document_.assembled().lines.size());
    };
    cells.text = [this](std::size_t row, int column) {
        const network::LineStatus& status = document_.assembled().lines[row];
        switch (column) {
        case 0:
            // The run by its file's name; where it lies, in its tooltip.
            return runName(row);
        case 1:
            return QString::number(status.observations);
        default:
            return status.failure ? tr("no se puede leer: %1").arg(text(network::lineFaultReason(*status.failure)))
                   : status.changed ? tr("ha cambiado desde que se añadió")
                                    : tr("al día");
        }
    };
    cells.toolTip = [this](std::size_t row, int column) {
        return column == 0 ? QDir::toNativeSeparators(text(document_.content().lines[row].path))
                           : QString();
    };
    return cells;
}

TableCells NetworkWindow::sectionCells() {
    TableCells cells;
    cells.headings = {tr("Libreta"), tr("De"), tr("A"), tr("Desnivel (m)"), tr("Estaciones"),
                      tr("K (km)"), tr("K de")};
    cells.rows = [this] { return sectionRows_.size(); };
    cells.text = [this](std::size_t row, int column) {
        const std::size_t o = sectionRows_[row];
        const network::Observation& section = document_.assembled().network.observations[o];
        switch (column) {
        case 0:
            return runName(section.field->line);
        case 1:
            return text(section.from);
        case 2:
            return text(section.to);
        case 3:
            return text(section.difference.exactText());
        case 4:
            return section.setUps ? QString::number(*section.setUps) : QString();
        case 5:
            return section.lengthKm ? text(section.lengthKm->exactText()) : QString();
        default:
            return !document_.assembled().takesTypedLength(o) ? tr("distancias")
                   : section.lengthKm                          ? tr("escrita")
                                                               : tr("por escribir");
        }
    };
    // K is typed only where the run has no sight distances to give it.
    cells.editable = [this](std::size_t row, int column) {
        return column == 5 && document_.assembled().takesTypedLength(sectionRows_[row]);
    };
    cells.edited = [this](std::size_t row, int, const QVariant& value) {
        done(document_.setTypedLength(sectionRows_[row], value.toString().toStdString()));
    };
    return cells;
}

TableCells NetworkWindow::pairCells() {
    TableCells cells;
    cells.headings = {tr("De"), tr("A"), tr("K (km)"), tr("Ida (m)"), tr("Vuelta (m)"),
                      tr("Diferencia (mm)"), tr("Tolerancia (mm)"), tr("Veredicto")};
    cells.rows = [this] { return document_.sections().pairs.size(); };
    cells.text = [this](std::size_t row, int column) {
        const network::ForwardBackPair& pair = document_.sections().pairs[row];
        const auto& observations = document_.assembled().network.observations;
        const network::Observation& forward = observations[pair.forward];
        const network::Observation& back = observations[pair.back];
        switch (column) {
        case 0:
            return text(forward.from);
        case 1:
            return text(forward.to);
        case 2:
            return optionalFixed(pair.lengthKm, 3);
        case 3:
            return text(forward.difference.exactText());
        case 4:
            return text(back.difference.exactText());
        case 5:
            return text(network::fixedText(pair.discrepancyMm, 2));
        case 6:
            return optionalFixed(pair.allowanceMm, 2);
        default:
            return text(network::verdictText(pair.within));
        }
    };
    return cells;
}

TableCells NetworkWindow::loopCells() {
    TableCells cells;
    cells.headings = {tr("Circuito"), tr("Cierre (mm)"), tr("K (km)"), tr("Tolerancia (mm)"),
                      tr("Veredicto")};
    cells.rows = [this] { return document_.sections().loops.size(); };
    cells.text = [this](std::size_t row, int column) {
        const network::Loop& loop = document_.sections().loops[row];
        switch (column) {
        case 0: {
            QStringList names;
            const auto& marks = document_.assembled().network.points;
            for (const std::size_t mark : loop.marks) {
                names << text(marks[mark].name);
            }
            return names.join(QLatin1Char('-'));
        }
        case 1:
            return text(network::fixedText(loop.misclosureMm, 2));
        case 2:
            return optionalFixed(loop.lengthKm, 3);
        case 3:
            return optionalFixed(loop.allowanceMm, 2);
        default:
            return text(network::verdictText(loop.within));
        }
    };
    return cells;
}

TableCells NetworkWindow::linkCells() {
    TableCells cells;
    // Each line run from one fixed mark to another, closing on the second's height.
    cells.headings = {tr("De"), tr("A"), tr("Libreta"), tr("Cierre (mm)"), tr("K (km)"),
                      tr("Tolerancia (mm)"), tr("Veredicto")};
    cells.rows = [this] { return document_.sections().links.size(); };
    cells.text = [this](std::size_t row, int column) {
        const network::Link& link = document_.sections().links[row];
        switch (column) {
        case 0:
            return text(link.from);
        case 1:
            return text(link.to);
        case 2:
            return link.line ? runName(*link.line) : QString();
        case 3:
            return text(network::fixedText(link.misclosureMm, 2));
        case 4:
            return optionalFixed(link.lengthKm, 3);
        case 5:
            return optionalFixed(link.allowanceMm, 2);
        default:
            return text(network::verdictText(link.within));
        }
    };
    return cells;
}

TableCells NetworkWindow::heightCells() {
    TableCells cells;
    cells.headings = {tr("Punto"), tr("Cota (m)"), tr("σ (mm)"), tr("Papel")};
    cells.rows = [this] { return adjustment() ? adjustment()->points.size() : 0; };
    cells.text = [this](std::size_t row, int column) {
        const network::AdjustedPoint& point = adjustment()->points[row];
        switch (column) {
        case 0:
            return text(document_.assembled().network.points[point.mark].name);
        case 1:
            return text(network::fixedText(point.heightM, 5));
        case 2:
            return text(network::fixedText(point.sigmaMm, 2));
        default:
            return text(network::pointRoleText(point.role));
        }
    };
    return cells;
}

TableCells NetworkWindow::observationCells() {
    TableCells cells;
    cells.headings = {tr("N.º"), tr("De"), tr("A"), tr("Desnivel (m)"), tr("σ (mm)"),
                      tr("v (mm)"), tr("r"), tr("w / τ"), tr("∇ (mm)"), tr("Libreta")};
    cells.rows = [this] { return adjustment() ? adjustment()->observations.size() : 0; };
    cells.text = [this](std::size_t row, int column) {
        const network::Observation& observation = document_.assembled().network.observations[row];
        const network::AdjustedObservation& adjusted = adjustment()->observations[row];
        switch (column) {
        case 0:
            return QString::number(row + 1);
        case 1:
            return text(observation.from);
        case 2:
            return text(observation.to);
        case 3:
            return text(observation.difference.exactText());
        case 4:
            return text(network::fixedText(adjusted.sigmaMm, 2));
        case 5:
            return text(network::fixedText(adjusted.residualMm, 2));
        case 6:
            return text(network::fixedText(adjusted.redundancy, 3));
        case 7:
            return optionalFixed(adjusted.standardized, 2);
        case 8:
            return optionalFixed(adjusted.minimalBiasMm, 2);
        default:
            return observation.field && observation.field->line < document_.content().lines.size()
                       ? tr("%1, registro %2")
                             .arg(runName(observation.field->line))
                             .arg(observation.field->firstEntry + 1)
                       : QString();
        }
    };
    return cells;
}

void NetworkWindow::observationActivated(int row) {
    const auto& observations = document_.assembled().network.observations;
    if (row < 0 || static_cast<std::size_t>(row) >= observations.size()) {
        return;
    }
    const auto& field = observations[static_cast<std::size_t>(row)].field;
    const auto& lines = document_.content().lines;
    if (!field || field->line >= lines.size() || !openRun_) {
        return;
    }
    openRun_(text(lines[field->line].path), field->firstEntry);
}

} // namespace tarquela
