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
// editor, and Esc takes nothing to the book. A header or
// bench-mark box gives the run its text when the focus leaves it (a press elsewhere,
// before the button pressed does anything; a Tab; an entry booked from it), and after
// a pause; the reference is told at those moments. A refusal of that text comes up
// between the press and the release, and the click does nothing more.
//
// Archivo's Nuevo, Abrir and Abrir reciente show another run: the reference keeps each
// run the window lets go, the file of each is read back and must hold that run, and the
// run opened again must show as the reference kept it. Abrir also tries a file that is
// no run, which must be refused with nothing changed; Abrir reciente must list the runs
// the window showed, most recent first.

#include "model_check.h"
#include "private_home.h"
#include "window_steps.h"

#include <QTemporaryDir>
#include <QTimer>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAbstractItemModel;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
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
    int runsShown = 0;      // other runs shown by Archivo's commands
    int runsGiven = 0;      // header and bench-mark texts given to the run as a box let go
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
    std::optional<Failure> pause();
    std::optional<Failure> showBookDigits(const Command& command);
    std::optional<Failure> fileStep(const WindowStep& step);
    // A click as the hands make it: the press may take the focus from a header or
    // bench-mark box, which gives the run its text before the control does anything.
    std::optional<Failure> click(QWidget* control, const std::vector<Command>& commands);
    std::optional<Failure> edit(const Command& command, Way way);
    std::optional<Failure> insertOrRemove(const Command& command, Way way);
    std::optional<Failure> undoOrRedo(const Command& command, Way way);
    // Clicks the cell of a record, scrolled into sight, as the hands do (see click());
    // false when the grid has no such row or column, or the press was interrupted by
    // the refusal of a box it took the focus from. `failure` is set if the window
    // went wrong.
    bool clickCell(int record, int column, std::optional<Failure>& failure);
    QLineEdit* cellEditor() const;
    // The command the window was just given, run on the reference, then compared.
    std::optional<Failure> reached(const Command& command) { return settle({command}); }
    // The commands that reached the book, and the run given the text of a header or
    // bench-mark box the focus has left since, run on the reference; then the messages
    // (those of the reference, then `alsoSaid`) and the view compared.
    std::optional<Failure> settle(std::vector<Command> commands,
                                  const std::vector<Message>& alsoSaid = {});
    // What the box now holds, as typed into the reference.
    std::optional<Failure> typed(QLineEdit* box);
    // Every header and bench-mark box given to the run, as the window does before it
    // shows another run.
    std::optional<Failure> commitRunBoxes(std::vector<Message>& said);

    std::optional<Failure> checkMessages(const std::vector<Message>& expected);
    std::optional<Failure> compareView() const;
    std::optional<Failure> compareRecent();
    // The run the window let go must be the one its file holds.
    std::optional<Failure> checkLetGo(const std::string& path) const;
    std::string shownFile() const;
    // A run file shown for the first time goes to the top of the recent runs.
    void noteShown();

    QLineEdit* focusedBox() const;
    void closeMessageBoxes();

    // The window's controls, found by name once.
    struct Controls {
        std::array<QLineEdit*, kBoxCount> boxes{}; // in the order of Box
        QLineEdit *differenceBox, *backsightTotal, *foresightTotal;
        QLabel* nextRecordCaption;
        QRadioButton *turningPointOption, *intermediateOption;
        QPushButton *addButton, *deleteButton;
        QAction *addEntry, *deleteLast, *newRun, *openRun, *insertRecord, *removeRecord, *undo,
            *redo, *bookDigits;
        QMenu* recentRuns;
        QTimer* runBoxTimer;
        QTableView* view;
        QAbstractItemModel* grid;
    };
    struct SeenBox {
        std::string objectName, title, text;
    };

    FirstStart firstStart_;
    std::unique_ptr<MainWindow> window_;
    Controls c_{};
    ModelCheck model_;
    QTimer closer_;
    std::vector<SeenBox> seen_;
    std::optional<Failure> startFailure_;
    WindowReach reach_;
    // The widget that had the window's focus when the reference was last told.
    QWidget* lastFocus_ = nullptr;
    // How many refusals the last settle() saw.
    std::size_t refusalsShown_ = 0;
    // The runs the window let go, by file, as the reference kept them.
    std::map<std::string, ModelCheck::SavedRun> runs_;
    std::vector<std::string> recent_;
    std::string lastShown_;
    QTemporaryDir scratch_;
    std::string notARun_; // a file Abrir must refuse
    std::string toOpen_;  // the file dialog's next answer
};

// Runs the steps on a fresh window, checking the whole book every `wholeBookEvery`
// steps and at the end. The first failure, with the index of its step.
std::optional<Finding> firstWindowFailure(const std::vector<WindowStep>& steps,
                                          std::size_t wholeBookEvery = 256,
                                          WindowReach* reach = nullptr);

} // namespace tarquela::check
