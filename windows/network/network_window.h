#pragma once

// Archivo, "Red de nivelación...": the window `Red`. A levelling network kept in a
// network file (.tarquelared): the register of bench marks (tblPuntos), the runs that
// belong to it (tblLineas), the sections levelled forward and back (tblIdaVuelta), the
// independent loops (tblCircuitos), and the least-squares adjustment with its settings,
// adjusted heights (tblCotas) and observations (tblObservaciones).
//
// How data flows: the window holds the network file and shows what its document gives,
// with the runs read from their run files (network_lines.h) and the checks and the
// adjustment computed again from them after every change. Every change the surveyor
// makes (a mark added, typed over, fixed or freed, a run added, removed or updated, a
// setting, the adjusted heights written into the register as a new epoch) builds the
// new document, saves it to the file in one transaction, and only then is shown and put
// on the window's undo history, whose undo and redo save again; a save that fails is
// refused with the reason and nothing changes. Double-clicking an observation that came
// from a run asks the main window to open that run at the section's first record.

// moc needs none of the network's headers (and cannot read the standard library's
// C++20 ones they bring in).
#ifndef Q_MOC_RUN
#include "network_file.h"
#include "network_lines.h"
#include "network_report.h"
#endif

#include <QByteArray>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QTabWidget;
class QUndoStack;

namespace tarquela {

// What a file chooser of the window is asked for.
enum class NetworkQuestion {
    NewNetwork,
    OpenNetwork,
    AddRun,
    ImportGama,
    ExportGama,
    Pdf,
    ImportPoints
};
// The path chosen, or an empty text when the surveyor cancelled. Tests answer in place
// of the dialogs.
using NetworkFileChooser = std::function<QString(NetworkQuestion question)>;
// How a refusal is shown (a message box); tests record it instead.
using NetworkRefusalBox = std::function<void(QWidget* parent, const QString& text)>;
// Opens the run file at `path` at entry `entry` (the main window does).
using RunOpener = std::function<void(const QString& path, std::size_t entry)>;

class NetworkWindow : public QWidget {
    Q_OBJECT

public:
    explicit NetworkWindow(RunOpener openRun, QWidget* parent = nullptr);
    ~NetworkWindow() override;
    Q_DISABLE_COPY_MOVE(NetworkWindow)

    void setFileChooser(NetworkFileChooser chooser) { chooser_ = std::move(chooser); }
    void setRefusalBox(NetworkRefusalBox box) { refuse_ = std::move(box); }

    // The network shown, or nothing before one is opened.
    const network::NetworkDocument* document() const;
    const network::AssembledNetwork& assembled() const { return assembled_; }
    const network::ReportSections& sections() const { return sections_; }

    // Commands, one per button (their object names in brackets): a new network file
    // (nuevaRed), open one (abrirRed), a GNU Gama file read into a new network
    // (importarGama) or the network written as one (exportarGama), the report as a PDF
    // (pdf); a mark added to the register (añadirPunto) or the selected one removed
    // (eliminarPunto), marks read from a CSV (importarPuntos); a run file or an instrument's file
    // added (añadirLinea), the selected run removed (quitarLinea) or taken as it now is
    // (actualizarLinea); the adjusted heights written into the register as a new epoch
    // (escribirCotas); undo and redo (deshacer, rehacer).
    void newNetworkFile();
    void openNetworkFile();
    void importGama();
    void exportGama();
    void printPdf();
    void addPoint();
    void removePoint();
    void importPoints();
    void addRun();
    void removeRun();
    void updateRun();
    void writeHeights();
    void undo();
    void redo();

    bool openNetwork(const QString& path);
    bool newNetwork(const QString& path, const network::NetworkDocument& document = {});
    // The report as a PDF at `path`.
    bool writePdf(const QString& path);

    // The change every command makes: saved, then shown and undoable as `text`.
    bool change(const network::NetworkDocument& after, const QString& text);
    // Undo and redo save a document without a new history entry.
    bool restore(const network::NetworkDocument& document);

private:
    void createControls();
    void connectCommands();
    void showDocument();
    void fillPoints();
    void fillLines();
    void fillChecks();
    void fillAdjustment();
    void fillSettings();
    void pointEdited(int row, int column);
    void settingsEdited();
    void observationActivated(int row);
    void refuse(const QString& text);
    // The bytes of the file the surveyor chose, or nothing (cancelled, or refused with
    // the reason).
    std::optional<QByteArray> chosenFile(const QString& path);

    RunOpener openRun_;
    NetworkFileChooser chooser_;
    NetworkRefusalBox refuse_;
    std::unique_ptr<network::NetworkFile> file_;
    network::AssembledNetwork assembled_;
    network::ReportSections sections_;
    QUndoStack* history_ = nullptr;
    bool filling_ = false;

    struct Controls {
        QLabel* lblArchivo = nullptr;
        QTabWidget* tabs = nullptr;
        QTableView* tblPuntos = nullptr;
        QTableView* tblLineas = nullptr;
        QTableView* tblIdaVuelta = nullptr;
        QTableView* tblCircuitos = nullptr;
        QTableView* tblCotas = nullptr;
        QTableView* tblObservaciones = nullptr;
        QComboBox* cboPesos = nullptr;
        QLineEdit* txtSigma0 = nullptr;
        QLineEdit* txtConfianza = nullptr;
        QCheckBox* chkAposteriori = nullptr;
        QCheckBox* chkPesoFijos = nullptr;
        QCheckBox* chkMinimas = nullptr;
        QComboBox* cboNorma = nullptr;
        QLabel* lblResumen = nullptr;
    } c_;
    QStandardItemModel* points_ = nullptr;
    QStandardItemModel* lines_ = nullptr;
    QStandardItemModel* pairs_ = nullptr;
    QStandardItemModel* loops_ = nullptr;
    QStandardItemModel* heights_ = nullptr;
    QStandardItemModel* observations_ = nullptr;
};

// Selects entry `entry` of the run shown in `mainWindow`'s grid (the table view
// `Tarqcuadri`), as a double-click on an observation asks.
void showRecord(QWidget* mainWindow, std::size_t entry);

} // namespace tarquela

namespace tarquela {

// The file dialogs that answer the window's questions.
NetworkFileChooser networkFileDialogs(QWidget* parent);

} // namespace tarquela
