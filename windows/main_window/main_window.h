#pragma once

// Tarquela's main window: the level book table on the left, the run header across the
// top, the bench mark and the entry panel in a column of frames on the right.
//
// How data flows: the window owns its run document and is a view of it, keeping no
// state of its own. Each command copies the boxes the surveyor may type into into the
// document's entry panel, runs the document's command, then shows the panel as the
// command left it: its texts, and the enabled boxes, lamps and tab order of the mode
// (panelState). The results come from the run and its reduction (resultTexts). Whoever changes the
// run (this window, Cierre, an undo), the document tells its one change event (DocumentEvents): the
// grid's model follows it row by row, and this window shows the results, the next record's caption,
// the run's header and bench mark, the caption with the run's file and what undo and redo would do.
// A cell typed over in the grid goes to the document like any command. A refusal is shown in a
// modal message box.
//
// The run lives in a file from its first change (the window's run session owns the file's
// life and hands the document its store, see run_session.h), so nothing the window shows is ever unsaved. Every change the
// window makes goes through changeRun(). The header and bench-mark boxes are the run's own
// texts: what is typed there is given to the run when the box loses the focus, or a
// second after the last key. Archivo's Nuevo, Abrir, Abrir reciente and Guardar como
// change which file the window shows (main_window_files.cpp).

#include "document/document_events.h"
#include "exchange/csv_export.h"
#include "exchange/imported_runs.h"
#include "level_link/link_dialog.h"
#include "link_session.h"
#include "main_window/run_file_chooser.h"
#include "controls/focus_out_watcher.h"
#include "controls/office_address.h"
#include "main_window/level_table_model.h"
#include "main_window/run_file_record.h"
#include "panel_state.h"
#include "run_document.h"
#include "run_file.h"
#include "run_session.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

class QAction;
class QDockWidget;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;
class QTimer;

class QDockWidget;

namespace tarquela {

class AboutWindow;
class ClosingWindow;
class ControlWindow;
class CorrectionsWindow;
class FrameBox;
class HelpWindow;
class LampWidget;
class LinkPanel;
class LevelGrid;
class RunFile;

// Why a run file was not opened, as the window says it: a file that is no run file (or
// a damaged one) "«Obra 12.tarquela» no es una libreta de Tarquela o está dañada: …",
// anything else "No se pudo abrir «…»" with the reason.
Message runFileRefusal(const StoreFailure& failure);
// The same on one line, for a standard error: the message with its reason.
std::string runFileRefusalLine(const StoreFailure& failure);

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;
    Q_DISABLE_COPY_MOVE(MainWindow)

    // The commands of the window. Each is one action (Actions below), shared by its menu
    // item, its shortcut and its button, which triggers the action and is enabled with it.
    // The start state: a new run, a turning point next, the boxes empty.
    void reset();
    // Añadir (the button, Edicion's item, Ctrl+A, Enter in any box): books the entry
    // typed into the panel at the end of the run.
    void addEntry();
    // Borrar (the button, Edicion's item, Ctrl+B): removes the last record.
    void deleteLast();
    // The options Punto de Cambio and Vista Intermedia, and Edicion's items of the same
    // names (F5 and F6): the mode of the next entry, the focus in its point box.
    void selectMode(EntryMode mode);
    // The Salir button closes this window only (an About window left open stays, and
    // the program ends with its last window); Archivo, Salir ends the program.
    void closeWindow();
    void quit();
    // Archivo, Exportar CSV: the book as a CSV file (exchange/csv_export.h). Tests answer
    // its save dialog through setCsvDestinationChooser.
    void exportAsCsv();
    void setCsvDestinationChooser(CsvDestinationChooser chooser) {
        csvDestination_ = std::move(chooser);
    }
    // Archivo, Publicar en la oficina: the run as its file stands, published to the
    // office server (office/office_server.h) as a new version of this crew's run. The
    // server's address is asked for (remembered, never a password: libpq reads that from
    // its own files); tests answer through setOfficeAddressChooser. A crew without a
    // connection is told so and goes on booking; nothing in the run changes.
    void publishToOffice();
    void setOfficeAddressChooser(OfficeAddressChooser chooser) {
        officeAddress_ = std::move(chooser);
    }
    // Archivo, Importar: a digital level's file (Leica GSI, Trimble M5) or a CSV read
    // into runs of their own (exchange/imported_runs.h). Tests answer its questions
    // through setImportQuestions.
    void importFile();
    void setImportQuestions(ImportQuestions questions) { importQuestions_ = std::move(questions); }
    // The file at `path` into new run files, each holding the file's bytes too; the last
    // one is shown. False when the file was refused or the surveyor cancelled, and the
    // run shown stays as it was.
    bool importLevelFile(const QString& path);
    // A path given on the command line: a run file is opened, any other file imported.
    // A name ending in ".tarquela" is always opened as a run file (and refused as
    // damaged or foreign when it is none); other names are told by their content
    // (isRunFilePath).
    bool openOrImport(const QString& path);
    void printBook();
    void newRun();
    void openRun();
    void saveAs();
    // An item of Abrir reciente, which names the file at `path`.
    void openRecent(const QString& path);

