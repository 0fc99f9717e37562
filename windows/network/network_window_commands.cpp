// The window `Red`: what each command changes in the network, and the files it reads and
// writes.

#include "network/network_window.h"
#include "network/network_table_model.h"

#include "book_language.h"
#include "controls/run_paths.h"
#include "gama_xml.h"
#include "import.h"
#include "register_csv.h"
#include "run_file.h"
#include "run_import.h"
#include "run_keeper.h"
#include "file_system.h"
#include "standards.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLineEdit>
#include <QPageSize>
#include <QPdfWriter>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTextDocument>

#include <set>

namespace tarquela {
namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// A decimal as typed into a box (blank: none); false when it is not one.
bool typedDecimal(const QString& typed, std::optional<Decimal>& value) {
    const std::string trimmed = typed.trimmed().toStdString();
    if (trimmed.empty()) {
        value.reset();
        return true;
    }
    const ParsedReading parsed = parseReading(trimmed);
    if (!parsed.value) {
        return false;
    }
    value = parsed.value;
    return true;
}

std::string_view bytesOf(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

bool NetworkWindow::networkOpen() {
    if (document_.isOpen()) {
        return true;
    }
    // Every command on a network says why it does nothing, as Añadir punto does.
    done(network::Refusal(said(network::kNoNetworkOpen)));
    return false;
}

std::optional<QByteArray> NetworkWindow::chosenFile(const QString& path) {
    if (path.isEmpty()) {
        return std::nullopt;
    }
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        refuse(
            tr("No se pudo leer «%1»: %2").arg(QFileInfo(path).fileName(), source.errorString()));
        return std::nullopt;
    }
    return source.readAll();
}

void NetworkWindow::pointEdited(std::size_t mark, int column, const QVariant& value) {
    if (column == 2) {
        done(document_.setFixed(mark, value.toInt() == Qt::Checked));
        return;
    }
    static constexpr network::MarkField kFields[] = {
        network::MarkField::Name,   network::MarkField::Height,     network::MarkField::Name,
        network::MarkField::Sigma,  network::MarkField::Datum,      network::MarkField::Epoch,
        network::MarkField::Source, network::MarkField::Description};
    done(document_.editMark(mark, kFields[column], value.toString().toStdString()));
}

void NetworkWindow::settingsEdited() {
    if (!document_.isOpen() || filling_) {
        return;
    }
    network::AdjustmentSettings settings = document_.content().network.settings;
    settings.weights = static_cast<network::WeightBasis>(c_.weights->currentIndex());
    std::optional<Decimal> sigma;
    if (!typedDecimal(c_.aprioriSigma->text(), sigma) || !sigma || sigma->isNegative() ||
        sigma->isZero()) {
        refuse(tr("σ₀ a priori: «%1» no es una desviación típica mayor que cero.")
                   .arg(c_.aprioriSigma->text()));
        fillSettings();
        return;
    }
    settings.aprioriSigmaMm = *sigma;
    // A probability typed into `field`, strictly between 0 and 1; else refused with
    // `refusal` (of the text typed) and the settings shown as they were.
    const auto probability = [&](QLineEdit* field, const QString& refusal, Decimal& into) {
        std::optional<Decimal> value;
        if (!typedDecimal(field->text(), value) || !value || *value <= Decimal() ||
            *value >= Decimal::of(1)) {
            refuse(refusal.arg(field->text()));
            fillSettings();
            return false;
        }
        into = *value;
        return true;
    };
    if (!probability(c_.confidence,
                     tr("Confianza: «%1» no es una probabilidad entre 0 y 1 (0.95)."),
                     settings.confidence) ||
        !probability(c_.snoopingSignificance,
                     tr("α₀: «%1» no es una probabilidad entre 0 y 1 (0.001)."),
                     settings.snoopingSignificance) ||
        !probability(c_.snoopingPower, tr("β₀: «%1» no es una probabilidad entre 0 y 1 (0.80)."),
                     settings.snoopingPower)) {
        return;
    }
    settings.globalTestByBMethod = c_.bMethod->isChecked();
    settings.aposterioriSigma = c_.aposteriori->isChecked();
    settings.weightFixedPoints = c_.weightFixed->isChecked();
    settings.holdOnePointWhenFree = c_.minimalConstraints->isChecked();
    settings.standard =
        c_.standard->currentIndex() > 0 ? c_.standard->currentText().toStdString() : std::string();
    done(document_.setSettings(settings));
}

void NetworkWindow::addPoint() {
    if (done(document_.addMark())) {
        const QModelIndex added = points_->index(points_->rowCount() - 1, 0);
        const auto* sorted = qobject_cast<const QSortFilterProxyModel*>(c_.marksView->model());
        c_.marksView->setCurrentIndex(sorted ? sorted->mapFromSource(added) : added);
    }
}

void NetworkWindow::removePoint() {
    if (!networkOpen()) {
        return;
    }
    const int row = c_.marksView->currentIndex().isValid()
                        ? sourceRow(c_.marksView->currentIndex())
                        : -1;
    if (row >= 0) {
        done(document_.removeMark(static_cast<std::size_t>(row)));
    }
}

void NetworkWindow::importPoints() {
    if (!networkOpen() || !chooser_) {
        return;
    }
    const QString path = chooser_(NetworkQuestion::ImportPoints);
    if (const std::optional<QByteArray> bytes = chosenFile(path)) {
        done(document_.importRegister(bytesOf(*bytes), QFileInfo(path).fileName().toStdString()));
    }
}

void NetworkWindow::addRun() {
    if (!networkOpen()) {
        return;
    }
    // A network of the office is made of the runs published there.
    if (document_.isShared()) {
        addPublishedRun();
        return;
    }
    if (!chooser_) {
        return;
    }
    const QStringList chosen =
        runsChooser_ ? runsChooser_() : QStringList{chooser_(NetworkQuestion::AddRun)};
    std::vector<std::string> runPaths;
    QStringList names;
    for (const QString& path : chosen) {
        if (path.isEmpty()) {
            continue;
        }
        const std::optional<QByteArray> read = chosenFile(path);
        if (!read) {
            return;
        }
        const QFileInfo info(path);
        names << info.fileName();
        if (network::looksLikeSqlite(bytesOf(*read))) {
            runPaths.push_back(info.absoluteFilePath().toStdString());
            continue;
        }
        // An instrument's file: each of its lines into a run file of its own beside it,
        // as Importar keeps them, source and all.
        std::vector<std::string> imported;
        if (!importRuns(info, *read, imported)) {
            return;
        }
        runPaths.insert(runPaths.end(), imported.begin(), imported.end());
    }
    if (!runPaths.empty()) {
        done(document_.addRuns(runPaths, names.join(QStringLiteral(", ")).toStdString()));
    }
}

bool NetworkWindow::importRuns(const QFileInfo& file, const QByteArray& bytes,
                               std::vector<std::string>& runPaths) {
    auto imported = exchange::importFile(bytesOf(bytes));
    if (imported.refusal) {
        refuse(tr("No se pudo importar «%1»: %2")
                   .arg(file.fileName(), text(imported.refusal->text())));
        return false;
    }
    // Only differences are taken into the network: a line without a start height starts
    // from the register's height of its first mark, or 0.
    const MarkHeight registerHeight = [this](const std::string& name) {
        const network::BenchMark* mark = document_.content().network.find(name);
        return mark && mark->height ? std::optional<std::string>(mark->height->exactText())
                                    : std::nullopt;
    };
    const std::string fileName = file.fileName().toStdString();
    std::vector<Run> runs;
    for (exchange::ImportedLine& line : imported.lines) {
        if (const auto refusal = startFromRegister(line, registerHeight)) {
            refuse(tr("No se pudo importar «%1»: %2").arg(file.fileName(), text(refusal->text)));
            return false;
        }
        runs.push_back(importedRun(line, fileName, bytesOf(bytes)));
    }
    auto kept = keepImportedRuns(toPath(file.absolutePath()), fileName, bytesOf(bytes), runs);
    if (auto* failure = std::get_if<StoreFailure>(&kept)) {
        refuse(tr("No se pudo crear «%1»: %2")
                   .arg(text(failure->file), text(storeFailureReason(*failure))));
        return false;
    }
    for (const auto& keeper : std::get<std::vector<std::unique_ptr<RunKeeper>>>(kept)) {
        // In Qt's spelling, as a chosen run file's path is: one file, one name.
        runPaths.push_back(toQString(keeper->file()->path()).toStdString());
        keeper->close();
    }
    return true;
}

void NetworkWindow::removeRun() {
    if (!networkOpen()) {
        return;
    }
    const int row = c_.linesView->currentIndex().row();
    if (row >= 0) {
        done(document_.removeRun(static_cast<std::size_t>(row)));
    }
}

void NetworkWindow::updateRun() {
    if (!networkOpen()) {
        return;
    }
    const int row = c_.linesView->currentIndex().row();
    if (row >= 0) {
        done(document_.updateRun(static_cast<std::size_t>(row)));
    }
}

void NetworkWindow::writeHeights() {
    if (!networkOpen()) {
        return;
    }
    done(document_.writeAdjustedHeights());
}

void NetworkWindow::importGama() {
    if (!chooser_) {
        return;
    }
    const QString path = chooser_(NetworkQuestion::ImportGama);
    const std::optional<QByteArray> bytes = chosenFile(path);
    if (!bytes) {
        return;
    }
    std::vector<std::string> undeclared;
    auto read = network::readGamaXml(bytesOf(*bytes), &undeclared);
    if (const auto* error = std::get_if<network::GamaError>(&read)) {
        refuse(tr("No se pudo importar «%1»: %2")
                   .arg(QFileInfo(path).fileName(), text(error->text())));
        return;
    }
    const QString destination = chooser_(NetworkQuestion::NewNetwork);
    if (destination.isEmpty()) {
        return;
    }
    network::NetworkContent document;
    document.network = std::move(std::get<network::Network>(read));
    newNetwork(destination, document, std::move(undeclared));
}

void NetworkWindow::exportGama() {
    if (!networkOpen() || !chooser_) {
        return;
    }
    const QString path = chooser_(NetworkQuestion::ExportGama);
    if (path.isEmpty()) {
        return;
    }
    QFile destination(path);
    const std::string xml = network::writeGamaXml(document_.assembled().network);
    if (!destination.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        destination.write(xml.data(), static_cast<qint64>(xml.size())) !=
            static_cast<qint64>(xml.size())) {
        refuse(tr("No se pudo escribir «%1»: %2")
                   .arg(QFileInfo(path).fileName(), destination.errorString()));
    }
}

void NetworkWindow::printPdf() {
    if (!networkOpen() || !chooser_) {
        return;
    }
    const QString path = chooser_(NetworkQuestion::Pdf);
    if (!path.isEmpty()) {
        writePdf(path);
    }
}

bool NetworkWindow::writePdf(const QString& path) {
    if (!document_.isOpen()) {
        return false;
    }
    // The report as the command line prints it: a monospaced page keeps its columns.
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setTitle(tr("Red de nivelación"));
    QTextDocument page;
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(6.5);
    page.setDefaultFont(font);
    page.setPlainText(text(document_.reportText()));
    page.print(&writer);
    if (!QFileInfo(path).exists() || QFileInfo(path).size() == 0) {
        refuse(tr("No se pudo escribir «%1».").arg(QFileInfo(path).fileName()));
        return false;
    }
    return true;
}

void showRecord(QWidget* mainWindow, std::size_t entry) {
    auto* grid =
        mainWindow ? mainWindow->findChild<QTableView*>(QStringLiteral("Tarqcuadri")) : nullptr;
    if (!grid || !grid->model()) {
        return;
    }
    const QModelIndex index = grid->model()->index(static_cast<int>(entry), 1);
    if (index.isValid()) {
        grid->setCurrentIndex(index);
        grid->scrollTo(index);
        grid->setFocus();
    }
}

} // namespace tarquela

