#pragma once

// The real main window, shown offscreen, worked step by step by keys and clicks, with
// the exact reference (ModelCheck) fed the commands that actually reached the level
// book. After every command the reference checks its own book, and the window must
// show that book: every box's text and whether it can be typed into, the results, the
// caption, the selected mode and every cell of the grid. A refusal must be shown in a
// message box that says what the book said; the run closes it as the surveyor would.
//
// What reaches the book is what reached the boxes: a disabled box takes no keys, a
// box drops characters a keyboard cannot type, a Tab takes the rest of the keys to the
// next box, and an Enter among them books the entry there and then. A cell reaches it
// with what its editor held at Enter; a cell that is not a booked reading opens no
// editor, and Esc takes nothing to the book.

#include "model_check.h"
#include "window_steps.h"

#include <QTimer>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAbstractItemModel;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QWidget;

namespace tarquela {
class MainWindow;
}

namespace tarquela::check {

// How much of the window a run reached: a run whose keys never arrived would pass
// every comparison and prove nothing.
struct WindowReach {
    int booked = 0;         // entries booked
    int refused = 0;        // refusals shown and closed
    int typedAsMeant = 0;   // texts that arrived in an open box whole
    int typedChanged = 0;   // texts that arrived otherwise (a Tab, an Enter, a dropped key)
    int closedToTyping = 0; // texts meant for a disabled box
    int cellsEdited = 0;    // cell edits that reached the book, taken or refused
    int cellsCancelled = 0; // cell edits left with Esc
    int cellsReadOnly = 0;  // cells that opened no editor
    int undone = 0;         // undo and redo keys and items that changed the run
};

class WindowRun {
public:
    WindowRun();
    ~WindowRun();
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    std::optional<Failure> apply(const WindowStep& step);
    std::optional<Failure> checkWholeBook() const { return model_.checkWholeBook(); }
    const WindowReach& reach() const { return reach_; }

private:
    std::optional<Failure> type(Box box, const std::string& text, Way way);
    std::optional<Failure> typeKeys(QLineEdit* into, const QString& text);
    std::optional<Failure> add(Way way);
    std::optional<Failure> remove(Way way);
    std::optional<Failure> edit(const Command& command, Way way);
    std::optional<Failure> insertOrRemove(const Command& command, Way way);
    std::optional<Failure> undoOrRedo(const Command& command, Way way);
    // Clicks the cell of a record, scrolled into sight; false when the grid has no
    // such row or column.
    bool clickCell(int record, int column);
    QLineEdit* cellEditor() const;
    // The command the window was just given, run on the reference, then compared.
    std::optional<Failure> reached(const Command& command);
    // What the box now holds, as typed into the reference.
    std::optional<Failure> typed(QLineEdit* box);

    std::optional<Failure> checkMessages();
    std::optional<Failure> compareView() const;

    QLineEdit* focusedBox() const;
    void closeMessageBoxes();

    // The window's controls, found by name once.
    struct Controls {
        std::array<QLineEdit*, kBoxCount> boxes{}; // in the order of Box
        QLineEdit *txtDesnivel, *TXTSVATRAS, *TXTSVADEL, *Text3;
        QLabel* NOTALB;
        QRadioButton *Optcambio, *optVI;
        QPushButton *Cmdañadir, *Cmdborrar;
        QAction *añadir, *Borrar, *insertar, *eliminar, *deshacer, *rehacer;
        QTableView* view;
        QAbstractItemModel* grid;
    };
    struct SeenBox {
        std::string objectName, title, text;
    };

    LevelBook book_;
    std::unique_ptr<MainWindow> window_;
    Controls c_{};
    ModelCheck model_;
    QTimer closer_;
    std::vector<SeenBox> seen_;
    std::optional<Failure> startFailure_;
    WindowReach reach_;
};

// Runs the steps on a fresh window, checking the whole book every `wholeBookEvery`
// steps and at the end. The first failure, with the index of its step.
std::optional<Finding> firstWindowFailure(const std::vector<WindowStep>& steps,
                                          std::size_t wholeBookEvery = 256,
                                          WindowReach* reach = nullptr);

} // namespace tarquela::check
