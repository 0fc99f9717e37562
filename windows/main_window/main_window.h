#pragma once

// Tarquela's main window: the level book table on the left, the run header across the
// top, the bench mark and the entry panel in a column of frames on the right.
//
// How data flows: the window is a view of a LevelBook and keeps no state of its own.
// Each command copies the boxes the surveyor may type into into the book's entry
// panel, runs the book's command, then shows the panel as the command left it (texts,
// enabled boxes, lamps, caption, tab order). The grid follows the table through its
// model, row by row. A refusal is shown in a modal message box.

#include "exchange/csv_export.h"
#include "level_book.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace tarquela {

class AboutWindow;
class FrameBox;
class LampWidget;
class LevelTableModel;

// No Q_OBJECT: the window declares no signals, slots or properties, and moc cannot
// read the handlers' names (ñ). Its handlers are connected as member functions.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(LevelBook& book, QWidget* parent = nullptr);
    ~MainWindow() override;
    Q_DISABLE_COPY_MOVE(MainWindow)

    // Handlers, one per command of the window. The menu items' handlers call the
    // buttons'.
    void Form_Load();
    void Cmdañadir_Click();
    void Cmdborrar_Click();
    void Optcambio_Click();
    void optVI_Click();
    void cmdSalir_Click();
    void salir_Click();
    void añadir_Click();
    void Borrar_Click();
    void Acerca1_Click();
    void Acerca_Click();
    // Archivo, Exportar CSV: the book as a CSV file (exchange/csv_export.h). Tests answer
    // its save dialog through setCsvDestinationChooser.
    void exportarCsv_Click();
    void setCsvDestinationChooser(CsvDestinationChooser chooser) {
        csvDestination_ = std::move(chooser);
    }
    void imprimir_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The controls, named as the surveyor's window names them.
    struct Controls {
        FrameBox* Frame3 = nullptr;
        QLabel* Label1 = nullptr;
        QLabel* Label2 = nullptr;
        QLabel* Label3 = nullptr;
        std::array<QLineEdit*, 3> Text1{};

        FrameBox* Frame1 = nullptr;
        QLabel* Label4 = nullptr;
        QLineEdit* TXTCota = nullptr;
        QLabel* Label5 = nullptr;
        QLabel* Label10 = nullptr;
        QLineEdit* txtDesnivel = nullptr;
        QLabel* Label11 = nullptr;

        QLabel* NOTALB = nullptr;

        FrameBox* cambio = nullptr;
        LampWidget* Shape1 = nullptr;
        QLabel* Ounto = nullptr;
        QLineEdit* TPunto = nullptr;
        QLabel* VA = nullptr;
        QLineEdit* TVAT = nullptr;
        QLabel* VADE = nullptr;
        QLineEdit* VAD = nullptr;

        FrameBox* FrVINTER = nullptr;
        LampWidget* Shape2 = nullptr;
        QLabel* Label7 = nullptr;
        QLineEdit* TXTPUNTO = nullptr;
        QLabel* Label8 = nullptr;
        QLineEdit* TXTVI = nullptr;

        FrameBox* Fregistro = nullptr;
        QRadioButton* Optcambio = nullptr;
        QRadioButton* optVI = nullptr;
        QPushButton* Cmdañadir = nullptr;
        QPushButton* Cmdborrar = nullptr;

        QTableView* Tarqcuadri = nullptr;
        std::array<QLabel*, 2> Label6{};
        std::array<QLabel*, 2> Label9{};
        QLineEdit* TXTSVATRAS = nullptr;
        QLineEdit* TXTSVADEL = nullptr;
        QPushButton* cmdSalir = nullptr;
        QLineEdit* Text3 = nullptr;
    };

    struct Menus {
        QAction* Acerca1 = nullptr;
        QAction* imprimir = nullptr;
        QAction* exportarCsv = nullptr;
        QAction* salir = nullptr;
        QAction* añadir = nullptr;
        QAction* Borrar = nullptr;
        QAction* calcular = nullptr;
        QAction* info = nullptr;
        QAction* Acerca = nullptr;
    };

    // A text box of the window and the panel field it shows.
    struct BoxView {
        TextBox* field;
        QLineEdit* box;
    };

    void createControls();
    void createHeaderFrame();
    void createBenchMarkFrame();
    void createTurningPointFrame();
    void createIntermediateFrame();
    void createNextRecordFrame();
    void createGridAndTotals();
    void createMenus();
    void connectCommands();

    // Entry boxes, bench mark and header: what the surveyor may type.
    std::array<BoxView, 9> typableBoxes();
    // Results and the hidden height of instrument: written by the book only.
    std::array<BoxView, 4> resultBoxes();
    QWidget* entryControl(EntryControl control) const;

    // A mode selection: read the boxes, select, show the panel.
    void selectMode(void (LevelBook::*select)());
    void readTypedBoxes();
    void showPanel();
    void showTabOrder();
    void focusFirstEntryControl();
    void showAboutWindow();

    LevelBook& book_;
    LevelTableModel* model_ = nullptr;
    Controls c_;
    Menus m_;
    CsvDestinationChooser csvDestination_ = csvSaveDialog();
    // The one About window while it is open; it destroys itself when closed.
    QPointer<AboutWindow> about_;
};

} // namespace tarquela