#include <QFileDialog>

namespace tarquela {

NetworkRunsChooser networkRunsDialog(QWidget* parent) {
    return [parent] {
        return QFileDialog::getOpenFileNames(
            parent, NetworkWindow::tr("Añadir libreta"), {},
            NetworkWindow::tr("Libretas y archivos de niveles (*.tarquela *.gsi *.m5 *.csv);;"
                              "Todos los archivos (*)"));
    };
}

NetworkFileChooser networkFileDialogs(QWidget* parent) {
    return [parent](NetworkQuestion question) {
        const QString networks = NetworkWindow::tr("Redes de Tarquela (*.tarquelared)");
        switch (question) {
        case NetworkQuestion::NewNetwork: {
            QString path =
                QFileDialog::getSaveFileName(parent, NetworkWindow::tr("Nueva red"), {}, networks);
            if (!path.isEmpty() && !path.endsWith(QStringLiteral(".tarquelared"))) {
                path += QStringLiteral(".tarquelared");
            }
            return path;
        }
        case NetworkQuestion::OpenNetwork:
            return QFileDialog::getOpenFileName(parent, NetworkWindow::tr("Abrir red"), {},
                                                networks);
        case NetworkQuestion::AddRun:
            return networkRunsDialog(parent)().value(0);
        case NetworkQuestion::ImportPoints:
            return QFileDialog::getOpenFileName(parent, NetworkWindow::tr("Importar puntos"), {},
                                                NetworkWindow::tr("CSV (*.csv *.txt)"));
        case NetworkQuestion::ImportGama:
            return QFileDialog::getOpenFileName(parent,
                                                NetworkWindow::tr("Importar red de GNU Gama"), {},
                                                NetworkWindow::tr("GNU Gama (*.xml *.gkf)"));
        case NetworkQuestion::ExportGama:
            return QFileDialog::getSaveFileName(parent,
                                                NetworkWindow::tr("Exportar red a GNU Gama"), {},
                                                NetworkWindow::tr("GNU Gama (*.xml)"));
        case NetworkQuestion::Pdf:
            return QFileDialog::getSaveFileName(parent,
                                                NetworkWindow::tr("Informe de la red en PDF"), {},
                                                NetworkWindow::tr("PDF (*.pdf)"));
        }
        return QString();
    };
}

} // namespace tarquela
