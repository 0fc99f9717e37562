// The window `Red` shows its network: the tables written again from the document after
// each change it tells of, over the rows they have (RowWriter).

#include "network/network_window.h"

#include "controls/run_paths.h"
#include "standards.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace tarquela {
namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QStandardItem* cell(const QString& value, bool editable = false) {
    auto* item = new QStandardItem(value);
    item->setEditable(editable);
    if (!value.isEmpty() && (value.front().isDigit() || value.front() == QLatin1Char('-'))) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return item;
}

// Rows written over the model's own, cell by cell, the rows left over removed at the
// end: a cell that shows what it showed changes nothing, and no row a view is editing
// goes while its editor commits (a register cell typed over changes the network, which
// fills the tables again from inside that commit).
class RowWriter {
public:
    explicit RowWriter(QStandardItemModel& model) : model_(model) {}
    ~RowWriter() {
        if (model_.rowCount() > rows_) {
            model_.removeRows(rows_, model_.rowCount() - rows_);
        }
    }
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;

    void add(const QList<QStandardItem*>& cells) {
        if (rows_ == model_.rowCount()) {
            model_.appendRow(cells);
        } else {
            for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
                QStandardItem* kept = model_.item(rows_, column);
                if (!kept) {
                    model_.setItem(rows_, column, cells[column]);
                    continue;
                }
                // QStandardItem tells nothing of a value set to what it was.
                kept->setFlags(cells[column]->flags());
                for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole),
                                       int(Qt::CheckStateRole), int(Qt::TextAlignmentRole),
                                       int(Qt::UserRole)}) {
                    kept->setData(cells[column]->data(role), role);
                }
                delete cells[column];
            }
        }
        ++rows_;
    }

private:
    QStandardItemModel& model_;
    int rows_ = 0;
};

QString optionalFixed(const std::optional<double>& value, int places) {
    return value ? text(network::fixedText(*value, places)) : QString();
}

} // namespace