    // Shows the run of the file at `path` in place of the current run, or says why it
    // cannot be opened and leaves the current run as it was.
    bool openRunFile(const QString& path);
    // Shows a run file opened (and so locked) already, as the command line's is before the
    // start-up card is shown, or says why it could not be opened.
    bool showOpenedRunFile(std::variant<RunFile::Opened, StoreFailure> opened);
    // At start: reopens a run that a Tarquela left open when it ended without closing
    // it (a crash, a power cut, a killed program), and says so in the status bar.
    bool reopenUnclosedRun();

    // The run the window shows, and its change event.
    RunDocument& document() { return document_; }
    const RunDocument& document() const { return document_; }
    DocumentEvents& documentEvents() { return events_; }
    // The file the run shown is kept in; none before a new run's first change.
    const RunFile* runFile() const;
    // The dialogs that choose a file; tests answer in their place.
    void setFileChooser(RunFileChooser chooser) { chooser_ = std::move(chooser); }

    // Corrections: the typed entry booked before the selected record, the selected
    // record removed (also the Delete key on the grid), undo and redo of any change to
    // the run, and the window that lists the log of corrections.
    void insertRecord();
    // False when the record was not removed (none selected, or the book refused).
    bool removeRecord();
    void undo();
    void redo();
    void showCorrections();

    // Ver, Cifras del libro: numbers as a field book writes them (the run's decimal
    // places), or the general number text. Remembered for the next start.
    void showBookDigits(bool checked);
    static bool bookDigitsSetting();
    // Ver, Distancias: the grid shows each record's sight distances in two more columns,
    // "Dist. atrás" and "Dist. adelante", corrected in place like the readings (a run
    // booked by hand gets them typed). Remembered for the next start.
    void showDistances(bool checked);
    static bool threeWiresSetting();
    void showThreeWires(bool checked);
    static bool distancesSetting();
    // Ver, Perfil: the run's profile in a dock under the grid, following every change; a
    // click on a point selects its record. Remembered for the next start.
    void showProfile(bool checked);
    static bool profileSetting();

    // "@" and Ayuda, Acerca De: the About window, one at a time.
    void showAboutWindow();
    // Edicion, Calcular: the closing window; Ayuda, Informacion: the help window.
    void showClosing();
    void showHelp();
    // Edicion, Control de calidad: the run checked against its standard.
    void showQualityControl();
    // Edicion, Datos de la nivelación: the run's own record (date, observer, booker,
    // level, staff, weather, notes) in a small dialog; what it gives back is one change
    // to the run, undone like the header.
    void editSurvey();
    // Edicion, Prueba de colimación: the level's two-peg test, booked in the run's record
    // as one change, undone like it.
    void editCollimation();
    // A new run of the day the level was last tested (the test last booked, kept in the
    // program's settings) is asked whether it takes that test over; Enter takes it.
    void offerDaysCollimation();

