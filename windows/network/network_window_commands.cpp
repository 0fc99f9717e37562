// The window `Red`: what each command changes in the network, and the files it reads and
// writes.

#include "network/network_window.h"

#include "gama_xml.h"
#include "import.h"
#include "register_csv.h"
#include "run_file.h"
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
#include <QStandardItemModel>
#include <QTableView>
#include <QTextDocument>

#include <set>

namespace tarquela {
namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// A decimal as typed into a table or a box (blank: none); false when it is not one.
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

QString now() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

std::optional<QByteArray> NetworkWindow::chosenFile(const QString& path) {
    if (path.isEmpty()) {
        return std::nullopt;
    }
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        refuse(QStringLiteral("No se pudo leer «%1»: %2")
                   .arg(QFileInfo(path).fileName(), source.errorString()));
        return std::nullopt;
    }
    return source.readAll();
}

void NetworkWindow::pointEdited(int row, int column) {
    if (!file_ || row < 0 ||
        static_cast<std::size_t>(row) >= file_->document().network.points.size()) {
        return;
    }
    network::NetworkDocument after = file_->document();
    network::BenchMark& mark = after.network.points[static_cast<std::size_t>(row)];
    const QStandardItem* item = points_->item(row, column);
    const QString typed = item->text();
    QString what;
    switch (column) {
    case 0: {
        const std::string name = typed.trimmed().toStdString();
        if (name.empty() || (name != mark.name && after.network.find(name))) {
            refuse(QStringLiteral("«%1» no sirve como nombre: está vacío o ya está en el registro.")
                       .arg(typed));
            showDocument();
            return;
        }
        // Typed observations follow their mark's new name.
        for (network::Observation& observation : after.network.observations) {
            for (std::string* end : {&observation.from, &observation.to}) {
                if (*end == mark.name) {
                    *end = name;
                }
            }
        }
        mark.name = name;
        what = QStringLiteral("nombre");
        break;
    }
    case 1:
    case 3: {
        std::optional<Decimal>& value = column == 1 ? mark.height : mark.sigmaMm;
        if (!typedDecimal(typed, value) || (column == 3 && value && value->isNegative())) {
            refuse(QStringLiteral("Punto %1: «%2» no es %3.")
                       .arg(text(mark.name), typed,
                            column == 1 ? QStringLiteral("una cota")
                                        : QStringLiteral("una desviación típica")));
            showDocument();
            return;
        }
        what = column == 1 ? QStringLiteral("cota") : QStringLiteral("σ");
        break;
    }
    case 2:
        mark.fixed = item->checkState() == Qt::Checked;
        what = mark.fixed ? QStringLiteral("fijar") : QStringLiteral("liberar");
        break;
    default: {
        std::string* fields[] = {&mark.datum, &mark.epoch, &mark.source, &mark.description};
        *fields[column - 4] = typed.toStdString();
        what = points_->horizontalHeaderItem(column)->text().toLower();
    }
    }
    change(after, QStringLiteral("%1 %2").arg(what, text(mark.name)));
}

void NetworkWindow::settingsEdited() {
    if (!file_ || filling_) {
        return;
    }
    network::NetworkDocument after = file_->document();
    network::AdjustmentSettings& settings = after.network.settings;
    settings.weights = static_cast<network::WeightBasis>(c_.cboPesos->currentIndex());
    std::optional<Decimal> sigma;
    if (!typedDecimal(c_.txtSigma0->text(), sigma) || !sigma || sigma->isNegative() ||
        sigma->isZero()) {
        refuse(QStringLiteral("σ₀ a priori: «%1» no es una desviación típica mayor que cero.")
                   .arg(c_.txtSigma0->text()));
        fillSettings();
        return;
    }
    settings.aprioriSigmaMm = *sigma;
    std::optional<Decimal> confidence;
    if (!typedDecimal(c_.txtConfianza->text(), confidence) || !confidence ||
        *confidence <= Decimal() || *confidence >= Decimal::of(1)) {
        refuse(QStringLiteral("Confianza: «%1» no es una probabilidad entre 0 y 1 (0.95).")
                   .arg(c_.txtConfianza->text()));
        fillSettings();
        return;
    }
    settings.confidence = *confidence;
    settings.aposterioriSigma = c_.chkAposteriori->isChecked();
    settings.weightFixedPoints = c_.chkPesoFijos->isChecked();
    settings.holdOnePointWhenFree = c_.chkMinimas->isChecked();
    settings.standard =
        c_.cboNorma->currentIndex() > 0 ? c_.cboNorma->currentText().toStdString() : std::string();
    if (settings == file_->document().network.settings) {
        return;
    }
    change(after, QStringLiteral("cambiar la compensación"));
}