void NetworkWindow::networkChanged(const network::NetworkChange& change) {
    filling_ = true;
    if (change.opened) {
        const bool open = document_.isOpen();
        const bool file = dynamic_cast<const network::NetworkFile*>(document_.store()) != nullptr;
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
    if (change.marks) {
        fillPoints();
    }
    // Sections come from the runs between the register's marks: either changes them.
    if (change.lines || change.marks) {
        fillLines();
    }
    // Only a change of settings (or another network) puts the boxes back, so that a box
    // is never filled under the surveyor's typing.
    if (change.settings) {
        fillSettings();
    }
    fillChecks();
    fillAdjustment();
    if (change.undoState) {
        fillUndo();
    }
    filling_ = false;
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

void NetworkWindow::fillPoints() {
    RowWriter pointsRows(*points_);
    for (const network::BenchMark& mark : document_.content().network.points) {
        auto* fixed = cell({}, false);
        fixed->setCheckable(true);
        fixed->setCheckState(mark.fixed ? Qt::Checked : Qt::Unchecked);
        pointsRows.add({cell(text(mark.name), true),
                            cell(mark.height ? text(mark.height->exactText()) : QString(), true),
                            fixed,
                            cell(mark.sigmaMm ? text(mark.sigmaMm->exactText()) : QString(), true),
                            cell(text(mark.datum), true), cell(text(mark.epoch), true),
                            cell(text(mark.source), true), cell(text(mark.description), true)});
    }
}

void NetworkWindow::fillLines() {
    RowWriter linesRows(*lines_);
    const auto& lines = document_.content().lines;
    const network::AssembledNetwork& assembled = document_.assembled();
    for (std::size_t l = 0; l < lines.size() && l < assembled.lines.size(); ++l) {
        const network::LineStatus& status = assembled.lines[l];
        const QString state = status.failure ? tr("no se puede leer: %1").arg(text(status.failure->reason))
                              : status.changed ? tr("ha cambiado desde que se añadió")
                                               : tr("al día");
        // The run by its file's name; where it lies, in its tooltip.
        auto* run = cell(text(document_.lineName(l)));
        run->setToolTip(QDir::toNativeSeparators(text(lines[l].path)));
        linesRows.add({run, cell(QString::number(status.observations)), cell(state)});
    }
    RowWriter sectionsRows(*sections_);
    const network::Network& net = assembled.network;
    for (std::size_t o = 0; o < net.observations.size(); ++o) {
        const network::Observation& section = net.observations[o];
        if (!section.field || section.field->line >= lines.size()) {
            continue;
        }
        const bool typed =
            std::find(assembled.typedLengthSections.begin(), assembled.typedLengthSections.end(),
                      o) != assembled.typedLengthSections.end();
        auto* length =
            cell(section.lengthKm ? text(section.lengthKm->exactText()) : QString(), typed);
        // The row knows its observation, for the K typed into it.
        length->setData(static_cast<qulonglong>(o), Qt::UserRole);
        sectionsRows.add({cell(text(document_.lineName(section.field->line))),
                              cell(text(section.from)), cell(text(section.to)),
                              cell(text(section.difference.exactText())),
                              cell(section.setUps ? QString::number(*section.setUps) : QString()),
                              length,
                              cell(!typed             ? tr("distancias")
                                   : section.lengthKm ? tr("escrita")
                                                      : tr("por escribir"))});
    }
}

void NetworkWindow::fillChecks() {
    RowWriter pairsRows(*pairs_);
    RowWriter loopsRows(*loops_);
    RowWriter linksRows(*links_);
    const network::Network& net = document_.assembled().network;
    const network::ReportSections& sections = document_.sections();
    for (const network::ForwardBackPair& pair : sections.pairs) {
        const network::Observation& forward = net.observations[pair.forward];
        const network::Observation& back = net.observations[pair.back];
        pairsRows.add({cell(text(forward.from)), cell(text(forward.to)),
                           cell(optionalFixed(pair.lengthKm, 3)),
                           cell(text(forward.difference.exactText())),
                           cell(text(back.difference.exactText())),
                           cell(text(network::fixedText(pair.discrepancyMm, 2))),
                           cell(optionalFixed(pair.allowanceMm, 2)),
                           cell(text(network::verdictText(pair.within)))});
    }
    for (const network::Loop& loop : sections.loops) {
        QStringList names;
        for (const std::string& point : loop.points) {
            names << text(point);
        }
        loopsRows.add({cell(names.join(QLatin1Char('-'))),
                           cell(text(network::fixedText(loop.misclosureMm, 2))),
                           cell(optionalFixed(loop.lengthKm, 3)),
                           cell(optionalFixed(loop.allowanceMm, 2)),
                           cell(text(network::verdictText(loop.within)))});
    }
    const auto& lines = document_.content().lines;
    for (const network::Link& link : sections.links) {
        const QString run = link.line && *link.line < lines.size()
                                ? text(document_.lineName(*link.line))
                                : QString();
        linksRows.add({cell(text(link.from)), cell(text(link.to)), cell(run),
                           cell(text(network::fixedText(link.misclosureMm, 2))),
                           cell(optionalFixed(link.lengthKm, 3)),
                           cell(optionalFixed(link.allowanceMm, 2)),
                           cell(text(network::verdictText(link.within)))});
    }
}

void NetworkWindow::fillSettings() {
    const network::AdjustmentSettings& settings = document_.content().network.settings;
    c_.weights->setCurrentIndex(static_cast<int>(settings.weights));
    c_.aprioriSigma->setText(text(settings.aprioriSigmaMm.text()));
    c_.confidence->setText(text(settings.confidence.text()));
    c_.aposteriori->setChecked(settings.aposterioriSigma);
    c_.weightFixed->setChecked(settings.weightFixedPoints);
    c_.minimalConstraints->setChecked(settings.holdOnePointWhenFree);
    const int standard = c_.standard->findText(text(settings.standard));
    c_.standard->setCurrentIndex(standard > 0 ? standard : 0);
}

void NetworkWindow::fillAdjustment() {
    RowWriter heightsRows(*heights_);
    RowWriter observationsRows(*observations_);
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
                                          .arg(text(*unrecorded));
    }
    c_.summary->setText(summary);
    for (const network::AdjustedPoint& point : adjustment.points) {
        heightsRows.add({cell(text(net.points[point.mark].name)),
                             cell(text(network::fixedText(point.heightM, 5))),
                             cell(text(network::fixedText(point.sigmaMm, 2))),
                             cell(text(network::pointRoleText(point.role)))});
    }
    const auto& lines = document_.content().lines;
    for (std::size_t o = 0; o < adjustment.observations.size(); ++o) {
        const network::Observation& observation = net.observations[o];
        const network::AdjustedObservation& adjusted = adjustment.observations[o];
        QString run;
        if (observation.field && observation.field->line < lines.size()) {
            run = tr("%1, registro %2")
                      .arg(text(document_.lineName(observation.field->line)))
                      .arg(observation.field->firstEntry + 1);
        }
        observationsRows.add({cell(QString::number(o + 1)), cell(text(observation.from)),
                                  cell(text(observation.to)),
                                  cell(text(observation.difference.exactText())),
                                  cell(text(network::fixedText(adjusted.sigmaMm, 2))),
                                  cell(text(network::fixedText(adjusted.residualMm, 2))),
                                  cell(text(network::fixedText(adjusted.redundancy, 3))),
                                  cell(optionalFixed(adjusted.standardized, 2)),
                                  cell(optionalFixed(adjusted.minimalBiasMm, 2)), cell(run)});
    }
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