    // Archivo, Conectar nivel: a digital level on a serial line (level_link/), its port
    // and protocol asked for (remembered) and the link opened; each reading it gives is
    // booked at once, and the panel beside the entry panel ("nivel") shows the link.
    // Tests answer the dialog through setLinkQuestion.
    void connectLevel();
    void disconnectLevel();
    void setLinkQuestion(LinkQuestion question) { linkQuestion_ = std::move(question); }
    // Medir (F9, the panel's button): GSI Online's request for a measurement.
    void measureWithLevel();
    // The panel's offer: the set-up that failed the standard is measured again.
    void repeatFailedStation();
    const link::LinkSession* levelLink() const { return link_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Lets the run file go cleanly, whichever way the window is closed.
    void closeEvent(QCloseEvent* event) override;

private:
    // The controls, by role. Each carries the objectName the surveyor's window gives it
    // (in brackets), by which tests and accessibility tools find it.
    struct Controls {
        FrameBox* headerFrame = nullptr;         // Frame3
        std::array<QLabel*, 3> headerCaptions{}; // Label1..Label3
        std::array<QLineEdit*, 3> headerBoxes{}; // Text1_0..Text1_2

        FrameBox* benchMarkFrame = nullptr;  // Frame1
        QLabel* benchMarkCaption = nullptr;  // Label4
        QLineEdit* benchMarkBox = nullptr;   // TXTCota
        QLabel* benchMarkUnit = nullptr;     // Label5
        QLabel* differenceCaption = nullptr; // Label10
        QLineEdit* differenceBox = nullptr;  // txtDesnivel
        QLabel* differenceUnit = nullptr;    // Label11

        QLabel* nextRecordCaption = nullptr; // NOTALB

        FrameBox* turningPointFrame = nullptr;  // cambio
        LampWidget* turningPointLamp = nullptr; // Shape1
        QLabel* pointCaption = nullptr;         // Ounto
        QLineEdit* pointBox = nullptr;          // TPunto
        QLabel* backsightCaption = nullptr;     // VA
        QLineEdit* backsightBox = nullptr;      // TVAT
        QLabel* foresightCaption = nullptr;     // VADE
        QLineEdit* foresightBox = nullptr;      // VAD

        FrameBox* intermediateFrame = nullptr;        // FrVINTER
        LampWidget* intermediateLamp = nullptr;       // Shape2
        QLabel* intermediatePointCaption = nullptr;   // Label7
        QLineEdit* intermediatePointBox = nullptr;    // TXTPUNTO
        QLabel* intermediateReadingCaption = nullptr; // Label8
        QLineEdit* intermediateReadingBox = nullptr;  // TXTVI

        FrameBox* nextRecordFrame = nullptr;        // Fregistro
        QRadioButton* turningPointOption = nullptr; // Optcambio
        QRadioButton* intermediateOption = nullptr; // optVI
        QPushButton* addButton = nullptr;           // Cmdañadir
        QPushButton* deleteButton = nullptr;        // Cmdborrar

        LevelGrid* grid = nullptr;              // Tarqcuadri
        std::array<QLabel*, 2> totalSigns{};    // Label6_0, Label6_1
        std::array<QLabel*, 2> totalCaptions{}; // Label9_0, Label9_1
        QLineEdit* backsightTotal = nullptr;    // TXTSVATRAS
        QLineEdit* foresightTotal = nullptr;    // TXTSVADEL
        QPushButton* exitButton = nullptr;      // cmdSalir
    };

    // The window's actions, one per command: a menu item, with its shortcut, and the
    // button that gives the same command (objectNames in brackets).
    struct Actions {
        QAction* aboutBarItem = nullptr;     // Acerca1, "@" on the menu bar: triggers about
        QAction* newRun = nullptr;           // nuevo
        QAction* openRun = nullptr;          // abrir
        QMenu* recentRuns = nullptr;         // recientes
        QAction* saveAs = nullptr;           // guardarComo
        QAction* print = nullptr;            // imprimir
        QAction* importFile = nullptr;       // importar
        QAction* exportCsv = nullptr;        // exportarCsv
        QAction* publish = nullptr;          // publicar (where the office server is built)
        QAction* quit = nullptr;             // salir
        QAction* addEntry = nullptr;         // añadir, and the button Cmdañadir
        QAction* deleteLast = nullptr;       // Borrar, and the button Cmdborrar
        QAction* closing = nullptr;          // calcular
        QAction* help = nullptr;             // info
        QAction* about = nullptr;            // Acerca
        QAction* insertRecord = nullptr;     // insertar
        QAction* removeRecord = nullptr;     // eliminar
        QAction* undo = nullptr;             // deshacer
        QAction* redo = nullptr;             // rehacer
        QAction* corrections = nullptr;      // correcciones
        QAction* qualityControl = nullptr;   // calidad
        QAction* surveyRecord = nullptr;     // datos
        QAction* collimation = nullptr;      // colimacion
        QAction* bookDigits = nullptr;       // cifrasLibro
        QAction* distances = nullptr;        // distancias
        QAction* threeWires = nullptr;       // treshilos
        QAction* profile = nullptr;          // perfil
        QAction* turningPointMode = nullptr; // modoCambio, and the option Optcambio
        QAction* intermediateMode = nullptr; // modoIntermedia, and the option optVI
        QAction* removeKey = nullptr; // the Delete key, while the grid has the focus
        QAction* connectLevel = nullptr; // conectar
        QAction* measure = nullptr;      // medir (F9)
    };

    void createControls();
    void createHeaderFrame();
    void createBenchMarkFrame();
    void createTurningPointFrame();
    void createIntermediateFrame();
    void createNextRecordFrame();
    void createGridAndTotals();
    // The grid takes the height and the width the window has beyond its design size; the
    // totals and the Salir button stay under it, the column of frames beside it. At the
    // design size nothing moves.
    void fitGridToHeight();
    // The book, the entry panel and Salir never get less than their design height: not
    // under a dock (Ver › Perfil), not over the status bar's first message.
    void keepDesignHeight();
    void fitResultBoxes();
    void createMenus();
    void connectCommands();
    void connectCorrections();
    void createLevelLink();
    void pollLevel();
    // The link's panel told what the level should read next, from the point box's name.
    void showNextSight();
    void showLinkState();

    QWidget* entryControl(EntryControl control) const;

    // What the surveyor typed into the boxes of the mode selected (and the Cota box,
    // when it holds an elevation not yet the run's), for the add and insert commands.
    TypedEntry typedEntry() const;
    // Empties the five entry boxes of both modes: after a booking, a choice of mode, a
    // new run.
    void clearEntryBoxes();
    // The header boxes whose texts the run's last change changed show the run's texts
    // (`always`: every one, a whole run shown anew); the others keep what is typed.
    void showHeaderBoxes(bool always);
    void showPanel();
    // The Cota box: the bench mark to the run's places while it holds the run's own
    // elevation (`fromRun`: the panel has just been read from the boxes or set from the
    // run), what the surveyor is typing otherwise.
    void showBenchMarkBox(bool fromRun);
    void showTabOrder(const std::vector<EntryControl>& entryOrder);
    void focusFirstEntryControl();

    // The one way the window changes the run: runs `command` on the document, shows the
    // panel as it left it, and its refusal, if any (at once, or once the focus change
    // that caused the command is over: a modal box in the middle of a mouse press would
    // keep the pressed button down).
    enum class RefusalShown { AtOnce, AfterTheFocusMoves };
    bool changeRun(const std::function<std::optional<Message>()>& command,
                   RefusalShown shown = RefusalShown::AtOnce);
    // Asks about each thing that looks wrong in the entry typed, to be booked as record
    // `record` (reading_doubts.h); false when the surveyor chose not to book it.
    bool confirmDoubts(int record, const TypedEntry& typed);
    // The same for any list of doubts: a typed entry's, or a cell's correction.
    bool confirmDoubts(const std::vector<ReadingDoubt>& doubts);

    // Gives the run what the box holds, if it differs; a refused text goes back to the
    // run's.
    void commitRunBox(QLineEdit* box, RefusalShown shown);
    // Every run box that differs from the run: before the run is printed, another is
    // shown, or the window closes.
    void commitRunBoxes();

    // Which run is shown, and in which file (main_window_files.cpp).
    void startNewRun();
    // Shows the run the session has just handed the document, or why it has not.
    bool showSessionRun(std::optional<RunSession::Refusal> refusal);
    void showShownRun();
    void showRunFile();
    void showCaption();
    void fillRecentMenu();
    bool confirmReplace(const QString& path);
    void letRunFileGo();

    // The cell editor's commit: the book corrects the cell, or its refusal waits until
    // the editor has closed. A correction that looks wrong (reading_doubts.h) waits too,
    // untouched, to be asked about once the editor has closed, and is made only when the
    // surveyor says so.
    bool editCell(int row, int column, const std::string& text);
    void showEditRefusal();
    // The record of the grid's current row; none before a row has been chosen.
    std::optional<int> selectedRecord() const;
    void showUndoItems();

    // What the document's change event names: results, caption, run boxes, undo items.
    void documentChanged(const DocumentChange& change);
    void showResults();

    // First of the members, so that they go last: the views go before what they show.
    RunDocument document_;
    DocumentEvents events_{document_};
    // The run file's life: which run the document shows and where it is kept.
    RunSession session_{document_};
    // The grid's model and what watches the run boxes go with the members, before the
    // widgets (which go with the window's base): a cell editor or a box that loses the
    // focus as the window is taken apart finds no model, no watcher, and so no way to
    // the document, which is gone by then.
    LevelTableModel model_{events_};
    FocusOutWatcher runBoxWatcher_;
    Controls c_;
    QDockWidget* profileDock_ = nullptr; // dockPerfil, made the first time it is shown
    Actions m_;
    CsvDestinationChooser csvDestination_ = csvSaveDialog();
    ImportQuestions importQuestions_;
    // The one About window while it is open; it destroys itself when closed.
    QPointer<AboutWindow> about_;

    // What the Cota box was last given as the run's bench mark (shownBenchMark): the box
    // still holding it holds the run's elevation as typed, not a new one.
    QString benchMarkShown_;
    // The run's header texts as the header boxes last followed them.
    std::array<std::string, 3> headerShown_;
    // The file the caption and the record show; empty while a new run has none.
    QString shownFile_;
    RunFileRecord record_;
    // What Abrir reciente was last told of the run shown.
    std::optional<QString> notedSummary_;
    RunFileChooser chooser_;
    OfficeAddressChooser officeAddress_;
    // Gives the run the header or bench mark a second after the last key.
    QTimer* runBoxTimer_ = nullptr;

    QPointer<CorrectionsWindow> corrections_;
    std::optional<Message> editRefusal_;
    struct DoubtfulEdit {
        int row = 0;
        int column = 0;
        std::string text;
    };
    std::optional<DoubtfulEdit> doubtfulEdit_;
    // Where the design puts the grid and the controls under it.
    QRect gridAt_;
    std::vector<std::pair<QWidget*, QPoint>> underGrid_;
    // The column of frames to the right of the grid, and the Salir button: moved right
    // as the grid widens with the window.
    std::vector<std::pair<QWidget*, QPoint>> besideGrid_;

    // The one closing window and the one help window while they are open; they
    // destroy themselves when closed, and go with this window.
    QPointer<ClosingWindow> closing_;
    QPointer<ControlWindow> control_;
    QPointer<HelpWindow> help_;

    // The level on a serial line, while one is connected (main_window_link.cpp).
    std::unique_ptr<link::LinkSession> link_;
    LinkQuestion linkQuestion_;
    QTimer* linkTimer_ = nullptr;
    QDockWidget* linkDock_ = nullptr;
    LinkPanel* linkPanel_ = nullptr;
    int failedStation_ = 0;
    bool polling_ = false;
};

} // namespace tarquela