void NetworkWindow::addPoint() {
    if (!file_) {
        refuse(QStringLiteral("Abra o cree primero una red."));
        return;
    }
    network::NetworkDocument after = file_->document();
    int number = static_cast<int>(after.network.points.size()) + 1;
    std::string name;
    do {
        name = "P" + std::to_string(number++);
    } while (after.network.find(name));
    network::BenchMark mark;
    mark.name = name;
    after.network.points.push_back(mark);
    if (change(after, QStringLiteral("añadir punto %1").arg(text(name)))) {
        c_.tblPuntos->setCurrentIndex(points_->index(points_->rowCount() - 1, 0));
    }
}

void NetworkWindow::removePoint() {
    const int row = c_.tblPuntos->currentIndex().row();
    if (!file_ || row < 0) {
        return;
    }
    network::NetworkDocument after = file_->document();
    const std::string name = after.network.points[static_cast<std::size_t>(row)].name;
    after.network.points.erase(after.network.points.begin() + row);
    change(after, QStringLiteral("eliminar punto %1").arg(text(name)));
}

void NetworkWindow::importPoints() {
    if (!file_ || !chooser_) {
        if (!file_) {
            refuse(QStringLiteral("Abra o cree primero una red."));
        }
        return;
    }
    const QString path = chooser_(NetworkQuestion::ImportPoints);
    const std::optional<QByteArray> bytes = chosenFile(path);
    if (!bytes) {
        return;
    }
    auto read = network::readRegisterCsv(
        std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    if (const auto* reason = std::get_if<std::string>(&read)) {
        refuse(QStringLiteral("No se pudo importar «%1»: %2")
                   .arg(QFileInfo(path).fileName(), text(*reason)));
        return;
    }
    // A mark already in the register takes what the file says of it; the rest are added.
    network::NetworkDocument after = file_->document();
    for (network::BenchMark& mark : std::get<std::vector<network::BenchMark>>(read)) {
        if (network::BenchMark* known = after.network.find(mark.name)) {
            *known = std::move(mark);
        } else {
            after.network.points.push_back(std::move(mark));
        }
    }
    change(after, QStringLiteral("importar %1").arg(QFileInfo(path).fileName()));
}

void NetworkWindow::addRun() {
    if (!file_ || !chooser_) {
        if (!file_) {
            refuse(QStringLiteral("Abra o cree primero una red."));
        }
        return;
    }
    const QString path = chooser_(NetworkQuestion::AddRun);
    const std::optional<QByteArray> read = chosenFile(path);
    if (!read) {
        return;
    }
    const QByteArray& bytes = *read;
    std::vector<std::string> runPaths;
    if (network::looksLikeSqlite(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        runPaths.push_back(QFileInfo(path).absoluteFilePath().toStdString());
    } else {
        // An instrument's file: each of its lines into a run file of its own beside it.
        const auto imported = exchange::importFile(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        if (imported.refusal) {
            refuse(QStringLiteral("No se pudo importar «%1»: %2")
                       .arg(QFileInfo(path).fileName(), text(imported.refusal->text())));
            return;
        }
        const QFileInfo info(path);
        for (const exchange::ImportedLine& line : imported.lines) {
            tarquela::Run run = line.run;
            if (!benchMarkElevation(run)) {
                // Only differences are taken into the network: a run without a start
                // height is kept from the register's height of its first mark, or 0.
                const network::BenchMark* mark =
                    run.entries.empty() ? nullptr
                                        : file_->document().network.find(run.entries.front().point);
                run.benchMark = mark && mark->height ? mark->height->exactText() : std::string("0");
            }
            const QString runPath = info.dir().filePath(
                QStringLiteral("%1-%2.tarquela").arg(info.completeBaseName()).arg(line.number));
            auto created = RunFile::createNew(
                runPath.toStdString(), run,
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            if (auto* failure = std::get_if<StoreFailure>(&created)) {
                refuse(QStringLiteral("No se pudo crear «%1»: %2")
                           .arg(QFileInfo(runPath).fileName(), text(failure->reason)));
                return;
            }
            runPaths.push_back(runPath.toStdString());
        }
    }
    network::NetworkDocument after = file_->document();
    for (const std::string& runPath : runPaths) {
        auto loaded = network::loadRunFile(runPath);
        if (const auto* failure = std::get_if<std::string>(&loaded)) {
            refuse(QStringLiteral("No se pudo abrir «%1»: %2")
                       .arg(QFileInfo(text(runPath)).fileName(), text(*failure)));
            return;
        }
        after.lines.push_back(
            {runPath, network::runContentSha256(std::get<tarquela::Run>(loaded)), {}});
    }
    change(after, QStringLiteral("añadir %1").arg(QFileInfo(path).fileName()));
}

void NetworkWindow::removeRun() {
    const int row = c_.tblLineas->currentIndex().row();
    if (!file_ || row < 0) {
        return;
    }
    network::NetworkDocument after = file_->document();
    const QString name =
        QFileInfo(text(after.lines[static_cast<std::size_t>(row)].path)).fileName();
    after.lines.erase(after.lines.begin() + row);
    change(after, QStringLiteral("quitar %1").arg(name));
}

void NetworkWindow::updateRun() {
    const int row = c_.tblLineas->currentIndex().row();
    if (!file_ || row < 0) {
        return;
    }
    const network::LineStatus& status = assembled_.lines[static_cast<std::size_t>(row)];
    if (status.failure) {
        refuse(QStringLiteral("La libreta no se puede leer: %1").arg(text(*status.failure)));
        return;
    }
    network::NetworkDocument after = file_->document();
    network::NetworkLine& line = after.lines[static_cast<std::size_t>(row)];
    if (line.sha256 == status.currentSha256) {
        return;
    }
    line.sha256 = status.currentSha256;
    change(after, QStringLiteral("actualizar %1").arg(QFileInfo(text(line.path)).fileName()));
}

void NetworkWindow::writeHeights() {
    const auto* adjustment = std::get_if<network::Adjustment>(&sections_.adjustment);
    if (!file_ || !adjustment) {
        refuse(QStringLiteral("No hay compensación cuyas cotas escribir."));
        return;
    }
    network::NetworkDocument after = file_->document();
    const QString time = now();
    const std::string epoch = time.left(10).toStdString();
    const std::string source =
        "Compensación por mínimos cuadrados de " + file_->path().filename().string() +
        (adjustment->s0Mm ? ", s0 " + network::fixedText(*adjustment->s0Mm, 2) + " mm" : "");
    for (const network::AdjustedPoint& point : adjustment->points) {
        if (point.role != network::PointRole::Adjusted) {
            continue;
        }
        network::BenchMark& mark = after.network.points[point.mark];
        // The old epoch is kept, even an unknown height, so that the register's history
        // says what each epoch gave.
        after.formerEpochs.push_back({mark, time.toStdString()});
        mark.height = Decimal::fromExactText(network::fixedText(point.heightM, 5));
        mark.sigmaMm = Decimal::fromExactText(network::fixedText(point.sigmaMm, 2));
        mark.epoch = epoch;
        mark.source = source;
    }
    change(after, QStringLiteral("escribir las cotas compensadas"));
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
    auto read = network::readGamaXml(
        std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    if (const auto* error = std::get_if<network::GamaError>(&read)) {
        refuse(QStringLiteral("No se pudo importar «%1»: %2")
                   .arg(QFileInfo(path).fileName(), text(error->text())));
        return;
    }
    const QString destination = chooser_(NetworkQuestion::NewNetwork);
    if (destination.isEmpty()) {
        return;
    }
    network::NetworkDocument document;
    document.network = std::move(std::get<network::Network>(read));
    newNetwork(destination, document);
}

void NetworkWindow::exportGama() {
    if (!file_ || !chooser_) {
        return;
    }
    const QString path = chooser_(NetworkQuestion::ExportGama);
    if (path.isEmpty()) {
        return;
    }
    QFile destination(path);
    const std::string xml = network::writeGamaXml(assembled_.network);
    if (!destination.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        destination.write(xml.data(), static_cast<qint64>(xml.size())) !=
            static_cast<qint64>(xml.size())) {
        refuse(QStringLiteral("No se pudo escribir «%1»: %2")
                   .arg(QFileInfo(path).fileName(), destination.errorString()));
    }
}

void NetworkWindow::printPdf() {
    if (!file_ || !chooser_) {
        return;
    }
    const QString path = chooser_(NetworkQuestion::Pdf);
    if (!path.isEmpty()) {
        writePdf(path);
    }
}

bool NetworkWindow::writePdf(const QString& path) {
    if (!file_) {
        return false;
    }
    // The report as the command line prints it: a monospaced page keeps its columns.
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setTitle(QStringLiteral("Red de nivelación"));
    QTextDocument page;
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(6.5);
    page.setDefaultFont(font);
    page.setPlainText(text(network::reportText(assembled_.network, sections_)));
    page.print(&writer);
    if (!QFileInfo(path).exists() || QFileInfo(path).size() == 0) {
        refuse(QStringLiteral("No se pudo escribir «%1».").arg(QFileInfo(path).fileName()));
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

NetworkFileChooser networkFileDialogs(QWidget* parent) {
    return [parent](NetworkQuestion question) {
        const QString networks = QStringLiteral("Redes de Tarquela (*.tarquelared)");
        switch (question) {
        case NetworkQuestion::NewNetwork: {
            QString path =
                QFileDialog::getSaveFileName(parent, QStringLiteral("Nueva red"), {}, networks);
            if (!path.isEmpty() && !path.endsWith(QStringLiteral(".tarquelared"))) {
                path += QStringLiteral(".tarquelared");
            }
            return path;
        }
        case NetworkQuestion::OpenNetwork:
            return QFileDialog::getOpenFileName(parent, QStringLiteral("Abrir red"), {}, networks);
        case NetworkQuestion::AddRun:
            return QFileDialog::getOpenFileName(
                parent, QStringLiteral("Añadir libreta"), {},
                QStringLiteral("Libretas y archivos de niveles (*.tarquela *.gsi *.m5 *.csv);;"
                               "Todos los archivos (*)"));
        case NetworkQuestion::ImportPoints:
            return QFileDialog::getOpenFileName(parent, QStringLiteral("Importar puntos"), {},
                                                QStringLiteral("CSV (*.csv *.txt)"));
        case NetworkQuestion::ImportGama:
            return QFileDialog::getOpenFileName(parent, QStringLiteral("Importar red de GNU Gama"),
                                                {}, QStringLiteral("GNU Gama (*.xml *.gkf)"));
        case NetworkQuestion::ExportGama:
            return QFileDialog::getSaveFileName(parent, QStringLiteral("Exportar red a GNU Gama"),
                                                {}, QStringLiteral("GNU Gama (*.xml)"));
        case NetworkQuestion::Pdf:
            return QFileDialog::getSaveFileName(parent, QStringLiteral("Informe de la red en PDF"),
                                                {}, QStringLiteral("PDF (*.pdf)"));
        }
        return QString();
    };
}

} // namespace tarquela
