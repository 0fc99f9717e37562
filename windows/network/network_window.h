#pragma once

// Archivo, "Red de nivelación...": the window `Red`. A levelling network kept in a
// network file (.tarquelared): the register of bench marks (tblPuntos), the runs that
// belong to it (tblLineas), the sections levelled forward and back (tblIdaVuelta), the
// independent loops (tblCircuitos), the lines between fixed marks (tblEnlaces), and the
// least-squares adjustment with its settings, adjusted heights (tblCotas) and
// observations (tblObservaciones).
//
// How data flows: the window shows a network document (network_document.h), which
// owns the network file, its undo history and what is derived from it (the runs read
// into sections, the checks, the adjustment). Every change the surveyor makes (a mark
// added, typed over, fixed or freed, a run added, removed or updated, a section's K
// typed, a setting, the adjusted heights written into the register as a new epoch) is
// one command of the document, which keeps it in the file before the window is told
// of it, with the rows it touched; each table is a model over the document that tells
// its views of those rows only (network_table_model.h). A command the
// document refuses is shown with its reason and the tables put back. The window follows
// the runs: a run booked in the main window of this program is read again as soon as a
// change is in its file (followRuns), one booked in another program when the window is
// shown or brought to the front (its file's stamp, run_file.h); the lines, the checks
// and the adjustment then show the runs as they now are, and a run changed since it was
// added says so until Actualizar libreta takes it. Undo and redo go
// through the document's own history, apart from any run's. Double-clicking an
// observation that came from a run asks the main window to open that run at the
// section's first record.

// moc needs none of the network's headers (and cannot read the standard library's
// C++20 ones they bring in).
#ifndef Q_MOC_RUN
#include "network_document.h"
#endif

#include "controls/office_address.h"

#include <QByteArray>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QFileInfo;
class QComboBox;
class QLabel;
class QModelIndex;
class QLineEdit;
class QPushButton;
class QTableView;
class QTabWidget;

namespace tarquela {

class DocumentEvents;
class NetworkTableModel;
struct TableCells;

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
// The office server's network to open (controls/office_address.h).
using OfficeNetworkChooser = OfficeAddressChooser;
// The published run chosen for Añadir libreta on a network of the office, by its place
// among `offered`; nothing when the surveyor cancelled. Tests answer in place of the
// dialog.
using PublishedRunChooser =
    std::function<std::optional<std::size_t>(const std::vector<network::OfferedRun>& offered)>;
// The runs chosen at once for Añadir libreta (run files or instruments' files), or none.
using NetworkRunsChooser = std::function<QStringList()>;
// How a refusal is shown (a message box); tests record it instead.
using NetworkRefusalBox = std::function<void(QWidget* parent, const QString& text)>;
// Opens the run file at `path` at entry `entry` (the main window does).
using RunOpener = std::function<void(const QString& path, std::size_t entry)>;

class NetworkWindow : public QWidget
#ifndef Q_MOC_RUN
    ,
                      private network::NetworkObserver
#endif
{
    Q_OBJECT

public:
    explicit NetworkWindow(RunOpener openRun, QWidget* parent = nullptr);
    ~NetworkWindow() override;
    Q_DISABLE_COPY_MOVE(NetworkWindow)

    void setFileChooser(NetworkFileChooser chooser) {
        chooser_ = std::move(chooser);
    }
    // Añadir libreta asks this one when it is set, for several files at once.
    void setRunsChooser(NetworkRunsChooser chooser) {
        runsChooser_ = std::move(chooser);
    }
    void setRefusalBox(NetworkRefusalBox box) {
        refuse_ = std::move(box);
    }
    void setOfficeNetworkChooser(OfficeNetworkChooser chooser) {
        officeNetwork_ = std::move(chooser);
    }
    void setPublishedRunChooser(PublishedRunChooser chooser) {
        publishedRun_ = std::move(chooser);
    }

    // The network shown.
    network::NetworkDocument& document() {
        return document_;
    }
    const network::NetworkDocument& document() const {
        return document_;
    }

    // Commands, one per button (their object names in brackets): a new network file
    // (nuevaRed), open one (abrirRed), a GNU Gama file read into a new network
    // (importarGama) or the network written as one (exportarGama), the report as a PDF
    // (pdf); a mark added to the register (añadirPunto) or the selected one removed
    // (eliminarPunto), marks read from a CSV (importarPuntos); a run file or an
    // instrument's file added (añadirLinea), the selected run removed (quitarLinea) or
    // taken as it now is (actualizarLinea); the adjusted heights written into the
    // register as a new epoch (escribirCotas); undo and redo (deshacer, rehacer).
    void newNetworkFile();
    void openNetworkFile();
    // A network on the office server (abrirOficina, where the office server is built),
    // asked for as libpq names it with the network's: "postgresql://equipo/obra?network=
    // Norte" or "service=obra network=Norte". It is then kept and adjusted as a file is,
    // each change on the server, each adjustment recorded there with its inputs'
    // versions; an edit of a mark another has changed since is refused with who and when,
    // and the mark shown as the other left it.
    void openOfficeNetwork();
    bool openServerNetwork(const QString& address);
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

    // Follows the run shown by the main window whose run document `events` tells of: each
    // change it books is in its file before it is told, and the network reads its runs
    // again at once when that file is one of them.
    void followRuns(DocumentEvents& events);

    bool openNetwork(const QString& path);
    // `undeclared`: the marks a GNU Gama file imported into it used without declaring
    // them, warned of (lblAvisos) as long as it is shown.
    bool newNetwork(const QString& path, const network::NetworkContent& document = {},
                    std::vector<std::string> undeclared = {});
    // The report as a PDF at `path`.
    bool writePdf(const QString& path);

protected:
    // Shown or brought to the front, the window looks whether a run changed on disk
    // (booked in another Tarquela) and reads the runs again if one did.
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void networkChanged(const network::NetworkChange& change) override;
    // A command's refusal shown, and the tables put back as the document has them.
    bool done(const network::Refusal& refusal);
    // A network file opened or created as `verb` says ("abrir", "crear"), or refused.
    bool opened(const std::optional<StoreFailure>& failure, const QString& verb, const QString& path);
    void createControls();
    void connectCommands();
    void showDocument();
    // The observations the sections table shows (those of the runs), derived again.
    void findSections();
    void fillSummary();
    // The warnings of the network's inputs (network_report.h), as the report gives them.
    void fillWarnings();
    void fillSettings();
    void fillUndo();
    // What each table shows, read from the document (network_table_model.h).
    TableCells markCells();
    TableCells lineCells();
    TableCells sectionCells();
    TableCells pairCells();
    TableCells loopCells();
    TableCells linkCells();
    TableCells heightCells();
    TableCells observationCells();
#ifndef Q_MOC_RUN
    const network::Adjustment* adjustment() const;
#endif
    QString runName(std::size_t line) const;
    void pointEdited(std::size_t row, int column, const QVariant& value);
    void settingsEdited();
    void observationActivated(int row);
    void refuse(const QString& text);
    // The row of the document's table that a view's index (sorted, or not) shows.
    static int sourceRow(const QModelIndex& index);
    // Whether a network is open; when none is, the refusal is shown.
    bool networkOpen();
    // The bytes of the file the surveyor chose, or nothing (cancelled, or refused with
    // the reason).
    std::optional<QByteArray> chosenFile(const QString& path);
    // Each line of the instrument's file `file` (holding `bytes`) into a run file of its
    // own beside it, their paths after `runPaths`; false when refused (said).
    bool importRuns(const QFileInfo& file, const QByteArray& bytes,
                    std::vector<std::string>& runPaths);
    // Añadir libreta on a network of the office: one of the runs published there.
    void addPublishedRun();

    RunOpener openRun_;
    NetworkFileChooser chooser_;
    NetworkRunsChooser runsChooser_;
    NetworkRefusalBox refuse_;
    OfficeNetworkChooser officeNetwork_;
    PublishedRunChooser publishedRun_;
    network::NetworkDocument document_;
    bool filling_ = false;

    struct Controls {
        QLabel* fileName = nullptr;
        QTabWidget* tabs = nullptr;
        QTableView* marksView = nullptr;
        QTableView* linesView = nullptr;
        QTableView* sectionsView = nullptr;
        QTableView* pairsView = nullptr;
        QTableView* loopsView = nullptr;
        QTableView* linksView = nullptr;
        QTableView* heightsView = nullptr;
        QTableView* observationsView = nullptr;
        QComboBox* weights = nullptr;
        QLineEdit* aprioriSigma = nullptr;
        QLineEdit* confidence = nullptr;
        QLineEdit* snoopingSignificance = nullptr;
        QLineEdit* snoopingPower = nullptr;
        QCheckBox* bMethod = nullptr;
        QCheckBox* aposteriori = nullptr;
        QCheckBox* weightFixed = nullptr;
        QCheckBox* minimalConstraints = nullptr;
        QComboBox* standard = nullptr;
        QLabel* summary = nullptr;
        QLabel* warnings = nullptr;
        QPushButton* undo = nullptr;
        QPushButton* redo = nullptr;
        QPushButton* newNetwork = nullptr;
        QPushButton* openNetwork = nullptr;
        QPushButton* openOffice = nullptr; // where the office server is built
        QPushButton* importGama = nullptr;
        QPushButton* exportGama = nullptr;
        QPushButton* pdf = nullptr;
        QPushButton* addPoint = nullptr;
        QPushButton* removePoint = nullptr;
        QPushButton* importPoints = nullptr;
        QPushButton* writeHeights = nullptr;
        QPushButton* addRun = nullptr;
        QPushButton* removeRun = nullptr;
        QPushButton* updateRun = nullptr;
    } c_;
    NetworkTableModel* points_ = nullptr;
    NetworkTableModel* lines_ = nullptr;
    NetworkTableModel* sections_ = nullptr;
    NetworkTableModel* pairs_ = nullptr;
    NetworkTableModel* loops_ = nullptr;
    NetworkTableModel* links_ = nullptr;
    NetworkTableModel* heights_ = nullptr;
    NetworkTableModel* observations_ = nullptr;
    // The row of each section in the assembled network's observations.
    std::vector<std::size_t> sectionRows_;
};

// Selects entry `entry` of the run shown in `mainWindow`'s grid (the table view
// `Tarqcuadri`), as a double-click on an observation asks.
void showRecord(QWidget* mainWindow, std::size_t entry);

} // namespace tarquela

#include "closing/closing_window.h"

namespace tarquela {

// The file dialogs that answer the window's questions; Añadir libreta's takes several
// files at once.
NetworkFileChooser networkFileDialogs(QWidget* parent);
NetworkRunsChooser networkRunsDialog(QWidget* parent);

// The network file the window last opened or created, kept in the settings; empty when
// none was.
QString lastNetworkFile();
void rememberNetworkFile(const QString& path);

// Cierre's known elevations from a register: the closing point by name in the network
// last opened, or in one picked in a file dialog over `parent` (then the last opened).
RegisterLookup registerLookup(QWidget* parent);

} // namespace tarquela
